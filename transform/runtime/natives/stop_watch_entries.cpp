/*
 * Lets scripts time their work with one shared stop watch, read against the current time of day.
 */
#include "t7/natives.h"
#include "t7/stop_watch.h"

extern "C" {

void T7_Func_startTimer() { t7::libraryStopWatch().start(t7::timeOfDay()); }

void T7_Func_stopTimer() { t7::libraryStopWatch().stop(t7::timeOfDay()); }

std::string T7_Func_elapsedTimeString() { return t7::libraryStopWatch().elapsedText(); }

}  // extern "C"
