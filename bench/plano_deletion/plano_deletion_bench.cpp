// Deleting a chain of lines, each starting on the line before, from its first line: the editor's
// deletion takes every line of it, the last first, while the layout mirror holds a path and a
// support for each. Its time should grow with the chain, not with the chain times itself: the
// chain of 20,000 lines sits beside the one of 10,000.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

#include "darvik/diagram.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/lines.h"
#include "plano/session.h"

namespace {

// Two boxes 400 apart; the first line runs from the left one to the right one, and every further
// line from a point of the line before to the right box. The diagram is manual, so that the
// layout library keeps the lines' points rather than routing them.
struct ChainOfLines {
  explicit ChainOfLines(int64_t lines) {
    diagram.LayoutType = 1;
    diagram.LayoutDiagram()->SetLayoutStyle(layoutMode::manual);
    GEBox* left = Box(0);
    GEBox* right = Box(400);
    GEGraphicalSymbol* start = left;
    for (int64_t i = 0; i < lines; ++i) {
      GELine* line = diagram.CreateLine(nullptr);
      line->RegisterInSession();
      line->SetStart(start);
      line->SetEnd(right);
      const int32_t y = int32_t(i % 100);
      const int32_t xy[] = {100, y, 400, y};
      line->SetPoints(2, xy);
      start = line;
    }
    diagram.Refresh();
  }
  GEBox* Box(int32_t x) {
    GEBox* box = diagram.CreateBoxFrom(nullptr);
    box->SetSize(100, 100);
    box->SetPosition(x, 0);
    box->SetFlag(kChangedPosition);
    return box;
  }
  GESession session;
  GEDiagram diagram{session};
};

// Freed memory stays with the allocator: handing it back to the system while a chain goes, and
// taking it again for the next chain, would cost more than the deletion, and more in one round
// than in the next.
void KeepFreedMemory() {
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
}

void BM_DeleteChainOfLinesOnLines(benchmark::State& state) {
  KeepFreedMemory();
  for (auto _ : state) {
    state.PauseTiming();
    auto chain = std::make_unique<ChainOfLines>(state.range(0));
    GELine* first = chain->diagram.GetLine(0);
    state.ResumeTiming();
    if (chain->diagram.DeleteSymbol(first) != 1 || chain->diagram.GetLineCount() != 0) {
      state.SkipWithError("the chain did not go whole");
    }
    state.PauseTiming();
    chain.reset();
    state.ResumeTiming();
  }
}
// Three deletions each: making the chain's layout mirror takes far longer than deleting it.
BENCHMARK(BM_DeleteChainOfLinesOnLines)->Arg(10000)->Arg(20000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
