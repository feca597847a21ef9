#include "routing/row_gap_routes.h"

#include <algorithm>
#include <utility>

#include "darvik/diagram.h"
#include "model/lists.h"
#include "routing/route_search.h"

namespace {

// Whether the segment from a to b touches the rectangle, its border included.
bool meets(GPoint a, GPoint b, const GRectangle& r) {
  return std::max(a.x, b.x) >= r.Left() && std::min(a.x, b.x) <= r.Right() && std::max(a.y, b.y) >= r.Top() &&
         std::min(a.y, b.y) <= r.Bottom();
}

// The points without repeats and without middle points of straight runs.
std::vector<GPoint> simplified(const std::vector<GPoint>& points) {
  std::vector<GPoint> kept;
  for (const GPoint& p : points) {
    if (!kept.empty() && kept.back().x == p.x && kept.back().y == p.y) continue;
    if (kept.size() >= 2) {
      const GPoint& a = kept[kept.size() - 2];
      const GPoint& b = kept.back();
      if ((a.x == b.x && b.x == p.x) || (a.y == b.y && b.y == p.y)) kept.pop_back();
    }
    kept.push_back(p);
  }
  return kept;
}

// Where a line leaving or entering the node's side across x runs: at x when the side reaches it.
int32_t onSide(int32_t x, const GRectangle& r) { return std::clamp(x, r.Left() + 1, r.Right() - 1); }

struct Gate {
  int32_t x;
  int32_t top;
};

// The x at which the path passes the gap and the top of the gap's row; false when the gap has
// no node to be placed by or is too narrow for the paths that pass it.
bool gateOf(const GRowGap& g, int32_t spacing, Gate& gate) {
  if (g.left == nullptr && g.right == nullptr) return false;
  if (g.left != nullptr && g.right != nullptr) {
    const int64_t from = g.left->rect.Right(), to = g.right->rect.Left();
    if (g.left->rect.y != g.right->rect.y || to - from < g.count + 1) return false;
    gate = {static_cast<int32_t>(from + (to - from) * (g.index + 1) / (g.count + 1)), g.left->rect.y};
  } else if (g.left != nullptr) {
    gate = {g.left->rect.Right() + (g.index + 1) * spacing, g.left->rect.y};
  } else {
    gate = {g.right->rect.Left() - (g.count - g.index) * spacing, g.right->rect.y};
  }
  return true;
}

}  // namespace

RowGapRoutes::RowGapRoutes(const GDiagram& d) : d_(d) {
  for (int32_t i = 0; i < d.nodes->Count(); ++i) {
    const GNode* n = itemAt<GNode>(d.nodes, i);
    // Inside containers and across swimlanes routes have more to obey than the rows.
    if (n->father != nullptr || !n->sons.empty() || n->swimlane != 0) usable_ = false;
    int32_t& bottom = rowBottom_.try_emplace(n->rect.y, n->rect.Bottom()).first->second;
    bottom = std::max(bottom, n->rect.Bottom());
    byLeft_.push_back({n->rect, n});
  }
  for (int32_t i = 0; i < d.supports->Count(); ++i) {
    const GBaseNode* s = itemAt<GBaseNode>(d.supports, i);
    byLeft_.push_back({s->rect, s});
  }
  byTop_ = byLeft_;
  std::sort(byLeft_.begin(), byLeft_.end(), [](const Obstacle& a, const Obstacle& b) { return a.rect.x < b.rect.x; });
  std::sort(byTop_.begin(), byTop_.end(), [](const Obstacle& a, const Obstacle& b) { return a.rect.y < b.rect.y; });
  for (const Obstacle& o : byLeft_) {
    widest_ = std::max(widest_, o.rect.l);
    tallest_ = std::max(tallest_, o.rect.h);
  }
}

bool RowGapRoutes::Route(GPath& path) const {
  const auto found = d_.rowGaps.find(&path);
  if (!usable_ || found == d_.rowGaps.end() || path.beginConnector != nullptr || path.endConnector != nullptr) {
    return false;
  }
  const GBaseNode* begin = path.startNode;
  const GBaseNode* end = path.endNode;
  const bool downward = begin->rect.y < end->rect.y;
  const GBaseNode* upper = downward ? begin : end;
  const GBaseNode* lower = downward ? end : begin;
  const uint8_t upperSides = downward ? begin->outPathDir : end->inPathDir;
  const uint8_t lowerSides = downward ? end->inPathDir : begin->outPathDir;
  if ((upperSides & kMaskBottom) == 0 || (lowerSides & kMaskTop) == 0) return false;
  std::vector<GPoint> course = Course(path, upper->rect, lower->rect);
  if (course.empty() || !Clear(course, path)) return false;
  if (!downward) std::reverse(course.begin(), course.end());
  path.points = std::move(course);
  return true;
}

std::vector<GPoint> RowGapRoutes::Course(const GPath& path, const GRectangle& upper, const GRectangle& lower) const {
  std::vector<Gate> gates;
  for (const GRowGap& g : d_.rowGaps.at(&path)) {
    Gate gate{};
    if (!gateOf(g, d_.delta, gate)) return {};
    gates.push_back(gate);
  }
  if (gates.empty()) {
    // Straight down where the nodes face each other, else between their nearest corners.
    const int32_t low = std::max(upper.Left(), lower.Left()), high = std::min(upper.Right(), lower.Right());
    const int32_t x = low < high ? low + (high - low) / 2 : onSide(lower.Left() + lower.l / 2, upper);
    gates.push_back({onSide(x, lower), lower.y});
  } else {
    gates.push_back({onSide(gates.back().x, lower), lower.y});
  }
  std::vector<GPoint> course;
  Gate at{onSide(gates.front().x, upper), upper.y};
  course.push_back({at.x, upper.Bottom()});
  for (const Gate& next : gates) {
    const auto row = rowBottom_.find(at.top);
    if (row == rowBottom_.end() || row->second >= next.top) return {};
    const int32_t channel = row->second + (next.top - row->second) / 2;
    course.push_back({at.x, channel});
    course.push_back({next.x, channel});
    at = next;
  }
  course.push_back({at.x, lower.y});
  return simplified(course);
}

bool RowGapRoutes::Clear(const std::vector<GPoint>& course, const GPath& path) const {
  auto blocks = [&](const Obstacle& o, GPoint a, GPoint b) {
    return o.object != path.startNode && o.object != path.endNode && meets(a, b, o.rect);
  };
  for (size_t k = 1; k < course.size(); ++k) {
    const GPoint a = course[k - 1], b = course[k];
    // A vertical segment can only meet objects reaching its x, a horizontal one those reaching its y.
    if (a.x == b.x) {
      const auto first = std::lower_bound(byLeft_.begin(), byLeft_.end(), a.x - widest_,
                                          [](const Obstacle& o, int32_t x) { return o.rect.x < x; });
      for (auto o = first; o != byLeft_.end() && o->rect.x <= a.x; ++o) {
        if (blocks(*o, a, b)) return false;
      }
    } else {
      const auto first = std::lower_bound(byTop_.begin(), byTop_.end(), a.y - tallest_,
                                          [](const Obstacle& o, int32_t y) { return o.rect.y < y; });
      for (auto o = first; o != byTop_.end() && o->rect.y <= a.y; ++o) {
        if (blocks(*o, a, b)) return false;
      }
    }
  }
  return true;
}
