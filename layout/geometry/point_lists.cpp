/*
 * Edits the point list of a route in place: it cleans the points, fits the ends to their
 * rectangles, takes shortcuts and leads the route around obstacles. Most steps expect horizontal
 * and vertical segments, which MakeOrthogonal produces. ClipToNodes joins the end fitting into one
 * sequence, and DetourAroundRect builds on it and on the shortcut and trimming steps. Points are
 * inserted and removed along the way, so an index or reference into the list may not outlive a
 * call.
 */
#include "geometry/point_lists.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "geometry/clipping.h"
#include "model/rects.h"

namespace {

// Segment indexes are signed so that i - 3 may fall below zero and be rejected before it gets
// here.
size_t at(int64_t index) { return static_cast<size_t>(index); }

// Differences of stored coordinates far apart do not fit 32 bits.
int64_t distance(int32_t a, int32_t b) { return std::llabs(int64_t{a} - b); }

// One unit further, staying a coordinate at the ends of the 32-bit range.
int32_t stepped(int32_t coordinate, int32_t step) {
  // The sum is formed in 64 bits, so a step past the 32-bit limit is clamped instead of
  // overflowing.
  return int32_t(std::clamp<int64_t>(int64_t{coordinate} + step, std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<int32_t>::max()));
}

// One unit from the edge towards the opposite one; a rectangle without extent there (a support's
// point) has only its edge.
int32_t oneInside(int32_t edge, int32_t opposite) {
  if (edge == opposite) return edge;
  return stepped(edge, edge < opposite ? 1 : -1);
}

int32_t nearerOf(int32_t from, int32_t edge1, int32_t edge2) {
  // A tie goes to `edge2`: from 5, the edges 0 and 10 give 10.
  return distance(edge1, from) < distance(edge2, from) ? edge1 : edge2;
}

// Puts the first point on the rectangle's border, adding a point in front when sliding along the
// first segment is not enough.
void extendStart(PointList& p, const GRectangle& r) {
  GPoint& first = p[0];
  const GPoint second = p[1];
  if (r.OnBorder(first.x, first.y)) return;
  // Slides the end along x to the nearer horizontal edge. If that misses the rectangle, the end
  // stops one unit inside the edge's level and a new point joins it to the side. With edges at 0
  // and 10, the end (20, 30) of a segment to (20, 50) becomes (20, 9), and (10, 9) is put in
  // front.
  if (first.x == second.x) {
    first.y = nearerOf(first.y, r.Top(), r.Bottom());
    if (r.OnBorder(first.x, first.y)) return;
    const int32_t inside = first.y == r.Top() ? oneInside(r.Top(), r.Bottom()) : oneInside(r.Bottom(), r.Top());
    first.y = inside;
    // The insertion invalidates `first`, so it has to be the last use of that reference.
    p.insert(p.begin(), GPoint{nearerOf(first.x, r.Left(), r.Right()), inside});
  } else if (first.y == second.y) {
    first.x = nearerOf(first.x, r.Left(), r.Right());
    if (r.OnBorder(first.x, first.y)) return;
    const int32_t inside = first.x == r.Left() ? oneInside(r.Left(), r.Right()) : oneInside(r.Right(), r.Left());
    first.x = inside;
    p.insert(p.begin(), GPoint{inside, nearerOf(first.y, r.Top(), r.Bottom())});
  }
}

}  // namespace

PointList LoopAround(const GRectangle& r, int32_t s) {
  const int32_t x = r.x;
  const int32_t y = r.y;
  // For a corner at (100, 100) and s = 5 the points are (100, 105), (95, 105), (95, 95), (105, 95)
  // and (105, 100): out through the left edge and back into the top one.
  return {{x, y + s}, {x - s, y + s}, {x - s, y - s}, {x + s, y - s}, {x + s, y}};
}

// Compares each point with the last one kept, so a run of points or duplicates on one line
// collapses: (0, 0), (0, 5), (0, 5), (0, 9) becomes (0, 0), (0, 9). Both ends are always kept, so
// two equal points can remain.
void RemoveCollinearPoints(PointList& p) {
  if (p.size() <= 2) return;
  PointList kept{p.front()};
  for (size_t i = 1; i + 1 < p.size(); ++i) {
    const GPoint last = kept.back();
    const GPoint next = p[i + 1];
    const bool sameX = p[i].x == last.x && p[i].x == next.x;
    const bool sameY = p[i].y == last.y && p[i].y == next.y;
    if (!sameX && !sameY) kept.push_back(p[i]);
  }
  kept.push_back(p.back());
  p = std::move(kept);
}

