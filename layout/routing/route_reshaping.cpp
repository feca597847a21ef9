#include "routing/route_reshaping.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "darvik/diagram.h"
#include "model/lists.h"
#include "routing/route_detours.h"

namespace {

using Points = std::vector<GPoint>;

int32_t sign(int64_t v) { return (v > 0) - (v < 0); }

int32_t turn(GPoint a, GPoint b, GPoint c) {
  return sign(int64_t{b.x - a.x} * (c.y - a.y) - int64_t{b.y - a.y} * (c.x - a.x));
}

// The two segments cross at a point strictly inside both.
bool cross(GPoint a, GPoint b, GPoint c, GPoint d) {
  return turn(a, b, c) * turn(a, b, d) < 0 && turn(c, d, a) * turn(c, d, b) < 0;
}

// The segment meets the closed rectangle.
bool meets(const GRectangle& r, GPoint a, GPoint b) {
  return std::min(a.x, b.x) <= r.Right() && r.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= r.Bottom() &&
         r.y <= std::max(a.y, b.y);
}

// One unit from a toward b along their common line.
GPoint stepToward(GPoint a, GPoint b) { return {a.x + sign(int64_t{b.x} - a.x), a.y + sign(int64_t{b.y} - a.y)}; }

bool outside(int32_t v, int32_t low, int32_t high) { return v < low || v > high; }

// Along one axis: a box's low and high edge, and its extent across the axis.
struct Extent {
  int32_t low, high, crossLow, crossHigh;
  // A line across the box: at `quarters` fourths of its extent.
  int32_t Line(int32_t quarters) const { return crossLow + (crossHigh - crossLow) * quarters / 4; }
};

Extent extentOf(const GRectangle& r, bool horizontal) {
  return horizontal ? Extent{r.x, r.Right(), r.y, r.Bottom()} : Extent{r.y, r.Bottom(), r.x, r.Right()};
}

// Where a route leaves the boxes: a line across each, at so many fourths of its extent.
struct Lines {
  int32_t a, b;
};

// The lines out of the boxes a reshaped route may take: through both centres first, then both at
// a quarter or both at three quarters. Mixing them would find a few more crossings to spare at
// twice the time.
constexpr Lines kLines[] = {{2, 2}, {1, 1}, {3, 3}};

// A detour window reaches this many box sides beyond the route's boxes; a crossing spared is
// worth this many box sides (with their gaps) of length.
constexpr int32_t kWindowSides = 3;
constexpr int64_t kCrossingSides = 10;
// Above this many routes no detour is looked for: the flat pass takes the time there.
constexpr int32_t kMostDetouredRoutes = 500;
// No detour window reaches beyond this coordinate, so that its sides and extent fit in 32 bits;
// the router takes no diagram whose coordinates come near it.
constexpr int64_t kFarthest = (int64_t{1} << 30) - 1;
// The detour searches of a few routes take the share of at least this much plain routing work:
// less would leave them no room to lay out a grid.
constexpr int64_t kLeastRoutingWork = 5000;
// Passes over the routes while some take a detour; a fourth spares next to nothing.
constexpr int32_t kDetourPasses = 3;

// One bend: out of a along one of its lines, into b along one of b's lines across.
void addCorner(const GRectangle& ra, const GRectangle& rb, bool horizontalFirst, Lines q, std::vector<Points>& shapes) {
  auto swap = [horizontalFirst](GPoint p) { return horizontalFirst ? p : GPoint{p.y, p.x}; };
  const Extent a = extentOf(ra, horizontalFirst), b = extentOf(rb, !horizontalFirst);
  const int32_t along = b.Line(q.b), across = a.Line(q.a);
  if (!outside(along, a.low, a.high) || !outside(across, b.low, b.high)) return;
  shapes.push_back({swap({along > a.high ? a.high : a.low, across}), swap({along, across}),
                    swap({along, across < b.low ? b.low : b.high})});
}

// Straight across the gap between the boxes where they face each other, else with two bends at a
// quarter, half or three quarters of that gap.
void addAcross(const GRectangle& ra, const GRectangle& rb, bool horizontal, Lines q, std::vector<Points>& shapes) {
  auto swap = [horizontal](GPoint p) { return horizontal ? p : GPoint{p.y, p.x}; };
  const Extent a = extentOf(ra, horizontal), b = extentOf(rb, horizontal);
  int32_t from, to;
  if (a.high < b.low) {
    from = a.high;
    to = b.low;
  } else if (b.high < a.low) {
    from = a.low;
    to = b.high;
  } else {
    return;
  }
  const int32_t low = std::max(a.crossLow, b.crossLow), high = std::min(a.crossHigh, b.crossHigh);
  if (high - low >= 2) {
    const int32_t line = low + (high - low) * q.a / 4;
    if (line != low) shapes.push_back({swap({from, line}), swap({to, line})});
    return;
  }
  for (int32_t quarter = 1; quarter <= 3; ++quarter) {
    const int32_t middle = from + (to - from) * quarter / 4;
    if (middle == from || middle == to) continue;
    shapes.push_back(
        {swap({from, a.Line(q.a)}), swap({middle, a.Line(q.a)}), swap({middle, b.Line(q.b)}), swap({to, b.Line(q.b)})});
  }
}

// Out of the same side of both boxes and round the outer one, `gap` beyond it.
void addAround(const GRectangle& ra, const GRectangle& rb, bool horizontal, int32_t gap, Lines q,
               std::vector<Points>& shapes) {
  auto swap = [horizontal](GPoint p) { return horizontal ? p : GPoint{p.y, p.x}; };
  const Extent a = extentOf(ra, horizontal), b = extentOf(rb, horizontal);
  const int32_t aLine = a.Line(q.a), bLine = b.Line(q.b);
  if (aLine == bLine) return;
  const int32_t beyondHigh = std::max(a.high, b.high) + gap;
  const int32_t beyondLow = std::min(a.low, b.low) - gap;
  shapes.push_back(
      {swap({a.high, aLine}), swap({beyondHigh, aLine}), swap({beyondHigh, bLine}), swap({b.high, bLine})});
  shapes.push_back({swap({a.low, aLine}), swap({beyondLow, aLine}), swap({beyondLow, bLine}), swap({b.low, bLine})});
}

class Reshaper {
 public:
  Reshaper(GDiagram& d, int64_t routingWork)
      : d_(d), work_(std::max(routingWork, kLeastRoutingWork) * std::max(d.detourWork, 0)) {
    for (int32_t i = 0; i < d.nodes->Count(); ++i) obstacles_.push_back(&itemAt<GBaseNode>(d.nodes, i)->rect);
    for (int32_t i = 0; i < d.supports->Count(); ++i) obstacles_.push_back(&itemAt<GBaseNode>(d.supports, i)->rect);
    SetUpCells();
    for (size_t o = 0; o < obstacles_.size(); ++o) {
      const GRectangle& r = *obstacles_[o];
      ForCells({r.x, r.y}, {r.Right(), r.Bottom()},
               [o](Cell& cell) { cell.obstacles.push_back(static_cast<int32_t>(o)); });
    }
    pathSegments_.resize(static_cast<size_t>(d.pathList->Count()));
    for (int32_t i = 0; i < d.pathList->Count(); ++i) Place(i, itemAt<GPath>(d.pathList, i)->points);
  }

