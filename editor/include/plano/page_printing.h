#pragma once
// Printing a diagram over a grid of pages after the page setup and page selection dialogs,
// and how much of a diagram one page holds.
#include <cstdint>
#include <memory>

#include "platform/wide_string.h"
#include "plano/export.h"
#include "plano/printer.h"

class GESession;
class QPagedPaintDevice;
class QWidget;

// The settings of one print job. Lengths are paper units: hundredths of an inch.
struct TPageSetupRecord {
  uint8_t orientation = 0;  // 0 portrait, 1 landscape
  uint8_t units = 0;        // 0 inches, 1 centimetres
  int32_t pageWidth = 0;    // the printer's printable area
  int32_t pageHeight = 0;
  int16_t leftMargin = 50;
  int16_t rightMargin = 25;
  int16_t topMargin = 25;
  int16_t bottomMargin = 25;
  int16_t border = 20;      // between the frame and the drawing
  int16_t clipMargin = 5;   // how far the drawing may spill beyond its area
  int32_t zoom = 1000;      // promille
  int32_t contentWidth = 0;
  int32_t contentHeight = 0;
  int32_t pageWidthInDiagram = 0;
  int32_t pageHeightInDiagram = 0;
  GERect diagramRect;
  uint8_t printingMode = 0;  // 0 normal, 1 wallpaper, 2 zoomed to one page, 3 zoomed to two pages
  uint8_t colorMode = 2;     // 2 colour, 3 black and white, both without background
  uint8_t frame = 1;
  uint8_t pageNumber = 1;
  uint8_t date = 1;
  uint8_t time = 1;
  uint8_t title = 1;
};

// What a job needs of the printer; the system's is a QPrinter, tests give fixed metrics.
struct PrinterMetrics {
  int32_t dpiX = 0;
  int32_t dpiY = 0;
  // The printable area in device pixels.
  int32_t pixelsX = 0;
  int32_t pixelsY = 0;
  bool landscape = false;
};

class PLANO_API PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  // Whether a printer can be used; the reason in `error` when not.
  virtual bool Check(WideString& error) = 0;
  virtual PrinterMetrics Metrics() = 0;
  virtual bool Printing() const = 0;
  // The printer dialog of the page setup; true when the user confirmed it.
  virtual bool ChoosePrinter(QWidget* owner) = 0;
  // Starts a job: the device to paint its pages on, or null when the user cancelled the
  // output file or the job could not start (the reason in `error`, empty for a cancel).
  virtual QPagedPaintDevice* Begin(const WideString& title, WideString& error) = 0;
  // Ends the job; false when it failed.
  virtual bool End() = 0;
  // How far landscape turns the page: 90 or 270 degrees.
  virtual int32_t LandscapeRotation() const { return 90; }
};

// Prints through a QPrinter: the system's current printer, or a PDF file whose name the
// platform's print service asks for when no printer is installed.
PLANO_API std::unique_ptr<PrintDevice> MakeQtPrintDevice();

class PLANO_API PagePrinter final : public GEPrinter {
 public:
  PagePrinter(GESession& session, std::unique_ptr<PrintDevice> device);
  ~PagePrinter() override;

  bool PageSize(int32_t printZoom, int32_t& width, int32_t& height) override;
  void Print(GEDiagram& diagram, int32_t printZoom, const GERect& contents, const WideString& picturePath) override;

  void PrintDiagram(GEDiagram& diagram, TPageSetupRecord record, const WideString& pictureFolder);
  // Only the margins, the border and the zoom of the record are read; no message.
  bool GetPrintableSize(int32_t& width, int32_t& height, const TPageSetupRecord& record);
  PrintDevice& Device() { return *device_; }

 private:
  class Job;
  bool CheckPrinter(bool showError);

  GESession& session_;
  std::unique_ptr<PrintDevice> device_;
  int32_t state_ = 0;  // 0 not tried, 1 unavailable, 2 ready
  WideString error_;
};
