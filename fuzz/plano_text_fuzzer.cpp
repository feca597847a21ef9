// Feeds arbitrary text to the editor's diagram text reader (the input's bytes taken as 8-bit
// characters); whatever is read is written again.
#include <cstddef>
#include <cstdint>

#include "platform/ui_services.h"
#include "plano/diagram.h"
#include "plano/session.h"
#include "plano/text_format.h"
#include "plano/warnings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Boxes take their default button (noted on stderr); log lines are dropped.
  platform::setUiServices(nullptr);
  plano::SetWarningSink([](std::string_view) {});
  const WideString text(data, data + size);
  GESession session;
  auto diagram = LoadDiagramFromText(session, text);
  WideString again;
  SaveDiagramToText(*diagram, again);
  return 0;
}
