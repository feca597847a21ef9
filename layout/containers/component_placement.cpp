// The blocks of one container: each connected component placed by the container's style, the
// components then arranged side by side.
#include <algorithm>

#include "circles/block_circle_drawing.h"
#include "clusters/cluster_layout.h"
#include "containers/container_layout.h"
#include "darvik/diagram.h"
#include "engines/grid_layout.h"
#include "engines/packing.h"
#include "engines/radial_layout.h"
#include "engines/spring_layout.h"

namespace {

// The styles with a placement engine of their own; any other value ends at the grid in
// placeByStyle.
enum : int32_t { kCluster = 0, kBlockCircle = 1, kRadial = 4, kSpring = 5 };

// One component of a block graph in its own numbering.
struct Component {
  // Block numbers of the container in ascending order; a block's index here is its local number,
  // the one that from and to use.
  std::vector<int32_t> blocks;
  std::vector<int32_t> x, y, w, h;
  // One entry per edge, in step with the four port lists, so an edge has the same index in all of
  // them.
  std::vector<int32_t> from, to, weights;
  BlockPorts ports;
};

void placeByStyle(int32_t style, int32_t gap, bool uniform, Component& c) {
  const auto n = static_cast<int32_t>(c.blocks.size());
  const auto m = static_cast<int32_t>(c.from.size());
  switch (style) {
    case kCluster:
      clusterLayout(n, m).Layout(gap, c.x.data(), c.y.data(), c.w.data(), c.h.data(), c.from.data(), c.to.data());
      return;
    case kBlockCircle:
      // Only a result of 1 counts as placed; after any other the component leaves the switch and
      // is placed by the grid.
      if (BlockCircleDrawing(gap, n, m, c.x.data(), c.y.data(), c.w.data(), c.h.data(), c.from.data(),
                             c.to.data()) == 1) {
        return;
      }
      break;
    case kRadial:
      RadialLayout(gap, n, m, c.x.data(), c.y.data(), c.w.data(), c.h.data(), c.from.data(), c.to.data());
      return;
    case kSpring:
      TSpringLay(n, m).Layout(gap, c.x.data(), c.y.data(), c.w.data(), c.h.data(), c.from.data(), c.to.data(),
                              c.weights.data(), false);
      return;
    default:
      break;
  }
  // Two spacings between the grid's boxes: the room that a line crossing a gap straight keeps
  // (GVconf::WidenCrossedGaps), so that widening such a gap moves no box out of its row or column.
  TGridLay().Layout(2 * gap, n, m, c.x.data(), c.y.data(), c.w.data(), c.h.data(), c.from.data(), c.to.data(),
                    c.weights.data(), c.ports.fromX.data(), c.ports.fromY.data(), c.ports.toX.data(),
                    c.ports.toY.data(), uniform);
}

// Each edge once, from its lower-numbered end, kept in the direction it was added.
void collectEdges(const TLayoutGraph& blockGraph, const BlockPorts& ports, const std::vector<int32_t>& local,
                  Component& c) {
  for (int32_t v : c.blocks) {
    blockGraph.ForEachArc(v, [&](int32_t arc, int32_t u) {
      // An edge shows up at both of its ends, and this keeps the visit from the lower one.
      // Parallel edges are all kept, since each has arcs of its own.
      if (v >= u) return;
      // Arcs 2k and 2k + 1 belong to edge k. If edge 3 was added from block 5 to block 2, block 2
      // meets it as arc 7; clearing the low bit gives arc 6, so from is again block 5 and still
      // matches ports.fromX[3].
      const int32_t forward = arc & ~1;
      const auto edge = static_cast<size_t>(arc / 2);
      c.from.push_back(local[blockGraph.Tail(forward)]);
      c.to.push_back(local[blockGraph.Head(forward)]);
      c.weights.push_back(blockGraph.weights[edge]);
      c.ports.fromX.push_back(ports.fromX[edge]);
      c.ports.fromY.push_back(ports.fromY[edge]);
      c.ports.toX.push_back(ports.toX[edge]);
      c.ports.toY.push_back(ports.toY[edge]);
    });
  }
}

// Moves the component's positions to start at 0, 0 and returns its extent.
GPoint normalise(Component& c) {
  // A component holds at least one block, so there is a minimum to read.
  const int32_t minX = *std::min_element(c.x.begin(), c.x.end());
  const int32_t minY = *std::min_element(c.y.begin(), c.y.end());
  GPoint extent{0, 0};
  for (size_t i = 0; i < c.x.size(); ++i) {
    c.x[i] -= minX;
    c.y[i] -= minY;
    // Measured after the shift: x of 5 and -3 with widths 10 and 4 become 8 and 0, and the extent
    // is 18.
    extent.x = std::max(extent.x, c.x[i] + c.w[i]);
    extent.y = std::max(extent.y, c.y[i] + c.h[i]);
  }
  return extent;
}

}  // namespace

// Splits the blocks into components, places each in local numbers from 0, 0, arranges the
// component boxes as plain rectangles, and adds both offsets to get a block's position. Sizes in
// blocks are only read; x and y are filled here.
void ContainerLayoutRun::LayoutComponents(const GNode* container, TLayoutGraph& blockGraph, const BlockPorts& ports,
                                          bool uniform, BlockBoxes& blocks) const {
  const int32_t count = blockGraph.VertexCount();
  std::vector<int32_t> componentOf(static_cast<size_t>(count));
  // Components also sets every direction in blockGraph to 2, which is why the graph is not const.
  std::vector<Component> components(static_cast<size_t>(blockGraph.Components(componentOf.data())));
  std::vector<int32_t> local(static_cast<size_t>(count));
  for (int32_t v = 0; v < count; ++v) {
    Component& c = components[static_cast<size_t>(componentOf[v])];
    // Taken before the push, so the first block of a component gets number 0.
    local[v] = static_cast<int32_t>(c.blocks.size());
    c.blocks.push_back(v);
    c.x.push_back(0);
    c.y.push_back(0);
    c.w.push_back(blocks.w[v]);
    c.h.push_back(blocks.h[v]);
  }
  const auto n = static_cast<int32_t>(components.size());
  std::vector<int32_t> cx(n), cy(n), cw(n), ch(n);
  for (int32_t k = 0; k < n; ++k) {
    Component& c = components[static_cast<size_t>(k)];
    collectEdges(blockGraph, ports, local, c);
    placeByStyle(ContainerStyle(container), d_.GetDelta(), uniform, c);
    const GPoint extent = normalise(c);
    cw[k] = extent.x;
    ch[k] = extent.y;
  }
  // This call takes x, w, y, h, whereas the placement engines above take x, y, w, h.
  ArrangeRectangles(d_.GetDelta(), n, cx.data(), cw.data(), cy.data(), ch.data());
  blocks.x.assign(static_cast<size_t>(count), 0);
  blocks.y.assign(static_cast<size_t>(count), 0);
  for (int32_t k = 0; k < n; ++k) {
    const Component& c = components[static_cast<size_t>(k)];
    for (size_t i = 0; i < c.blocks.size(); ++i) {
      blocks.x[c.blocks[i]] = c.x[i] + cx[k];
      blocks.y[c.blocks[i]] = c.y[i] + cy[k];
    }
  }
}
