#include "circles/block_tree_placement.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "circles/ring_order.h"

namespace {

// A band of k tracks holds about k * k times this many items: up to some 220 items, one track.
constexpr double kTrackItems = 100;
// A block with at least this many chords per own vertex crosses its lines anyway, whatever its
// order; what its drawing loses most by is the empty middle of a long ring. Its band holds far
// fewer items per track (up to 26 items, one track): with the lighter band, random graphs of 100
// to 500 nodes drew circles of 2.2 to 3.8 times the spring style's area.
constexpr double kChordsPerVertex = 0.25;
constexpr double kChordedTrackItems = 12;
// A subtree hanging from the rim fans out as it goes away from it, so that next to its
// neighbours it needs only part of its width on the rim itself.
constexpr double kSubtreeShareOnRim = 0.5;

struct RingItem {
  long long position;
  double size;
  int node;    // the vertex node, or -1 for one of the block's own vertices
  int vertex;  // the block's own vertex
};

struct Placement {
  AGraph* tree;
  std::vector<double>& radius;
  const TreeRings& rings;
  std::vector<RimSpot>& memberSpot;
  int count;
  std::vector<int> parent;
  std::vector<std::vector<int>> children;
  std::vector<int> order;  // breadth-first from the centre
  std::vector<double> weight, spread, coordinate, angle, distance;
  std::vector<Extents> extents;
  std::vector<Vec> centre;
  // Per block node: its ring, found once.
  std::vector<std::vector<RingItem>> ringOrder;
  // Per vertex node: the share of its block's rim that it takes, each side of its centre.
  std::vector<double> share;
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
  const auto w = [&p](int c) { return p.spread[c]; };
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

bool isBlockNode(const Placement& p, int t) { return p.rings.rank[t] < 0; }

// The search order goes round a cycle; in a larger block, moving single vertices along the ring
// removes many of the crossings that it leaves. The ring then starts from the father again.
std::vector<RingItem> siftedRing(const Placement& p, int t, const std::vector<RingItem>& ring) {
  std::unordered_map<int, int> itemOf;
  for (size_t i = 0; i < ring.size(); ++i) {
    itemOf[ring[i].node < 0 ? ring[i].vertex : p.rings.vertex[ring[i].node]] = static_cast<int>(i);
  }
  std::vector<std::pair<int, int>> edges;
  for (const auto& [a, b] : p.rings.edges[t]) {
    const auto itemA = itemOf.find(a);
    const auto itemB = itemOf.find(b);
    if (itemA != itemOf.end() && itemB != itemOf.end()) edges.emplace_back(itemA->second, itemB->second);
  }
  std::vector<int> order = SiftRingOrder(static_cast<int>(ring.size()), edges);
  const auto first = std::find(order.begin(), order.end(), 0);
  if (p.parent[t] >= 0) std::rotate(order.begin(), first, order.end());
  std::vector<RingItem> sifted;
  for (int i : order) sifted.push_back(ring[i]);
  return sifted;
}

// The block's own vertices and the vertex nodes next to it all stand for vertices of the block:
// they go round its circle together in the block's cycle order (the search order, going on from
// the vertex node the block hangs on), or the block's lines would cross each other.
std::vector<RingItem> ringOf(const Placement& p, int t) {
  const long long from = p.parent[t] >= 0 ? p.rings.rank[p.parent[t]] : -1;
  const auto position = [from](long long rank) { return rank >= from ? rank : rank + (1LL << 32); };
  std::vector<RingItem> ring;
  for (int w : Neighbours(p.tree, t)) ring.push_back({position(p.rings.rank[w]), p.rings.size[w], w, -1});
  for (const RingVertex& v : p.rings.members[t]) ring.push_back({position(v.rank), v.size, -1, v.vertex});
  std::sort(ring.begin(), ring.end(), [](const RingItem& a, const RingItem& b) { return a.position < b.position; });
  return siftedRing(p, t, ring);
}

// How far a ring item reaches along the rim each side of its centre: a block's own vertex by
// its size, a vertex node by its share of its subtree's width, the father by its circle.
double reachOf(const Placement& p, int t, const RingItem& item) {
  if (item.node < 0) return item.size;
  if (item.node == p.parent[t]) return std::max(item.size, p.radius[item.node]);
  return std::max(item.size, kSubtreeShareOnRim * p.share[item.node]);
}

struct RimPlaces {
  std::vector<double> along;  // each item's centre, along the rim from the first
  std::vector<int> track;     // each item's track, 0 the outer one
  double length = 0;
  double spacing = 0;         // between neighbouring tracks
  int tracks = 1;
};

// The block's own vertices take the tracks in turn. Vertex nodes stand outside the outer track,
// their subtrees going out from them.
std::vector<int> tracksOf(const std::vector<RingItem>& ring, int tracks) {
  std::vector<int> track(ring.size(), 0);
  int next = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    if (ring[i].node >= 0) continue;
    track[i] = next;
    next = (next + 1) % tracks;
  }
  return track;
}

// The items stand side by side round the rim, each taking twice its size, or its share of that
// beside an item on another track. Between two vertex nodes the rim stretches where their
// subtrees need more room to pass each other; the block's own vertices between them spread out
// evenly, and elsewhere lie close. The lengths are those of the inner track.
RimPlaces rimPlaces(const Placement& p, int t) {
  const std::vector<RingItem>& ring = p.ringOrder[t];
  const int k = static_cast<int>(ring.size());
  const int tracks =
      RingTracks(k, static_cast<int>(p.rings.members[t].size()), static_cast<int>(p.rings.edges[t].size()));
  RimPlaces places;
  places.tracks = tracks;
  places.track = tracksOf(ring, tracks);
  double largest = 0;
  for (const RingItem& item : ring) largest = std::max(largest, item.size);
  places.spacing = TrackSpacing(largest);
  std::vector<double> gap(k);
  std::vector<int> nodes;
  for (int i = 0; i < k; ++i) {
    const int next = (i + 1) % k;
    gap[i] = ring[i].size + ring[next].size;
    const bool ownOnOneTrack = ring[i].node < 0 && ring[next].node < 0 && places.track[i] == places.track[next];
    if (!ownOnOneTrack) gap[i] /= tracks;
    if (ring[i].node >= 0) nodes.push_back(i);
  }
  const int m = static_cast<int>(nodes.size());
  for (int j = 0; m > 1 && j < m; ++j) {
    const int a = nodes[j];
    const int b = nodes[(j + 1) % m];
    const int steps = (b - a + k) % k == 0 ? k : (b - a + k) % k;
    double natural = 0;
    for (int s = 0; s < steps; ++s) natural += gap[(a + s) % k];
    const double need = reachOf(p, t, ring[a]) + reachOf(p, t, ring[b]);
    if (need <= natural) continue;
    for (int s = 0; s < steps; ++s) gap[(a + s) % k] += (need - natural) / steps;
  }
  places.along.resize(k);
  for (int i = 0; i < k; ++i) {
    places.along[i] = places.length;
    places.length += gap[i];
  }
  return places;
}

// The radius of a circle whose inner track has the rim's length.
double rimRadius(const RimPlaces& places) {
  return places.length / kTwoPi + 5 + (places.tracks - 1) * places.spacing;
}

// The first item of the ring (the father, when there is one) points back at the father.
void assignRingAngles(Placement& p, int t) {
  if (p.ringOrder[t].empty()) p.ringOrder[t] = ringOf(p, t);
  const std::vector<RingItem>& ring = p.ringOrder[t];
  if (ring.empty()) return;
  const RimPlaces places = rimPlaces(p, t);
  const double start = p.parent[t] >= 0 ? p.angle[t] + kPi : 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const double a = std::fmod(start + kTwoPi * places.along[i] / places.length, kTwoPi);
    if (ring[i].node < 0) {
      p.memberSpot[ring[i].vertex] = RimSpot{a, places.track[i] * places.spacing};
    } else if (ring[i].node != p.parent[t]) {
      p.angle[ring[i].node] = a;
    }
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
    if (!isBlockNode(p, t)) sortByKey(p.children[t], [&p](int c) { return p.weight[c]; });
  }
}

