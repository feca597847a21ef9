/*
 * Checks a route's points against the node rectangles as they stand at the time of the call, so
 * both must be in the same units. expectSoundRoute tests the segments and both ends first, then
 * runs crossesInterior on each segment for the nodes from nodesOf that it does not exempt.
 */
#pragma once
// What every routed rectilinear path must satisfy.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "darvik/darvik.h"
#include "diagram_fixture.h"

inline std::vector<GNode*> nodesOf(GDiagram& d) {
  std::vector<GNode*> all;
  for (int32_t i = 0; i < d.nodes->Count(); ++i) all.push_back(static_cast<GNode*>(d.nodes->Get(i)));
  return all;
}

// An axis-parallel segment meets the rectangle's open interior.
inline bool crossesInterior(const GRectangle& r, GPoint a, GPoint b) {
  // A slanted segment would be taken as vertical at a.x, so the answer holds only for
  // axis-parallel input.
  const bool horizontal = a.y == b.y;
  const int32_t across = horizontal ? a.y : a.x;
  const int32_t from = horizontal ? std::min(a.x, b.x) : std::min(a.y, b.y);
  const int32_t to = horizontal ? std::max(a.x, b.x) : std::max(a.y, b.y);
  const int32_t acrossLow = horizontal ? r.y : r.x;
  const int32_t acrossHigh = horizontal ? r.y + r.h : r.x + r.l;
  const int32_t alongLow = horizontal ? r.x : r.y;
  const int32_t alongHigh = horizontal ? r.x + r.l : r.y + r.h;
  if (across <= acrossLow || across >= acrossHigh) return false;
  // A single point has no length to overlap, so the strict test below would always miss it.
  if (from == to) return alongLow < from && from < alongHigh;
  // Touching is no crossing: 40 to 100 against a node from 0 to 40 gives 40 < 40, false.
  return std::max(from, alongLow) < std::min(to, alongHigh);
}

// Orthogonal, from the begin object's border to the end object's, through no node it may not
// enter (its ends' ancestors and swimlanes may be crossed).
inline void expectSoundRoute(GDiagram& d, GPath* path) {
  const std::vector<GPoint> p = pointsOf(path);
  // Failing here returns at once, which keeps front() and back() off an empty vector.
  ASSERT_GE(p.size(), 2u);
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    EXPECT_TRUE(p[i].x == p[i + 1].x || p[i].y == p[i + 1].y) << "segment " << i;
  }
  EXPECT_TRUE(path->startNode->rect.OnBorder(p.front().x, p.front().y));
  EXPECT_TRUE(path->endNode->rect.OnBorder(p.back().x, p.back().y));
  for (GNode* n : nodesOf(d)) {
    if (n->swimlane != 0 || path->startNode->HasAncestor(n) || path->endNode->HasAncestor(n)) continue;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
      EXPECT_FALSE(crossesInterior(n->rect, p[i], p[i + 1]))
          << "segment (" << p[i].x << "," << p[i].y << ")-(" << p[i + 1].x << "," << p[i + 1].y << ") crosses node "
          << n->index << " at " << n->rect.x << "," << n->rect.y << " " << n->rect.l << "x" << n->rect.h
          << (n == path->startNode ? " (begin)" : n == path->endNode ? " (end)" : "");
    }
  }
}

