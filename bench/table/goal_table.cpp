/*
 * Turns the recorded runs of one benchmark program into rows of text, and lines up finished rows
 * as a table. RowsOfProgram groups the runs by benchmark name and sends each name to goalRow once
 * per goal, or to figureRow when it has none. goalRow settles errors first and then hands the runs
 * to the judge for the goal's kind, which reduces them to a spread and compares the median with
 * the limit. Nothing is kept between calls, so rows of several programs can be gathered before
 * FormatTable sets the widths.
 */
#include "goal_table.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// The median is what a goal is judged on; the lowest and highest are only printed.
struct Spread {
  double median = 0, lowest = 0, highest = 0;
};

// Takes its own copy because it sorts. With an even count the two middle values are averaged: 1,
// 2, 4, 9 gives (2 + 4) / 2 = 3. No values gives no spread, which the callers must check before
// they print or judge.
std::optional<Spread> spreadOf(std::vector<double> values) {
  if (values.empty()) return std::nullopt;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  const double median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  return Spread{median, values.front(), values.back()};
}

std::string threeDigits(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", value);
  return text;
}

std::string timeText(const Spread& s) {
  static const struct {
    double scale;
    const char* unit;
  } units[] = {{1, "s"}, {1e-3, "ms"}, {1e-6, "us"}, {1e-9, "ns"}};
  // Runs from the largest unit down and stops at the first that fits. Nanoseconds take whatever is
  // left, so a median of zero prints as well.
  for (const auto& u : units) {
    if (s.median >= u.scale || u.scale == 1e-9) {
      return threeDigits(s.median / u.scale) + " " + u.unit + " [" + threeDigits(s.lowest / u.scale) + "-" +
             threeDigits(s.highest / u.scale) + "]";
    }
  }
  return {};
}

std::string plainText(const Spread& s, const std::string& suffix) {
  return threeDigits(s.median) + suffix + " [" + threeDigits(s.lowest) + "-" + threeDigits(s.highest) + "]";
}

// Keeps the order of the runs, on which judgeRatio relies to pair rounds. The pointers lead into
// `results.runs`, so they hold only while that vector lives unchanged.
std::vector<const ResultLine*> runsOf(const ProgramResults& results, const std::string& name) {
  std::vector<const ResultLine*> runs;
  for (const ResultLine& run : results.runs) {
    if (run.name == name) runs.push_back(&run);
  }
  return runs;
}

std::string errorOf(const std::vector<const ResultLine*>& runs) {
  for (const ResultLine* run : runs) {
    if (!run->error.empty()) return run->error;
  }
  return {};
}

// Leaves out runs that reported an error. That matters for figureRow, which still shows a figure
// from the other rounds; goalRow turns such a benchmark away before it gets here.
std::vector<double> valuesOf(const std::vector<const ResultLine*>& runs, double (*value)(const ResultLine&)) {
  std::vector<double> values;
  for (const ResultLine* run : runs) {
    if (run->error.empty()) values.push_back(value(*run));
  }
  return values;
}

// A run without the counter is left out rather than taken as zero, which would pull the median
// down. When no run has it, there is no spread.
std::optional<Spread> counterSpread(const std::vector<const ResultLine*>& runs, const std::string& counter) {
  std::vector<double> values;
  for (const ResultLine* run : runs) {
    const auto found = run->counters.find(counter);
    if (run->error.empty() && found != run->counters.end()) values.push_back(found->second);
  }
  return spreadOf(values);
}

std::string clockText(ResultLine::Clock clock) {
  switch (clock) {
    case ResultLine::Clock::Real: return "real time";
    case ResultLine::Clock::Manual: return "manual time";
    default: return "cpu time";
  }
}

// The first run speaks for all the rounds of the benchmark.
ResultLine::Clock askedClock(const std::vector<const ResultLine*>& runs) {
  return runs.empty() ? ResultLine::Clock::Cpu : runs.front()->clock;
}

// The time figure, with the instruction count beside it where the counters were read.
std::string timeFigure(const Spread& time, const std::optional<Spread>& instructions) {
  std::string figure = timeText(time);
  if (instructions) figure += ", " + plainText(*instructions, " instr");
  return figure;
}

struct Verdict {
  std::string figure, decides, verdict;
};

