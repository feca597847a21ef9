#pragma once
// Stage 1 of the layered placements: every node gets a layer (rank), the y of its layer and
// its layer's height. Bar supports hold their targets in one layer, bus supports stack theirs.
#include <cstdint>
#include <vector>

#include "layered/offset_lists.h"

struct LayerInput {
  int32_t n = 0;
  int32_t delta = 0;
  const int32_t* heights = nullptr;
  std::vector<int32_t> edgeBegin;  // edges between nodes
  std::vector<int32_t> edgeEnd;
  const OffsetLists* barTargets = nullptr;  // per bar support in input order, node numbers
  const OffsetLists* busTargets = nullptr;  // per bus support in input order
};

struct Layers {
  std::vector<int32_t> rank;         // per node, the smallest is 0
  std::vector<int32_t> y;            // per node, the top of its layer
  std::vector<int32_t> layerHeight;  // per node, the height of its layer
};

// Throws GLayoutError when the minimiser fails.
Layers AssignLayers(const LayerInput& input);
