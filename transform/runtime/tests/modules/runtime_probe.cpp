// Hooks into one module's copy of the runtime, so a test can reach its state from outside.
#include "t7/export.h"
#include "t7/logger.h"
#include "t7/stop_watch.h"

namespace {

double gTimeOfDay = 0;

double probeTimeOfDay() { return gTimeOfDay; }

}  // namespace

extern "C" {

T7_EXPORT void T7Probe_setTimeOfDay(double timeOfDay) {
  gTimeOfDay = timeOfDay;
  t7::setTimeOfDaySource(&probeTimeOfDay);
}

T7_EXPORT void T7Probe_increaseDepth() { t7::Logger::instance().increaseDepth(); }

T7_EXPORT int32_t T7Probe_traceDepth() { return t7::Logger::instance().depth(); }

}  // extern "C"
