// Saving and reading a large diagram in both formats: 2,000 boxes with three compartments each
// and 3,000 lines. The reads stop before the after-load steps. Goal: each under 50 ms. And a
// nesting of boxes, each put into the one before and the whole written as text, whose time
// should grow with the depth, not with the depth times itself: 20,000 levels beside 10,000; the
// same for a nesting pasted from a host block that lists the innermost box first.
#include <benchmark/benchmark.h>

#include <memory>

#include "common/instruction_count.h"
#include "persistence/text_reader.h"
#include "persistence/text_writer.h"
#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/diagram_owner.h"
#include "plano/host_format.h"
#include "plano/host_records.h"
#include "plano/lines.h"
#include "plano/mem_stream.h"
#include "plano/text_format.h"

namespace {

constexpr int kBoxes = 2000;
constexpr int kLines = 3000;

struct LargeDiagram {
  LargeDiagram() {
    owner.Objects().RegisterObject(diagram);
    for (int i = 0; i < kBoxes; ++i) {
      auto box = std::make_unique<GEBox>();
      box->SetOwner(&diagram);
      box->RegisterInSession();
      box->ExtId1 = i + 1;
      box->X = (i % 50) * 200, box->Y = (i / 50) * 100;
      for (const char16_t* text : {u"Name of the class", u"attribute: Integer", u"operation()"}) {
        box->CreateCompartment(nullptr)->SetText(text);
      }
      diagram.AddBox(std::move(box));
    }
    for (int i = 0; i < kLines; ++i) {
      auto line = std::make_unique<GELine>();
      line->SetOwner(&diagram);
      line->RegisterInSession();
      line->ExtId1 = kBoxes + i + 1;
      line->SetStart(diagram.Boxes()[i % kBoxes].get());
      line->SetEnd(diagram.Boxes()[(i * 7 + 1) % kBoxes].get());
      line->Points().AddPoint(i, 0);
      line->Points().AddPoint(i, 100);
      diagram.AddLine(std::move(line));
    }
  }
  GEStandaloneOwner owner;
  GEDiagram diagram{owner};
};

LargeDiagram& Large() {
  static LargeDiagram large;
  return large;
}

void BM_SaveHostBlock(benchmark::State& state) {
  InstructionCount counted(state);
  for (auto _ : state) benchmark::DoNotOptimize(SaveDiagramForVL(Large().diagram));
}
BENCHMARK(BM_SaveHostBlock)->Unit(benchmark::kMillisecond);

void BM_ReadHostBlock(benchmark::State& state) {
  const auto saved = SaveDiagramForVL(Large().diagram);
  InstructionCount counted(state);
  for (auto _ : state) {
    TSingleMemStream stream;
    auto copy = platform::MemoryBlock::allocate(saved->size());
    std::copy(saved->data(), saved->data() + saved->size(), copy->data());
    stream.Attach(std::move(copy));
    hostblock::BlockRecord records;
    std::string reason;
    benchmark::DoNotOptimize(hostblock::ReadBlock(stream, records, hostblock::BlockLayout::Save, false, reason));
  }
}
BENCHMARK(BM_ReadHostBlock)->Unit(benchmark::kMillisecond);

void BM_SaveText(benchmark::State& state) {
  InstructionCount counted(state);
  for (auto _ : state) benchmark::DoNotOptimize(WriteDiagramText(Large().diagram));
}
BENCHMARK(BM_SaveText)->Unit(benchmark::kMillisecond);

void BM_ReadText(benchmark::State& state) {
  const WideString text = WriteDiagramText(Large().diagram);
  InstructionCount counted(state);
  for (auto _ : state) {
    GEStandaloneOwner owner;
    GEDiagram diagram(owner);
    owner.Objects().RegisterObject(diagram);
    benchmark::DoNotOptimize(ReadDiagramText(diagram, text));
  }
}
BENCHMARK(BM_ReadText)->Unit(benchmark::kMillisecond);

// Each box made in the diagram and then put into the one made before it, as a host builds a
// nesting; the whole written as text.
void BM_BuildAndWriteNesting(benchmark::State& state) {
  const auto levels = int32_t(state.range(0));
  InstructionCount counted(state);
  for (auto _ : state) {
    auto owner = std::make_unique<GEStandaloneOwner>();
    auto diagram = std::make_unique<GEDiagram>(*owner);
    owner->Objects().RegisterObject(*diagram);
    GEBox* father = nullptr;
    for (int32_t level = 0; level < levels; ++level) {
      GEBox* box = diagram->CreateBoxFrom(nullptr);
      if (father) box->ChangeFather(father);
      father = box;
    }
    WideString text;
    SaveDiagramToText(*diagram, text);
    benchmark::DoNotOptimize(text.data());
    counted.pause();
    state.PauseTiming();
    diagram.reset();
    owner.reset();
    state.ResumeTiming();
    counted.resume();
  }
}
BENCHMARK(BM_BuildAndWriteNesting)->Arg(10000)->Arg(20000)->ArgName("levels")->Unit(benchmark::kMillisecond);

// A paste block as a host may build it for a nesting: each box listed before the box around it,
// the innermost first, so that every box is put into a father that is in no box yet.
platform::MemoryBlockPtr InnermostFirstNesting(int32_t levels) {
  hostblock::BlockRecord records;
  for (int32_t level = 0; level < levels; ++level) {
    hostblock::BoxRecord box;
    box.symbol.extId1 = level + 1;
    box.symbol.width = 150, box.symbol.height = 25;
    box.container = level + 1 < levels ? level + 2 : 0;
    records.boxes.push_back(std::move(box));
  }
  TSingleMemStream stream;
  stream.Open();
  hostblock::WriteBlock(stream, records, hostblock::BlockLayout::Load, true);
  const int32_t size = stream.GetSize();
  auto block = stream.TakeBlock();
  block->resize(size_t(size));
  return block;
}

// A copy of the block, as the control takes it over.
platform::MemoryBlockPtr CopyOf(const platform::MemoryBlock& block) {
  auto copy = platform::MemoryBlock::allocate(block.size());
  std::copy(block.data(), block.data() + block.size(), copy->data());
  return copy;
}

// The block pasted into an empty diagram. The diagram of each paste goes after the next paste, so
// that the heap does not shrink to nothing between pastes: the allocator would hand the top of it
// back above a threshold it derives from the blocks freed before, which one size of nesting may
// pass and the other not, and the figures would compare pages taken again with none.
void BM_PasteNestingInnermostFirst(benchmark::State& state) {
  const auto block = InnermostFirstNesting(int32_t(state.range(0)));
  InstructionCount counted(state);
  std::unique_ptr<GEStandaloneOwner> owner, previousOwner;
  std::unique_ptr<GEDiagram> diagram, previous;
  for (auto _ : state) {
    counted.pause();
    state.PauseTiming();
    previous = std::move(diagram);
    previousOwner = std::move(owner);
    auto copy = CopyOf(*block);
    owner = std::make_unique<GEStandaloneOwner>();
    diagram = std::make_unique<GEDiagram>(*owner);
    owner->Objects().RegisterObject(*diagram);
    state.ResumeTiming();
    counted.resume();
    benchmark::DoNotOptimize(PasteDiagramForVL(*diagram, std::move(copy)));
    counted.pause();
    state.PauseTiming();
    previous.reset();
    previousOwner.reset();
    state.ResumeTiming();
    counted.resume();
  }
  diagram.reset();
}
BENCHMARK(BM_PasteNestingInnermostFirst)->Arg(10000)->Arg(20000)->ArgName("levels")->Unit(benchmark::kMillisecond);

}  // namespace
