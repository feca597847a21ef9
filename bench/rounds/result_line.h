#pragma once
// One run of one benchmark as the benchmark programs write it and the benchmark table reads it:
// a line of tab-separated fields.
#include <map>
#include <optional>
#include <string>

struct ResultLine {
  std::string name;  // the function with its arguments, e.g. "BM_Read/compact" or "BM_SaveGif"
  double realSeconds = 0;  // per iteration, wall clock (or the benchmark's own manual timer)
  double cpuSeconds = 0;   // per iteration, this process's processor time
  bool realTimeDecides = false;  // the benchmark asked for real or manual time
  double iterations = 0;
  std::map<std::string, double> counters;
  std::string error;  // set when the run failed; the figures are then empty

  // The time that stands for the run: real time where the benchmark asked for it, else CPU time.
  double seconds() const { return realTimeDecides ? realSeconds : cpuSeconds; }

  std::string format() const;
  static std::optional<ResultLine> parse(const std::string& line);
};