void FlattenJogs(PointList& p, int32_t minPathBend, bool lastPointFixed) {
  // A jog moves its last two points: with `lastPointFixed` the last point of the list is never one.
  const size_t movable = lastPointFixed && !p.empty() ? p.size() - 1 : p.size();
  for (size_t k = 0; k + 3 < movable; ++k) {
    if (p[k].x == p[k + 1].x) {
      // With a minimum of 5, the route (0, 0), (0, 10), (3, 10), (3, 20) has a jog of 3. Its last
      // two points move to x = 0 and the route becomes one straight line.
      if (distance(p[k + 3].x, p[k].x) < minPathBend) p[k + 2].x = p[k + 3].x = p[k].x;
    } else if (p[k].y == p[k + 1].y) {
      if (distance(p[k + 3].y, p[k].y) < minPathBend) p[k + 2].y = p[k + 3].y = p[k].y;
    }
  }
  RemoveCollinearPoints(p);
}

// Each point is aligned with its already corrected predecessor by dropping the smaller difference;
// a tie makes the segment vertical. (0, 0), (10, 3), (12, 20) becomes (0, 0), (10, 0), (10, 20).
void MakeOrthogonal(PointList& p) {
  for (size_t k = 1; k < p.size(); ++k) {
    if (distance(p[k].x, p[k - 1].x) > distance(p[k].y, p[k - 1].y)) {
      p[k].y = p[k - 1].y;
    } else {
      p[k].x = p[k - 1].x;
    }
  }
}

void CutLoops(PointList& p) {
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    // Searching from the far end makes the first hit cut out the longest loop. As m stays at 2 or
    // more, the unsigned index cannot wrap.
    for (size_t m = p.size() - 2; m >= i + 2; --m) {
      const auto corner = CrossingCorner(p[i], p[i + 1], p[m], p[m + 1]);
      if (!corner) continue;
      PointList cut(p.begin(), p.begin() + static_cast<long>(i) + 1);
      cut.push_back(*corner);
      cut.insert(cut.end(), p.begin() + static_cast<long>(m) + 1, p.end());
      p = std::move(cut);
      break;
    }
  }
}

// Joins segments i and m at the corner where they would meet and drops the points between. The
// slots written below fit only segments three apart, as both callers pass them; in a route that
// turns at every point such segments are perpendicular. Indexes outside the route just return
// false.
bool TryShortcut(PointList& p, int64_t i, int64_t m, const RectList& obstacles) {
  const auto segments = static_cast<int64_t>(p.size()) - 1;
  if (m < 0 || i < 0 || m >= segments || i >= segments) return false;
  const auto corner = PerpendicularCorner(p[at(m)], p[at(m + 1)], p[at(i)], p[at(i + 1)]);
  if (!corner) return false;
  if (!SegmentIsFree(*corner, p[at(i)], obstacles) || !SegmentIsFree(*corner, p[at(m)], obstacles)) return false;
  const int64_t first = m < i ? m + 1 : i + 2;
  // The corner fills both freed slots, and the cleaning then merges the pair.
  p[at(first)] = *corner;
  p[at(first + 1)] = *corner;
  RemoveCollinearPoints(p);
  return true;
}

bool ShortcutAround(PointList& p, int64_t i, const RectList& obstacles) {
  return TryShortcut(p, i, i - 3, obstacles) || TryShortcut(p, i, i + 3, obstacles);
}

bool ShortcutAll(PointList& p, int64_t i, const RectList& obstacles) {
  bool changed = false;
  while (TryShortcut(p, i, i + 3, obstacles)) changed = true;
  while (TryShortcut(p, i, i - 3, obstacles)) {
    changed = true;
    // A shortcut to the segment three before replaces the points between with one corner and
    // absorbs the start of segment i, so that segment is now two places earlier.
    i -= 2;
  }
  return changed;
}

// Drops the first two segments if the third, extended, reaches the start rectangle without meeting
// an obstacle.
void TrimStartToNode(PointList& p, const PathFrame& f) {
  if (p.size() < 4) return;
  const auto edge = LineToRectEdge(p[2], p[3], f.start);
  if (!edge || !SegmentIsFree(p[2], *edge, f.obstacles)) return;
  p[0] = p[1] = *edge;
  RemoveCollinearPoints(p);
}

void TrimEndToNode(PointList& p, const PathFrame& f) {
  const size_t n = p.size();
  if (n <= 3) return;
  const auto edge = LineToRectEdge(p[n - 3], p[n - 4], f.end);
  if (!edge || !SegmentIsFree(p[n - 3], *edge, f.obstacles)) return;
  p[n - 3] = *edge;
  // The new end sits in slot n - 3, so the two points behind it go.
  p.resize(n - 2);
}

