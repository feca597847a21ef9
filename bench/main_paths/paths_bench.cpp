// Role paths and universal mappings as long as tool data can make them: each should take time in
// proportion to its length, not to its square.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "reader_entries.h"

namespace {

const uint8_t* bytesOf(const std::string& text) { return reinterpret_cast<const uint8_t*>(text.data()); }

// One line of steps going round element, compartment and their types.
std::string rolePathOfSteps(int64_t steps) {
  static const char* const kRoles[] = {"elemType", "element", "compartment", "compartType"};
  std::string path;
  for (int64_t i = 0; i < steps; ++i) path += std::string(i == 0 ? "" : "/") + kRoles[i % 4];
  return path + "\n";
}

// Pairs of items: an object made and linked by a role, and the compartment's input put into it.
std::string mappingOfItems(int64_t items) {
  std::string lines;
  for (int64_t i = 0; i < items / 2; ++i) {
    const std::string role = "sub" + std::to_string(i);
    lines += "o\tCompartment\t" + role + "\na\t" + role + "\tinput\n";
  }
  return lines;
}

void BM_RolePath(benchmark::State& state) {
  const std::string input = rolePathOfSteps(state.range(0));
  for (auto _ : state) fuzzentry::FeedKPathExpressions(bytesOf(input), input.size());
}
BENCHMARK(BM_RolePath)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

void BM_MappingItems(benchmark::State& state) {
  const std::string input = mappingOfItems(state.range(0));
  for (auto _ : state) fuzzentry::FeedUniversalMappings(bytesOf(input), input.size());
}
BENCHMARK(BM_MappingItems)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