// The share of the circle round t that each neighbour takes: its weight, but no neighbour more
// than all the others together. A large block beside t, counted in full, would squeeze the rest
// into a sliver, and they would move far out to pass each other.
void spreadAround(Placement& p, int t) {
  const std::vector<int> around = Neighbours(p.tree, t);
  double total = 0;
  for (int w : around) total += p.weight[w];
  for (int w : around) {
    const double others = total - p.weight[w];
    p.spread[w] = others > 0 ? std::min(p.weight[w], others) : p.weight[w];
  }
}

void assignAngles(Placement& p) {
  p.coordinate.assign(p.count, 0);
  p.spread.assign(p.count, 0);
  p.angle.assign(p.count, 0);
  for (int t : p.order) {
    if (isBlockNode(p, t)) {
      assignRingAngles(p, t);
      continue;
    }
    const int father = p.parent[t];
    spreadAround(p, t);
    arrangeChildren(p, p.children[t], father < 0 ? 0 : p.spread[father] / 2);
    double total = 0;
    for (int w : Neighbours(p.tree, t)) total += p.spread[w];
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

double wrapped(double angle) {
  const double a = std::fmod(angle, kTwoPi);
  return a < 0 ? a + kTwoPi : a;
}

// Turns the subtree of c, laid out round c at the origin, by `turn`.
void turnSubtree(Placement& p, int c, double turn) {
  const Vec x = unitAt(turn);
  std::vector<int> nodes;
  collectSubtree(p, c, nodes);
  for (int v : nodes) {
    const Vec q = p.centre[v];
    p.centre[v] = Vec{x.x * q.x - x.y * q.y, x.y * q.x + x.x * q.y};
    p.angle[v] = wrapped(p.angle[v] + turn);
    if (!isBlockNode(p, v)) continue;
    for (const RingVertex& m : p.rings.members[v]) {
      p.memberSpot[m.vertex].angle = wrapped(p.memberSpot[m.vertex].angle + turn);
    }
  }
}

// Once the subtrees round a block node are laid out, the rim gives each the room it needs (and
// grows to hold them), and each subtree turns to its new place.
void makeRoomOnRim(Placement& p, int t) {
  if (!isBlockNode(p, t) || p.ringOrder[t].empty()) return;
  std::vector<double> before;
  for (int c : p.children[t]) {
    p.share[c] = std::max(p.extents[c].left, p.extents[c].right);
    before.push_back(p.angle[c]);
  }
  p.radius[t] = std::max(p.radius[t], rimRadius(rimPlaces(p, t)));
  assignRingAngles(p, t);
  for (size_t i = 0; i < before.size(); ++i) {
    const int c = p.children[t][i];
    const double turn = p.angle[c] - before[i];
    p.angle[c] = before[i];
    turnSubtree(p, c, turn);
  }
}

}  // namespace

int RingTracks(int items, int members, int edges) {
  const bool chorded = edges - members >= kChordsPerVertex * members;
  return std::max(1, static_cast<int>(std::lround(std::sqrt(items / (chorded ? kChordedTrackItems : kTrackItems)))));
}

std::vector<int> Neighbours(AGraph* g, int v) {
  std::vector<int> result;
  FirstANeighbour(v, g);
  int w = 0;
  while (NextANeighbour(v, g, &w)) result.push_back(w);
  return result;
}

std::vector<Vec> PlaceBlockTree(AGraph* tree, std::vector<double>& radius, const TreeRings& rings,
                                std::vector<RimSpot>& memberSpot) {
  const int count = AVertexNumb(tree);
  Placement p{tree, radius, rings, memberSpot, count, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
  p.ringOrder.assign(count, {});
  p.share.assign(count, 0);
  rootAt(p, count > 2 ? treeCentre(tree, count) : 0);
  weighAndOrder(p);
  assignAngles(p);
  if (count <= 2) {
    std::vector<Vec> centre(count);
    if (count == 2) centre[1] = Vec{radius[0] + radius[1], 0};
    return centre;
  }
  p.extents.assign(count, Extents{});
  p.centre.assign(count, Vec{});
  for (auto it = p.order.rbegin(); it != p.order.rend(); ++it) {
    makeRoomOnRim(p, *it);
    placeChildren(p, *it);
    if (GraphErrorPending()) return {};
    measure(p, *it);
  }
  CompactAlongEdges(tree, radius, p.centre);
  CompactAlongEdges(tree, radius, p.centre);
  return p.centre;
}
