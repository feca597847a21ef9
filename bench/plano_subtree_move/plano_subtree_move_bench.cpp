// A box moved with the tree that hangs from it, as the end of a drag moves it: a tree one box
// wide, each box the root of a fork whose one branch ends on the next box. And boxes put one into
// another, each change of father looking first whether the new father lies inside the box: a
// nesting built outermost first, each box into the one made before it, or innermost first, each
// box into the one made after it. Their time should grow with the depth, not with the depth
// times itself: 20,000 levels sit beside 10,000.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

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

// Boxes side by side in a diagram not laid out yet, as a host makes them before it nests them.
struct LooseBoxes {
  explicit LooseBoxes(int32_t count) {
    diagram = session.CreateDiagram(nullptr);
    for (int32_t i = 0; i < count; ++i) boxes.push_back(diagram->CreateBoxFrom(nullptr));
  }
  GESession session;
  GEDiagram* diagram = nullptr;
  std::vector<GEBox*> boxes;
};

// Only the changes of father are timed, the last of them one the check refuses: the outermost box
// offered the innermost as its father. The boxes of each round go once the next round's boxes are
// nested, so that the allocator, handing the heap's top back at one size and not at the other,
// does not decide the ratio.
void BM_NestBoxes(benchmark::State& state) {
  const auto levels = int32_t(state.range(0));
  const bool innermostFirst = state.range(1) != 0;
  InstructionCount counted(state);
  std::unique_ptr<LooseBoxes> loose, previous;
  for (auto _ : state) {
    counted.pause();
    state.PauseTiming();
    previous.reset();
    previous = std::exchange(loose, std::make_unique<LooseBoxes>(levels));
    const std::vector<GEBox*>& boxes = loose->boxes;
    state.ResumeTiming();
    counted.resume();
    for (int32_t i = 1; i < levels; ++i) {
      if (innermostFirst) {
        boxes[size_t(i - 1)]->ChangeFather(boxes[size_t(i)]);
      } else {
        boxes[size_t(i)]->ChangeFather(boxes[size_t(i - 1)]);
      }
    }
    GEBox* outermost = innermostFirst ? boxes.back() : boxes.front();
    outermost->ChangeFather(innermostFirst ? boxes.front() : boxes.back());
    benchmark::DoNotOptimize(outermost->GetOwner());
  }
}
BENCHMARK(BM_NestBoxes)
    ->ArgsProduct({{10000, 20000}, {0, 1}})
    ->ArgNames({"levels", "innermost_first"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
