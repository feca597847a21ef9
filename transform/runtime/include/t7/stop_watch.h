#pragma once
// The stop-watch behind the timer natives: two date-time values in days, read from the time
// of day only, both 0 until used.
#include <string>

#include "platform/vcl.h"

namespace t7 {

class StopWatch {
 public:
  void start(double timeOfDay) { startTime_ = timeOfDay; }
  void stop(double timeOfDay) { elapsed_ = timeOfDay - startTime_; }
  double elapsed() const { return elapsed_; }
  // " hh:mm s z": hours and minutes in two digits, seconds and milliseconds without zeros.
  std::string elapsedText() const;

 private:
  double startTime_ = 0;
  double elapsed_ = 0;
};

// The time of day as a fraction of a day (0 at midnight); the date is ignored.
double timeOfDayFraction(const platform::DateTime& time);

using TimeOfDaySource = double (*)();
// Replaces the clock the timer natives read (tests); null restores it.
void setTimeOfDaySource(TimeOfDaySource source);
// The time of day from that source, else from the clock.
double timeOfDay();

// The library's own stop-watch.
StopWatch& libraryStopWatch();

}  // namespace t7
