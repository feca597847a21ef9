// Blocks after Hopcroft and Tarjan with explicit stacks, so that deep graphs cannot exhaust the
// call stack; the block-cut tree becomes the tree of groups.
#include <algorithm>
#include <numeric>

#include "darvik/error.h"
#include "engines/radial_parts.h"
#include "search/sweep_sorting.h"

namespace {

// Splits a connected graph into biconnected blocks and cut vertices and returns them as groups
// joined by a tree. CleanAdjacency prepares the neighbour arrays, and FindGroups runs one
// BlockSearch over them. Search keeps the edges met so far on a stack; when a block is complete,
// CloseBlock takes its edges off and notes pairs of ends to be joined. Run turns the pairs into
// tree edges only after the search, once the number of blocks is known.
struct Edge {
  int32_t a;
  int32_t b;
};

class BlockSearch {
 public:
  explicit BlockSearch(const Adjacency& graph)
      : graph_(graph),
        n_(static_cast<int32_t>(graph.offsets.size()) - 1),
        number_(n_, -1),
        low_(n_, 0),
        parent_(n_, -1),
        next_(graph.offsets.begin(), graph.offsets.end() - 1),
        cut_(n_, false),
        blockOf_(n_, 0) {}

  RadialGroups Run();

 private:
  void Search();
  bool RootHasUndiscoveredNeighbour();
  void CloseBlock(int32_t u, int32_t v);
  std::vector<int32_t> Ring(const std::vector<Edge>& block) const;
  // A pair end that stands for a whole block rather than a node.
  int32_t BlockEnd(int32_t block) const { return n_ + block; }

