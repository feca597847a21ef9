// Stage 2 of the layered placements: orders the layers and gives every vertex its x.
#include "layered/place_in_layers.h"

#include <algorithm>
#include <utility>

namespace {

// Every round of sweeps walks the layers with the points where long lines pass them, and on a graph
// with cycles those points grow with the layers: rounds counted by the layers made the sweeps grow
// with the square of the layers times the lines. Past the rounds that a random graph of a thousand
// nodes with cycles everywhere takes, more rounds take off few crossings: on one of five thousand
// nodes, 7 in a hundred over 150 more rounds, which doubled the sweeps' time.
constexpr int32_t kMostSweeps = 130;

}  // namespace

std::vector<int32_t> PlaceInLayers(FlowContext context) {
  FlowContext& c = context;
  PrepareContext(c);
  InitialKeys(c);
  GlobalKeys(c);
  // The passing points of long lines count no more than the lines' ends do: the sweeps settle the
  // order of the nodes and supports, and a graph with cycles, whose lines pass many layers, would
  // otherwise pay for its points twice, in the sweeps' number and in each sweep's length.
  const int32_t placed = std::min(c.vertexCount, c.firstPassing);
  const int32_t sweeps = c.layerCount == 0 ? 0 : std::min(placed / c.layerCount + c.layerCount, kMostSweeps);
  for (int32_t round = 0; round < sweeps; ++round) {
    if (c.sourceCount >= c.sinkCount) Sweep(c, true);
    Sweep(c, false);
    if (c.sinkCount >= c.sourceCount) Sweep(c, true);
    if (c.buses.Count() > 0) AlignBuses(c);
  }
  return c.matrix ? PlaceFinalMatrix(c) : PlaceFinal(c);
}
