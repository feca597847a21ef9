#pragma once
// A lower bound of the room a subtree needs: its own minimum, or what its children need side by
// side along the direction its kind lays them out (one above another across it), with its frame.
// A box whose children may leave it (flowing and plain scroll boxes with a control) needs only
// its own minimum.
#include <cstdint>

#include "tree/working_tree.h"

namespace formara::layout {

int64_t leastExtent(const WorkingNode& node, bool horizontal);

}  // namespace formara::layout
