#pragma once
// The repository's objects as consolidation walks them.
#include <cstdint>
#include <vector>

namespace host {

// The partners of the object along the link type, in link order.
std::vector<int32_t> linkedObjects(int32_t object, int32_t linkType);
// The objects of the class linked to the partner by the link type, as the repository lists them.
std::vector<int32_t> objectsLinkedTo(int32_t objectClass, int32_t linkType, int32_t partner);

}  // namespace host