// Keeps a goal without a figure apart from one that was missed: the last column reads "not
// measured", not "NOT MET".
Verdict noFigure(const std::string& what) { return {"no " + what, "", "not measured"}; }

std::string verdictText(bool holds) { return holds ? "met" : "NOT MET"; }

// A goal in time is judged on the process's own work: wall clock would add whatever else the
// machine ran meanwhile (a benchmark asks for it to be fair to a peer in another process).
Verdict judgeTime(const Goal& goal, const std::vector<const ResultLine*>& runs, bool countersReadable) {
  const auto time = spreadOf(valuesOf(runs, [](const ResultLine& r) { return r.ownWorkSeconds(); }));
  if (!time) return noFigure("figure");
  const auto instructions = counterSpread(runs, "instructions");
  // Once a count and an instruction limit are both there, the time limit has no say: with "time <
  // 10 ms, instructions < 4e7", a median of 3.9e7 instructions in 12 ms is met. The check for the
  // limit must come first, as instructionsHold reads it unchecked.
  if (instructions && goal.instructionLimit) {
    return {timeFigure(*time, instructions), "instructions", verdictText(goal.instructionsHold(instructions->median))};
  }
  std::string decides =
      clockText(askedClock(runs) == ResultLine::Clock::Manual ? ResultLine::Clock::Manual : ResultLine::Clock::Cpu);
  // The words in brackets tell why time decided: the machine's counters cannot be read, or they
  // can but these runs hold no count, or there is a count but the goal sets no limit for it.
  if (!countersReadable) decides += " (no counters)";
  else if (!instructions) decides += " (not counted)";
  else decides += " (no instruction goal)";
  return {timeFigure(*time, instructions), decides, verdictText(goal.holds(time->median))};
}

// Ours over the peer, round by round: the two ran one after the other in every round.
Verdict judgeRatio(const Goal& goal, const ProgramResults& results, const std::vector<const ResultLine*>& runs) {
  // The peer is looked up among the same program's results, so both sides must be benchmarks of
  // one program.
  const std::vector<const ResultLine*> peerRuns = runsOf(results, goal.peer);
  std::vector<double> ratios;
  // Pairs the runs by position and drops what the longer side has over. The ratio is taken per
  // round before the median: 2, 3, 8 over 1, 3, 4 gives 2, 1, 2 and so 2, where the medians alone
  // would give 3 / 3 = 1. Runs with errors are not filtered here, since that would shift the
  // pairs; roundError has already ruled them out.
  for (size_t round = 0; round < std::min(runs.size(), peerRuns.size()); ++round) {
    const ResultLine &ours = *runs[round], &peer = *peerRuns[round];
    // A round whose peer took no measurable time has no ratio and is left out.
    if (peer.realSeconds > 0) ratios.push_back(ours.realSeconds / peer.realSeconds);
  }
  const auto ratio = spreadOf(ratios);
  if (!ratio) return noFigure("figure of both");
  return {plainText(*ratio, "x"), "ratio of real times", verdictText(goal.holds(ratio->median))};
}

Verdict judgeCounter(const Goal& goal, const std::vector<const ResultLine*>& runs) {
  const auto value = counterSpread(runs, goal.counter);
  if (!value) return noFigure(goal.counter);
  return {plainText(*value, ""), goal.counter, verdictText(goal.holds(value->median))};
}

// The first error that a run of the goal's benchmark, or of its peer, reported in any round: a
// figure from the rounds that went well would stand for a benchmark that does not always work.
std::string roundError(const ProgramResults& results, const Goal& goal, const std::vector<const ResultLine*>& runs) {
  const std::string error = errorOf(runs);
  // Only a ratio has a peer whose errors count; the benchmark's own error goes first.
  if (!error.empty() || goal.kind != Goal::Kind::Ratio) return error;
  return errorOf(runsOf(results, goal.peer));
}

