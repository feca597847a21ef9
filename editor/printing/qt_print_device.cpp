// The system's printer through QPrinter: the current CUPS printer, or a PDF file when none is
// installed. The printer is made when first asked for, so sessions without a GUI need none.
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

#include "platform/ui_services.h"
#include "platform/qt_ui.h"
#include "plano/page_printing.h"

namespace {

class QtPrintDevice final : public PrintDevice {
 public:
  bool Check(WideString& error) override {
    if (!QGuiApplication::instance()) return false;
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    toFile_ = QPrinterInfo::availablePrinters().isEmpty();
    if (toFile_) printer_->setOutputFormat(QPrinter::PdfFormat);
    if (printer_->isValid()) return true;
    error = u"No printer selected";
    return false;
  }

  PrinterMetrics Metrics() override {
    const QRect area = printer_->pageLayout().paintRectPixels(printer_->resolution());
    return {printer_->resolution(), printer_->resolution(), area.width(), area.height(),
            printer_->pageLayout().orientation() == QPageLayout::Landscape};
  }

  bool Printing() const override { return printer_ && printer_->printerState() == QPrinter::Active; }

  bool ChoosePrinter(QWidget*) override {
    platform::PrintChoice choice;
    if (!toFile_) choice.printerName = platform::fromQString(printer_->printerName());
    choice.landscape = printer_->pageLayout().orientation() == QPageLayout::Landscape;
    if (!platform::ui().choosePrint(choice)) return false;
    if (!toFile_ && !choice.printerName.empty()) printer_->setPrinterName(platform::toQString(choice.printerName));
    printer_->setPageOrientation(choice.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return true;
  }

  QPagedPaintDevice* Begin(const WideString& title, WideString& error) override {
    printer_->setDocName(platform::toQString(title));
    if (!toFile_) return printer_.get();
    platform::PrintChoice choice;
    choice.outputFile = title + u".pdf";
    choice.landscape = printer_->pageLayout().orientation() == QPageLayout::Landscape;
    if (!platform::ui().choosePrint(choice)) return nullptr;
    if (choice.outputFile.empty()) {
      error = u"No file was named for the printed diagram.";
      return nullptr;
    }
    printer_->setOutputFileName(platform::toQString(choice.outputFile));
    return printer_.get();
  }

  bool End() override { return printer_->printerState() != QPrinter::Error; }

 private:
  std::unique_ptr<QPrinter> printer_;
  bool toFile_ = false;
};

}  // namespace

std::unique_ptr<PrintDevice> MakeQtPrintDevice() { return std::make_unique<QtPrintDevice>(); }

std::unique_ptr<GEPrinter> MakeSystemPrinter(GESession& session) {
  return std::make_unique<PagePrinter>(session, MakeQtPrintDevice());
}
