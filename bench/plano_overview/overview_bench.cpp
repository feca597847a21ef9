// The overview of a 5,000-symbol diagram repainted while its frame is dragged: each repaint
// must stay under 16 ms for the frame to follow the mouse.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <memory>

#include "common/instruction_count.h"
#include "common/offscreen_app.h"
#include "dialogs/overview_window.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/lines.h"
#include "plano/session.h"

namespace {

constexpr int kSymbols = 5000;
constexpr int kColumns = 50;
constexpr int kStepX = 200;
constexpr int kStepY = 60;

// Half boxes, half three-segment lines between neighbouring rows.
void FillDiagram(GEDiagram& diagram) {
  for (int i = 0; i < kSymbols / 2; ++i) {
    auto box = std::make_unique<GEBox>();
    box->X = (i % kColumns) * kStepX;
    box->Y = (i / kColumns) * kStepY;
    box->Width = 150;
    box->Height = 25;
    diagram.AddBox(std::move(box));
    auto line = std::make_unique<GELine>();
    const int32_t x = (i % kColumns) * kStepX + 75, y = (i / kColumns) * kStepY + 25;
    const int32_t xy[] = {x, y, x, y + 17, x + kStepX, y + 17, x + kStepX, y + kStepY};
    line->SetPoints(4, xy);
    diagram.AddLine(std::move(line));
  }
}

void Mouse(QWidget& widget, QEvent::Type type, int x, int y) {
  QMouseEvent event(type, QPointF(x, y), widget.mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

void OverviewRepaintDuringDrag(benchmark::State& state) {
  bench_support::OffscreenApp();
  TGEWindow window;
  window.resize(800, 600);
  window.show();
  GESession& session = window.Session();
  GEDiagram* diagram = session.CreateDiagram(nullptr);
  FillDiagram(*diagram);
  session.SetActiveDiagram(diagram);
  session.SetOption(59, 0);
  TSchemeWindow& overview = *TSchemeWindow::Instance();
  overview.resize(400, 300);
  overview.grab();
  const GERect frame = overview.Frame();
  const int x = (frame.left + frame.right) / 2, y = (frame.top + frame.bottom) / 2;
  Mouse(overview, QEvent::MouseButtonPress, x, y);
  int step = 0;
  InstructionCount counted(state);
  for (auto _ : state) {
    step = (step + 1) % 40;
    Mouse(overview, QEvent::MouseMove, x + step, y + step / 2);
    // Rendering the window runs its paint event whether or not a screen shows it.
    benchmark::DoNotOptimize(overview.grab());
  }
  Mouse(overview, QEvent::MouseButtonRelease, x, y);
  delete &overview;
}
BENCHMARK(OverviewRepaintDuringDrag)->Unit(benchmark::kMillisecond);

}  // namespace
