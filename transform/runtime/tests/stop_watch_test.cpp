/*
 * Checks the stop watch by feeding it times given as fractions of a day and comparing the text it
 * builds from their difference. The timer natives take no time argument, so their fixture puts a
 * settable variable behind the time source they read. The last test covers the conversion of a
 * calendar time to such a fraction.
 */
#include "t7/stop_watch.h"

#include <gtest/gtest.h>

#include "t7/natives.h"

namespace {

using t7::StopWatch;

// Noon gives 43200000 / 86400000 = 0.5. The 60.0 keeps the whole sum in floating point, so the
// division is not an integer one.
constexpr double timeOfDay(int hour, int minute, int second, int millisecond) {
  return (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond) / 86400000.0;
}

TEST(StopWatch, ElapsedTextShowsHoursMinutesSecondsAndMilliseconds) {
  struct Case {
    double start, stop;
    std::string expected;
  };
  const Case cases[] = {
      {timeOfDay(10, 0, 0, 0), timeOfDay(11, 2, 3, 45), " 01:02 3 45"},
      {timeOfDay(8, 30, 0, 0), timeOfDay(8, 30, 59, 999), " 00:00 59 999"},
      {timeOfDay(0, 0, 0, 0), timeOfDay(23, 59, 0, 0), " 23:59 0 0"},
      // Stopped before the start (across midnight): the class library's reading of a negative
      // date-time, the time part without its sign.
      {timeOfDay(12, 0, 0, 0), timeOfDay(6, 0, 0, 0), " 06:00 0 0"},
  };
  for (const Case& c : cases) {
    StopWatch watch;
    watch.start(c.start);
    watch.stop(c.stop);
    EXPECT_EQ(watch.elapsedText(), c.expected);
  }
}

// Elapsed time is stop minus start, so with a start of 0 the stop time itself comes out.
TEST(StopWatch, StartsAtZeroSoStopWithoutStartKeepsTheTimeOfDay) {
  StopWatch watch;
  EXPECT_EQ(watch.elapsedText(), " 00:00 0 0");
  watch.stop(timeOfDay(14, 5, 6, 7));
  EXPECT_DOUBLE_EQ(watch.elapsed(), timeOfDay(14, 5, 6, 7));
  EXPECT_EQ(watch.elapsedText(), " 14:05 6 7");
}

class TimerNatives : public ::testing::Test {
 protected:
  static double fakeTimeOfDay() { return now; }
  void SetUp() override { t7::setTimeOfDaySource(&fakeTimeOfDay); }
  void TearDown() override { t7::setTimeOfDaySource(nullptr); }
  // Static because the fake source is a static function and has no fixture object to read from.
  static inline double now = 0;
};

TEST_F(TimerNatives, ReadTheTimeOfDaySource) {
  now = timeOfDay(9, 0, 0, 0);
  T7_Func_startTimer();
  now = timeOfDay(9, 15, 30, 250);
  EXPECT_EQ(T7_Func_elapsedTimeString(), t7::libraryStopWatch().elapsedText());
  T7_Func_stopTimer();
  EXPECT_EQ(T7_Func_elapsedTimeString(), " 00:15 30 250");
  // Stopping again without a new start measures from the same start: 10:00 less 9:00 is one hour,
  // not the time since the first stop.
  now = timeOfDay(10, 0, 0, 0);
  T7_Func_stopTimer();
  EXPECT_EQ(T7_Func_elapsedTimeString(), " 01:00 0 0");
}

TEST(TimeOfDay, IsTheFractionOfTheDayWithoutTheDate) {
  EXPECT_DOUBLE_EQ(t7::timeOfDayFraction({2026, 12, 14, 0, 0, 0, 0}), 0.0);
  EXPECT_DOUBLE_EQ(t7::timeOfDayFraction({2026, 12, 14, 12, 0, 0, 0}), 0.5);
  EXPECT_DOUBLE_EQ(t7::timeOfDayFraction({1999, 1, 1, 18, 0, 0, 0}), 0.75);
  EXPECT_DOUBLE_EQ(t7::timeOfDayFraction({2026, 1, 1, 23, 59, 59, 999}), timeOfDay(23, 59, 59, 999));
}

}  // namespace
