// Attributes and roles found by name on classes with many members: three classes in a chain
// (Leaf extends Middle extends Base), each with 200 own attributes and 200 own roles. The
// lookups start at Leaf, so a member of Base is found after Leaf's and Middle's members.
//
// - RepeatedName: one name asked again and again, as a transformation's step does.
// - CyclingNames: every member's name in turn, more names than are remembered between calls,
//   so each lookup goes through the index of member names.
// - LinearWalk: the same answers by walking every member of the chain and comparing names,
//   as lookups did before the index: the reference the index is measured against.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/repository_bench_project.h"
#include "platform/vcl.h"
#include "platform/wide_string.h"
#include "repository/my_link_type.h"
#include "repository/my_obj_type.h"
#include "repository/my_prop_type.h"
#include "repository/oxu_rep.h"

namespace {

constexpr int kMembers = 200;

struct Chain {
  int32_t leaf = 0;
  std::vector<WideString> attributes;  // Base's first, then Middle's, then Leaf's
  std::vector<WideString> roles;
};

const Chain& MadeChain() {
  static const Chain chain = [] {
    ConnectFreshProject("repmodel_lookup_bench");
    Chain made;
    int32_t super = 0;
    for (const char16_t* className : {u"Base", u"Middle", u"Leaf"}) {
      const int32_t type = CreateObjectType(super, className, u"");
      const WideString prefix = WideString(className) + u"_";
      for (int i = 0; i < kMembers; ++i) {
        const WideString attribute = prefix + u"attribute" + platform::IntToStr(i);
        AddPropertyType(type, CreatePropertyType(attribute.c_str(), u"", 0, 1, u"", u""));
        made.attributes.push_back(attribute);
        const WideString role = prefix + u"role" + platform::IntToStr(i);
        const WideString inverse = role + u"Of";
        CreateLinkType(role.c_str(), u"", inverse.c_str(), type, 1, 4, 0, type, 1, 4, 0);
        made.roles.push_back(role);
      }
      super = type;
    }
    made.leaf = super;
    return made;
  }();
  return chain;
}

using Lookup = int32_t (*)(int32_t, const char16_t*);

void RepeatedName(benchmark::State& state, Lookup lookup, const WideString& name) {
  const Chain& chain = MadeChain();
  for (auto _ : state) benchmark::DoNotOptimize(lookup(chain.leaf, name.c_str()));
}

void CyclingNames(benchmark::State& state, Lookup lookup, const std::vector<WideString>& names) {
  const Chain& chain = MadeChain();
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lookup(chain.leaf, names[next].c_str()));
    next = next + 1 == names.size() ? 0 : next + 1;
  }
}

// Own members first, then each super type's, every name compared.
template <typename Members>
int32_t WalkedLookup(int32_t leaf, const WideString& name, Members members) {
  for (MyObjType* type : GetObjectTypeX(leaf)->TypeChain()) {
    for (const auto* member : members(*type)) {
      if (member->Name() == name) return member->id();
    }
  }
  return 0;
}

void BM_AttributeRepeatedName(benchmark::State& state) {
  RepeatedName(state, GetPropertyTypeIdByName, MadeChain().attributes.front());
}
BENCHMARK(BM_AttributeRepeatedName);

void BM_AttributeCyclingNames(benchmark::State& state) {
  CyclingNames(state, GetPropertyTypeIdByName, MadeChain().attributes);
}
BENCHMARK(BM_AttributeCyclingNames);

void BM_AttributeLinearWalk(benchmark::State& state) {
  const Chain& chain = MadeChain();
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(WalkedLookup(chain.leaf, chain.attributes[next],
                                          [](const MyObjType& type) -> const auto& { return type.propTypes(); }));
    next = next + 1 == chain.attributes.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_AttributeLinearWalk);

void BM_RoleRepeatedName(benchmark::State& state) { RepeatedName(state, GetLinkTypeIdByName, MadeChain().roles.front()); }
BENCHMARK(BM_RoleRepeatedName);

void BM_RoleCyclingNames(benchmark::State& state) { CyclingNames(state, GetLinkTypeIdByName, MadeChain().roles); }
BENCHMARK(BM_RoleCyclingNames);

void BM_RoleLinearWalk(benchmark::State& state) {
  const Chain& chain = MadeChain();
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        WalkedLookup(chain.leaf, chain.roles[next], [](const MyObjType& type) -> const auto& { return type.linkTypes(); }));
    next = next + 1 == chain.roles.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_RoleLinearWalk);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithLogWindow(argc, argv); }
