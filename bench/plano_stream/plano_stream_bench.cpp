// Time to write and read the object records of a diagram's boxes, as every undo state and
// every copy to the clipboard does: boxes with two text compartments and two pins each.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "plano/boxes.h"
#include "plano/diagram.h"
#include "plano/diagram_owner.h"
#include "plano/mem_stream.h"

namespace {

// Builds boxes under one diagram and measures their records being written to a memory stream and
// loaded back. Writing starts from a new stream each time; reading writes the records once, then
// loads them from a fresh copy per iteration. The owner, diagram and boxes are declared in that
// order so that the boxes are destroyed before the diagram they point to.
struct Boxes {
  explicit Boxes(int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
      auto box = std::make_unique<GEBox>();
      box->SetOwner(&diagram);
      box->RegisterInSession();
      box->SetPosition(int32_t(i * 160), 0);
      box->CreateCompartment(nullptr)->SetText(u"Element name");
      box->CreateCompartment(nullptr)->SetText(u"attribute: Integer\noperation()");
      box->AddPin(nullptr);
      box->AddPin(nullptr);
      boxes.push_back(std::move(box));
    }
  }
  void Write(TSingleMemStream& stream) {
    stream.Open();
    int32_t counter = 0;
    for (auto& box : boxes) box->SaveToStream(stream, counter);
  }
  GEStandaloneOwner owner;
  GEDiagram diagram{owner};
  std::vector<std::unique_ptr<GEBox>> boxes;
};

void BM_WriteBoxRecords(benchmark::State& state) {
  Boxes boxes(state.range(0));
  for (auto _ : state) {
    TSingleMemStream stream;
    boxes.Write(stream);
    benchmark::DoNotOptimize(stream.GetSize());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteBoxRecords)->Arg(100)->Arg(500)->Arg(1000)->Arg(2000);

void BM_ReadBoxRecords(benchmark::State& state) {
  Boxes boxes(state.range(0));
  TSingleMemStream written;
  boxes.Write(written);
  // The size is read while the stream still holds the block, before TakeBlock hands it over.
  const int32_t size = written.GetSize();
  const platform::MemoryBlockPtr block = written.TakeBlock();
  for (auto _ : state) {
    // Attach takes the block over, so each iteration needs its own copy, and the copying is timed
    // too.
    auto copy = platform::MemoryBlock::allocate(size_t(size));
    std::copy(block->data(), block->data() + size, copy->data());
    TSingleMemStream reader;
    reader.Attach(std::move(copy));
    // The records lie one after another, so the loop must load exactly as many boxes as were
    // written.
    for (int64_t i = 0; i < state.range(0); ++i) {
      GEBox box;
      box.SetOwner(&boxes.diagram);
      benchmark::DoNotOptimize(box.LoadFromStream(reader));
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadBoxRecords)->Arg(100)->Arg(2000);

}  // namespace