  // One pass over the routes: a second one changes little at the cost of the first.
  void Pass() {
    for (int32_t i = 0; i < d_.pathList->Count(); ++i) Improve(i);
  }

  // Whether some route took a detour: the routes it passed by may then find one of their own.
  // Only the routes that a detour has since crossed or stopped crossing are looked at again.
  bool DetourPass() {
    unsettled_.resize(static_cast<size_t>(d_.pathList->Count()), 1);
    bool detoured = false;
    for (int32_t i = 0; i < d_.pathList->Count() && work_ > 0; ++i) {
      if (!unsettled_[static_cast<size_t>(i)]) continue;
      unsettled_[static_cast<size_t>(i)] = 0;
      detoured |= Detour(i);
    }
    return detoured;
  }

 private:
  struct Segment {
    GPoint a, b;
    int32_t path;
  };

  // A horizontal or vertical segment as a cell holds it: its coordinate across its axis and its
  // extent along it, so that scanning a cell for crossings reads one array in order.
  struct Entry {
    int32_t at, low, high, path, id;
  };

  // What lies in one cell of the grid. A segment that is neither horizontal nor vertical may cross
  // either kind and lies in many cells of a row or column: it is kept apart and counted once.
  struct Cell {
    std::vector<Entry> horizontal, vertical;
    std::vector<int32_t> slanted, obstacles;
  };

