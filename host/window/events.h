#pragma once
// Events the host hands to the transformations.
#include <cstdint>

namespace host {

// Deletes every existing event, records a repository check point unless the event belongs to
// the step already open, makes each diagram's selection mirror hold what its window shows
// selected, and creates one event of the class, so that the transformations see only the new
// one and read the selection the user sees.
int32_t CreateEventObject(int32_t eventClass, bool newStep = true);

}  // namespace host
