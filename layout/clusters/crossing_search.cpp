#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

#include "clusters/cluster_layout.h"
#include "clusters/line_grid.h"
#include "clusters/vertex_grid.h"

namespace {

constexpr int kRounds = 10;
// Turns tried for a whole cluster, each also mirrored.
constexpr int kTurns = 16;
// Places tried for a member inside its cluster's disc: this many directions at each of this
// many distances from the centre.
constexpr int kDirections = 32;
constexpr int kDistances = 6;
// Places tried beside a neighbour: this many directions, at these multiples of the touching
// distance; and as many around the mean place of the neighbours, on this many rings a vertex
// radius apart.
constexpr int kBesideDirections = 24;
constexpr double kBeside[] = {1.02, 1.5, 2.2};
constexpr int kAroundMean = 4;
// Members of a ring that a member may change places with, on each side in angle order.
constexpr int kSwapReach = 8;
// Line pairs compared, with the grid cells looked at, before the search stops: a large drawing
// keeps what it has gained by then rather than spending seconds on it.
constexpr int64_t kComparisons = 50'000'000;
// The line grid has this many cells on a side per square root of the line count, up to a most.
constexpr double kCellsPerRootLine = 2;
constexpr int kMostCells = 256;
// Above this many lines the allowance covers too little of the drawing to pay for its time.
constexpr int kMostLines = 1000;

using Point = GridPoint;

// The unit vectors at `count` even steps round the circle, worked out once: the search asks for
// them at every place it tries.
template <int count>
const std::array<Point, count>& directions() {
  static const std::array<Point, count> table = [] {
    std::array<Point, count> units;
    for (int k = 0; k < count; ++k) {
      const double angle = 2 * M_PI * k / count;
      units[k] = {std::cos(angle), std::sin(angle)};
    }
    return units;
  }();
  return table;
}

int side(Point a, Point b, Point c) {
  const double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  return (cross > 1e-9) - (cross < -1e-9);
}

// A line between two vertex centres.
struct Segment {
  Point a, b;
  int first, second;
};

// A line's bounding box, kept apart from the lines so that the boxes, which rule out most pairs
// at once, are scanned as one short array.
struct Box {
  double left, right, top, bottom;
};

Box boxOf(const Segment& s) {
  return {std::min(s.a.x, s.b.x), std::max(s.a.x, s.b.x), std::min(s.a.y, s.b.y), std::max(s.a.y, s.b.y)};
}

// Without short cuts: four compares cost less than the branches they would save.
bool apart(const Box& s, const Box& t) {
  return (s.right < t.left) | (t.right < s.left) | (s.bottom < t.top) | (t.bottom < s.top);
}

bool cross(const Segment& s, const Segment& t) {
  if (s.first == t.first || s.first == t.second || s.second == t.first || s.second == t.second) return false;
  return side(s.a, s.b, t.a) * side(s.a, s.b, t.b) < 0 && side(t.a, t.b, s.a) * side(t.a, t.b, s.b) < 0;
}

// A turn about the origin, after a mirror in the x axis when asked.
struct Turn {
  Turn(int step, bool mirrored) {
    const double a = 2 * M_PI * step / kTurns;
    const double flip = mirrored ? -1 : 1;
    xx = std::cos(a);
    xy = -std::sin(a) * flip;
    yx = std::sin(a);
    yy = std::cos(a) * flip;
  }
  Point apply(Point p) const { return {xx * p.x + xy * p.y, yx * p.x + yy * p.y}; }
  double xx, xy, yx, yy;
};

}  // namespace

