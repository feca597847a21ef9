// Painting generated diagrams into a full-HD image: a view at 100 % (smooth scrolling) and the
// whole diagram fitted (instant zoom).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

#include "common/instruction_count.h"
#include "plano/boxes.h"
#include "plano/compartment_text.h"
#include "plano/lines.h"
#include "plano/paint_back_ends.h"
#include "plano/symbol_painting.h"

namespace {

// Times a full paint of a generated diagram held in memory, with only the scale and the clip
// differing between the two benchmarks. The diagram and its text layout are made once, before
// counting starts. Each iteration then sets up new painters on the same image and hands them every
// box, then every line, so painter setup is part of the measured time.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kColumns = 50;
constexpr int kStepX = 200;
constexpr int kStepY = 60;

// Qt keeps references to argc and argv for as long as the application lives, hence the statics.
// The platform variable must be set before the application is constructed.
QGuiApplication& App() {
  static int argc = 1;
  static char name[] = "plano_paint_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
  return app;
}

// Half boxes with a 12-character compartment (every tenth shadowed), half rectilinear lines
// with arrows (every tenth dashed).
struct Diagram {
  explicit Diagram(int symbols) : engine(measurer, settings) {
    font.SetFaceName(u"Arial");
    font.Height = -13;  // 10 pt at 96 pixels per inch
    engine.DefaultFont = &font;
    for (int i = 0; i < symbols / 2; ++i) {
      auto box = std::make_unique<GEBox>();
      box->X = (i % kColumns) * kStepX;
      box->Y = (i / kColumns) * kStepY;
      box->Width = 150;
      box->Height = 25;
      if (i % 10 == 0) box->GetShape().SetShapeStyle(kStyleShadow);
      GECompartment* name = box->CreateCompartment(nullptr);
      name->SetText(u"Class name 1");
      name->X = 4;
      name->Y = 4;
      // 142 is the box width of 150 less a margin of 4 on either side.
      engine.LayOut(*name, 142);
      boxes.push_back(std::move(box));
      auto line = std::make_unique<GELine>();
      const int32_t x = (i % kColumns) * kStepX + 75, y = (i / kColumns) * kStepY + 25;
      // For i = 0 the points are (75,25), (75,42), (275,42), (275,85): from the bottom middle of
      // one box to that of the box one column right and one row down.
      const int32_t xy[] = {x, y, x, y + 17, x + kStepX, y + 17, x + kStepX, y + kStepY};
      line->SetPoints(4, xy);
      if (i % 10 == 0) line->GetShape().SetDashBreak(4, 3);
      lines.push_back(std::move(line));
    }
  }

  // A multiplier of 0 selects the image size as multipliers, so each axis is fitted separately;
  // any other value gives 1000 on both.
  void Paint(int32_t multiplier, int32_t divisorX, int32_t divisorY, const GERect& clip) {
    QPainter qp(&image);
    QPainterBackEnd back(qp);
    GEPainter painter(back, kPaintBitmap, settings);
    painter.SetScaleDivisors(divisorX, divisorY);
    painter.SetScaleMultipliers(multiplier == 0 ? kWidth : 1000, multiplier == 0 ? kHeight : 1000);
    painter.SetClipRect(clip.left, clip.top, clip.right, clip.bottom);
    painter.DefaultFont = &font;
    painter.TextPainter = &engine;
    for (auto& box : boxes) PaintBoxWithContents(*box, painter);
    for (auto& line : lines) PaintLine(*line, painter);
  }

  // The engine's constructor takes the measurer and the settings, so both must stay declared
  // before it.
  PaintSettings settings;
  QtTextMeasurer measurer;
  CompartmentTextEngine engine;
  GEFont font;
  std::vector<std::unique_ptr<GEBox>> boxes;
  std::vector<std::unique_ptr<GELine>> lines;
  QImage image{kWidth, kHeight, QImage::Format_RGB32};
};

void ViewAtFullSize(benchmark::State& state) {
  App();
  Diagram diagram(int(state.range(0)));
  InstructionCount counted(state);
  for (auto _ : state) diagram.Paint(1000, 1000, 1000, {0, 0, kWidth, kHeight});
}

void WholeDiagramFitted(benchmark::State& state) {
  App();
  Diagram diagram(int(state.range(0)));
  // 5,000 symbols give 51 rows and a bottom of 3120, which leaves room below the last line's end
  // at 3025.
  const int32_t rows = int32_t(state.range(0)) / 2 / kColumns + 1;
  const GERect all{0, 0, kColumns * kStepX, rows * kStepY + kStepY};
  InstructionCount counted(state);
  for (auto _ : state) diagram.Paint(0, all.right, all.bottom, all);
}

BENCHMARK(ViewAtFullSize)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeDiagramFitted)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
