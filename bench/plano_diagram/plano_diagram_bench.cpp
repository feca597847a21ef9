// Time of the editor diagram's steps after each edit of a manual diagram: saving an undo state,
// undoing with the layout diagram rebuilt, and moving one box with the refresh that follows.
// Half of the symbols are boxes with a text compartment in a grid, half rectilinear lines
// between neighbours.
#include <benchmark/benchmark.h>

#include <vector>

#include "common/instruction_count.h"
#include "darvik/diagram.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/lines.h"
#include "plano/session.h"

namespace {

constexpr int32_t kColumns = 50;

struct ManualDiagram {
  explicit ManualDiagram(int64_t symbols) {
    diagram.LayoutType = 1;
    diagram.LayoutDiagram()->SetLayoutStyle(layoutMode::manual);
    const int32_t boxes = int32_t(symbols / 2);
    std::vector<GEBox*> made;
    for (int32_t i = 0; i < boxes; ++i) {
      GEBox* box = diagram.CreateBoxFrom(nullptr);
      box->SetSize(100, 30);
      box->SetPosition(200 * (i % kColumns), 120 * (i / kColumns));
      box->SetFlag(kChangedPosition);
      box->CreateCompartment(nullptr)->SetText(u"Element");
      made.push_back(box);
    }
    // Each box to the next: a U below the row, or a bend down to the next row.
    for (int32_t i = 0; i + 1 < boxes; ++i) {
      GEBox* from = made[i];
      GEBox* to = made[i + 1];
      GELine* line = diagram.CreateLineBetween(nullptr, from, to, 1);
      const int32_t x1 = from->X + 50, y1 = from->Y + 30, x2 = to->X + 50;
      const int32_t y2 = to->Y == from->Y ? y1 : to->Y;
      const int32_t xy[] = {x1, y1, x1, y1 + 45, x2, y1 + 45, x2, y2};
      line->SetPoints(4, xy);
    }
    diagram.Refresh();
  }
  GESession session;
  GEDiagram diagram{session};
};

void BM_SaveForUndo(benchmark::State& state) {
  ManualDiagram d(state.range(0));
  InstructionCount counted(state);
  for (auto _ : state) benchmark::DoNotOptimize(d.diagram.SaveForUndo(ut_MoveBox));
}
BENCHMARK(BM_SaveForUndo)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_UndoWithRebuiltMirror(benchmark::State& state) {
  ManualDiagram d(state.range(0));
  d.diagram.SaveForUndo(ut_MoveBox);
  d.diagram.GetBox(0)->MoveBy(0, 10);
  d.diagram.Refresh();
  d.diagram.SaveForUndo(ut_MoveBox);
  bool undo = true;
  InstructionCount counted(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(undo ? d.diagram.MakeUndo() : d.diagram.MakeRedo());
    undo = !undo;
  }
}
BENCHMARK(BM_UndoWithRebuiltMirror)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_MoveOneBoxAndRefresh(benchmark::State& state) {
  ManualDiagram d(state.range(0));
  GEBox* box = d.diagram.GetBox(d.diagram.GetBoxCount() / 2);
  int32_t dy = 10;
  InstructionCount counted(state);
  for (auto _ : state) {
    box->MoveBy(0, dy);
    dy = -dy;
    d.diagram.Refresh();
  }
}
BENCHMARK(BM_MoveOneBoxAndRefresh)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