  const Adjacency& graph_;
  int32_t n_;
  std::vector<int32_t> number_;
  std::vector<int32_t> low_;
  std::vector<int32_t> parent_;
  // Per node, the position in the neighbour array to look at next, so that a node resumes where it
  // stopped when it is on top of the stack again.
  std::vector<int32_t> next_;
  std::vector<bool> cut_;
  std::vector<int32_t> blockOf_;
  std::vector<Edge> edges_;
  std::vector<Edge> pairs_;
  std::vector<std::vector<Edge>> blockEdges_;
  int32_t blockCount_ = 0;
  int32_t rootScan_ = 0;
};

void BlockSearch::Search() {
  std::vector<int32_t> stack{0};
  number_[0] = 0;
  int32_t counter = 1;
  while (!stack.empty()) {
    const int32_t u = stack.back();
    if (next_[u] < graph_.offsets[u + 1]) {
      const int32_t w = graph_.neighbours[next_[u]++];
      if (number_[w] < 0) {
        edges_.push_back({u, w});
        parent_[w] = u;
        number_[w] = low_[w] = counter++;
        stack.push_back(w);
      } else if (w != parent_[u] && number_[w] < number_[u]) {
        // Pushed from the deeper end only, so that an edge outside the search tree is on the edge
        // stack once.
        edges_.push_back({u, w});
        low_[u] = std::min(low_[u], number_[w]);
      }
      continue;
    }
    stack.pop_back();
    if (stack.empty()) break;
    const int32_t p = stack.back();
    // Nothing below u reaches above p, so the edges stacked since (p, u), that one included, form
    // one block.
    if (low_[u] >= number_[p]) {
      // The root is a cut vertex only if another child will follow. The mark has to precede
      // CloseBlock, which reads it; the block's other nodes are finished by then, so their marks
      // are final.
      if (p != 0 || RootHasUndiscoveredNeighbour()) cut_[p] = true;
      CloseBlock(p, u);
    } else {
      low_[p] = std::min(low_[p], low_[u]);
    }
  }
}

bool BlockSearch::RootHasUndiscoveredNeighbour() {
  // Discovered stays discovered, so the scan never needs to look back.
  while (rootScan_ < graph_.offsets[1] && number_[graph_.neighbours[rootScan_]] >= 0) ++rootScan_;
  return rootScan_ < graph_.offsets[1];
}

// The tree edge (u, v) was pushed when v was discovered, so it lies below the block's other edges
// and ends the loop.
void BlockSearch::CloseBlock(int32_t u, int32_t v) {
  std::vector<Edge> block;
  for (;;) {
    const Edge e = edges_.back();
    edges_.pop_back();
    block.push_back(e);
    if (e.a == u && e.b == v) break;
  }
  if (block.size() == 1 && cut_[u] && cut_[v]) {
    // A bridge between two cut vertices joins their groups directly.
    pairs_.push_back({u, v});
    return;
  }
  const int32_t number = blockCount_++;
  blockEdges_.push_back(block);
  for (const Edge& e : block) {
    blockOf_[e.a] = blockOf_[e.b] = number;
    // Both ends have groups of their own here, so each is joined to the block; a direct pair as
    // well would close a cycle in the tree.
    if (cut_[e.a] && cut_[e.b] && block.size() > 1) {
      pairs_.push_back({e.a, BlockEnd(number)});
      pairs_.push_back({e.b, BlockEnd(number)});
    } else {
      pairs_.push_back({e.a, e.b});
    }
  }
}

// The block's nodes round its circle.
std::vector<int32_t> BlockSearch::Ring(const std::vector<Edge>& block) const {
  std::vector<int32_t> nodes;
  for (const Edge& e : block) nodes.insert(nodes.end(), {e.a, e.b});
  // Discovery numbers are unique, so sorting by them puts copies of a node side by side for the
  // removal and lets local find a node by binary search.
  std::sort(nodes.begin(), nodes.end(), [this](int32_t l, int32_t r) { return number_[l] < number_[r]; });
  nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
  auto local = [&nodes, this](int32_t v) {
    return static_cast<int32_t>(std::lower_bound(nodes.begin(), nodes.end(), v,
                                                 [this](int32_t l, int32_t r) { return number_[l] < number_[r]; }) -
                                nodes.begin());
  };
  std::vector<std::pair<int32_t, int32_t>> edges;
  for (const Edge& e : block) edges.emplace_back(local(e.a), local(e.b));
  std::vector<int32_t> ring;
  for (const int32_t i : UntangledRing(static_cast<int32_t>(nodes.size()), edges)) ring.push_back(nodes[i]);
  return ring;
}

RadialGroups BlockSearch::Run() {
  RadialGroups groups;
  groups.groupOf.assign(n_, 0);
  // A single node has no edge that could form a block, so its group is set up directly.
  if (n_ == 1) {
    groups.count = groups.blockCount = 1;
    groups.rings = {{0}};
    groups.edgeCounts = {0};
    return groups;
  }
  Search();
  if (std::find(number_.begin(), number_.end(), -1) != number_.end()) {
    throw GLayoutError("layout: graph not connected");
  }
  groups.count = groups.blockCount = blockCount_;
  for (const std::vector<Edge>& block : blockEdges_) {
    groups.rings.push_back(Ring(block));
    groups.edgeCounts.push_back(static_cast<int32_t>(block.size()));
  }
  // A cut vertex gets a number after all the blocks, whatever blockOf_ holds for it. The path
  // 0-1-2 gives block 0 with nodes 1 and 2 and block 1 with nodes 0 and 1, so groupOf becomes 1,
  // 2, 0 and the tree edges are 0-2 and 1-2.
  for (int32_t v = 0; v < n_; ++v) groups.groupOf[v] = cut_[v] ? groups.count++ : blockOf_[v];
  auto groupOfEnd = [&](int32_t end) { return end < n_ ? groups.groupOf[end] : end - n_; };
  std::vector<Edge> tree;
  for (const Edge& p : pairs_) {
    const int32_t a = groupOfEnd(p.a), b = groupOfEnd(p.b);
    if (a != b) tree.push_back({std::min(a, b), std::max(a, b)});
  }
  std::sort(tree.begin(), tree.end(), [](Edge l, Edge r) { return l.a != r.a ? l.a < r.a : l.b < r.b; });
  tree.erase(std::unique(tree.begin(), tree.end(), [](Edge l, Edge r) { return l.a == r.a && l.b == r.b; }),
             tree.end());
  for (const Edge& e : tree) {
    groups.treeFirst.push_back(e.a);
    groups.treeSecond.push_back(e.b);
  }
  return groups;
}

}  // namespace

Adjacency CleanAdjacency(int32_t n, int32_t m, const int32_t* from, const int32_t* to) {
  std::vector<int32_t> low(m), high(m), order(m);
  for (int32_t e = 0; e < m; ++e) {
    low[e] = std::min(from[e], to[e]);
    high[e] = std::max(from[e], to[e]);
  }
  std::iota(order.begin(), order.end(), 0);
  // Sorting by the higher end and then, stably, by the lower one puts duplicates side by side:
  // (2,1), (1,2), (3,3), (1,3) leave (1,2) and (1,3).
  RadixSortIndexByKey(m, high.data(), order.data());
  RadixSortIndexByKey(m, low.data(), order.data());
  std::vector<int32_t> first, second;
  for (int32_t k = 0; k < m; ++k) {
    const int32_t e = order[k];
    if (low[e] == high[e]) continue;
    if (!first.empty() && first.back() == low[e] && second.back() == high[e]) continue;
    first.push_back(low[e]);
    second.push_back(high[e]);
  }
  Adjacency graph{std::vector<int32_t>(n + 1), std::vector<int32_t>(2 * first.size())};
  BuildAdjacencyArrays(n, static_cast<int32_t>(first.size()), first.data(), second.data(), graph.offsets.data(),
                       graph.neighbours.data());
  return graph;
}

RadialGroups FindGroups(const Adjacency& graph) { return BlockSearch(graph).Run(); }
