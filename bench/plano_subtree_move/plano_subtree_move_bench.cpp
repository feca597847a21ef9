// A box moved with the tree that hangs from it, as the end of a drag moves it: a tree one box
// wide, each box the root of a fork whose one branch ends on the next box. Its time should grow
// with the depth, not with the depth times itself: the tree of 20,000 levels sits beside the one
// of 10,000.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "common/instruction_count.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/lines.h"
#include "plano/session.h"

namespace {

struct DeepTree {
  explicit DeepTree(int32_t levels) {
    diagram = session.CreateDiagram(nullptr);
    GEBox* box = top = Box(0);
    for (int32_t level = 1; level < levels; ++level) {
      GEFork* fork = diagram->CreateForkFrom(nullptr);
      diagram->CreateRoot(nullptr, box, fork, kLineRectilinear);
      box = Box(level);
      diagram->CreateBranch(nullptr, fork, box, kLineRectilinear);
    }
  }
  GEBox* Box(int32_t level) {
    GEBox* box = diagram->CreateBoxFrom(nullptr);
    box->SetPosition(0, 100 * level);
    return box;
  }
  // What the refresh after a move does to the marks: every box may move again.
  void ForgetMoves() {
    for (const auto& box : diagram->Boxes()) box->Flags = 0;
  }

  GESession session;
  GEDiagram* diagram = nullptr;
  GEBox* top = nullptr;
};

void BM_MoveBoxWithDeepTree(benchmark::State& state) {
  DeepTree tree(int32_t(state.range(0)));
  InstructionCount counted(state);
  for (auto _ : state) {
    counted.pause();
    state.PauseTiming();
    tree.ForgetMoves();
    state.ResumeTiming();
    counted.resume();
    tree.diagram->MoveBoxWithSubtree(tree.top, 10, 0);
  }
}
BENCHMARK(BM_MoveBoxWithDeepTree)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
