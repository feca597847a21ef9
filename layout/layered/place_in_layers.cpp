// Stage 2 of the layered placements: orders the layers and gives every vertex its x.
#include "layered/place_in_layers.h"

#include <utility>

std::vector<int32_t> PlaceInLayers(FlowContext context) {
  FlowContext& c = context;
  PrepareContext(c);
  InitialKeys(c);
  GlobalKeys(c);
  const int32_t sweeps = c.layerCount == 0 ? 0 : c.vertexCount / c.layerCount + c.layerCount;
  for (int32_t round = 0; round < sweeps; ++round) {
    if (c.sourceCount >= c.sinkCount) Sweep(c, true);
    Sweep(c, false);
    if (c.sinkCount >= c.sourceCount) Sweep(c, true);
    if (c.buses.Count() > 0) AlignBuses(c);
  }
  return c.matrix ? PlaceFinalMatrix(c) : PlaceFinal(c);
}
