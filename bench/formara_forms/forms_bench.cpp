// Large and deep forms of a project's data file, laid out as the dialog engine opens them: the time
// must grow smoothly with the form, whatever the order of its components.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "common/offscreen_app.h"
#include "reader_entries.h"

namespace {

// The class numbers the data file gives the form, its components and the link between them.
constexpr const char* kFormClass = "117";
constexpr const char* kScrollBoxClass = "119";
constexpr const char* kComponentClasses[] = {"124", "129", "130", "134", "135", "136"};
constexpr const char* kComponentLink = "605";
constexpr int64_t kFirstId = 2000000001;

std::string object(int64_t id, const char* className, const std::string& links) {
  return " <O O=\"" + std::to_string(id) + "\" T=\"" + className + "\">" + links + "</O>\n";
}

std::string link(int64_t id) { return "<L T=\"" + std::string(kComponentLink) + "\">" + std::to_string(id) + "</L>"; }

std::string dataFile(const std::string& objects) {
  return "<?xml version=\"1.0\"?>\n <RUV_Project_Data>\n" + objects + "</RUV_Project_Data>\n";
}

// Whether component i lies in the run of that many in the middle of the form's components.
bool inMiddleRun(int64_t i, int64_t components, int64_t run) {
  const int64_t first = components / 2 - run / 2;
  return i >= first && i < first + run;
}

// A form of components of the kinds a generated form repeats. The `offForm` components in the
// middle are in the file but not on the form, which puts the kinds out of their rhythm; the
// `outOfFile` components in the middle are on the form, but the file lacks their objects.
std::string generatedForm(int64_t components, int64_t offForm, int64_t outOfFile = 0) {
  std::string links, objects;
  for (int64_t i = 0; i < components; ++i) {
    const int64_t id = kFirstId + 1 + i;
    if (!inMiddleRun(i, components, offForm)) links += link(id);
    if (!inMiddleRun(i, components, outOfFile)) objects += object(id, kComponentClasses[i % 6], "");
  }
  return dataFile(object(kFirstId, kFormClass, links) + objects);
}

// Scroll boxes each inside the one before, in a form.
std::string nestedForm(int64_t depth) {
  std::string objects = object(kFirstId, kFormClass, link(kFirstId + 1));
  for (int64_t level = 1; level <= depth; ++level) {
    objects += object(kFirstId + level, kScrollBoxClass, level < depth ? link(kFirstId + level + 1) : "");
  }
  return dataFile(objects);
}

void layOut(benchmark::State& state, const std::string& file) {
  bench_support::OffscreenApp();
  const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
  for (auto _ : state) fuzzentry::FeedDialogForms(bytes, file.size());
}

void BM_GeneratedForm(benchmark::State& state) { layOut(state, generatedForm(state.range(0), state.range(1))); }
BENCHMARK(BM_GeneratedForm)->Args({800, 0})->Args({800, 1})->Unit(benchmark::kMillisecond);

// A form whose file lost a run of its components, as one the fuzzer found: its layout's problems
// take many relaxations that each move little.
void BM_FormLackingComponents(benchmark::State& state) {
  layOut(state, generatedForm(state.range(0), 0, state.range(1)));
}
BENCHMARK(BM_FormLackingComponents)->Args({800, 82})->Unit(benchmark::kMillisecond);

void BM_NestedContainers(benchmark::State& state) { layOut(state, nestedForm(state.range(0))); }
BENCHMARK(BM_NestedContainers)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
