#pragma once
// The steps of the radial layout: the blocks and groups of the graph, then the tree of groups.
#include <cstdint>
#include <vector>

// Offset and neighbour arrays of an undirected graph without loops or duplicate edges.
struct Adjacency {
  std::vector<int32_t> offsets;
  std::vector<int32_t> neighbours;
  int32_t Degree(int32_t v) const { return offsets[v + 1] - offsets[v]; }
};

struct RadialGroups {
  std::vector<int32_t> groupOf;  // per node
  // Per node, the order of discovery: within a block it follows the block's cycle, so a ring
  // drawn in this order does not fold.
  std::vector<int32_t> ringRank;
  int32_t count = 0;
  int32_t blockCount = 0;  // the groups of blocks come first, then one group per cut vertex
  // The edges of the group tree, lower end first, sorted and unique.
  std::vector<int32_t> treeFirst;
  std::vector<int32_t> treeSecond;
};

// Adjacency of the edges with loops and duplicates dropped.
Adjacency CleanAdjacency(int32_t n, int32_t m, const int32_t* from, const int32_t* to);

// Blocks by an iterative depth-first search from node 0; throws GLayoutError when the search
// does not reach every node.
RadialGroups FindGroups(const Adjacency& graph);

// Centres of the g vertices of the group tree whose discs have the given radii. `ringRank` holds
// per group the ring rank of a cut vertex's group and -1 for a block's: the cut vertices around a
// block keep the block's cycle order.
void RadialTreeLayout(int32_t gap, int32_t g, const std::vector<int32_t>& first, const std::vector<int32_t>& second,
                      const std::vector<double>& disc, const std::vector<int32_t>& ringRank, std::vector<int32_t>& cx,
                      std::vector<int32_t>& cy);
