#pragma once
// Stage 2 of the layered placements on the given vertices, ranks, widths, edges and supports.
#include <cstdint>
#include <vector>

#include "layered/flow_context.h"

// The x of every vertex: left edges (flow) or column places (matrix). Throws GLayoutError when
// the minimiser fails.
std::vector<int32_t> PlaceInLayers(FlowContext context);
