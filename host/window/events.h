#pragma once
// Events the host hands to the transformations.
#include <cstdint>

namespace host {

// Deletes every existing event, records a repository check point and creates one event of the
// class, so that the transformations see only the new one.
int32_t CreateEventObject(int32_t eventClass);

}  // namespace host
