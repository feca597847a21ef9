#pragma once
// User-space instructions of the calling thread, read from the processor's counters, for goals in
// time: unlike time they do not move with the machine's load. Where the kernel or the machine
// offers no counter (no perf_event_open, no hardware counters in a virtual machine) nothing is
// published and the benchmark table says so.
//
//   InstructionCount counted(state);   // just before the timed loop
//   for (auto _ : state) { ... counted.pause(); untimed work ...; counted.resume(); }
//
// On leaving its scope it publishes the "instructions" counter, per iteration.
#include <benchmark/benchmark.h>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

// A disabled counter of the calling thread's user-space instructions; -1 with errno set when the
// machine has none.
inline int OpenInstructionCounter() {
  perf_event_attr attributes;
  std::memset(&attributes, 0, sizeof attributes);
  attributes.size = sizeof attributes;
  attributes.type = PERF_TYPE_HARDWARE;
  attributes.config = PERF_COUNT_HW_INSTRUCTIONS;
  attributes.disabled = 1;
  attributes.exclude_kernel = 1;
  attributes.exclude_hv = 1;
  return static_cast<int>(syscall(SYS_perf_event_open, &attributes, 0, -1, -1, 0));
}

// Why no counter can be read here, or empty when one can.
inline std::string InstructionCounterUnavailableReason() {
  const int counter = OpenInstructionCounter();
  if (counter >= 0) {
    close(counter);
    return {};
  }
  const int error = errno;
  const std::string reason = std::string("perf_event_open: ") + std::strerror(error);
  // The call itself is allowed; the processor (or the virtual machine) has no such counter.
  if (error == ENOENT || error == EOPNOTSUPP) return "no hardware instruction counter, " + reason;
  return reason;
}

class InstructionCount {
 public:
  explicit InstructionCount(benchmark::State& state) : state_(state), counter_(OpenInstructionCounter()) {
    if (counter_ < 0) return;
    ioctl(counter_, PERF_EVENT_IOC_RESET, 0);
    resume();
  }
  ~InstructionCount() {
    if (counter_ < 0) return;
    pause();
    uint64_t instructions = 0;
    if (read(counter_, &instructions, sizeof instructions) == sizeof instructions) {
      state_.counters["instructions"] =
          benchmark::Counter(static_cast<double>(instructions), benchmark::Counter::kAvgIterations);
    }
    close(counter_);
  }
  InstructionCount(const InstructionCount&) = delete;
  InstructionCount& operator=(const InstructionCount&) = delete;

  void pause() {
    if (counter_ >= 0) ioctl(counter_, PERF_EVENT_IOC_DISABLE, 0);
  }
  void resume() {
    if (counter_ >= 0) ioctl(counter_, PERF_EVENT_IOC_ENABLE, 0);
  }

 private:
  benchmark::State& state_;
  int counter_;
};