// The search counts the crossings of straight lines between vertex centres and keeps a move only
// when the lines it touches cross fewer others. Every member stays inside its cluster's disc.
// With whole discs, as turning passes that follow expect, members also stay clear of each other's
// discs; otherwise only the vertices keep clear of each other, and a member may take the room
// that a neighbouring cluster leaves free.
class clusterLayout::CrossingSearch {
 public:
  CrossingSearch(clusterLayout& layout, const int* first, const int* second, bool wholeDiscs)
      : layout_(layout), wholeDiscs_(wholeDiscs), vertexGrid_(std::max(1.0, 2 * layout.largestVertexRadius())), lineGrid_(gridFor(layout)) {
    const int n = layout.n_;
    place_.resize(n);
    for (int v = 0; v < n; ++v) place_[v] = {layout.absoluteX(v), layout.absoluteY(v)};
    lines_.resize(n);
    for (int e = 0; e < layout.m_; ++e) {
      if (first[e] == second[e]) continue;
      lines_[first[e]].push_back(static_cast<int>(segments_.size()));
      lines_[second[e]].push_back(static_cast<int>(segments_.size()));
      segments_.push_back({drawnAt(first[e]), drawnAt(second[e]), first[e], second[e]});
      boxes_.push_back(boxOf(segments_.back()));
    }
    touched_.assign(segments_.size(), 0);
    for (size_t e = 0; e < segments_.size(); ++e) lineGrid_.file(static_cast<int>(e), segments_[e].a, segments_[e].b);
    moving_.assign(n, 0);
    for (int v = 0; v < n; ++v) vertexGrid_.file(v, place_[v]);
    held_.resize(layout.nodeCount_);
    for (int v = 0; v < n; ++v) {
      for (int x = v; x >= 0; x = layout.clusterParent_[x]) held_[x].push_back(v);
    }
  }

  int crossings() {
    std::vector<int> all(layout_.n_);
    std::iota(all.begin(), all.end(), 0);
    return crossingsAt(all);
  }

  void run() {
    for (int round = 0; round < kRounds && !spent(); ++round) {
      bool better = false;
      for (int c = layout_.n_; c < layout_.nodeCount_ && !spent(); ++c) {
        if (layout_.real_[c] && c != layout_.root()) better |= turnCluster(c);
      }
      for (int c = layout_.n_; c < layout_.nodeCount_ && !spent(); ++c) {
        if (!layout_.real_[c]) continue;
        better |= moveMembers(c);
        better |= swapMembers(layout_.clusters_[c].inner);
        better |= swapMembers(layout_.clusters_[c].outer);
      }
      if (!better) break;
    }
  }

 private:
  bool spent() const { return comparisons_ > kComparisons; }

  // Whether `tries` counts at these vertices still fit in what is left of the comparisons, at
  // what a line has cost so far.
  bool affordable(const std::vector<int>& vertices, int tries) const {
    int64_t lines = 0;
    for (int v : vertices) lines += static_cast<int64_t>(lines_[v].size());
    const int64_t perLine =
        countedLines_ > 0 ? comparisons_ / countedLines_ + 1 : static_cast<int64_t>(segments_.size());
    return comparisons_ + tries * lines * perLine <= kComparisons;
  }

  static LineGrid gridFor(const clusterLayout& layout) {
    const double extent = 2 * layout.radius_[layout.root()] + 1;
    const int cells = std::clamp(static_cast<int>(std::sqrt(layout.m_) * kCellsPerRootLine), 1, kMostCells);
    return LineGrid(extent, cells, layout.m_);
  }

  // Crossings of the lines at the given vertices, among themselves and with all others; the count
  // stops somewhere at or above `enough` once it reaches it. The grid still files the lines at
  // the vertices where they were before the move under test, so those are compared among
  // themselves here rather than through it.
  int crossingsAt(const std::vector<int>& vertices, int enough = std::numeric_limits<int>::max()) {
    const std::vector<int> lines = linesAt(vertices);
    countedLines_ += static_cast<int64_t>(lines.size());
    int count = 0;
    for (size_t i = 0; i < lines.size() && count < enough; ++i) {
      const Segment& s = segments_[lines[i]];
      const Box& box = boxes_[lines[i]];
      comparisons_ += lineGrid_.forEachNear(s.a, s.b, [&](int f) {
        if (!touched_[f] && !apart(box, boxes_[f]) && cross(s, segments_[f])) ++count;
      });
      for (size_t j = i + 1; j < lines.size(); ++j) {
        if (!apart(box, boxes_[lines[j]]) && cross(s, segments_[lines[j]])) ++count;
      }
      comparisons_ += static_cast<int64_t>(lines.size() - i);
    }
    for (int e : lines) touched_[e] = 0;
    return count;
  }