  void SetUpCells() {
    int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    int64_t items = static_cast<int64_t>(obstacles_.size());
    auto take = [&](GPoint p) {
      left = std::min(left, p.x);
      top = std::min(top, p.y);
      right = std::max(right, p.x);
      bottom = std::max(bottom, p.y);
    };
    for (const GRectangle* r : obstacles_) {
      take({r->x, r->y});
      take({r->Right(), r->Bottom()});
    }
    // The extent of all boxes widened as the routing structure's frame is, by twice the spacing
    // (doubled with the other lengths): the outermost grid lines of a detour run one spacing out.
    const int64_t frame = 2 * int64_t{d_.delta};
    if (!obstacles_.empty()) {
      boxes_ = {left, top, right, bottom};
      reach_ = {left - frame, top - frame, right + frame, bottom + frame};
    }
    for (int32_t i = 0; i < d_.pathList->Count(); ++i) {
      const Points& points = itemAt<GPath>(d_.pathList, i)->points;
      for (const GPoint& p : points) take(p);
      items += static_cast<int64_t>(points.size());
    }
    if (left > right) left = right = top = bottom = 0;
    left_ = left;
    top_ = top;
    const double area = (static_cast<double>(right) - left + 1) * (static_cast<double>(bottom) - top + 1);
    cell_ =
        std::max<int64_t>(16, static_cast<int64_t>(std::sqrt(area / static_cast<double>(std::max<int64_t>(1, items)))));
    columns_ = static_cast<int32_t>((int64_t{right} - left) / cell_ + 1);
    rows_ = static_cast<int32_t>((int64_t{bottom} - top) / cell_ + 1);
    cells_.assign(static_cast<size_t>(columns_) * rows_, {});
  }

  int32_t Column(int32_t x) const {
    return std::clamp<int32_t>(static_cast<int32_t>((int64_t{x} - left_) / cell_), 0, columns_ - 1);
  }
  int32_t Row(int32_t y) const {
    return std::clamp<int32_t>(static_cast<int32_t>((int64_t{y} - top_) / cell_), 0, rows_ - 1);
  }

  template <typename F>
  void ForCells(GPoint a, GPoint b, F f) {
    const int32_t c0 = Column(std::min(a.x, b.x)), c1 = Column(std::max(a.x, b.x));
    const int32_t r0 = Row(std::min(a.y, b.y)), r1 = Row(std::max(a.y, b.y));
    for (int32_t r = r0; r <= r1; ++r) {
      for (int32_t c = c0; c <= c1; ++c) f(cells_[static_cast<size_t>(r) * columns_ + c]);
    }
  }

  void Place(int32_t path, const Points& points) {
    for (int32_t id : pathSegments_[static_cast<size_t>(path)]) Remove(id);
    pathSegments_[static_cast<size_t>(path)].clear();
    for (size_t k = 1; k < points.size(); ++k) {
      const auto id = static_cast<int32_t>(segments_.size());
      segments_.push_back({points[k - 1], points[k], path});
      seen_.push_back(0);
      pathSegments_[static_cast<size_t>(path)].push_back(id);
      const GPoint a = points[k - 1], b = points[k];
      if (a == b) continue;
      if (a.y == b.y) {
        const Entry entry{a.y, std::min(a.x, b.x), std::max(a.x, b.x), path, id};
        ForCells(a, b, [&entry](Cell& cell) { cell.horizontal.push_back(entry); });
      } else if (a.x == b.x) {
        const Entry entry{a.x, std::min(a.y, b.y), std::max(a.y, b.y), path, id};
        ForCells(a, b, [&entry](Cell& cell) { cell.vertical.push_back(entry); });
      } else {
        ForCells(a, b, [id](Cell& cell) { cell.slanted.push_back(id); });
      }
    }
  }

  // A route's old segment leaves the cells, so that the scans never meet it again.
  void Remove(int32_t id) {
    const Segment& s = segments_[static_cast<size_t>(id)];
    if (s.a == s.b) return;
    auto drop = [id](auto& list, auto matches) {
      const auto found = std::find_if(list.begin(), list.end(), matches);
      *found = list.back();
      list.pop_back();
    };
    ForCells(s.a, s.b, [&](Cell& cell) {
      if (s.a.y == s.b.y) {
        drop(cell.horizontal, [id](const Entry& e) { return e.id == id; });
      } else if (s.a.x == s.b.x) {
        drop(cell.vertical, [id](const Entry& e) { return e.id == id; });
      } else {
        drop(cell.slanted, [id](int32_t e) { return e == id; });
      }
    });
  }

