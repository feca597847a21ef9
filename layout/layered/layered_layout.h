#pragma once
// The layered placements of automatic layout: nodes and supports in horizontal layers with the
// paths running downward (style 2), optionally in another direction, or snapped into a matrix
// of rows and columns (style 8). The paths are laid afterwards by rerouting.
#include <cstdint>
#include <vector>

#include "darvik/values.h"

class GDiagram;

// Where a flow line between nodes more than one layer apart passes a layer between them: the
// nodes left and right of it there (-1 where it passes outside them all), its place among the
// `count` lines that pass between the same two nodes, and where it passes as a share of the gap
// between two nodes (0 at the left one's right edge, 1 at the right one's left edge).
struct PassingGate {
  int32_t left;
  int32_t right;
  int32_t index;
  int32_t count;
  double along = -1;
};
// Per edge, the layers it passes from its upper end down; empty for the others.
using PassingGates = std::vector<std::vector<PassingGate>>;

// Places n node rectangles (x and y written; width and height read) and s support points
// (written, except for supports with neither source nor node targets, which keep theirs).
// flags: 0 a bar support, else a bus support. edges: m (begin, end) pairs; 0..n-1 nodes,
// n..n+s-1 supports. Throws GLayoutError, every array untouched, on input out of range or a
// failed solve. Where the layers were passed goes to `gates` when it is given.
void FlowPlace(int32_t delta, int32_t n, int32_t s, int32_t m, GRectangle* rects, GPoint* points, int32_t* flags,
               int32_t* edges, PassingGates* gates = nullptr);
// As FlowPlace, with the paths running the given direction (1 up, 2 down, 4 left, 8 right).
void OrientedFlowPlace(int32_t delta, int32_t n, int32_t s, int32_t m, GRectangle* rects, GPoint* points,
                       int32_t* flags, int32_t* edges, uint8_t direction);
// As FlowPlace, the layers snapped into the columns of a matrix.
void MatrixPlace(int32_t delta, int32_t n, int32_t s, int32_t m, GRectangle* rects, GPoint* points, int32_t* flags,
                 int32_t* edges);

// The whole diagram's nodes and supports placed; sizes and path points untouched. A failure
// leaves the diagram as it was and reaches the caller as GLayoutError.
void FlowLayout(GDiagram* diagram);
// As FlowLayout; the diagram's `rowGaps` then tell where the long paths pass the rows, and the
// caller clears them before the paths or nodes they name may go.
void FlowLayoutKeepingRowGaps(GDiagram* diagram);
void MatrixLayout(GDiagram* diagram);
