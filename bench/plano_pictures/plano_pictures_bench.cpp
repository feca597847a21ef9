// Saving a diagram of 1,000 named boxes at zoom 2000 as a GIF, a bitmap and an enhanced
// metafile (goal: each under 0.5 s).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/instruction_count.h"
#include "common/plano_box_grid.h"
#include "plano/pictures.h"

namespace {

using bench_support::BoxGrid;

void Save(benchmark::State& state, const char16_t* name) {
  bench_support::OffscreenApp();
  static BoxGrid grid(35);
  grid.diagram->SetScreenZoom(2000);
  grid.diagram->SetBkgColor(0xFFFFFF);
  InstructionCount counted(state);
  for (auto _ : state) benchmark::DoNotOptimize(SaveDiagramPicture(*grid.diagram, name));
  std::filesystem::remove(std::u16string(name));
}

void BM_SaveGif(benchmark::State& state) { Save(state, u"bench.gif"); }
void BM_SaveBmp(benchmark::State& state) { Save(state, u"bench.bmp"); }
void BM_SaveEmf(benchmark::State& state) { Save(state, u"bench.emf"); }

BENCHMARK(BM_SaveGif)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveBmp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveEmf)->Unit(benchmark::kMillisecond);

}  // namespace
