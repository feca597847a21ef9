#pragma once
// Positions and bend points as the repository stores them in `Element.location`, for the
// windows that place symbols the host block left out.
#include <cstdint>
#include <optional>
#include <vector>

#include "darvik/values.h"

namespace host {

// The x and y of a node's or port's stored location; (100, 100) when it has none.
GPoint StoredPosition(int32_t element);

struct StoredBoxPlace {
  int32_t x, y, width, height;
};
// The place and size of a node's stored location; none when it has none.
std::optional<StoredBoxPlace> StoredPlaceOf(int32_t node);

// The bend points of an edge's stored location, each less the offset; none when it has none.
std::vector<GPoint> StoredBendPoints(int32_t edge, int32_t offsetX, int32_t offsetY);

// What a paste subtracts from the stored positions of the nodes so that their top left corner
// comes to the mouse: the smallest stored x and the smallest stored y, less the mouse position.
GPoint PasteOffset(const std::vector<int32_t>& nodes, GPoint mouse);

}  // namespace host
