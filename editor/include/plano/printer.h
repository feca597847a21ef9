#pragma once
// Printing and the page metrics behind the page border, injectable so that a session without
// a printer, and tests with a fixed page, need no print system.
#include <cstdint>
#include <memory>

#include "platform/wide_string.h"
#include "plano/export.h"
#include "plano/services.h"

class GEDiagram;
class GESession;

class PLANO_API GEPrinter {
 public:
  virtual ~GEPrinter() = default;
  // The size of one printed page in diagram units at the print zoom; false without a printer.
  virtual bool PageSize(int32_t printZoom, int32_t& width, int32_t& height) = 0;
  virtual void Print(GEDiagram& diagram, int32_t printZoom, const GERect& contents, const WideString& picturePath) = 0;
};

// The system's printer for the session's jobs.
PLANO_API std::unique_ptr<GEPrinter> MakeSystemPrinter(GESession& session);
