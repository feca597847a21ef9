// One million objects with two values and two links each: time per creation and lookup, and
// the memory the objects take with their values and links; creation also with every change
// recorded for undo.
//
// Memory is the peak resident size while the model is built and filled, less the resident size
// before the model existed, divided by the object count: the model's own tables (identifier
// buckets, name index, instance list, value heap) are charged to the objects, and transient
// peaks (a table or list reallocating) are seen. The peak is reset through /proc/self/clear_refs;
// where that is refused, the resident size after filling is used instead.
#include <benchmark/benchmark.h>

#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/instruction_count.h"
#include "platform/vcl.h"
#include "repository/my_change_log.h"
#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"
#include "repository/my_prop_type.h"

namespace {

constexpr int32_t kObjects = 1000000;

// A "VmRSS:" or "VmHWM:" line of /proc/self/status, in bytes.
size_t StatusBytes(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.compare(0, std::strlen(field), field) == 0) return std::stoul(line.substr(std::strlen(field))) * 1024;
  }
  return 0;
}

size_t ResidentBytes() { return StatusBytes("VmRSS:"); }

// Starts a new peak at the present resident size; false when the kernel refuses.
bool ResetPeakResident() {
  std::ofstream clearRefs("/proc/self/clear_refs");
  clearRefs << "5";
  clearRefs.flush();
  return static_cast<bool>(clearRefs);
}

double Megabytes(size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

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
// The objects are reached through the type's instance list, so the benchmark keeps no list of
// its own that would count as the model's memory.
struct Population {
  std::unique_ptr<MyModel> model = std::make_unique<MyModel>(u"RUV");
  MyObjType* type = new MyObjType(model.get(), 0, u"Node");
  MyPropType* name = new MyPropType(model.get(), 0, u"Name");
  MyPropType* number = new MyPropType(model.get(), 0, u"Number");
  MyLinkType* previous = Association(model.get(), u"Previous", type);
  MyLinkType* second = Association(model.get(), u"Second", type);

  Population() {
    type->AddPropType(name);
    type->AddPropType(number);
    model->dataLoaded = true;
  }

  void Fill() {
    MyObject* last = nullptr;
    MyObject* beforeLast = nullptr;
    for (int32_t i = 0; i < kObjects; ++i) {
      auto* object = new MyObject(model.get(), 0, type, 0);
      WideString nameValue = u"Node " + platform::IntToStr(i);
      WideString numberValue = platform::IntToStr(i * 7);
      object->AddPropertyNX(name, nameValue);
      object->AddPropertyNX(number, numberValue);
      if (last) object->AddLink(0, previous, last);
      if (beforeLast) object->AddLink(0, second, beforeLast);
      beforeLast = last;
      last = object;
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

// Keeps every change as the undo history does while it records.
class KeptChanges final : public MyChangeLog {
 public:
  void Record(const MyChange& change) override { changes_.push_back(change); }
  void Forget() override { changes_.clear(); }

 private:
  std::deque<MyChange> changes_;
};

struct MemoryFigures {
  double bytesPerObject = 0;
  double peakMegabytes = 0;
  bool peakMeasured = false;
};

// A fill after the first reuses the cells and pages the first gave back, which the resident size
// no longer shows: each kind of fill is charged what its first fill in the process took.
const MemoryFigures& FirstFillMemory(bool recorded, const MemoryFigures& measured) {
  static std::map<bool, MemoryFigures> first;
  return first.try_emplace(recorded, measured).first->second;
}

void CreateObjects(benchmark::State& state, bool recorded) {
  InstructionCount counted(state);
  for (auto _ : state) {
    counted.pause();
    state.PauseTiming();
    const bool peakReset = ResetPeakResident();
    const size_t before = ResidentBytes();
    auto population = std::make_unique<Population>();
    KeptChanges changes;
    if (recorded) population->model->SetChangeLog(&changes);
    state.ResumeTiming();
    counted.resume();
    population->Fill();
    counted.pause();
    state.PauseTiming();
    const size_t reached = peakReset ? StatusBytes("VmHWM:") : ResidentBytes();
    const MemoryFigures& memory = FirstFillMemory(
        recorded, {static_cast<double>(reached - before) / static_cast<double>(kObjects), Megabytes(reached), peakReset});
    state.counters["bytes_per_object"] = memory.bytesPerObject;
    state.counters["peak_MB"] = memory.peakMegabytes;
    state.counters["peak_measured"] = memory.peakMeasured ? 1 : 0;
    population.reset();
    state.ResumeTiming();
    counted.resume();
  }
  state.counters["ns_per_object"] =
      benchmark::Counter(static_cast<double>(kObjects), benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}

void BM_CreateObjectsWithValuesAndLinks(benchmark::State& state) { CreateObjects(state, false); }
BENCHMARK(BM_CreateObjectsWithValuesAndLinks)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same with every change recorded for undo; memory includes the recorded changes.
void BM_CreateObjectsWithValuesAndLinksRecorded(benchmark::State& state) { CreateObjects(state, true); }
BENCHMARK(BM_CreateObjectsWithValuesAndLinksRecorded)->Iterations(1)->Unit(benchmark::kMillisecond);

// Identifiers in a fixed scattered order, so that lookups do not walk the table in sequence.
std::vector<int32_t> ScatteredIds(const Population& population) {
  const auto count = static_cast<uint32_t>(population.type->GetInstanceNum());
  std::vector<int32_t> ids;
  ids.reserve(count);
  uint32_t seed = 12345;
  for (uint32_t i = 0; i < count; ++i) {
    seed = seed * 1664525u + 1013904223u;
    ids.push_back(population.type->GetInstanceByIndex(static_cast<int32_t>(seed % count))->id());
  }
  return ids;
}

void BM_LookUpObjectById(benchmark::State& state) {
  Population& population = Filled();
  const std::vector<int32_t> ids = ScatteredIds(population);
  size_t next = 0;
  InstructionCount counted(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(population.model->GetObjectById(0, ids[next]));
    next = next + 1 == ids.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_LookUpObjectById);

void BM_LookUpPartnerByLink(benchmark::State& state) {
  Population& population = Filled();
  const std::vector<int32_t> ids = ScatteredIds(population);
  const int32_t linkTypeId = population.previous->InverseLinkType->id();
  size_t next = 0;
  InstructionCount counted(state);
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
  InstructionCount counted(state);
  for (auto _ : state) {
    const MyObject* object = population.model->GetObjectById(0, ids[next]);
    benchmark::DoNotOptimize(object->PropertyValueN(propTypeId));
    next = next + 1 == ids.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_ReadPropertyValue);

}  // namespace