  // The crossings of the rectilinear points with the other routes, counted up to `limit`; a
  // segment can only cross those of the other direction.
  int32_t Crossings(int32_t path, const Points& points, int32_t limit, std::vector<int32_t>* crossed = nullptr) {
    int32_t crossings = 0;
    auto count = [&](int32_t other) {
      ++crossings;
      if (crossed != nullptr) crossed->push_back(other);
    };
    for (size_t k = 1; k < points.size() && crossings < limit; ++k) {
      ++stamp_;
      const GPoint a = points[k - 1], b = points[k];
      if (a == b) continue;
      ForCells(a, b, [&](Cell& cell) {
        if (crossings >= limit) return;
        if (a.y == b.y || a.x == b.x) {
          // A segment across this one lies in one cell of its row or column: no repeats.
          const bool horizontal = a.y == b.y;
          const int32_t at = horizontal ? a.y : a.x;
          const int32_t low = horizontal ? std::min(a.x, b.x) : std::min(a.y, b.y);
          const int32_t high = horizontal ? std::max(a.x, b.x) : std::max(a.y, b.y);
          const std::vector<Entry>& across = horizontal ? cell.vertical : cell.horizontal;
          auto crosses = [&](const Entry& e) {
            return (low < e.at) & (e.at < high) & (e.low < at) & (at < e.high) & (e.path != path);
          };
          if (crossed == nullptr) {
            // Whether a segment in reach crosses follows no pattern a branch could predict.
            for (const Entry& e : across) crossings += crosses(e);
          } else {
            for (const Entry& e : across) {
              if (crosses(e)) count(e.path);
            }
          }
        } else {
          for (const Entry& e : cell.horizontal) CountOnce(e.id, path, a, b, count);
        }
        for (int32_t id : cell.slanted) CountOnce(id, path, a, b, count);
      });
    }
    return crossings;
  }

  template <typename F>
  void CountOnce(int32_t id, int32_t path, GPoint a, GPoint b, F count) {
    const Segment& s = segments_[static_cast<size_t>(id)];
    if (s.path == path || seen_[static_cast<size_t>(id)] == stamp_) return;
    seen_[static_cast<size_t>(id)] = stamp_;
    if (cross(a, b, s.a, s.b)) count(s.path);
  }

  // No segment meets a box other than the route's own two, which only its first and its last
  // segment touch, at the route's ends.
  bool Clear(const GPath& path, const Points& points) {
    const GRectangle* begin = &path.startNode->rect;
    const GRectangle* end = &path.endNode->rect;
    const size_t last = points.size() - 1;
    bool clear = true;
    for (size_t k = 1; k < points.size() && clear; ++k) {
      const GPoint a = points[k - 1], b = points[k];
      if (meets(*begin, k == 1 ? stepToward(a, b) : a, b) || meets(*end, a, k == last ? stepToward(b, a) : b)) {
        return false;
      }
      ForCells(a, b, [&](Cell& cell) {
        for (int32_t o : cell.obstacles) {
          const GRectangle* r = obstacles_[static_cast<size_t>(o)];
          if (r != begin && r != end && meets(*r, a, b)) clear = false;
        }
      });
    }
    return clear;
  }

  // A shape the route may take: clear of the other boxes, and not crowding another route outside
  // the outermost boxes.
  bool Fits(const GPath& path, int32_t i, const Points& shape) {
    return Clear(path, shape) && !CrowdsOutside(i, shape);
  }

  // Whether a run of the points on or beyond an edge of the boxes' extent comes within the spacing
  // of another route's run beyond that edge: outside the outermost boxes the normalisation keeps
  // one track within the spacing of them, and lays each further track beside it a spacing farther
  // out.
  bool CrowdsOutside(int32_t path, const Points& points) {
    for (size_t k = 1; k < points.size(); ++k) {
      if (CrowdsOutside(path, points[k - 1], points[k])) return true;
    }
    return false;
  }

