// Time of one mouse move while a box is dragged across a diagram of many boxes: the state
// update, the rubber figure and the repaint of the region it covered and covers now. A drag
// follows the mouse when a move takes well under 8 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include "common/instruction_count.h"
#include "common/offscreen_app.h"
#include "darvik/diagram.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/session.h"

namespace {

constexpr int32_t kColumns = 100;

void Send(TGEWindow& window, QEvent::Type type, QPoint at, Qt::MouseButton button) {
  QMouseEvent event(type, QPointF(at), QPointF(window.viewport()->mapToGlobal(at)), button, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(window.viewport(), &event);
}

void BM_DragBoxAcrossDiagram(benchmark::State& state) {
  bench_support::OffscreenApp();
  TGEWindow window;
  window.resize(800, 600);
  window.show();
  GESession& session = window.Session();
  GEDiagram* diagram = session.CreateDiagram(nullptr);
  diagram->LayoutType = 1;
  diagram->LayoutDiagram()->SetLayoutStyle(layoutMode::manual);
  for (int32_t i = 0; i < int32_t(state.range(0)); ++i) {
    GEBox* box = diagram->CreateBoxFrom(nullptr);
    box->SetSize(60, 30);
    box->SetPosition(10 + 80 * (i % kColumns), 10 + 50 * (i / kColumns));
    box->SetFlag(kChangedPosition);
  }
  diagram->Refresh();
  session.SetActiveDiagram(diagram);
  QApplication::processEvents();
  Send(window, QEvent::MouseButtonPress, {40, 25}, Qt::LeftButton);
  int32_t step = 0;
  InstructionCount counted(state);
  for (auto _ : state) {
    // Back and forth over the window, so the drag never reaches the autoscroll band.
    const int32_t x = 40 + (step % 600 < 300 ? step % 300 : 300 - step % 300);
    ++step;
    Send(window, QEvent::MouseMove, {x, 25 + x / 2}, Qt::NoButton);
    QApplication::processEvents();
  }
  Send(window, QEvent::MouseButtonRelease, {40, 25}, Qt::LeftButton);
}
BENCHMARK(BM_DragBoxAcrossDiagram)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
