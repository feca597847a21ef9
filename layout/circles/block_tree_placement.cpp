#include "circles/block_tree_placement.h"

#include <algorithm>
#include <functional>

namespace {

struct Placement {
  AGraph* tree;
  const std::vector<double>& radius;
  const std::vector<int>& ringRank;
  int count;
  std::vector<int> parent;
  std::vector<std::vector<int>> children;
  std::vector<int> order;  // breadth-first from the centre
  std::vector<double> weight, coordinate, angle, distance;
  std::vector<Extents> extents;
  std::vector<Vec> centre;
};

// The last node to join the queue of leaves when the tree is peeled from its leaves inwards.
int treeCentre(AGraph* tree, int count) {
  std::vector<int> degree(count);
  std::vector<int> queue;
  for (int t = count - 1; t >= 0; --t) {
    degree[t] = AVertexDegree(t, tree);
    if (degree[t] == 1) queue.push_back(t);
  }
  int centre = queue.empty() ? 0 : queue.back();
  for (size_t i = 0; i < queue.size(); ++i) {
    for (int w : Neighbours(tree, queue[i])) {
      if (degree[w]-- == 2) {
        queue.push_back(w);
        centre = w;
      }
    }
  }
  return centre;
}

void rootAt(Placement& p, int centre) {
  p.parent.assign(p.count, -1);
  p.children.assign(p.count, {});
  p.order = {centre};
  std::vector<char> seen(p.count, 0);
  seen[centre] = 1;
  for (size_t i = 0; i < p.order.size(); ++i) {
    const int t = p.order[i];
    for (int w : Neighbours(p.tree, t)) {
      if (seen[w]) continue;
      seen[w] = 1;
      p.parent[w] = t;
      p.children[t].push_back(w);
      p.order.push_back(w);
    }
  }
}

// Selection sort moving the largest remaining key to the end; among equal keys the one met
// first when scanning from the end stays last.
void sortByKey(std::vector<int>& items, const std::function<double(int)>& key) {
  for (int end = static_cast<int>(items.size()) - 1; end > 0; --end) {
    int largest = end;
    for (int i = end - 1; i >= 0; --i) {
      if (key(items[i]) > key(items[largest])) largest = i;
    }
    std::swap(items[largest], items[end]);
  }
}

void arrangeChildren(Placement& p, const std::vector<int>& list, double start) {
  if (list.empty()) return;
  const auto w = [&p](int c) { return p.weight[c]; };
  if (list.size() == 1) {
    p.coordinate[list[0]] = start + w(list[0]) / 2;
    return;
  }
  if (list.size() == 2) {
    p.coordinate[list[1]] = start + w(list[1]) / 2;
    p.coordinate[list[0]] = start + w(list[1]) + w(list[0]) / 2;
    return;
  }
  std::vector<int> chainB{list[1]};
  std::vector<int> chainA{list[2]};
  double b = w(list[0]) / 2 + w(list[1]);
  double a = w(list[0]) / 2 + w(list[2]);
  for (size_t i = 3; i < list.size(); ++i) {
    if (b >= a) {
      chainA.push_back(list[i]);
      a += w(list[i]);
    } else {
      chainB.push_back(list[i]);
      b += w(list[i]);
    }
  }
  p.coordinate[list[0]] = start + b;
  arrangeChildren(p, chainB, start);
  arrangeChildren(p, chainA, p.coordinate[list[0]] + w(list[0]) / 2);
}

// The vertex nodes around a block node stand for the block's own vertices: they keep the
// block's cycle order, or the block's lines would cross each other.
bool goesRoundBlock(const Placement& p, int t) {
  return p.ringRank[t] < 0 &&
         std::all_of(p.children[t].begin(), p.children[t].end(), [&p](int c) { return p.ringRank[c] >= 0; });
}

// The cycle goes on from the vertex node the block hangs on.
void keepBlockCycle(Placement& p, int t) {
  const long long from = p.parent[t] >= 0 ? p.ringRank[p.parent[t]] : -1;
  const auto position = [&](int c) { return p.ringRank[c] > from ? p.ringRank[c] : p.ringRank[c] + (1LL << 32); };
  std::sort(p.children[t].begin(), p.children[t].end(), [&](int a, int b) { return position(a) < position(b); });
}

void arrangeInSequence(Placement& p, const std::vector<int>& list, double start) {
  for (int c : list) {
    p.coordinate[c] = start + p.weight[c] / 2;
    start += p.weight[c];
  }
}

void weighAndOrder(Placement& p) {
  p.weight.assign(p.count, 0);
  for (auto it = p.order.rbegin(); it != p.order.rend(); ++it) {
    double sum = 0;
    for (int c : p.children[*it]) sum += p.weight[c];
    p.weight[*it] = p.radius[*it] + 0.25 * sum;
  }
  for (int t = 0; t < p.count; ++t) {
    if (goesRoundBlock(p, t)) {
      keepBlockCycle(p, t);
    } else {
      sortByKey(p.children[t], [&p](int c) { return p.weight[c]; });
    }
  }
}

void assignAngles(Placement& p) {
  p.coordinate.assign(p.count, 0);
  p.angle.assign(p.count, 0);
  for (int t : p.order) {
    const int father = p.parent[t];
    const double start = father < 0 ? 0 : p.weight[father] / 2;
    if (goesRoundBlock(p, t)) {
      arrangeInSequence(p, p.children[t], start);
    } else {
      arrangeChildren(p, p.children[t], start);
    }
    double total = 0;
    for (int w : Neighbours(p.tree, t)) total += p.weight[w];
    for (int c : p.children[t]) {
      double a = p.angle[t] + kPi + 2 * kPi * p.coordinate[c] / total;
      if (a > kTwoPi) a -= kTwoPi;
      p.angle[c] = a;
    }
  }
}

void collectSubtree(const Placement& p, int t, std::vector<int>& nodes) {
  nodes.push_back(t);
  for (int c : p.children[t]) collectSubtree(p, c, nodes);
}

void measure(Placement& p, int t) {
  std::vector<int> nodes;
  collectSubtree(p, t, nodes);
  const Vec u = unitAt(p.angle[t]);
  const Vec n = leftNormal(u);
  double lowAlong = kNever, highAlong = -kNever, lowAcross = kNever, highAcross = -kNever;
  for (int v : nodes) {
    const double along = dot(p.centre[v], u);
    const double across = dot(p.centre[v], n);
    lowAlong = std::min(lowAlong, along - p.radius[v]);
    highAlong = std::max(highAlong, along + p.radius[v]);
    lowAcross = std::min(lowAcross, across - p.radius[v]);
    highAcross = std::max(highAcross, across + p.radius[v]);
  }
  p.extents[t] = Extents{-lowAlong, highAlong, highAcross, -lowAcross};
}

// The children around t, and t's father as a circle of its own radius pointing back.
std::vector<RimNeighbour> rimOf(const Placement& p, int t, std::vector<int>& who) {
  who = p.children[t];
  if (p.parent[t] >= 0) who.push_back(-1);
  const double backAngle = p.angle[t] < kPi ? p.angle[t] + kPi : p.angle[t] - kPi;
  const auto angleOf = [&](int c) { return c < 0 ? backAngle : p.angle[c]; };
  sortByKey(who, angleOf);
  std::vector<RimNeighbour> rim;
  for (int c : who) {
    RimNeighbour nb;
    nb.angle = angleOf(c);
    if (c < 0) {
      const double r = p.radius[p.parent[t]];
      nb.extents = Extents{r, r, r, r};
      nb.radius = r;
    } else {
      nb.extents = p.extents[c];
      nb.radius = p.radius[c];
    }
    nb.distance = p.radius[t] + nb.extents.back;
    rim.push_back(nb);
  }
  return rim;
}

void placeChildren(Placement& p, int t) {
  std::vector<int> who;
  std::vector<RimNeighbour> rim = rimOf(p, t, who);
  const int k = static_cast<int>(rim.size());
  for (int i = 0; i < k; ++i) {
    if (who[i] < 0) continue;
    const int c = who[i];
    const RimNeighbour& right = rim[(i + k - 1) % k];
    const RimNeighbour& left = rim[(i + 1) % k];
    double d = p.radius[t];
    if (k > 1) {
      d = std::max({d, RightCalc(p.radius[t], p.angle[c], p.extents[c], right),
                    LeftCalc(p.radius[t], p.angle[c], p.extents[c], left)});
    }
    if (GraphErrorPending()) return;
    d += p.extents[c].back;
    rim[i].distance = d;
    rim[i].placed = true;
    std::vector<int> nodes;
    collectSubtree(p, c, nodes);
    const Vec shift = d * unitAt(p.angle[c]);
    for (int v : nodes) p.centre[v] = p.centre[v] + shift;
  }
}

}  // namespace

std::vector<int> Neighbours(AGraph* g, int v) {
  std::vector<int> result;
  FirstANeighbour(v, g);
  int w = 0;
  while (NextANeighbour(v, g, &w)) result.push_back(w);
  return result;
}

std::vector<Vec> PlaceBlockTree(AGraph* tree, const std::vector<double>& radius, const std::vector<int>& ringRank) {
  const int count = AVertexNumb(tree);
  std::vector<Vec> centre(count);
  if (count == 2) centre[1] = Vec{radius[0] + radius[1], 0};
  if (count <= 2) return centre;
  Placement p{tree, radius, ringRank, count, {}, {}, {}, {}, {}, {}, {}, {}, {}};
  rootAt(p, treeCentre(tree, count));
  weighAndOrder(p);
  assignAngles(p);
  p.extents.assign(count, Extents{});
  p.centre.assign(count, Vec{});
  for (auto it = p.order.rbegin(); it != p.order.rend(); ++it) {
    placeChildren(p, *it);
    if (GraphErrorPending()) return {};
    measure(p, *it);
  }
  CompactAlongEdges(tree, radius, p.centre);
  CompactAlongEdges(tree, radius, p.centre);
  return p.centre;
}
