#pragma once
// The steps of the radial layout: the blocks and groups of the graph, then the tree of groups.
#include <cstdint>
#include <utility>
#include <vector>

// Offset and neighbour arrays of an undirected graph without loops or duplicate edges.
struct Adjacency {
  std::vector<int32_t> offsets;
  std::vector<int32_t> neighbours;
  int32_t Degree(int32_t v) const { return offsets[v + 1] - offsets[v]; }
};

struct RadialGroups {
  std::vector<int32_t> groupOf;  // per node
  // Per block group, all the block's nodes in their order round its circle, cut vertices
  // included: they stand outside the circle, each at its own place in the ring.
  std::vector<std::vector<int32_t>> rings;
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

// The ring order of one block of k vertices, given its edges in local numbers 0..k-1: a cycle goes
// round in its own order, a block with chords so that few of them cross.
std::vector<int32_t> UntangledRing(int32_t k, const std::vector<std::pair<int32_t, int32_t>>& edges);

// Centres of the g vertices of the group tree whose discs have the given radii. `rings` holds per
// block group the groups round its ring (-1 for the block's own members), empty for the others:
// the cut vertices around a block keep their places in the ring.
void RadialTreeLayout(int32_t gap, int32_t g, const std::vector<int32_t>& first, const std::vector<int32_t>& second,
                      const std::vector<double>& disc, const std::vector<std::vector<int32_t>>& rings,
                      std::vector<int32_t>& cx, std::vector<int32_t>& cy);
