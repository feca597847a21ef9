// One million objects with two values and two links each: time per creation and lookup, and
// the memory the objects take with their values and links.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/vcl.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/my_prop_type.h"

namespace {

constexpr int32_t kObjects = 1000000;

size_t ResidentBytes() {
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

MyLinkType* Association(MyModel* model, const char16_t* name, MyObjType* type) {
  auto* forward = new MyLinkType(model, 0, name);
  auto* inverse = new MyLinkType(model, 0, WideString(name) + u"Of");
  MyLinkType::Pair(forward, inverse);
  forward->SideObjectType1 = forward->SideObjectType2 = inverse->SideObjectType1 = inverse->SideObjectType2 = type;
  type->AddLinkType(forward);
  type->AddLinkType(inverse);
  forward->Cardinality1 = forward->Cardinality2 = myCard_Many;
  forward->DeriveMissingAttributes();
  forward->SynchronizeInverseLinkType();
  return forward;
}

// A model of one object type with two property types and two associations, then filled: each
// new object gets a name and a number and links to the two objects made before it.
struct Population {
  std::unique_ptr<MyModel> model = std::make_unique<MyModel>(u"RUV");
  MyObjType* type = new MyObjType(model.get(), 0, u"Node");
  MyPropType* name = new MyPropType(model.get(), 0, u"Name");
  MyPropType* number = new MyPropType(model.get(), 0, u"Number");
  MyLinkType* previous = Association(model.get(), u"Previous", type);
  MyLinkType* second = Association(model.get(), u"Second", type);
  std::vector<MyObject*> objects;

  Population() {
    type->AddPropType(name);
    type->AddPropType(number);
    model->dataLoaded = true;
    objects.reserve(kObjects);
  }

  void Fill() {
    for (int32_t i = 0; i < kObjects; ++i) {
      auto* object = new MyObject(model.get(), 0, type, 0);
      WideString nameValue = u"Node " + platform::IntToStr(i);
      WideString numberValue = platform::IntToStr(i * 7);
      object->AddPropertyNX(name, nameValue);
      object->AddPropertyNX(number, numberValue);
      if (i >= 1) object->AddLink(0, previous, objects[i - 1]);
      if (i >= 2) object->AddLink(0, second, objects[i - 2]);
      objects.push_back(object);
    }
  }
};

Population& Filled() {
  static Population* population = [] {
    auto* p = new Population;
    p->Fill();
    return p;
  }();
  return *population;
}

void BM_CreateObjectsWithValuesAndLinks(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto population = std::make_unique<Population>();
    const size_t before = ResidentBytes();
    state.ResumeTiming();
    population->Fill();
    state.PauseTiming();
    state.counters["bytes_per_object"] =
        static_cast<double>(ResidentBytes() - before) / static_cast<double>(kObjects);
    population.reset();
    state.ResumeTiming();
  }
  state.counters["ns_per_object"] =
      benchmark::Counter(static_cast<double>(kObjects), benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
  state.counters["peak_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_CreateObjectsWithValuesAndLinks)->Iterations(1)->Unit(benchmark::kMillisecond);

// Identifiers in a fixed scattered order, so that lookups do not walk the table in sequence.
std::vector<int32_t> ScatteredIds(const Population& population) {
  std::vector<int32_t> ids;
  ids.reserve(population.objects.size());
  uint32_t seed = 12345;
  for (size_t i = 0; i < population.objects.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    ids.push_back(population.objects[seed % population.objects.size()]->id());
  }
  return ids;
}

void BM_LookUpObjectById(benchmark::State& state) {
  Population& population = Filled();
  const std::vector<int32_t> ids = ScatteredIds(population);
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(population.model->GetObjectById(0, ids[next]));
    next = next + 1 == ids.size() ? 0 : next + 1;
  }
  state.counters["peak_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_LookUpObjectById);

void BM_LookUpPartnerByLink(benchmark::State& state) {
  Population& population = Filled();
  const std::vector<int32_t> ids = ScatteredIds(population);
  const int32_t linkTypeId = population.previous->InverseLinkType->id();
  size_t next = 0;
  for (auto _ : state) {
    const MyObject* object = population.model->GetObjectById(0, ids[next]);
    benchmark::DoNotOptimize(object->LinkValueByIndex(linkTypeId, 0));
    next = next + 1 == ids.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_LookUpPartnerByLink);

void BM_ReadPropertyValue(benchmark::State& state) {
  Population& population = Filled();
  const std::vector<int32_t> ids = ScatteredIds(population);
  const int32_t propTypeId = population.name->id();
  size_t next = 0;
  for (auto _ : state) {
    const MyObject* object = population.model->GetObjectById(0, ids[next]);
    benchmark::DoNotOptimize(object->PropertyValueN(propTypeId));
    next = next + 1 == ids.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_ReadPropertyValue);

}  // namespace
