#pragma once
// The stop-watch behind the timer natives: two date-time values in days, read from the time
// of day only, both 0 until used.
#include <string>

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

// The current time of day as a fraction of a day (0 at midnight).
using TimeOfDaySource = double (*)();
double clockTimeOfDay();
// The source the timer natives read; null restores the clock.
void setTimeOfDaySource(TimeOfDaySource source);
double timeOfDay();

// The library's own stop-watch.
StopWatch& libraryStopWatch();

}  // namespace t7
