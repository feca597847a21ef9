#pragma once
// One run of one benchmark as the benchmark programs write it and the benchmark table reads it:
// a line of tab-separated fields.
#include <map>
#include <optional>
#include <string>

struct ResultLine {
  std::string name;  // the function with its arguments, e.g. "BM_Read/compact" or "BM_SaveGif"
  // The time the benchmark asked for: processor time by default, else wall clock (it waits for
  // another process) or its own timer of a part of each iteration.
  enum class Clock { Cpu, Real, Manual };

  double realSeconds = 0;  // per iteration, wall clock (or the benchmark's own manual timer)
  double cpuSeconds = 0;   // per iteration, this process's processor time
  Clock clock = Clock::Cpu;
  double iterations = 0;
  std::map<std::string, double> counters;
  std::string error;  // set when the run failed; the figures are then empty

  double askedSeconds() const { return clock == Clock::Cpu ? cpuSeconds : realSeconds; }
  // The time of this process's own work, which a busy machine moves least: processor time, or
  // the benchmark's own timer where it times a part of each iteration.
  double ownWorkSeconds() const { return clock == Clock::Manual ? realSeconds : cpuSeconds; }

  std::string format() const;
  static std::optional<ResultLine> parse(const std::string& line);
};
