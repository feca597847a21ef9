#pragma once
// Benchmarks beside a Graphviz program: the program run on a DOT file, and a console reporter
// that keeps each run's real time and prints the ratios (ours / Graphviz) after the run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "rounds/benchmark_rounds.h"

struct BenchRatio {
  std::string what;
  std::string ours;  // benchmark names as reported, e.g. "BM_FlowLayout/200/real_time"
  std::string peer;
};

// Runs the Graphviz command line on every iteration; the time includes starting the program.
// The file is removed afterwards.
inline void RunGraphviz(benchmark::State& state, const std::string& program, const std::string& file) {
  const std::string command = program + " -Tplain -o /dev/null " + file;
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("Graphviz not available (Debian package graphviz)");
      break;
    }
  }
  std::remove(file.c_str());
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<BenchRatio> ratios)
      : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular), ratios_(std::move(ratios)) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (!run.error_occurred) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatios() const {
    for (const BenchRatio& r : ratios_) {
      const auto a = times_.find(r.ours), b = times_.find(r.peer);
      if (a == times_.end() || b == times_.end() || b->second <= 0) continue;
      std::printf("%-28s %-32s %.4g\n", r.what.c_str(), r.ours.c_str(), a->second / b->second);
    }
  }

 private:
  std::vector<BenchRatio> ratios_;
  std::map<std::string, double> times_;
};

// The main of a benchmark with ratios.
inline int RunWithRatios(int argc, char** argv, std::vector<BenchRatio> ratios) {
  InitializeBenchmarkRounds(&argc, argv);
  RatioReporter reporter(std::move(ratios));
  RunBenchmarkRounds(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
