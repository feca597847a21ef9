#pragma once
// The steps of the radial layout: the blocks and groups of the graph, then the tree of groups.
#include <cstdint>
#include <utility>
#include <vector>

// Offset and neighbour arrays of an undirected graph without loops or duplicate edges.
struct Adjacency {
  std::vector<int32_t> offsets;
  std::vector<int32_t> neighbours;
};

struct RadialGroups {
  std::vector<int32_t> groupOf;  // per node
  // Per block group, all the block's nodes in their order round its circle, cut vertices
  // included: they stand outside the circle, each at its own place in the ring.
  std::vector<std::vector<int32_t>> rings;
  int32_t count = 0;
  int32_t blockCount = 0;  // the groups of blocks come first, then one group per cut vertex
  std::vector<int32_t> edgeCounts;  // per block group, its number of edges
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

// Per block group, what goes round its ring; empty for the other groups.
struct BlockRings {
  std::vector<std::vector<int32_t>> groups;  // the groups round the ring, -1 for the block's own members
  std::vector<std::vector<double>> sizes;    // the own members' half-diagonals by ring place, 0 elsewhere
  std::vector<int32_t> tracks;               // how many tracks the own members take round the centre
};

// The places round the root block's ring, as the rim is spread.
struct RimPlaces {
  std::vector<int32_t> group;  // the cut vertex's group, -1 for an own member
  std::vector<double> size;    // an own member's half-diagonal
  std::vector<double> width;   // the width of a cut vertex's subtree
  std::vector<double> disc;    // the disc of a cut vertex's group
  int32_t tracks = 1;
};

// Where the root block's places stand round the centre: its own members on a band of tracks (a
// single one at the centre), the cut vertices on a ring beyond the band, each with its room.
struct RootRim {
  int32_t block = -1;          // the root group when it is a block, else -1 and the rest empty
  std::vector<double> angle;   // per place
  std::vector<double> begin;   // per cut vertex's place, where its room starts and ends
  std::vector<double> end;
  std::vector<double> radius;  // per own member's place, its track's radius
  double outer = 0;            // the outer track's radius
  double disc = 0;             // the radius of the disc the members take
  double children = 0;         // the distance of the cut vertices from the centre
};

// How many tracks a block of `members` own members round `places` places with `edges` edges
// takes: up to some 26 members (chorded) or 220 (few chords), one.
int32_t BandTracks(int32_t members, int32_t places, int32_t edges);

RootRim SpreadRim(int32_t gap, const RimPlaces& places);

// Centres of the g vertices of the group tree whose discs have the given radii: the cut vertices
// around a block keep their places in the ring. When the root is a block, its ring is spread by
// what each place holds, and the result says where its places stand.
RootRim RadialTreeLayout(int32_t gap, int32_t g, const std::vector<int32_t>& first, const std::vector<int32_t>& second,
                         const std::vector<double>& disc, const BlockRings& rings, std::vector<int32_t>& cx,
                         std::vector<int32_t>& cy);
