// Turning the chain of crossed pieces of a finished search into the route's points.
#include <vector>

#include "geometry/point_lists.h"
#include "routing/route_search.h"

namespace {

// Where a route may cross one piece: an x range and a y range, one of them a single line.
struct Crossing {
  bool vertical;
  int32_t line;
  int32_t xLow, xHigh, yLow, yHigh;
  int32_t tile;  // the tile between the previous crossing and this one

  // On the axis where low equals high, this gives the line itself.
  int32_t MiddleX() const { return (xLow + xHigh) / 2; }
  int32_t MiddleY() const { return (yLow + yHigh) / 2; }
};

// Excludes both ends, so a range that is a single line holds nothing: in the straight tests below,
// x can match only a horizontal crossing and y only a vertical one.
bool strictlyInside(int32_t v, int32_t low, int32_t high) { return low < v && v < high; }

}  // namespace

// Follows the predecessors until a negative one, so the points run from the goal back to where the
// search began. Each later crossing is passed straight where its range allows, else reached by one
// or two new corners.
std::vector<GPoint> traserect::RoutePoints(int32_t goal) const {
  std::vector<Crossing> chain;
  for (int32_t p = goal; p >= 0; p = Seg(p).predecessor) {
    const Segment& s = Seg(p);
    const bool vertical = SideAt(s.side).code == kLeft || SideAt(s.side).code == kRight;
    if (vertical) {
      chain.push_back({true, s.line, s.line, s.line, s.reachLow, s.reachHigh, s.neighbour});
    } else {
      chain.push_back({false, s.line, s.reachLow, s.reachHigh, s.line, s.line, s.neighbour});
    }
  }

  PointList points;
  const Crossing* previous = nullptr;
  // The crossing whose middle last became a point; those passed straight do not replace it.
  const Crossing* lastFree = nullptr;
  auto carry = [&](GPoint moved) {
    if (points.size() < 2) {
      points.push_back(moved);
    } else {
      // Passing straight moves the end of the run instead of adding a point; the first point
      // stays.
      points.back() = moved;
    }
  };
  for (const Crossing& c : chain) {
    if (previous == nullptr) {
      points.push_back({c.MiddleX(), c.MiddleY()});
      lastFree = previous = &c;
      continue;
    }
    const GPoint last = points.back();
    if (strictlyInside(last.x, c.xLow, c.xHigh)) {
      carry({last.x, c.MiddleY()});
    } else if (strictlyInside(last.y, c.yLow, c.yHigh)) {
      carry({c.MiddleX(), last.y});
    } else {
      const size_t firstCorner = points.size();
      const int32_t left = Coord(c.tile, kLeft);
      const int32_t right = Coord(c.tile, kRight);
      const int32_t top = Coord(c.tile, kTop);
      const int32_t bottom = Coord(c.tile, kBottom);
      if (previous->vertical) {
        if (c.vertical) {
          int32_t column = (left + right) / 2;
          // With both crossings on the same side the route turns back one unit inside it: in a
          // tile from 0 to 40, at 1 or 39, where opposite sides give 20.
          if (previous->line == c.line) column = c.line == left ? left + 1 : right - 1;
          points.push_back({column, last.y});
          points.push_back({column, c.MiddleY()});
        } else {
          points.push_back({c.MiddleX(), last.y});
        }
      } else if (!c.vertical) {
        int32_t row = (top + bottom) / 2;
        if (previous->line == c.line) row = c.line == top ? top + 1 : bottom - 1;
        points.push_back({last.x, row});
        points.push_back({c.MiddleX(), row});
      } else {
        points.push_back({last.x, c.MiddleY()});
      }
      // A U-shaped detour is pulled toward this crossing within the last free crossing.
      const bool runAlongX = previous->vertical;  // the run before the corner is horizontal
      // Only a last free crossing of this orientation has a range across the run in which the run
      // can slide.
      if (points.size() > 2 && lastFree->vertical == runAlongX) {
        auto across = [runAlongX](GPoint& p) -> int32_t& { return runAlongX ? p.y : p.x; };
        const int32_t level = across(points[firstCorner]);
        size_t runStart = firstCorner;
        while (runStart > 0 && across(points[runStart - 1]) == level) --runStart;
        const int32_t target = runAlongX ? c.yLow : c.xLow;
        const int32_t freeLow = runAlongX ? lastFree->yLow : lastFree->xLow;
        const int32_t freeHigh = runAlongX ? lastFree->yHigh : lastFree->xHigh;
        if (runStart > 0 && runStart < firstCorner) {
          const int32_t before = across(points[runStart - 1]);
          // Where the route comes from and goes to the same side of the run, sliding the run that
          // way shortens both arms.
          const bool sameSide = (before < level) == (target < level) && before != level && target != level;
          if (sameSide && freeHigh - freeLow >= 2) {
            // Stays strictly inside the range, hence the width of at least 2. With level 50,
            // before 10, target 20 and a range of 40 to 60, 41 is nearer than 59, so the run moves
            // to 41.
            const int32_t moved = std::abs(freeLow + 1 - target) <= std::abs(freeHigh - 1 - target) ? freeLow + 1
                                                                                                    : freeHigh - 1;
            // The whole run moves together, new corner included, so it stays straight.
            for (size_t i = runStart; i <= firstCorner; ++i) across(points[i]) = moved;
          }
        }
      }
      points.push_back({c.MiddleX(), c.MiddleY()});
      lastFree = &c;
    }
    previous = &c;
  }
  RemoveCollinearPoints(points);
  return points;
}
