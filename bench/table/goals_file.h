#pragma once
// The goals file (bench/goals.txt): one goal a line, four fields separated by "|":
//
//   program | benchmark | goal | what is measured
//
// The goal is one of
//   time < 10 ms                      the benchmark's time per iteration (ns, us, ms or s)
//   time < 10 ms, instructions < 4e7  the same, with the instructions that decide where the
//                                     processor's counters can be read
//   ratio BM_Peer/1000 < 1            its time over the peer's, measured alternately
//   bytes_per_object <= 226           a counter the benchmark reports
// with "<" or "<=". "#" starts a comment; blank lines are skipped.
#include <optional>
#include <string>
#include <vector>

struct Goal {
  enum class Kind { Time, Ratio, Counter };

  std::string program;
  std::string benchmark;  // the function with its arguments, as the results name it
  Kind kind = Kind::Time;
  std::string peer;     // Ratio: the benchmark compared with
  std::string counter;  // Counter: its name
  bool inclusive = false;  // "<=" rather than "<"
  double limit = 0;        // Time: seconds
  std::string limitText;   // as written, e.g. "10 ms"
  std::optional<double> instructionLimit;
  std::string what;
  int line = 0;

  bool holds(double figure) const { return inclusive ? figure <= limit : figure < limit; }
  bool instructionsHold(double instructions) const {
    return inclusive ? instructions <= *instructionLimit : instructions < *instructionLimit;
  }
  // The goal as the table prints it, e.g. "< 10 ms" or "< 2x BM_PugixmlParse/compact".
  std::string text() const;
};

struct GoalsFile {
  std::vector<Goal> goals;
  std::vector<std::string> errors;  // "line N: ..." for every line that is not a goal
};

GoalsFile ParseGoals(const std::string& text);
GoalsFile ReadGoalsFile(const std::string& path);