  // The lines at the vertices, each once, marked in `touched_`.
  std::vector<int> linesAt(const std::vector<int>& vertices) {
    std::vector<int> lines;
    for (int v : vertices) {
      for (int e : lines_[v]) {
        if (!touched_[e]) {
          touched_[e] = 1;
          lines.push_back(e);
        }
      }
    }
    return lines;
  }

  void refile(const std::vector<int>& vertices) {
    const std::vector<int> lines = linesAt(vertices);
    for (int e : lines) {
      touched_[e] = 0;
      lineGrid_.unfile(e);
      lineGrid_.file(e, segments_[e].a, segments_[e].b);
    }
  }

  // Puts the vertices at `trial`; keeps them there when their lines cross fewer than `least`
  // (which then drops), else puts them back.
  bool tryPlaces(const std::vector<int>& vertices, const std::vector<Point>& trial, int& least) {
    if (!clear(vertices, trial)) return false;
    std::vector<Point> kept(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) kept[i] = place_[vertices[i]];
    setPlaces(vertices, trial);
    const int after = crossingsAt(vertices, least);
    if (after < least) {
      least = after;
      refile(vertices);
      for (size_t i = 0; i < vertices.size(); ++i) {
        vertexGrid_.unfile(vertices[i], kept[i]);
        vertexGrid_.file(vertices[i], trial[i]);
      }
      return true;
    }
    setPlaces(vertices, kept);
    return false;
  }

  // No vertex at `trial` comes nearer to a vertex that stays than their two radii; the moved
  // vertices keep their distances among themselves.
  bool clear(const std::vector<int>& vertices, const std::vector<Point>& trial) {
    for (int v : vertices) moving_[v] = 1;
    bool clear = true;
    for (size_t i = 0; i < vertices.size() && clear; ++i) {
      const double reach = layout_.radius_[vertices[i]];
      clear = vertexGrid_.forEachNear(trial[i], [&](int u) {
        return moving_[u] || AtLeastApart(place_[u], trial[i], reach + layout_.radius_[u] - 1e-6);
      });
    }
    for (int v : vertices) moving_[v] = 0;
    return clear;
  }

  void setPlaces(const std::vector<int>& vertices, const std::vector<Point>& places) {
    for (size_t i = 0; i < vertices.size(); ++i) place_[vertices[i]] = places[i];
    for (int v : vertices) {
      for (int e : lines_[v]) {
        Segment& s = segments_[e];
        s.a = drawnAt(s.first);
        s.b = drawnAt(s.second);
        boxes_[e] = boxOf(s);
      }
    }
  }

  // Shifts everything `member` holds by the offset that brings it from `from` to `to`.
  bool tryShift(int member, Point from, Point to, int& least) {
    const std::vector<int>& vertices = held_[member];
    std::vector<Point> trial(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
      trial[i] = {place_[vertices[i]].x + to.x - from.x, place_[vertices[i]].y + to.y - from.y};
    }
    return tryPlaces(vertices, trial, least);
  }

  // The cluster turns, or is mirrored and turns, as a whole about its centre.
  bool turnCluster(int cluster) {
    const std::vector<int>& vertices = held_[cluster];
    if (!affordable(vertices, 2 * kTurns)) return false;
    const Point centre{layout_.absoluteX(cluster), layout_.absoluteY(cluster)};
    std::vector<Point> start(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) start[i] = place_[vertices[i]];
    int least = crossingsAt(vertices);
    int chosen = 0;
    std::vector<Point> trial(vertices.size());
    for (int option = 1; option < 2 * kTurns; ++option) {
      const Turn turn(option % kTurns, option >= kTurns);
      for (size_t i = 0; i < vertices.size(); ++i) {
        const Point p = turn.apply({start[i].x - centre.x, start[i].y - centre.y});
        trial[i] = {centre.x + p.x, centre.y + p.y};
      }
      if (tryPlaces(vertices, trial, least)) chosen = option;
    }
    if (chosen == 0) return false;
    turnInside(cluster, Turn(chosen % kTurns, chosen >= kTurns));
    return true;
  }

