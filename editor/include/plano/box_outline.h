#pragma once
// The outlines of box shapes against which line ends are attached.
#include <cstdint>
#include <vector>

#include "darvik/values.h"
#include "plano/export.h"

class GEAbstractBox;

// A closed outline: per edge (from point i to point i + 1, the last one closing) a flag that
// marks a quarter-ellipse arc (-1) or a straight edge (0).
struct BoxOutlinePoints {
  std::vector<int> xs;
  std::vector<int> ys;
  std::vector<int> arcs;
  bool operator==(const BoxOutlinePoints&) const = default;
};

// The outline of a shape code in a rectangle; empty for the shapes whose ends stay on the
// rectangle's border as the layout placed them.
PLANO_API BoxOutlinePoints BoxOutline(int32_t shapeCode, int32_t left, int32_t top, int32_t right, int32_t bottom);

// Where the line from `neighbour` through `end` meets the symbol's outline; `end` itself when
// the shape keeps it or the two points are one.
PLANO_API GPoint OutlinePoint(const GEAbstractBox& symbol, GPoint end, GPoint neighbour);