  bool CrowdsOutside(int32_t path, GPoint a, GPoint b) {
    if (a == b || (a.x != b.x && a.y != b.y)) return false;
    const bool vertical = a.x == b.x;
    const int64_t at = vertical ? a.x : a.y;
    const int64_t low = vertical ? boxes_.left : boxes_.top, high = vertical ? boxes_.right : boxes_.bottom;
    if (low < at && at < high) return false;
    const bool lowSide = at <= low;
    // The band between that edge and the frame, along the run.
    const int64_t bandFrom = lowSide ? (vertical ? reach_.left : reach_.top) : high;
    const int64_t bandTo = lowSide ? low : (vertical ? reach_.right : reach_.bottom);
    const int32_t from = vertical ? std::min(a.y, b.y) : std::min(a.x, b.x);
    const int32_t to = vertical ? std::max(a.y, b.y) : std::max(a.x, b.x);
    auto place = [vertical](int64_t across, int32_t along) {
      const auto line = static_cast<int32_t>(across);
      return vertical ? GPoint{line, along} : GPoint{along, line};
    };
    bool crowded = false;
    ForCells(place(bandFrom, from), place(bandTo, to), [&](const Cell& cell) {
      for (const Entry& e : vertical ? cell.vertical : cell.horizontal) {
        const bool beyond = lowSide ? e.at <= low : e.at >= high;
        crowded |= beyond && e.path != path && e.low < to + d_.delta && from < e.high + d_.delta;
      }
    });
    return crowded;
  }

  static bool Reshapable(const GPath& path) {
    const GBaseNode* begin = path.startNode;
    const GBaseNode* end = path.endNode;
    return path.shape == pathtype::rectilinear && path.points.size() >= 2 && begin != end &&
           begin->kind == ObjectKind::node && end->kind == ObjectKind::node && begin->father == nullptr &&
           end->father == nullptr && path.beginConnector == nullptr && path.endConnector == nullptr &&
           begin->outPathDir == kAllDirections && end->inPathDir == kAllDirections;
  }

  void Improve(int32_t i) {
    GPath& path = *itemAt<GPath>(d_.pathList, i);
    if (!Reshapable(path)) return;
    int32_t best = Crossings(i, path.points, INT32_MAX);
    if (best == 0) return;
    const GRectangle& a = path.startNode->rect;
    const GRectangle& b = path.endNode->rect;
    std::vector<Points> shapes;
    for (const Lines q : kLines) {
      for (const bool horizontal : {true, false}) {
        addAcross(a, b, horizontal, q, shapes);
        addCorner(a, b, horizontal, q, shapes);
        addAround(a, b, horizontal, d_.delta, q, shapes);
      }
    }
    // Of shapes that cross alike, the one with fewer bends.
    std::stable_sort(shapes.begin(), shapes.end(),
                     [](const Points& p, const Points& q) { return p.size() < q.size(); });
    const Points* chosen = nullptr;
    for (const Points& shape : shapes) {
      const int32_t crossings = Crossings(i, shape, best);
      if (crossings < best && Fits(path, i, shape)) {
        best = crossings;
        chosen = &shape;
        if (best == 0) break;
      }
    }
    if (chosen == nullptr) return;
    path.points = *chosen;
    Place(i, path.points);
  }

  // A route still crossing others takes the detour near its boxes that crosses fewest, where that
  // crosses fewer by enough to pay for its length and bends.
  bool Detour(int32_t i) {
    GPath& path = *itemAt<GPath>(d_.pathList, i);
    if (!Reshapable(path)) return false;
    std::vector<int32_t> crossed;
    const int32_t crossings = Crossings(i, path.points, INT32_MAX, &crossed);
    if (crossings == 0) return false;
    DetourScene scene = SceneOf(i, path);
    scene.bound = CostOf(path.points, crossings, scene);
    scene.fewerMet = crossings;
    const Points shape = Finder().Find(scene, work_);
    if (shape.size() < 2 || Crossings(i, shape, crossings) >= crossings || !Fits(path, i, shape)) return false;
    Crossings(i, shape, INT32_MAX, &crossed);
    for (int32_t other : crossed) unsettled_[static_cast<size_t>(other)] = 1;
    path.points = shape;
    Place(i, path.points);
    return true;
  }

  // What the route costs as the detour search counts.
  static int64_t CostOf(const Points& points, int32_t crossings, const DetourScene& scene) {
    int64_t cost = scene.crossingLength * crossings;
    for (size_t k = 1; k < points.size(); ++k) {
      cost += std::llabs(int64_t{points[k].x} - points[k - 1].x) + std::llabs(int64_t{points[k].y} - points[k - 1].y);
      if (k >= 2) cost += 2 * int64_t{scene.gap};
    }
    return cost;
  }

