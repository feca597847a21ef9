// The system's printer through QPrinter: the current CUPS printer, or a PDF file when none is
// installed. The printer is made when first asked for, so sessions without a GUI need none.
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

#include "platform/ui_services.h"
#include "platform/qt_ui.h"
#include "plano/page_printing.h"

namespace {

// A file name of its own in the folder the print service starts in: no folder parts, never a
// hidden file, a plain name for an untitled diagram.
WideString PdfFileName(const WideString& title) {
  WideString name = title;
  for (char16_t& c : name) {
    // Separators go before the leading dots are stripped, so "../a" becomes "_a".
    if (c == u'/' || c == u'\\') c = u'_';
  }
  while (!name.empty() && (name.front() == u'.' || name.front() == u' ')) name.erase(name.begin());
  // A title of nothing but dots and blanks ends up here too.
  if (name.empty()) name = u"diagram";
  return name + u".pdf";
}

// Check makes the printer and must run before Metrics, ChoosePrinter, Begin or End, which use
// printer_ without testing it. Begin hands out a pointer to that same printer, which this object
// goes on owning.
class QtPrintDevice final : public PrintDevice {
 public:
  bool Check(WideString& error) override {
    // A QPrinter needs a running GUI application; without one the call fails and leaves the error
    // text alone.
    if (!QGuiApplication::instance()) return false;
    // Each call starts with a fresh printer, dropping the printer name and orientation chosen
    // earlier.
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // With no printer installed, the later calls take the PDF path.
    toFile_ = QPrinterInfo::availablePrinters().isEmpty();
    if (toFile_) printer_->setOutputFormat(QPrinter::PdfFormat);
    if (printer_->isValid()) return true;
    error = u"No printer selected";
    return false;
  }

  PrinterMetrics Metrics() override {
    // The paintable part of the page in device pixels, so it matches the resolution given beside
    // it.
    const QRect area = printer_->pageLayout().paintRectPixels(printer_->resolution());
    return {printer_->resolution(), printer_->resolution(), area.width(), area.height(),
            printer_->pageLayout().orientation() == QPageLayout::Landscape};
  }

  // The pointer is null until Check has run, so this may be asked before it.
  bool Printing() const override { return printer_ && printer_->printerState() == QPrinter::Active; }

  bool ChoosePrinter(QWidget*) override {
    platform::PrintChoice choice;
    // For a PDF the name stays empty, and only the orientation is taken from the choice.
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
    choice.outputFile = PdfFileName(title);
    choice.landscape = printer_->pageLayout().orientation() == QPageLayout::Landscape;
    // A null result with no error text means the user cancelled.
    if (!platform::ui().choosePrint(choice)) return nullptr;
    if (choice.outputFile.empty()) {
      error = u"No file was named for the printed diagram.";
      return nullptr;
    }
    printer_->setOutputFileName(platform::toQString(choice.outputFile));
    return printer_.get();
  }

  bool End() override {
    const bool written = printer_->printerState() != QPrinter::Error;
    if (toFile_ && written) {
      // The chosen name may be relative; the message shows the full path.
      const QString file = QFileInfo(printer_->outputFileName()).absoluteFilePath();
      platform::showMessage(u"Print", u"The diagram was printed to the file \"" + platform::fromQString(file) + u"\".",
                            platform::MessageIcon::Information);
    }
    return written;
  }

 private:
  std::unique_ptr<QPrinter> printer_;
  bool toFile_ = false;
};

}  // namespace

std::unique_ptr<PrintDevice> MakeQtPrintDevice() { return std::make_unique<QtPrintDevice>(); }

std::unique_ptr<GEPrinter> MakeSystemPrinter(GESession& session) {
  return std::make_unique<PagePrinter>(session, MakeQtPrintDevice());
}
