/*
 * Holds the goals file to the benchmark sources and pins down what ParseGoals accepts. The first
 * test reads the real goals.txt, looks up each goal's program in the map from BenchmarkPrograms
 * and asks RegistersBenchmark whether that program's source text registers the named benchmark. No
 * benchmark is run for this, so a goal left behind by a renamed benchmark already fails here. The
 * other tests use texts of their own for the parser and for the name lookup.
 */
#include "goals_file.h"

#include <gtest/gtest.h>

#include "benchmark_sources.h"

namespace {

const std::filesystem::path kBenchFolder = VELTRA_BENCH_DIR;

TEST(GoalsFile, NamesOnlyBenchmarksThatExist) {
  const GoalsFile file = ReadGoalsFile((kBenchFolder / "goals.txt").string());
  // The message after << is evaluated on failure alone, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(file.errors.empty()) << file.errors.front();
  // An empty goals file would otherwise pass, as the loop below would have nothing to check.
  ASSERT_FALSE(file.goals.empty());
  const auto programs = BenchmarkPrograms(kBenchFolder);
  for (const Goal& goal : file.goals) {
    const auto program = programs.find(goal.program);
    // Has to be an ASSERT: the iterator is dereferenced next.
    ASSERT_NE(program, programs.end()) << "line " << goal.line << ": no program " << goal.program;
    const std::string& sources = program->second;
    EXPECT_TRUE(RegistersBenchmark(sources, goal.benchmark))
        << "line " << goal.line << ": " << goal.program << " has no " << goal.benchmark;
    if (goal.kind == Goal::Kind::Ratio) {
      EXPECT_TRUE(RegistersBenchmark(sources, goal.peer)) << "line " << goal.line << ": " << goal.program
                                                          << " has no peer " << goal.peer;
    }
  }
}

TEST(GoalsFile, ReadsEachKindOfGoal) {
  const GoalsFile file = ParseGoals(
      "# comment\n"
      "\n"
      "p | BM_A/10 | time < 10 ms | a thing  # why\n"
      "p | BM_B | time <= 250 ns, instructions <= 4e3 | b\n"
      "p | BM_Read/compact | ratio BM_Parse/compact < 2 | reading\n"
      "p | BM_C | bytes_per_object <= 226 | memory\n");
  ASSERT_TRUE(file.errors.empty()) << file.errors.front();
  ASSERT_EQ(file.goals.size(), 4u);
  const Goal &time = file.goals[0], &budget = file.goals[1], &ratio = file.goals[2], &counter = file.goals[3];
  EXPECT_EQ(time.kind, Goal::Kind::Time);
  EXPECT_DOUBLE_EQ(time.limit, 0.01);
  EXPECT_EQ(time.line, 3);
  EXPECT_EQ(time.what, "a thing");
  EXPECT_EQ(time.text(), "< 10 ms");
  EXPECT_TRUE(time.holds(0.0099));
  EXPECT_FALSE(time.holds(0.01));
  EXPECT_DOUBLE_EQ(budget.limit, 250e-9);
  // A value equal to the limit holds for <= and fails for <. This needs "250 ns" to convert to no
  // less than 250e-9, a stricter demand than EXPECT_DOUBLE_EQ makes.
  EXPECT_TRUE(budget.holds(250e-9));
  ASSERT_TRUE(budget.instructionLimit.has_value());
  EXPECT_TRUE(budget.instructionsHold(4000));
  EXPECT_EQ(ratio.kind, Goal::Kind::Ratio);
  EXPECT_EQ(ratio.benchmark, "BM_Read/compact");
  EXPECT_EQ(ratio.peer, "BM_Parse/compact");
  EXPECT_EQ(ratio.text(), "< 2x BM_Parse/compact");
  EXPECT_EQ(counter.kind, Goal::Kind::Counter);
  EXPECT_EQ(counter.counter, "bytes_per_object");
  EXPECT_EQ(counter.text(), "bytes_per_object <= 226");
}

TEST(GoalsFile, RefusesMalformedLines) {
  const char* lines[] = {
      "p | BM_A | time < 10 | no unit",
      "p | BM_A | time < 10 minutes | unknown unit",
      "p | BM_A | time > 10 ms | wrong way",
      "p | BM_A | time < ten ms | not a number",
      "p | BM_A | time < -1 ms | negative",
      "p | BM_A | ratio < 2 | no peer",
      "p | BM_A | bytes < 2, instructions < 5 | budget on a counter",
      "p | BM_A | time < 2 ms, instructions <= 5 | budget compared otherwise",
      "p | BM_A | time < 2 ms | ",
      "p | BM_A | time < 2 ms",
      "| BM_A | time < 2 ms | no program",
  };
  for (const char* line : lines) {
    const GoalsFile file = ParseGoals(line);
    EXPECT_TRUE(file.goals.empty()) << line;
    ASSERT_EQ(file.errors.size(), 1u) << line;
    // rfind from position 0 can match at the start alone, so this tests for the prefix.
    EXPECT_EQ(file.errors[0].rfind("line 1: ", 0), 0u) << file.errors[0];
  }
}

TEST(BenchmarkSources, KnowsTheNamesEachRegistrationMakes) {
  const std::string sources =
      "BENCHMARK(BM_Plain)->Unit(benchmark::kMillisecond);\n"
      "BENCHMARK(BM_Sizes)->Arg(200)->Arg(1000)->UseRealTime();\n"
      "BENCHMARK(BM_Pairs)->Args({200, 300})->Args({1000, 1500});\n"
      "BENCHMARK(BM_Product)\n    ->ArgsProduct({{2, 3}, {200, 1000}})\n    ->ArgNames({\"style\", \"n\"});\n"
      "BENCHMARK_CAPTURE(BM_Read, compact, true)->Iterations(2);\n"
      "BENCHMARK(BM_Ranged)->Range(8, 512);\n"
      "// MY_BENCHMARK(BM_Hidden) is not a registration\n";
  // Arguments become part of the name, so BM_Sizes alone is not registered. Args lists whole
  // tuples, which rules out 200/1500, while ArgsProduct combines its lists, which gives
  // style:3/n:200. Range(8, 512) reaches 64 as 8 times 8. BM_Hidden stands in a comment behind a
  // longer macro name and must not count.
  const struct {
    const char* name;
    bool registered;
  } cases[] = {
      {"BM_Plain", true},          {"BM_Plain/1", false},       {"BM_Sizes/1000", true},
      {"BM_Sizes", false},         {"BM_Sizes/500", false},     {"BM_Pairs/1000/1500", true},
      {"BM_Pairs/200/1500", false}, {"BM_Product/style:3/n:200", true}, {"BM_Product/style:4/n:200", false},
      {"BM_Read/compact", true},   {"BM_Read/readable", false}, {"BM_Ranged/64", true},
      {"BM_Hidden", false},        {"BM_Missing", false},
  };
  for (const auto& c : cases) EXPECT_EQ(RegistersBenchmark(sources, c.name), c.registered) << c.name;
}

}  // namespace