TableRow goalRow(const ProgramResults& results, const Goal& goal, bool countersReadable) {
  const std::vector<const ResultLine*> runs = runsOf(results, goal.benchmark);
  const std::string error = roundError(results, goal, runs);
  Verdict verdict;
  // The program's failure is given only where the benchmark left no runs. A program that ended
  // badly later on keeps the verdicts of the benchmarks it had already recorded.
  if (!results.failure.empty() && runs.empty()) {
    verdict = {"failed: " + results.failure, "", "not measured"};
  } else if (!error.empty()) {
    verdict = {"failed: " + error, "", "not measured"};
  } else if (goal.kind == Goal::Kind::Time) {
    verdict = judgeTime(goal, runs, countersReadable);
  } else if (goal.kind == Goal::Kind::Ratio) {
    verdict = judgeRatio(goal, results, runs);
  } else {
    verdict = judgeCounter(goal, runs);
  }
  return {results.program + ": " + goal.benchmark, goal.what, goal.text(), verdict.figure, verdict.decides,
          verdict.verdict};
}

TableRow figureRow(const ProgramResults& results, const std::string& name) {
  const std::vector<const ResultLine*> runs = runsOf(results, name);
  // Shows the time by the clock the benchmark asked for, not the own-work time that judgeTime
  // uses. The name comes from the runs themselves, so having no spread means that every run had an
  // error, and errorOf has a text to show.
  const auto time = spreadOf(valuesOf(runs, [](const ResultLine& r) { return r.askedSeconds(); }));
  const std::string figure = time ? timeFigure(*time, counterSpread(runs, "instructions")) : "failed: " + errorOf(runs);
  return {results.program + ": " + name, "", "-", figure, time ? clockText(askedClock(runs)) : "", ""};
}

}  // namespace

std::vector<TableRow> RowsOfProgram(const ProgramResults& results, const std::vector<Goal>& goals,
                                    bool countersReadable) {
  std::vector<TableRow> rows;
  // Each round repeats the same names, so a name is taken once, at its first run; the rows follow
  // that order.
  std::vector<std::string> names;
  for (const ResultLine& run : results.runs) {
    if (std::find(names.begin(), names.end(), run.name) == names.end()) names.push_back(run.name);
  }
  auto goalsOf = [&](const std::string& name) {
    std::vector<const Goal*> found;
    for (const Goal& goal : goals) {
      if (goal.program == results.program && goal.benchmark == name) found.push_back(&goal);
    }
    return found;
  };
  for (const std::string& name : names) {
    const std::vector<const Goal*> found = goalsOf(name);
    if (found.empty()) rows.push_back(figureRow(results, name));
    for (const Goal* goal : found) rows.push_back(goalRow(results, *goal, countersReadable));
  }
  // Goals whose benchmark left no run would otherwise drop out of the table unseen. goalRow gets
  // no runs for them and answers with the program's failure or "no figure".
  for (const Goal& goal : goals) {
    const bool shown = std::find(names.begin(), names.end(), goal.benchmark) != names.end();
    if (goal.program == results.program && !shown) rows.push_back(goalRow(results, goal, countersReadable));
  }
  // A failed program with neither runs nor goals still gets one row, so that the failure shows.
  if (rows.empty() && !results.failure.empty()) {
    rows.push_back({results.program, "", "-", "failed: " + results.failure, "", "not measured"});
  }
  return rows;
}

std::string FormatTable(const std::vector<TableRow>& rows) {
  const TableRow heading{"benchmark", "what is measured", "goal", "figure: median [lowest-highest]", "decides",
                         "goal met"};
  // The order here is the order of the columns. The heading goes through it too, and `widths`
  // needs one entry for each field.
  auto fieldsOf = [](const TableRow& row) {
    return std::vector<const std::string*>{&row.benchmark, &row.what, &row.goal, &row.figure, &row.decides,
                                           &row.verdict};
  };
  std::vector<size_t> widths(6, 0);
  auto widen = [&](const TableRow& row) {
    const auto fields = fieldsOf(row);
    for (size_t i = 0; i < fields.size(); ++i) widths[i] = std::max(widths[i], fields[i]->size());
  };
  widen(heading);
  for (const TableRow& row : rows) widen(row);
  auto line = [&](const TableRow& row) {
    std::string text;
    const auto fields = fieldsOf(row);
    for (size_t i = 0; i < fields.size(); ++i) {
      text += *fields[i];
      // Pads to the column's width plus two: a text of 5 in a column of 9 gets 6 spaces. The
      // subtraction cannot go below zero because the heading and all rows were widened before the
      // first line is made.
      if (i + 1 < fields.size()) text += std::string(widths[i] - fields[i]->size() + 2, ' ');
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text + "\n";
  };
  std::string table = line(heading);
  for (const TableRow& row : rows) table += line(row);
  return table;
}
