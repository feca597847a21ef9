#pragma once
// The blocks (biconnected components) of a graph and the tree they form with its cut vertices.
#include <utility>
#include <vector>

#include "graphs/graph_library.h"

struct Block {
  int attach = 0;
  // The first edge joins the attach vertex to the block's first vertex found by the search.
  std::vector<std::pair<int, int>> edges;
};

// Blocks of the part of g that vertex 0 reaches, in the order in which the search completes them,
// and the order in which the search reached each vertex (0 for unreached ones): within a block it
// follows the block's cycle.
struct Blocks {
  std::vector<Block> list;
  std::vector<int> number;
};
Blocks BlockSearch(AGraph* g);

// The block tree and the vertices each of its nodes holds; both null while an error is pending.
struct BlockTree {
  BlockTree() = default;
  BlockTree(const BlockTree&) = delete;
  BlockTree& operator=(const BlockTree&) = delete;
  ~BlockTree();
  AGraph* tree = nullptr;
  DGraph* members = nullptr;
  // Per node: a vertex node's search order, -1 for a block node.
  std::vector<int> ringRank;
  // Per vertex of the graph: its search order (0 for unreached ones).
  std::vector<int> searchNumber;
  // Per node: a block node's edges, as vertices of the graph.
  std::vector<std::vector<std::pair<int, int>>> blockEdges;
};

// Vertex nodes (cut vertices and bridge ends) come first, then one node per block of two or more
// edges. Writes "Nav koks 1...." when the nodes do not form a tree.
void BuildBlockTree(AGraph* g, BlockTree& result);