  // Every relative place below the cluster takes the same turn, so the cluster turns as a whole.
  void turnInside(int cluster, const Turn& turn) {
    const Cluster& record = layout_.clusters_[cluster];
    for (const ArrayList<int>* ring : {&record.inner, &record.outer}) {
      for (int member : *ring) {
        const Point p = turn.apply({layout_.relativeX_[member], layout_.relativeY_[member]});
        layout_.relativeX_[member] = p.x;
        layout_.relativeY_[member] = p.y;
        if (member >= layout_.n_) turnInside(member, turn);
      }
    }
  }

  // Each member in turn goes to the free place inside its cluster's disc where its lines cross
  // the fewest; off its ring when that is where the room is.
  bool moveMembers(int cluster) {
    const Cluster& record = layout_.clusters_[cluster];
    std::vector<int> members(record.inner.begin(), record.inner.end());
    members.insert(members.end(), record.outer.begin(), record.outer.end());
    if (members.size() < 2) return false;
    bool better = false;
    // With whole discs the inner ring stays: the turning passes that follow put only the outer
    // members back on their ring, where an inner member moved off its own could lie on them.
    const size_t firstMoved = wholeDiscs_ ? static_cast<size_t>(record.inner.Count()) : 0;
    for (size_t i = firstMoved; i < members.size(); ++i) {
      const int member = members[i];
      const std::vector<Point> places = placesFor(cluster, member);
      if (!affordable(held_[member], static_cast<int>(places.size()) + 1)) continue;
      Point at{layout_.relativeX_[member], layout_.relativeY_[member]};
      int least = crossingsAt(held_[member]);
      bool moved = false;
      for (const Point& to : places) {
        if ((wholeDiscs_ && !clearOfOthers(members, member, to)) || !tryShift(member, at, to, least)) continue;
        at = to;
        moved = true;
      }
      if (!moved) continue;
      layout_.relativeX_[member] = at.x;
      layout_.relativeY_[member] = at.y;
      better = true;
    }
    return better;
  }

  // Where the drawing will have the vertex's centre. Its box goes on whole units, which turns a
  // line that touches another, or runs through a vertex's centre, into a crossing or not; a count
  // at the exact places would miss those crossings and lead the search to such touches.
  Point drawnAt(int v) const {
    if (!layout_.countOnWholeUnits_) return place_[v];
    const double halfWidth = layout_.width_[v] / 2.0;
    const double halfHeight = layout_.height_[v] / 2.0;
    return {std::floor(place_[v].x + 0.5 - halfWidth) + halfWidth, std::floor(place_[v].y + 0.5 - halfHeight) + halfHeight};
  }

  int otherEnd(int line, int end) const {
    return segments_[line].first == end ? segments_[line].second : segments_[line].first;
  }

  // Places for a member relative to its cluster's centre: spread over the disc, and for a
  // vertex, around the mean place of its neighbours and beside each of them, inside the disc.
  std::vector<Point> placesFor(int cluster, int member) const {
    const double room = layout_.radius_[cluster] - layout_.radius_[member];
    std::vector<Point> places;
    for (int step = 0; step <= kDistances; ++step) {
      const double distance = room * step / kDistances;
      for (int k = 0; k < (step == 0 ? 1 : kDirections); ++k) {
        const Point unit = directions<kDirections>()[k];
        places.push_back({distance * unit.x, distance * unit.y});
      }
    }
    if (wholeDiscs_ || member >= layout_.n_) return places;
    const Point centre{layout_.absoluteX(cluster), layout_.absoluteY(cluster)};
    const auto addAround = [&](Point at, double distance) {
      for (int k = 0; k < (distance > 0 ? kBesideDirections : 1); ++k) {
        const Point unit = directions<kBesideDirections>()[k];
        const Point to{at.x - centre.x + distance * unit.x, at.y - centre.y + distance * unit.y};
        if (std::hypot(to.x, to.y) <= room) places.push_back(to);
      }
    };
    if (!lines_[member].empty()) {
      Point mean;
      for (int e : lines_[member]) {
        mean.x += place_[otherEnd(e, member)].x / static_cast<double>(lines_[member].size());
        mean.y += place_[otherEnd(e, member)].y / static_cast<double>(lines_[member].size());
      }
      for (int step = 0; step <= kAroundMean; ++step) addAround(mean, step * layout_.radius_[member]);
    }
    for (int e : lines_[member]) {
      const int other = otherEnd(e, member);
      const double touching = layout_.radius_[member] + layout_.radius_[other];
      for (double beside : kBeside) addAround(place_[other], touching * beside);
    }
    return places;
  }


