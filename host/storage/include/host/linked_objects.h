#pragma once
// Walking the repository's links, for every library that reads diagrams the way the host does.
#include <cstdint>
#include <vector>

namespace host {

// The partners of the object over the role, in link order.
std::vector<int32_t> LinkedObjects(int32_t object, int32_t role);
// The objects of the class linked to the partner over the role (a path away from them).
std::vector<int32_t> ObjectsLinkedTo(int32_t cls, int32_t role, int32_t partner);

}  // namespace host
