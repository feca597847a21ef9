// Diagram texts whose boxes have no places yet, opened in the editor: the whole diagram is laid
// out in the flow style as it is read. Three shapes that each stress one part of the layout:
// separate boxes (one component each, packed side by side), boxes nested in one chain (the
// routing plane cut around rectangles inside each other) and lines each ending on the line
// before, with and without the first line's start, the latter also among placed boxes as a ring
// read without its closing line leaves it, and in a text that says it keeps its layout. Goals: the
// larger of each under 0.5 s, and at most 2.5 times the smaller; the chain without its start at
// most 1.5 times the chain with it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "common/instruction_count.h"
#include "plano/diagram.h"
#include "plano/diagram_owner.h"
#include "plano/text_format.h"

namespace {

std::string box(int32_t id, const std::string& inside = {}) {
  return "\"" + std::to_string(id) + "\" Bo{" + inside + "W 40,H 30,}\n";
}

// A start of 0: the line has none.
std::string line(int32_t id, int32_t start, int32_t end, const std::string& more = "LT 1,") {
  const std::string from = start == 0 ? std::string() : "SB " + std::to_string(start) + ",";
  return "\"" + std::to_string(id) + "\" Li{" + from + "EB " + std::to_string(end) + "," + more + "}\n";
}

// A status before the texts kept their layout: the diagram is laid out when it is read.
std::string diagram(int32_t id, const std::string& boxes, const std::string& lines) {
  std::string text = "\"" + std::to_string(id) + "\" Diagram{Layout 2,Status 100,Boxes{" + boxes + "},";
  if (!lines.empty()) text += "Lines{" + lines + "},";
  return text + "}\n";
}

std::string separateBoxes(int32_t n) {
  std::string text, ids;
  for (int32_t i = 1; i <= n; ++i) {
    text += box(i);
    ids += std::to_string(i) + ",";
  }
  return text + diagram(n + 1, ids, {});
}

// Each box inside the one before.
std::string nestedBoxes(int32_t n) {
  std::string text, ids;
  for (int32_t i = 1; i <= n; ++i) {
    text += box(i, i == 1 ? std::string() : "B " + std::to_string(i - 1) + ",");
    ids += std::to_string(i) + ",";
  }
  return text + diagram(n + 1, ids, {});
}

// Boxes 1 and 2 joined by the first line, or the first line to box 2 without a start, as a
// ring's closing line dropped leaves it; every further line runs from box 3 to the line before.
std::string chainedLines(int32_t n, bool withStart = true) {
  std::string text = box(1) + box(2) + box(3);
  std::string lines;
  for (int32_t k = 0; k < n; ++k) {
    const int32_t id = 4 + k;
    text += k == 0 ? line(id, withStart ? 1 : 0, 2) : line(id, 3, id - 1);
    lines += std::to_string(id) + ",";
  }
  return text + diagram(4 + n, "1,2,3,", lines);
}

std::string placedBox(int32_t id, int32_t x, int32_t y) {
  return box(id, "X " + std::to_string(x) + ",Y " + std::to_string(y) + ",");
}

// The chain among placed boxes, its first line to box 2 from box 1, or from the last line: the
// reader leaves out the last line, which closes the ring, so that the first line has no start.
std::string placedChainedLines(int32_t n, bool ring) {
  std::string text = placedBox(1, 20, 20) + placedBox(2, 20, 200) + placedBox(3, 300, 110);
  std::string lines;
  const int32_t first = 4, last = first + n - 1;
  for (int32_t id = first; id <= last; ++id) {
    text += id == first ? line(id, ring ? last : 1, 2) : line(id, 3, id - 1);
    lines += std::to_string(id) + ",";
  }
  return text + diagram(last + 1, "1,2,3,", lines);
}

// The chain of a text that keeps its layout, its two boxes without places: each line from box 1
// or 2 in turn to the line before, the first to box 2 from box 1, from nothing, or from the last
// line (a ring, whose closing line the reader leaves out).
enum class FirstStart : int32_t { kBox, kNone, kLastLine };

std::string keptLayoutChain(int32_t n, FirstStart first) {
  std::string text = box(1) + box(2);
  std::string lines;
  const int32_t firstId = 10000, lastId = firstId + n - 1;
  for (int32_t id = firstId; id <= lastId; ++id) {
    const int32_t start = id > firstId              ? 1 + (id - firstId) % 2
                          : first == FirstStart::kBox ? 1
                          : first == FirstStart::kNone ? 0
                                                       : lastId;
    text += line(id, start, id == firstId ? 2 : id - 1, {});
    lines += std::to_string(id) + ",";
  }
  return text + "\"9000\" Diagram{LayoutType 2,Layout 2,Status 120,Boxes{1,2,},Lines{" + lines + "},}\n";
}

void open(benchmark::State& state, const std::string& text) {
  const std::u16string wide(text.begin(), text.end());
  GEStandaloneOwner owner;
  InstructionCount counted(state);
  for (auto _ : state) {
    std::unique_ptr<GEDiagram> opened = LoadDiagramFromText(owner, wide);
    counted.pause();
    state.PauseTiming();
    opened.reset();
    owner.Clean();
    state.ResumeTiming();
    counted.resume();
  }
}

void BM_SeparateBoxes(benchmark::State& state) { open(state, separateBoxes(int32_t(state.range(0)))); }
void BM_NestedBoxes(benchmark::State& state) { open(state, nestedBoxes(int32_t(state.range(0)))); }
void BM_ChainedLines(benchmark::State& state) { open(state, chainedLines(int32_t(state.range(0)))); }
void BM_ChainedLinesWithoutStart(benchmark::State& state) {
  open(state, chainedLines(int32_t(state.range(0)), false));
}
void BM_PlacedChainedLines(benchmark::State& state) {
  open(state, placedChainedLines(int32_t(state.range(0)), state.range(1) != 0));
}

void BM_KeptLayoutChain(benchmark::State& state) {
  open(state, keptLayoutChain(int32_t(state.range(0)), FirstStart::kBox));
}
void BM_KeptLayoutChainWithoutStart(benchmark::State& state) {
  const FirstStart first = state.range(1) != 0 ? FirstStart::kLastLine : FirstStart::kNone;
  open(state, keptLayoutChain(int32_t(state.range(0)), first));
}

BENCHMARK(BM_SeparateBoxes)->Arg(1500)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NestedBoxes)->Arg(1500)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainedLines)->Arg(400)->Arg(800)->Arg(1600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainedLinesWithoutStart)->Arg(1600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlacedChainedLines)->ArgsProduct({{1600}, {0, 1}})->ArgNames({"lines", "ring"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeptLayoutChain)->Arg(1600)->ArgName("lines")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeptLayoutChainWithoutStart)
    ->ArgsProduct({{1600}, {0, 1}})
    ->ArgNames({"lines", "ring"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