  bool clearOfOthers(const std::vector<int>& members, int member, Point to) {
    comparisons_ += static_cast<int64_t>(members.size());
    for (int other : members) {
      if (other == member) continue;
      const Point at{layout_.relativeX_[other], layout_.relativeY_[other]};
      if (!AtLeastApart(to, at, layout_.radius_[member] + layout_.radius_[other])) return false;
    }
    return true;
  }

  // Two members of one ring of the same size and near in angle change places.
  bool swapMembers(const ArrayList<int>& ring) {
    std::vector<int> members(ring.begin(), ring.end());
    const int count = static_cast<int>(members.size());
    if (count < 2) return false;
    std::vector<double> angle;
    for (int v : members) angle.push_back(std::atan2(layout_.relativeY_[v], layout_.relativeX_[v]));
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&angle](int a, int b) { return angle[a] < angle[b]; });
    bool better = false;
    const int reach = std::min(kSwapReach, count / 2);
    for (int i = 0; i < count && !spent(); ++i) {
      for (int k = 1; k <= reach; ++k) {
        const int u = members[order[i]];
        const int v = members[order[(i + k) % count]];
        if (u < layout_.n_ && v < layout_.n_ && layout_.radius_[u] == layout_.radius_[v] && affordable({u, v}, 2)) {
          better |= swapPair(u, v);
        }
      }
    }
    return better;
  }

  bool swapPair(int u, int v) {
    const Point atU{layout_.relativeX_[u], layout_.relativeY_[u]};
    const Point atV{layout_.relativeX_[v], layout_.relativeY_[v]};
    std::vector<int> vertices = held_[u];
    vertices.insert(vertices.end(), held_[v].begin(), held_[v].end());
    std::vector<Point> trial(vertices.size());
    const size_t fromU = held_[u].size();
    for (size_t i = 0; i < vertices.size(); ++i) {
      const double sign = i < fromU ? 1 : -1;
      trial[i] = {place_[vertices[i]].x + sign * (atV.x - atU.x), place_[vertices[i]].y + sign * (atV.y - atU.y)};
    }
    int least = crossingsAt(vertices);
    if (!tryPlaces(vertices, trial, least)) return false;
    std::swap(layout_.relativeX_[u], layout_.relativeX_[v]);
    std::swap(layout_.relativeY_[u], layout_.relativeY_[v]);
    return true;
  }

  clusterLayout& layout_;
  bool wholeDiscs_;
  std::vector<Point> place_;  // by vertex: its centre as the search goes
  std::vector<Segment> segments_;
  std::vector<Box> boxes_;  // by line
  std::vector<std::vector<int>> lines_;  // by vertex: its lines
  std::vector<char> touched_;            // by line: at one of the vertices being counted
  std::vector<std::vector<int>> held_;   // by hierarchy node: the vertices it holds
  int64_t comparisons_ = 0;
  int64_t countedLines_ = 0;
  std::vector<char> moving_;  // by vertex: being moved by the move under test
  VertexGrid vertexGrid_;
  LineGrid lineGrid_;
};

int clusterLayout::countCrossings(const int* first, const int* second) {
  if (m_ > kMostLines) return -1;
  return CrossingSearch(*this, first, second, false).crossings();
}

int clusterLayout::reduceCrossings(const int* first, const int* second, bool wholeDiscs) {
  if (m_ > kMostLines) return -1;
  CrossingSearch search(*this, first, second, wholeDiscs);
  search.run();
  return search.crossings();
}
