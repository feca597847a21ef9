// One million Node objects, each linked to the next one by "next" and holding an integer
// "value". Both walks visit every Node, step to its partner and read the partner's value:
// once as a compiled transformation does it, through cursor variables that begin a new
// session per call, and once directly on the repository's C interface.
// Report: the ratio of the two times is the runtime's overhead.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "common/repository_bench_project.h"
#include "platform/bstr.h"
#include "platform/vcl.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "t7/var.h"

namespace {

constexpr int32_t kObjects = 1000000;

struct Project {
  int32_t node = 0;
  int32_t next = 0;
  int32_t value = 0;
};

// Connects a project in a fresh temporary folder and fills it once for all benchmarks.
const Project& project() {
  static const Project made = [] {
    ConnectFreshProject("t7_runtime_bench");
    Project p;
    p.node = CreateObjectType(0, u"Node", u"");
    p.value = CreatePropertyType(u"value", u"", 1, 1, u"", u"");
    AddPropertyType(p.node, p.value);
    p.next = CreateLinkType(u"next", u"", u"previous", p.node, 1, 4, 0, p.node, 1, 4, 0);
    int32_t previous = 0;
    for (int32_t index = 0; index < kObjects; ++index) {
      const int32_t id = CreateObject(p.node);
      AddProperty(id, p.value, platform::IntToStr(index % 1000).c_str());
      if (previous != 0) CreateLink(p.next, previous, id);
      previous = id;
    }
    return p;
  }();
  return made;
}

int64_t directWalk(const Project& p) {
  int64_t sum = 0;
  const int32_t count = GetObjectNum(p.node);
  platform::BstrHolder text;
  for (int32_t index = 0; index < count; ++index) {
    const int32_t id = GetObjectIdByIndex(p.node, index);
    if (GetLinkedObjectNum(id, p.next) == 0) continue;
    const int32_t partnerID = GetLinkedObjectIdByIndex(id, p.next, 0);
    GetPropertyValue(text.out(), partnerID, p.value);
    sum += platform::StrToIntDef(text.text(), 0);
  }
  return sum;
}

bool namesType(int32_t typeID) {
  platform::BstrHolder name;
  GetTypeName(name.out(), typeID);
  return SysStringLen(name.get()) > 0;
}

// The repository calls that the runtime's walk cannot leave out, made directly and kept in
// plain vectors: the class's list read once (count, then each object and its class), and per
// step the list's class check and the existence test of the walk, the same two again when the
// cursor is read, the role looked up on the object's class, the partners read, the link test,
// the attribute looked up on the declared class, the link test of the read and the value.
int64_t requiredCallsWalk() {
  int64_t sum = 0;
  const int32_t node = GetObjectTypeIdByName(u"Node");
  std::vector<int32_t> objects;
  if (!namesType(node)) return 0;
  const int32_t count = GetObjectNum(node);
  for (int32_t index = 0; index < count; ++index) {
    const int32_t id = GetObjectIdByIndex(node, index);
    if (GetObjectTypeId(id) != node) break;
    objects.push_back(id);
  }
  std::vector<int32_t> partners;
  platform::BstrHolder text;
  for (const int32_t id : objects) {
    if (!namesType(node) || ObjectExists(id) == 0) continue;
    if (!namesType(node) || ObjectExists(id) == 0) continue;
    const int32_t next = GetLinkTypeIdByName(GetObjectTypeId(id), u"next");
    partners.clear();
    const int32_t partnerCount = GetLinkedObjectNum(id, next);
    for (int32_t index = 0; index < partnerCount; ++index) partners.push_back(GetLinkedObjectIdByIndex(id, next, index));
    if (partners.empty() || AlreadyConnected(next, id, partners[0]) == 0) continue;
    const int32_t value = GetPropertyTypeIdByName(GetObjectTypeIdByName(u"Node"), u"value");
    if (AlreadyConnected(next, id, partners[0]) == 0) continue;
    GetPropertyValue(text.out(), partners[0], value);
    sum += platform::StrToIntDef(text.text(), 0);
  }
  return sum;
}

// What the compiler makes of:
//   first n:Node else done
//   loop: first p:Node from n by next else skip
//         setVar sum = sum + p.value
//   skip: next n else done; goto loop
int64_t runtimeWalk() {
  t7::T7_Var_2::beginSession();
  int64_t sum = 0;
  t7::T7_Var_2 n("Node");
  t7::T7_Var_2 p("Node");
  for (bool found = n.setFirstToRoot("Node"); found; found = n.next()) {
    if (p.setFirstByRelation(n, "next")) sum += p.getAttrInt("value");
  }
  t7::T7_Var_2::endSession();
  return sum;
}

void BM_DirectWalk(benchmark::State& state) {
  const Project& p = project();
  for (auto _ : state) benchmark::DoNotOptimize(directWalk(p));
  state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_RequiredCallsWalk(benchmark::State& state) {
  project();
  for (auto _ : state) benchmark::DoNotOptimize(requiredCallsWalk());
  state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_RuntimeWalk(benchmark::State& state) {
  project();
  for (auto _ : state) benchmark::DoNotOptimize(runtimeWalk());
  state.SetItemsProcessed(state.iterations() * kObjects);
}

BENCHMARK(BM_DirectWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RequiredCallsWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RuntimeWalk)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithLogWindow(argc, argv); }
