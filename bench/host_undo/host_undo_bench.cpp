// A diagram of 500 boxes, 1,000 steps made in its window (a box moved each), then Undo back over
// all of them: the editor keeps eleven states, so most steps are shown anew from the model with
// the places they stored. An Undo 1,000 steps back costs at most 1.5 times one 10 steps back, and
// the memory the history holds grows no faster than the number of steps.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstddef>
#include <memory>

#include "common/instruction_count.h"
#include "common/road_diagram.h"
#include "host/trovi.h"
#include "repository/oxu_rep.h"
#include "rounds/benchmark_rounds.h"

namespace {

using bench_support::RoadDiagram;

constexpr int kBoxes = 500;
constexpr int kSteps = 1000;
constexpr int32_t kMoveBox = 1;

// The bytes the program holds on its heap.
double heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

// The diagram with the steps made in its window, and how many of them are undone now.
class History {
 public:
  History() : diagram_("host_undo_bench", kBoxes, false) {
    if (!diagram_.failure().empty()) return;
    const double before = heapInUse();
    makeSteps(0, kSteps / 2);
    const double half = heapInUse();
    makeSteps(kSteps / 2, kSteps);
    const double whole = heapInUse();
    bytesPerStep_ = (whole - before) / kSteps;
    growth_ = half > before ? (whole - half) / (half - before) : 0;
  }

  const std::string& failure() const { return diagram_.failure(); }
  int32_t diagramId() const { return diagram_.diagram(); }
  double bytesPerStep() const { return bytesPerStep_; }
  // What the second half of the steps added to the heap over what the first half added.
  double growth() const { return growth_; }

  // Undo or Redo until the number of steps is undone.
  void undoneAt(int undone) {
    for (; undone_ < undone; ++undone_) VL_Trovi_MakeUndo(diagramId());
    for (; undone_ > undone; --undone_) VL_Trovi_MakeRedo(diagramId());
    QApplication::processEvents();
  }

 private:
  // Each step moves a box of the grid a little, as the user drags it, and back at its next move.
  void makeSteps(int from, int to) {
    host::EditorControl& control = diagram_.window().Control();
    const int32_t editorDiagram = diagram_.window().EditorDiagram;
    for (int step = from; step < to; ++step) {
      const int32_t box = control.GEDiagramGetBox(editorDiagram, step % kBoxes);
      const int32_t shift = (step / kBoxes) % 2 == 0 ? 8 : -8;
      control.GESymbolSetPosition(box, control.GESymbolGetPositionX(box) + shift, control.GESymbolGetPositionY(box));
      control.GESaveForUndo(kMoveBox);
    }
    QApplication::processEvents();
  }

  RoadDiagram diagram_;
  int undone_ = 0;
  double bytesPerStep_ = 0;
  double growth_ = 0;
};

History* gHistory = nullptr;

// The Undo of the step so far back, timed, then its Redo, untimed.
void undoAtDepth(benchmark::State& state, int depth) {
  if (!gHistory->failure().empty()) {
    state.SkipWithError(gHistory->failure().c_str());
    return;
  }
  gHistory->undoneAt(depth - 1);
  if (CanUndo(gHistory->diagramId()) == 0) {
    state.SkipWithError("Undo is grey before the first step");
    return;
  }
  InstructionCount counted(state);
  for (auto _ : state) {
    VL_Trovi_MakeUndo(gHistory->diagramId());
    QApplication::processEvents();
    counted.pause();
    state.PauseTiming();
    VL_Trovi_MakeRedo(gHistory->diagramId());
    QApplication::processEvents();
    state.ResumeTiming();
    counted.resume();
  }
}

void BM_UndoTenStepsBack(benchmark::State& state) { undoAtDepth(state, 10); }
BENCHMARK(BM_UndoTenStepsBack)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_UndoAThousandStepsBack(benchmark::State& state) {
  undoAtDepth(state, kSteps);
  state.counters["history_bytes_per_step"] = gHistory->bytesPerStep();
  state.counters["history_growth"] = gHistory->growth();
}
BENCHMARK(BM_UndoAThousandStepsBack)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InitializeBenchmarkRounds(&argc, argv);
  auto history = std::make_unique<History>();
  gHistory = history.get();
  RunBenchmarkRounds();
  history.reset();
  benchmark::Shutdown();
  return 0;
}