  // The searches' memory outlives the rerouting: allocated and cleared anew for each, it would
  // cost a diagram of a few hundred boxes as much time as the searches themselves.
  static DetourFinder& Finder() {
    thread_local DetourFinder finder;
    return finder;
  }

  DetourScene SceneOf(int32_t i, const GPath& path) {
    DetourScene scene;
    scene.from = path.startNode->rect;
    scene.to = path.endNode->rect;
    scene.gap = d_.delta;
    const int32_t side = std::max({scene.from.l, scene.from.h, scene.to.l, scene.to.h});
    const int64_t margin = kWindowSides * int64_t{side} + d_.delta;
    scene.crossingLength = kCrossingSides * (int64_t{side} + d_.delta);
    // Within the coordinates a diagram may hold, so that the area's sides and extent fit.
    // Nor farther than two spacings beyond the extent of the boxes, so that its outermost grid
    // lines run one spacing out: a route sent farther round the outside of the drawing looks
    // lost, and the tracks it needs there spread the drawing.
    auto bounded = [](int64_t v, int64_t low, int64_t high) {
      return static_cast<int32_t>(std::clamp<int64_t>(std::clamp(v, low, high), -kFarthest, kFarthest));
    };
    const GPoint low{bounded(std::min(scene.from.x, scene.to.x) - margin, reach_.left, reach_.right),
                     bounded(std::min(scene.from.y, scene.to.y) - margin, reach_.top, reach_.bottom)};
    const GPoint high{bounded(std::max(scene.from.Right(), scene.to.Right()) + margin, reach_.left, reach_.right),
                      bounded(std::max(scene.from.Bottom(), scene.to.Bottom()) + margin, reach_.top, reach_.bottom)};
    scene.area = {low.x, low.y, high.x - low.x, high.y - low.y};
    ++stamp_;
    obstacleSeen_.resize(obstacles_.size(), 0);
    ForCells(low, high, [&](Cell& cell) {
      for (int32_t o : cell.obstacles) {
        if (obstacleSeen_[static_cast<size_t>(o)] == stamp_) continue;
        obstacleSeen_[static_cast<size_t>(o)] = stamp_;
        scene.boxes.push_back(*obstacles_[static_cast<size_t>(o)]);
      }
      auto take = [&](int32_t id) {
        const Segment& s = segments_[static_cast<size_t>(id)];
        if (s.path == i || seen_[static_cast<size_t>(id)] == stamp_) return;
        seen_[static_cast<size_t>(id)] = stamp_;
        scene.others.emplace_back(s.a, s.b);
      };
      for (const Entry& e : cell.horizontal) take(e.id);
      for (const Entry& e : cell.vertical) take(e.id);
      for (int32_t id : cell.slanted) take(id);
    });
    return scene;
  }

  GDiagram& d_;
  // Grid states the detour searches may still take: a share of the plain routing's work, so that
  // they add a like fraction to its time on diagrams of any size and shape.
  int64_t work_;
  std::vector<int32_t> obstacleSeen_;
  std::vector<char> unsettled_;  // by route: to be looked at in the next detour pass
  std::vector<const GRectangle*> obstacles_;
  struct Reach {
    int64_t left, top, right, bottom;
  } reach_{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN},  // where detours may run
      boxes_{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};  // the extent of the boxes
  int32_t left_ = 0, top_ = 0, columns_ = 1, rows_ = 1;
  int64_t cell_ = 16;
  std::vector<Cell> cells_;
  std::vector<Segment> segments_;
  std::vector<std::vector<int32_t>> pathSegments_;
  std::vector<int32_t> seen_;
  int32_t stamp_ = 0;
};

}  // namespace

void ReshapeCrossedRoutes(GDiagram& d, int64_t routingWork) {
  // Without routes there is nothing to reshape, and the boxes' grid is not worth its cost: boxes
  // nested deep each cover most of its cells.
  if (d.layeredRoutes || d.pathList->Count() == 0) return;
  for (int32_t i = 0; i < d.nodes->Count(); ++i) {
    if (itemAt<GNode>(d.nodes, i)->swimlane != 0) return;
  }
  Reshaper reshaper(d, routingWork);
  reshaper.Pass();
  if (d.draftRoutes || d.detourWork <= 0 || d.pathList->Count() > kMostDetouredRoutes) return;
  for (int32_t pass = 0; pass < kDetourPasses; ++pass) {
    if (!reshaper.DetourPass()) break;
  }
}
