// Printing a diagram of 1,000 named boxes to a PDF file over four pages, both dialogs
// answered at once (goal: under 2 s).
#include <benchmark/benchmark.h>

#include <QDialog>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <filesystem>

#include "common/instruction_count.h"
#include "common/plano_box_grid.h"
#include "platform/qt_ui.h"
#include "plano/page_printing.h"

namespace {

// A letter page at 600 dots per inch.
class PdfDevice final : public PrintDevice {
 public:
  bool Check(WideString&) override { return true; }
  PrinterMetrics Metrics() override { return {600, 600, 5100, 6600, false}; }
  bool Printing() const override { return false; }
  bool ChoosePrinter(QWidget*) override { return false; }
  QPagedPaintDevice* Begin(const WideString&, WideString&) override {
    writer_ = std::make_unique<QPdfWriter>("bench.pdf");
    writer_->setResolution(600);
    writer_->setPageSize(QPageSize(QPageSize::Letter));
    writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
    return writer_.get();
  }
  bool End() override {
    writer_.reset();
    return true;
  }

 private:
  std::unique_ptr<QPdfWriter> writer_;
};

void BM_PrintFourPages(benchmark::State& state) {
  bench_support::OffscreenApp();
  // Boxes 120 apart down the columns: four pages hold them at zoom 500.
  static bench_support::BoxGrid grid(120);
  PagePrinter printer(grid.session, std::make_unique<PdfDevice>());
  platform::setModalHook([](QDialog& dialog) {
    if (auto* all = dialog.findChild<QPushButton*>("SelectAllBtn")) all->click();
    dialog.findChild<QPushButton*>("OKBtn")->click();
  });
  InstructionCount counted(state);
  for (auto _ : state) printer.Print(*grid.diagram, 500, grid.diagram->GetContentsRect(), u"");
  platform::setModalHook({});
  std::filesystem::remove("bench.pdf");
}

BENCHMARK(BM_PrintFourPages)->Unit(benchmark::kMillisecond);

}  // namespace
