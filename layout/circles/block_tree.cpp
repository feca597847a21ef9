/*
 * Splits a graph into its blocks by one depth-first search and builds the block tree from them.
 * Cut vertices and the ends of bridges become nodes of their own, each larger block becomes a
 * node, and tree edges join a block to its vertex nodes or the two ends of a bridge to each other.
 * Blocks arrive in the order the search completes them, with the one at the root last, and the
 * numbering depends on that order.
 */
#include "circles/block_tree.h"

#include <algorithm>

namespace {

struct SearchState {
  std::vector<int> number;
  std::vector<int> lowpoint;
  std::vector<int> parent;
  std::vector<std::pair<int, int>> edgeStack;
  std::vector<Block> blocks;
};

// The edges from the top of the stack down to (v, w) form the block attached at v.
void completeBlock(SearchState& s, int v, int w) {
  Block block;
  block.attach = v;
  auto first = s.edgeStack.end();
  while (first != s.edgeStack.begin()) {
    --first;
    if (first->first == v && first->second == w) break;
  }
  block.edges.assign(first, s.edgeStack.end());
  s.edgeStack.erase(first, s.edgeStack.end());
  s.blocks.push_back(std::move(block));
}

}  // namespace

BlockTree::~BlockTree() {
  if (tree != nullptr) DelAGraph(tree);
  if (members != nullptr) DelDGraph(members);
}

Blocks BlockSearch(AGraph* g) {
  const int n = AVertexNumb(g);
  SearchState s;
  // Zero means not yet visited; real numbers start at 1.
  s.number.assign(n, 0);
  s.lowpoint.assign(n, 0);
  s.parent.assign(n, -1);
  if (n == 0) return {};
  int counter = 1;
  s.number[0] = s.lowpoint[0] = counter;
  std::vector<int> path{0};
  // FirstANeighbour is called once for each vertex, when it enters the path. The position of its
  // walk must survive while deeper vertices are handled, because NextANeighbour resumes there on
  // return.
  FirstANeighbour(0, g);
  while (!path.empty()) {
    const int v = path.back();
    int w = 0;
    if (NextANeighbour(v, g, &w)) {
      if (s.number[w] == 0) {
        s.edgeStack.emplace_back(v, w);
        s.parent[w] = v;
        s.number[w] = s.lowpoint[w] = ++counter;
        FirstANeighbour(w, g);
        path.push_back(w);
      } else if (w != s.parent[v] && s.number[w] < s.number[v]) {
        s.edgeStack.emplace_back(v, w);
        s.lowpoint[v] = std::min(s.lowpoint[v], s.number[w]);
      }
      continue;
    }
    path.pop_back();
    const int p = s.parent[v];
    if (p < 0) continue;
    s.lowpoint[p] = std::min(s.lowpoint[p], s.lowpoint[v]);
    // Nothing below v reaches above p, so p separates that part. In a triangle numbered 1, 2, 3
    // the last vertex has lowpoint 1, which is below 2, so no block ends at the second vertex; at
    // the root 1 >= 1 holds, and all three edges form one block.
    if (s.lowpoint[v] >= s.number[p]) completeBlock(s, p, v);
  }
  return Blocks{std::move(s.blocks), std::move(s.number)};
}

namespace {

bool isBridge(const Block& block) { return block.edges.size() == 1; }

// Cut vertices (attach vertices of all but the last block), then the ends of bridges.
std::vector<int> numberVertexNodes(const std::vector<Block>& blocks, int n, int& count) {
  std::vector<int> nodeOf(n, -1);
  const auto add = [&](int v) {
    if (nodeOf[v] < 0) nodeOf[v] = count++;
  };
  // The last block hangs at the root, which is a cut vertex only if an earlier block attaches
  // there too, and then that block adds it.
  for (int b = static_cast<int>(blocks.size()) - 2; b >= 0; --b) add(blocks[b].attach);
  for (int b = static_cast<int>(blocks.size()) - 1; b >= 0; --b) {
    if (!isBridge(blocks[b])) continue;
    add(blocks[b].attach);
    add(blocks[b].edges.front().first == blocks[b].attach ? blocks[b].edges.front().second
                                                           : blocks[b].edges.front().first);
  }
  return nodeOf;
}

void joinBlock(const Block& block, int blockNode, const std::vector<int>& nodeOf, std::vector<int>& joinedTo,
               std::vector<char>& member, BlockTree& result) {
  for (const auto& [a, b] : block.edges) {
    for (int v : {a, b}) {
      if (nodeOf[v] >= 0) {
        // A vertex occurs in several edges of a block but may be joined to it only once, or the
        // edge count would no longer fit a tree. Remembering the latest block is enough, since
        // blocks are handled one after another.
        if (joinedTo[v] == blockNode) continue;
        joinedTo[v] = blockNode;
        AddAEdge(nodeOf[v], blockNode, result.tree);
      } else if (!member[v]) {
        member[v] = 1;
        AddDArc(blockNode, v, result.members);
      }
    }
  }
}

}  // namespace

// For a triangle 0, 1, 2 with an edge from 2 to 3, vertices 2 and 3 become nodes 0 and 1, and the
// triangle becomes node 2 with members 0 and 1. The tree edges are 0-1 for the bridge and 2-0 for
// the triangle, so three nodes have two edges.
void BuildBlockTree(AGraph* g, BlockTree& result) {
  const Blocks found = BlockSearch(g);
  const std::vector<Block>& blocks = found.list;
  const int n = AVertexNumb(g);
  int count = 0;
  const std::vector<int> nodeOf = numberVertexNodes(blocks, n, count);
  std::vector<int> blockNode(blocks.size(), -1);
  for (int b = static_cast<int>(blocks.size()) - 1; b >= 0; --b) {
    if (!isBridge(blocks[b])) blockNode[b] = count++;
  }
  result.tree = EmptyAGraph(count);
  result.members = EmptyDGraph(count);
  if (GraphErrorPending()) return;
  result.ringRank.assign(count, -1);
  result.searchNumber = found.number;
  result.blockEdges.assign(count, {});
  for (size_t b = 0; b < blocks.size(); ++b) {
    if (blockNode[b] >= 0) result.blockEdges[blockNode[b]] = blocks[b].edges;
  }
  for (int v = n - 1; v >= 0; --v) {
    if (nodeOf[v] < 0) continue;
    AddDArc(nodeOf[v], v, result.members);
    // Search numbers of reached vertices are at least 1 while block nodes keep -1, so the sign
    // tells the two kinds of node apart.
    result.ringRank[nodeOf[v]] = found.number[v];
  }
  std::vector<int> joinedTo(n, -1);
  std::vector<char> member(n, 0);
  for (int b = static_cast<int>(blocks.size()) - 1; b >= 0; --b) {
    const Block& block = blocks[b];
    if (isBridge(block)) {
      AddAEdge(nodeOf[block.edges.front().first], nodeOf[block.edges.front().second], result.tree);
    } else {
      joinBlock(block, blockNode[b], nodeOf, joinedTo, member, result);
    }
  }
  if (GraphErrorPending()) return;
  if (AConnected(result.tree) != 1 || AVertexNumb(result.tree) != AEdgeNumb(result.tree) + 1) {
    GraphFail("Nav koks 1....");
  }
}
