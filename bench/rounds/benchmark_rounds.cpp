/*
 * Runs the selected benchmarks several times over and records each measured run as a line of text.
 * Argument parsing leaves the round count and the results file name in two globals, which
 * RunBenchmarkRounds reads, so InitializeBenchmarkRounds has to come first. One RoundsReporter
 * then serves all rounds: it forwards what the library reports to the display and turns the runs
 * into ResultLine objects for the file.
 */
#include "rounds/benchmark_rounds.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "rounds/result_line.h"

namespace {

int gRounds = 1;
std::string gResultsFile;

// The value of "--name=value" in `argument`, or null.
const char* optionValue(const char* argument, const char* name) {
  const size_t length = std::strlen(name);
  // The '=' test refuses longer names: "--roundsX=3" does not match "--rounds".
  if (std::strncmp(argument, name, length) != 0 || argument[length] != '=') return nullptr;
  return argument + length + 1;
}

// A tab or line break inside a text would split the record when it is read back.
std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

ResultLine resultOf(const benchmark::BenchmarkReporter::Run& run) {
  ResultLine result;
  result.name = run.run_name.function_name;
  if (!run.run_name.args.empty()) result.name += "/" + run.run_name.args;
  if (run.error_occurred) {
    result.error = oneLine(run.error_message.empty() ? "failed" : run.error_message);
    return result;
  }
  // The library reports time summed over the iterations, so 2 s over 4 iterations becomes 0.5 s;
  // the fallback of 1 avoids dividing by zero.
  const double iterations = run.iterations > 0 ? static_cast<double>(run.iterations) : 1.0;
  result.realSeconds = run.real_accumulated_time / iterations;
  result.cpuSeconds = run.cpu_accumulated_time / iterations;
  if (run.run_name.time_type == "manual_time") {
    result.clock = ResultLine::Clock::Manual;
  } else if (!run.run_name.time_type.empty()) {
    result.clock = ResultLine::Clock::Real;
  }
  result.iterations = iterations;
  for (const auto& [name, counter] : run.counters) result.counters[oneLine(name)] = counter.value;
  return result;
}

// Shows the runs on the display and appends each to the results file. The display sees the
// context once, not once per round.
class RoundsReporter final : public benchmark::BenchmarkReporter {
 public:
  RoundsReporter(benchmark::BenchmarkReporter& display, const std::string& resultsFile) : display_(display) {
    if (!resultsFile.empty()) results_.open(resultsFile, std::ios::app);
  }

  bool ReportContext(const Context& context) override {
    // Each round reports the context again; true tells the library to go on with the benchmarks.
    if (contextShown_) return true;
    contextShown_ = true;
    return display_.ReportContext(context);
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Aggregates such as mean or median are shown but not written to the file.
      if (run.run_type == Run::RT_Iteration && results_.is_open()) results_ << resultOf(run).format() << '\n';
    }
    results_.flush();
    display_.ReportRuns(runs);
  }

  void Finalize() override { display_.Finalize(); }

 private:
  benchmark::BenchmarkReporter& display_;
  std::ofstream results_;
  bool contextShown_ = false;
};

}  // namespace

// Compacts argv in place: kept never passes i, so no argument is overwritten before it is read.
void InitializeBenchmarkRounds(int* argc, char** argv) {
  int kept = 1;
  for (int i = 1; i < *argc; ++i) {
    if (const char* rounds = optionValue(argv[i], "--rounds")) {
      // atoi gives 0 for text that is no number, which max raises to one round.
      gRounds = std::max(1, std::atoi(rounds));
    } else if (const char* file = optionValue(argv[i], "--results")) {
      gResultsFile = file;
    } else {
      argv[kept++] = argv[i];
    }
  }
  *argc = kept;
  argv[kept] = nullptr;
  benchmark::Initialize(argc, argv);
}

void RunBenchmarkRounds(benchmark::BenchmarkReporter* display) {
  benchmark::ConsoleReporter console(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                           : benchmark::ConsoleReporter::OO_Tabular);
  RoundsReporter reporter(display ? *display : console, gResultsFile);
  for (int round = 0; round < gRounds; ++round) benchmark::RunSpecifiedBenchmarks(&reporter);
}

int RunBenchmarkProgram(int argc, char** argv, benchmark::BenchmarkReporter* display) {
  InitializeBenchmarkRounds(&argc, argv);
  // Initialize has already removed the library's own options, so whatever is left is unknown and
  // ends the program before a benchmark runs.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RunBenchmarkRounds(display);
  benchmark::Shutdown();
  return 0;
}
