// `make bench`: runs the benchmark programs in rounds and prints every goal beside its figure.
//
//   bench_table --goals FILE --programs LIST --work FOLDER [--rounds N] [--only NAME]
//
// LIST names a program and its file per line, separated by a tab (written by the build). Each
// program runs in FOLDER, where its results file is kept. NAME selects one program, with or
// without its "_bench" ending.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "common/instruction_count.h"
#include "goal_table.h"
#include "goals_file.h"

namespace {

struct Options {
  std::string goals, programs, work, only;
  int rounds = 5;
};

struct Program {
  std::string name, file;
};

bool readOptions(int argc, char** argv, Options& options) {
  const std::map<std::string, std::string*> texts{
      {"--goals", &options.goals}, {"--programs", &options.programs}, {"--work", &options.work}, {"--only", &options.only}};
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    if (name == "--rounds") {
      options.rounds = std::max(1, std::atoi(argv[i + 1]));
    } else if (const auto found = texts.find(name); found != texts.end()) {
      *found->second = argv[i + 1];
    } else {
      return false;
    }
  }
  return argc % 2 == 1 && !options.goals.empty() && !options.programs.empty() && !options.work.empty();
}

std::vector<Program> programsOf(const std::string& list, const std::string& only) {
  std::vector<Program> programs;
  std::ifstream in(list);
  for (std::string line; std::getline(in, line);) {
    const auto tab = line.find('\t');
    if (tab == std::string::npos) continue;
    Program program{line.substr(0, tab), line.substr(tab + 1)};
    if (only.empty() || program.name == only || program.name == only + "_bench") programs.push_back(program);
  }
  return programs;
}

// Programs the goals name that the build did not make (a package they need is missing).
std::vector<std::string> programsWithoutBuild(const std::vector<Goal>& goals, const std::vector<Program>& programs) {
  std::vector<std::string> names;
  for (const Goal& goal : goals) {
    const bool built = std::any_of(programs.begin(), programs.end(), [&](const Program& p) { return p.name == goal.program; });
    if (!built && std::find(names.begin(), names.end(), goal.program) == names.end()) names.push_back(goal.program);
  }
  return names;
}

std::string quoted(const std::string& text) {
  std::string result = "'";
  for (char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return result + "'";
}

// Runs the program in its own folder below `work`; its output goes to the console as it comes.
ProgramResults run(const Program& program, const Options& options) {
  const std::filesystem::path folder = std::filesystem::absolute(options.work) / program.name;
  std::filesystem::create_directories(folder);
  const std::filesystem::path resultsFile = folder / "results.txt";
  std::filesystem::remove(resultsFile);
  std::cout << "\n=== " << program.name << std::endl;
  // Five rounds of a tenth of a second each take what one run of Google Benchmark's default half
  // second takes.
  const std::string command = "cd " + quoted(folder.string()) + " && " + quoted(program.file) + " --rounds=" +
                              std::to_string(options.rounds) + " --results=" + quoted(resultsFile.string()) +
                              " --benchmark_min_time=0.1";
  const int status = std::system(command.c_str());
  ProgramResults results{program.name, {}, {}};
  if (status != 0) {
    results.failure = WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status))
                                        : "ended by signal " + std::to_string(WTERMSIG(status));
  }
  std::ifstream in(resultsFile);
  for (std::string line; std::getline(in, line);) {
    if (const auto result = ResultLine::parse(line)) results.runs.push_back(*result);
  }
  if (results.failure.empty() && results.runs.empty()) results.failure = "no results (a main of its own that runs no rounds?)";
  return results;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!readOptions(argc, argv, options)) {
    std::cerr << "usage: bench_table --goals FILE --programs LIST --work FOLDER [--rounds N] [--only NAME]\n";
    return 2;
  }
  const GoalsFile goals = ReadGoalsFile(options.goals);
  for (const std::string& error : goals.errors) std::cerr << options.goals << ": " << error << "\n";
  const std::vector<Program> programs = programsOf(options.programs, options.only);
  if (programs.empty()) {
    std::cerr << "no benchmark program" << (options.only.empty() ? "" : " named " + options.only) << "\n";
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::string countersUnavailable = InstructionCounterUnavailableReason();
  std::vector<TableRow> rows;
  auto addRows = [&](const ProgramResults& results) {
    const std::vector<TableRow> programRows = RowsOfProgram(results, goals.goals, countersUnavailable.empty());
    rows.insert(rows.end(), programRows.begin(), programRows.end());
  };
  for (const Program& program : programs) addRows(run(program, options));
  if (options.only.empty()) {
    for (const std::string& name : programsWithoutBuild(goals.goals, programs)) addRows({name, {}, "not built"});
  }
  std::cout << "\nFigures: median of " << options.rounds
            << " rounds, each round running every benchmark of a program once, a ratio's two sides one after the "
               "other, from their real times; times per iteration, a goal in time judged on processor time (or "
               "the benchmark's own timer).\n"
            << "Instruction counters: "
            << (countersUnavailable.empty() ? "read (user-space instructions of the measured thread)"
                                            : "not readable here (" + countersUnavailable + "); time decides")
            << "\n\n"
            << FormatTable(rows);
  return goals.errors.empty() ? 0 : 1;
}
