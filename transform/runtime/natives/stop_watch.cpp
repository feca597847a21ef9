#include "t7/stop_watch.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/codepage.h"
#include "platform/vcl.h"

namespace t7 {
namespace {

constexpr int64_t kMillisecondsPerDay = 24LL * 60 * 60 * 1000;

// The time of day a date-time value in days stands for, taken as the class library did:
// the milliseconds of the value without sign, within one day.
platform::DateTime timeOfDayOf(double days) {
  const int64_t milliseconds = std::llabs(std::llround(days * kMillisecondsPerDay)) % kMillisecondsPerDay;
  platform::DateTime time;
  time.hour = static_cast<int>(milliseconds / 3600000);
  time.minute = static_cast<int>(milliseconds / 60000 % 60);
  time.second = static_cast<int>(milliseconds / 1000 % 60);
  time.millisecond = static_cast<int>(milliseconds % 1000);
  return time;
}

TimeOfDaySource gSource = nullptr;

}  // namespace

std::string StopWatch::elapsedText() const {
  return platform::wideToAnsi(platform::FormatDateTime(u" hh:mm s z", timeOfDayOf(elapsed_)));
}

double timeOfDayFraction(const platform::DateTime& time) {
  const int64_t milliseconds = ((time.hour * 60LL + time.minute) * 60 + time.second) * 1000 + time.millisecond;
  return static_cast<double>(milliseconds) / kMillisecondsPerDay;
}

void setTimeOfDaySource(TimeOfDaySource source) { gSource = source; }

double timeOfDay() { return gSource ? gSource() : timeOfDayFraction(platform::Now()); }

StopWatch& libraryStopWatch() {
  static StopWatch watch;
  return watch;
}

}  // namespace t7
