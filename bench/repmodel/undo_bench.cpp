// Undo and redo of the check point in which one DeleteObjectHard took a whole with 10,000
// parts: each part carries a value and is linked to the part made before it, so undo brings
// back 10,001 objects with their values and 30,000 link entries at their places.
// Goal: the undo under 100 ms.
#include <benchmark/benchmark.h>

#include "common/instruction_count.h"
#include "common/repository_bench_project.h"
#include "platform/vcl.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"

namespace {

constexpr int32_t kParts = 10000;

// Connects a project in a fresh temporary folder, fills it and deletes the whole once.
void PrepareDeletion() {
  static const bool prepared = [] {
    ConnectFreshProject("repmodel_undo_bench");
    const int32_t whole = CreateObjectType(0, u"Whole", u"");
    const int32_t part = CreateObjectType(0, u"Part", u"");
    const int32_t value = CreatePropertyType(u"value", u"", 1, 1, u"", u"");
    AddPropertyType(part, value);
    const int32_t has = CreateLinkType(u"has", u"", u"partOf", whole, 1, 2, 0, part, 2, 12, 1);
    const int32_t next = CreateLinkType(u"next", u"", u"previous", part, 1, 4, 0, part, 1, 4, 0);
    const int32_t theWhole = CreateObject(whole);
    int32_t previous = 0;
    for (int32_t index = 0; index < kParts; ++index) {
      const int32_t id = CreateObject(part);
      AddProperty(id, value, platform::IntToStr(index).c_str());
      CreateLink(has, theWhole, id);
      if (previous != 0) CreateLink(next, previous, id);
      previous = id;
    }
    CreateCheckPoint();
    DeleteObjectHard(theWhole);
    CreateCheckPoint();
    return true;
  }();
  (void)prepared;
}

void Take(OxuIdList* steps) { steps->Destroy(); }

void BM_UndoDeletionOfLinkedObjects(benchmark::State& state) {
  PrepareDeletion();
  InstructionCount counted(state);
  for (auto _ : state) {
    Take(Undo(0));
    counted.pause();
    state.PauseTiming();
    Take(Redo(0));
    state.ResumeTiming();
    counted.resume();
  }
}
BENCHMARK(BM_UndoDeletionOfLinkedObjects)->Unit(benchmark::kMillisecond);

void BM_RedoDeletionOfLinkedObjects(benchmark::State& state) {
  PrepareDeletion();
  for (auto _ : state) {
    state.PauseTiming();
    Take(Undo(0));
    state.ResumeTiming();
    Take(Redo(0));
  }
}
BENCHMARK(BM_RedoDeletionOfLinkedObjects)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithLogWindow(argc, argv); }
