#pragma once
// The working state of stage 2 of the layered placements: vertices (nodes, then bar supports,
// then bus supports) with their ranks and x keys, the layers, the adjacency and the tree edges.
#include <cstdint>
#include <vector>

#include "layered/offset_lists.h"

struct LayeredProblem;

// The bar or the bus supports that take part in stage 2.
struct SupportSet {
  std::vector<int32_t> vertex;  // vertex number
  std::vector<int32_t> source;  // vertex number, -1 when none
  OffsetLists targets;          // per support of the set, vertex numbers
  int32_t Count() const { return static_cast<int32_t>(vertex.size()); }
};

struct FlowContext {
  // Given.
  int32_t nodeCount = 0;
  int32_t vertexCount = 0;
  int32_t delta = 0;
  bool matrix = false;  // style 8: rounded averages, unit gaps around buses, unscaled final keys
  std::vector<int32_t> begin;
  std::vector<int32_t> end;
  std::vector<int32_t> width;
  std::vector<int32_t> rank;
  SupportSet bars;
  SupportSet buses;
  // Vertices from this number on are the points where long flow lines pass a layer.
  int32_t firstPassing = INT32_MAX;

  // Built by PrepareContext.
  std::vector<int32_t> key;
  int32_t layerCount = 0;
  OffsetLists layers;  // per rank, the vertices in their current order
  OffsetLists in;
  OffsetLists out;
  OffsetLists tree;
  std::vector<int32_t> barOwner;
  std::vector<int32_t> busOwner;
  int32_t sourceCount = 0;
  int32_t sinkCount = 0;

  bool IsBusTarget(int32_t v) const { return v < nodeCount && busOwner[v] >= 0; }
  // The bus a vertex belongs to (a bus support belongs to itself), -1 when none.
  int32_t Bus(int32_t v) const { return busOwner[v]; }
};

// Turns edges that point upward and builds layers, adjacency, owners and tree edges.
void PrepareContext(FlowContext& context);
// Breadth-first positions per layer, times 50.
void InitialKeys(FlowContext& context);
// Keys from the least squared edge lengths with neighbours in a layer 10 apart.
void GlobalKeys(FlowContext& context);
// One averaging sweep over all layers, each layer spread afterwards.
void Sweep(FlowContext& context, bool downward);
// Keys pulled apart to 10 within the layer, then neighbours exchanged while that saves crossings.
void SpreadLayer(FlowContext& context, int32_t layer);
// Bus targets share their support's key; layers reordered along the tree edges.
void AlignBuses(FlowContext& context);
// The x of every vertex (left edges; bus supports one unit left of their targets).
std::vector<int32_t> PlaceFinal(FlowContext& context);
// The x of every vertex snapped into the columns of the matrix.
std::vector<int32_t> PlaceFinalMatrix(FlowContext& context);
// Columns from (x - smallest x) / 10, as wide as their widest member and 3 delta apart; every
// vertex centred in its column, a bus support one unit left of it. Reorders the layers by x.
std::vector<int32_t> SnapToColumns(FlowContext& context, const std::vector<int32_t>& x);

// Shared pieces of the objectives: the squared lengths of the edges (those inside one bus left
// out when asked) and the bus supports kept `gap` right of sources in higher layers.
void AddEdgeLengths(const FlowContext& context, LayeredProblem& problem, bool skipBusInner);
void AddBusSourceGaps(const FlowContext& context, LayeredProblem& problem, double gap);
// Owned bus targets merged into their bus support's variable.
std::vector<int32_t> BusRepresentatives(const FlowContext& context);
void SortLayersByKey(FlowContext& context);