// Moves both points together so that the segment stays horizontal or vertical. A side of 1 or less
// has no whole coordinate strictly between its edges, so such a rectangle is refused.
bool NudgeOffCorner(GPoint& first, GPoint& second, const GRectangle& r) {
  if (r.l <= 1 || r.h <= 1) return false;
  if (first.x == second.x) {
    if (r.Left() < first.x && first.x < r.Right()) return false;
    first.x = second.x = first.x <= r.Left() ? r.Left() + 1 : r.Right() - 1;
    return true;
  }
  if (first.y == second.y) {
    if (r.Top() < first.y && first.y < r.Bottom()) return false;
    first.y = second.y = first.y <= r.Top() ? r.Top() + 1 : r.Bottom() - 1;
    return true;
  }
  return false;
}

void ExtendEndsToBorders(PointList& p, const GRectangle& start, const GRectangle& end) {
  if (p.size() < 2) return;
  extendStart(p, start);
  // The list is reversed so that extendStart can serve the other end as well.
  std::reverse(p.begin(), p.end());
  extendStart(p, end);
  std::reverse(p.begin(), p.end());
}

namespace {

// Ends that run along a border or past a corner are moved one unit inside. False when none was.
bool NudgeEndsOffCorners(PointList& p, const PathFrame& f) {
  int32_t moves = 0;
  for (int pass = 0; pass < 16; ++pass) {
    bool moved = false;
    if (NudgeOffCorner(p[0], p[1], f.start)) {
      moved = true;
      ++moves;
    }
    if (NudgeOffCorner(p[p.size() - 1], p[p.size() - 2], f.end)) {
      moved = true;
      ++moves;
    }
    if (!moved) break;
    // In a route of two points both rectangles push the same segment and may undo each other's
    // move. After more than two moves it is split at a doubled middle point, so that each half can
    // follow its own rectangle.
    if (moves > 2) {
      if (p.size() != 2) break;
      const GPoint middle{(p[0].x + p[1].x) / 2, (p[0].y + p[1].y) / 2};
      p = {p[0], middle, middle, p[1]};
    }
  }
  return moves > 0;
}

}  // namespace

void ClipToNodes(PointList& p, const PathFrame& f) {
  // The ends are brought to the borders first, because an end that stops short gives the clipping
  // no crossing to find.
  ExtendEndsToBorders(p, f.start, f.end);
  ClipBetweenEnds(p, f, CrossRectEdges, 1);
  if (p.size() < 2) return;
  // The segment moved off one end's border may have taken the path's other end off a point it
  // must meet, a support's: that end goes back to it, as the next fitting would take it back.
  if (NudgeEndsOffCorners(p, f)) ExtendEndsToBorders(p, f.start, f.end);
}

void DetourAroundRect(PointList& p, const GRectangle& obstacle, const PathFrame& f) {
  // The obstacle is widened by one unit, so the detour runs beside it and not on its border.
  const GRectangle r = widened(obstacle, 1);
  const size_t n = p.size();
  if (n < 2) return;
  size_t entry = 0;
  std::optional<GPoint> a;
  for (; entry + 1 < n && !a; ++entry) a = CrossRectEdges(p[entry], p[entry + 1], r);
  if (!a) return;
  // The loop steps once more after a hit, so this goes back to the segment that was crossed.
  --entry;
  size_t exit = n - 2;
  std::optional<GPoint> b;
  for (;; --exit) {
    b = CrossRectEdges(p[exit + 1], p[exit], r);
    // Zero is tested before the decrement, since the unsigned index would wrap.
    if (b || exit == 0) break;
  }
  if (!b || exit < entry) return;

  PointList clockwise;
  PointList anticlockwise;
  const int32_t clockwiseLength = WalkAroundRect(1, r, *a, *b, &clockwise);
  const int32_t anticlockwiseLength = WalkAroundRect(-1, r, *a, *b, &anticlockwise);
  // Takes the shorter way round; equal lengths go anticlockwise.
  const PointList& corners = clockwiseLength < anticlockwiseLength ? clockwise : anticlockwise;

  PointList detour(p.begin(), p.begin() + static_cast<long>(entry) + 1);
  detour.push_back(*a);
  detour.insert(detour.end(), corners.begin(), corners.end());
  detour.push_back(*b);
  detour.insert(detour.end(), p.begin() + static_cast<long>(exit) + 1, p.end());
  p = std::move(detour);

  const auto s = static_cast<int64_t>(entry);
  bool changed;
  if (a->x == b->x || a->y == b->y) {
    // The entry crossing now sits at s + 1 and whatever follows it at s + 2, so shortcuts are
    // tried from the detour's own segments.
    changed = ShortcutAll(p, s + 2, f.obstacles);
  } else {
    changed = ShortcutAround(p, s + 2, f.obstacles) || ShortcutAround(p, s + 1, f.obstacles);
  }
  if (changed) {
    ClipToNodes(p, f);
    RemoveCollinearPoints(p);
  }
  if (!f.differentEnds) return;
  if (entry == 0) TrimStartToNode(p, f);
  // `n` and `exit` still refer to the route before the detour, so this asks whether its last
  // segment was the one replaced.
  if (exit == n - 2) TrimEndToNode(p, f);
}
