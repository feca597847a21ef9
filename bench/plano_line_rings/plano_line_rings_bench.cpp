// The check that no line closes a ring of lines, on large diagrams: lines each made on the line
// before, one by one, as the paste, the control's members and the host's reconciliation make
// them; the branches of one fork made the same way; forks whose branches end on the branch
// before, and lines on branches that end on the line before, where the check walks; and a
// diagram text of lines each ending on the line before, read and laid out, once as it is and
// once with its first line starting on its last, which the reader leaves out, so that the first
// line has no start. Goals: twice the lines take at most 2.5 times as long, and the ring adds at
// most a tenth to the read.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "common/instruction_count.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/diagram_owner.h"
#include "plano/lines.h"
#include "plano/session.h"
#include "plano/text_format.h"

namespace {

// Freed memory stays with the process, as in a program that goes on editing, so that no round
// pays for the pages the round before gave back to the system.
void KeepFreedMemory() {
  static const bool kept = [] {
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    mallopt(M_MMAP_THRESHOLD, std::numeric_limits<int>::max());
    return true;
  }();
  (void)kept;
}

// A fresh diagram of three boxes for each round; making it and dropping it are not timed.
template <typename Make>
void MakeInFreshDiagrams(benchmark::State& state, Make make) {
  KeepFreedMemory();
  InstructionCount counted(state);
  for (auto _ : state) {
    counted.pause();
    state.PauseTiming();
    auto session = std::make_unique<GESession>();
    GEDiagram* diagram = session->CreateDiagram(nullptr);
    GEBox* boxes[3];
    for (GEBox*& box : boxes) box = diagram->CreateBoxFrom(nullptr);
    state.ResumeTiming();
    counted.resume();
    make(*diagram, boxes);
    counted.pause();
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
    counted.resume();
  }
}

// The first line joins two boxes; every further line runs from the third box to the line before.
void BM_LinesOnLinesMadeOneByOne(benchmark::State& state) {
  const int32_t count = int32_t(state.range(0));
  MakeInFreshDiagrams(state, [count](GEDiagram& diagram, GEBox* const* boxes) {
    GELine* last = diagram.CreateLineBetween(nullptr, boxes[0], boxes[1], kLineRectilinear);
    for (int32_t i = 1; i < count; ++i) last = diagram.CreateLineBetween(nullptr, boxes[2], last, kLineRectilinear);
    benchmark::DoNotOptimize(last);
  });
}
BENCHMARK(BM_LinesOnLinesMadeOneByOne)->Arg(3200)->Arg(6400)->Unit(benchmark::kMillisecond);

// A root from the first box, then every branch to the second.
void BM_BranchesOfOneForkMadeOneByOne(benchmark::State& state) {
  const int32_t count = int32_t(state.range(0));
  MakeInFreshDiagrams(state, [count](GEDiagram& diagram, GEBox* const* boxes) {
    GEFork* fork = diagram.CreateForkFrom(nullptr);
    diagram.CreateRoot(nullptr, boxes[0], fork, kLineRectilinear);
    for (int32_t i = 1; i < count; ++i) diagram.CreateBranch(nullptr, fork, boxes[1], kLineRectilinear);
  });
}
BENCHMARK(BM_BranchesOfOneForkMadeOneByOne)->Arg(3200)->Arg(6400)->Unit(benchmark::kMillisecond);

// Forks made one after another, each with a root from the first box and a branch ending on the
// branch of the fork before (the first on the second box): every branch has a fork end, so that
// the check walks from it.
void BM_ForksOnTheBranchBeforeMadeOneByOne(benchmark::State& state) {
  const int32_t count = int32_t(state.range(0));
  MakeInFreshDiagrams(state, [count](GEDiagram& diagram, GEBox* const* boxes) {
    GEGraphicalSymbol* last = boxes[1];
    for (int32_t i = 0; i < count; ++i) {
      GEFork* fork = diagram.CreateForkFrom(nullptr);
      diagram.CreateRoot(nullptr, boxes[0], fork, kLineRectilinear);
      last = diagram.CreateBranch(nullptr, fork, last, kLineRectilinear);
    }
    benchmark::DoNotOptimize(last);
  });
}
BENCHMARK(BM_ForksOnTheBranchBeforeMadeOneByOne)->Arg(3200)->Arg(6400)->Unit(benchmark::kMillisecond);

// Lines each from the third box onto a fork's branch that ends on the line before (the first
// branch on the second box): every fork's root from the first box, and each branch walked from.
void BM_LinesOnBranchesOnTheLineBeforeMadeOneByOne(benchmark::State& state) {
  const int32_t count = int32_t(state.range(0));
  MakeInFreshDiagrams(state, [count](GEDiagram& diagram, GEBox* const* boxes) {
    GEGraphicalSymbol* last = boxes[1];
    for (int32_t i = 0; i < count; ++i) {
      GEFork* fork = diagram.CreateForkFrom(nullptr);
      diagram.CreateRoot(nullptr, boxes[0], fork, kLineRectilinear);
      GELine* branch = diagram.CreateBranch(nullptr, fork, last, kLineRectilinear);
      last = diagram.CreateLineBetween(nullptr, boxes[2], branch, kLineRectilinear);
    }
    benchmark::DoNotOptimize(last);
  });
}
BENCHMARK(BM_LinesOnBranchesOnTheLineBeforeMadeOneByOne)->Arg(3200)->Arg(6400)->Unit(benchmark::kMillisecond);

std::string Box(int32_t id, int32_t x, int32_t y) {
  return "\"" + std::to_string(id) + "\" Bo{W 40,H 30,X " + std::to_string(x) + ",Y " + std::to_string(y) + ",}\n";
}

std::string Line(int32_t id, int32_t start, int32_t end) {
  return "\"" + std::to_string(id) + "\" Li{SB " + std::to_string(start) + ",EB " + std::to_string(end) + ",LT 1,}\n";
}

// Boxes 1 to 3; the first line runs to box 2 from box 1, or from the last line, and every
// further line from box 3 to the line before. A status from before the texts kept their layout
// has the diagram laid out as it is read.
std::string ChainText(int32_t count, bool ring) {
  std::string text = Box(1, 20, 20) + Box(2, 20, 200) + Box(3, 300, 110);
  std::string lines;
  const int32_t first = 4, last = first + count - 1;
  for (int32_t id = first; id <= last; ++id) {
    text += id == first ? Line(id, ring ? last : 1, 2) : Line(id, 3, id - 1);
    lines += std::to_string(id) + ",";
  }
  return text + "\"" + std::to_string(last + 1) + "\" Diagram{Layout 2,Status 100,Boxes{1,2,3,},Lines{" + lines + "},}\n";
}

void BM_ChainTextRead(benchmark::State& state) {
  KeepFreedMemory();
  const std::string text = ChainText(int32_t(state.range(0)), state.range(1) != 0);
  const std::u16string wide(text.begin(), text.end());
  GEStandaloneOwner owner;
  InstructionCount counted(state);
  for (auto _ : state) {
    std::unique_ptr<GEDiagram> read = LoadDiagramFromText(owner, wide);
    counted.pause();
    state.PauseTiming();
    read.reset();
    owner.Clean();
    state.ResumeTiming();
    counted.resume();
  }
}
BENCHMARK(BM_ChainTextRead)->ArgsProduct({{6400}, {0, 1}})->ArgNames({"lines", "ring"})->Unit(benchmark::kMillisecond);

}  // namespace
