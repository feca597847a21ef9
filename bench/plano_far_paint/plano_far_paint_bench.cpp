// One paint of an editor window of 484 by 384 pixels showing the near end of something far
// longer than the window: the dashed frame of a selection of two boxes that far apart, or a
// dashed line that long. Only what lies in the window costs time, however far the rest reaches.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "common/instruction_count.h"
#include "common/offscreen_app.h"
#include "darvik/diagram.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/lines.h"
#include "plano/session.h"

namespace {

constexpr int32_t kWindowWidth = 484;
constexpr int32_t kWindowHeight = 384;

struct ShownWindow {
  ShownWindow() {
    window.setFrameStyle(QFrame::NoFrame);
    window.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window.resize(kWindowWidth, kWindowHeight);
    window.show();
    diagram = window.Session().CreateDiagram(nullptr);
    diagram->LayoutType = 1;
    diagram->LayoutDiagram()->SetLayoutStyle(layoutMode::manual);
  }

  GEBox* Box(int32_t x, int32_t y) {
    GEBox* box = diagram->CreateBoxFrom(nullptr);
    box->SetSize(60, 30);
    box->SetPosition(x, y);
    box->SetFlag(kChangedPosition);
    return box;
  }

  // Shown from the diagram's top-left corner, with every pending paint done.
  void Show() {
    diagram->Refresh();
    window.Session().SetActiveDiagram(diagram);
    QApplication::processEvents();
  }

  void Paint(benchmark::State& state) {
    InstructionCount counted(state);
    for (auto _ : state) window.viewport()->repaint();
  }

  // Made before the window.
  QApplication& app = bench_support::OffscreenApp();
  TGEWindow window;
  GEDiagram* diagram = nullptr;
};

void BM_PaintFarSelection(benchmark::State& state) {
  ShownWindow shown;
  const int32_t apart = int32_t(state.range(0));
  shown.Box(100, 100);
  shown.Box(100 + apart, 100 + apart);
  shown.diagram->SelectClass(0);
  shown.Show();
  shown.Paint(state);
}
BENCHMARK(BM_PaintFarSelection)->Arg(1000)->Arg(100000000)->Unit(benchmark::kMillisecond);

void BM_PaintLongDashedLine(benchmark::State& state) {
  ShownWindow shown;
  const int32_t length = int32_t(state.range(0));
  GEBox* start = shown.Box(100, 100);
  GEBox* end = shown.Box(100 + length, 100);
  GELine* line = shown.diagram->CreateLineBetween(nullptr, start, end, 1);
  const int32_t points[] = {160, 115, 100 + length, 115};
  line->SetPoints(2, points);
  line->GetShape().SetDashBreak(4, 4);
  shown.Show();
  shown.Paint(state);
}
BENCHMARK(BM_PaintLongDashedLine)->Arg(1000)->Arg(100000000)->Unit(benchmark::kMillisecond);

}  // namespace
