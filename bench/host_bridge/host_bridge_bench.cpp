// One more box drawn end to end on a diagram of 1,000 boxes with two compartments each and
// 1,000 lines, as the user draws it: the palette button pressed and a click on the editor,
// through the registered editor control, the window's callback bridge, the runtime folder's main
// transformations and the commands they queue, until the box is drawn and painted; both while
// the user goes on drawing and as the first box after the diagram was opened. Goal: under 50 ms.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

#include "common/instruction_count.h"
#include "common/road_diagram.h"
#include "host/trovi.h"
#include "rounds/benchmark_rounds.h"

namespace {

using bench_support::RoadDiagram;

constexpr int kBoxes = 1000;
// Above the grid's boxes.
const QPoint kNewBoxAt(150, 120);

// Built once for all runs and repetitions: building it takes far longer than a run.
RoadDiagram* gDiagram = nullptr;

// The box drawn and shown, timed; then, untimed, taken away again by the undo. False, with the
// run skipped, when either failed.
bool drawThenUndo(benchmark::State& state, InstructionCount& counted, RoadDiagram& diagram) {
  diagram.boxButton()->click();
  diagram.drawAt(kNewBoxAt);
  QApplication::processEvents();
  counted.pause();
  state.PauseTiming();
  const bool drawn = diagram.boxCount() == kBoxes + 1;
  VL_Trovi_MakeUndo(diagram.diagram());
  QApplication::processEvents();
  const bool undone = diagram.boxCount() == kBoxes;
  if (!drawn || !undone) state.SkipWithError(drawn ? "the undo did not take the box away" : "no box was drawn");
  state.ResumeTiming();
  counted.resume();
  return drawn && undone;
}

bool ready(benchmark::State& state, const RoadDiagram& diagram) {
  if (diagram.failure().empty()) return true;
  state.SkipWithError(diagram.failure().c_str());
  return false;
}

// The box drawn while the user goes on drawing in the open diagram.
void BM_DrawOneMoreBoxOn1000Boxes(benchmark::State& state) {
  if (!ready(state, *gDiagram)) return;
  InstructionCount counted(state);
  for (auto _ : state) {
    if (!drawThenUndo(state, counted, *gDiagram)) break;
  }
}
BENCHMARK(BM_DrawOneMoreBoxOn1000Boxes)->Unit(benchmark::kMillisecond);

// The first box drawn after the diagram was opened, when the window has made nothing yet.
void BM_FirstBoxAfterOpening(benchmark::State& state) {
  if (!ready(state, *gDiagram)) return;
  InstructionCount counted(state);
  for (auto _ : state) {
    counted.pause();
    state.PauseTiming();
    gDiagram->reopen();
    state.ResumeTiming();
    counted.resume();
    if (!drawThenUndo(state, counted, *gDiagram)) break;
  }
}
BENCHMARK(BM_FirstBoxAfterOpening)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InitializeBenchmarkRounds(&argc, argv);
  auto diagram = std::make_unique<RoadDiagram>("host_bridge_bench", kBoxes, true);
  gDiagram = diagram.get();
  RunBenchmarkRounds();
  diagram.reset();
  benchmark::Shutdown();
  return 0;
}
