#include "routing/row_gap_routes.h"

#include <algorithm>
#include <cmath>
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

// The x at which the path passes the gap where the placement put it, and the top of the gap's
// row; false when the gap has no node to be placed by or is too narrow for the paths that pass it.
bool gateOf(const GRowGap& g, int32_t spacing, int32_t& x, int32_t& top) {
  if (g.left == nullptr && g.right == nullptr) return false;
  if (g.left != nullptr && g.right != nullptr) {
    const int64_t from = g.left->rect.Right(), to = g.right->rect.Left();
    if (g.left->rect.y != g.right->rect.y || to - from < g.count + 1) return false;
    const int64_t evenly = from + (to - from) * (g.index + 1) / (g.count + 1);
    const int64_t placed = from + std::llround(static_cast<double>(to - from) * g.along);
    x = static_cast<int32_t>(g.along > 0 && g.along < 1 ? std::clamp(placed, from + 1, to - 1) : evenly);
    top = g.left->rect.y;
  } else if (g.left != nullptr) {
    x = g.left->rect.Right() + (g.index + 1) * spacing;
    top = g.left->rect.y;
  } else {
    x = g.right->rect.Left() - (g.count - g.index) * spacing;
    top = g.right->rect.y;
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
  if (!usable_) return;
  std::vector<Passage> passages = Passages();
  KeepLinesStraight(passages);
  std::map<Between, std::vector<Run>> runs;
  for (const Passage& passage : passages) {
    std::vector<GPoint> course = Course(passage, runs);
    if (!course.empty()) courses_.emplace(passage.path, std::move(course));
  }
  for (const auto& [channel, inChannel] : runs) LayTracks(channel, inChannel);
}

// In the order of the paths, so that a layout gives the same drawing every time.
std::vector<RowGapRoutes::Passage> RowGapRoutes::Passages() const {
  std::vector<Passage> passages;
  for (int32_t i = 0; i < d_.pathList->Count(); ++i) {
    const GPath* path = itemAt<GPath>(d_.pathList, i);
    const auto found = d_.rowGaps.find(path);
    if (found == d_.rowGaps.end() || path->beginConnector != nullptr || path->endConnector != nullptr) continue;
    const GBaseNode* begin = path->startNode;
    const GBaseNode* end = path->endNode;
    const bool downward = begin->rect.y < end->rect.y;
    const uint8_t upperSides = downward ? begin->outPathDir : end->inPathDir;
    const uint8_t lowerSides = downward ? end->inPathDir : begin->outPathDir;
    if ((upperSides & kMaskBottom) == 0 || (lowerSides & kMaskTop) == 0) continue;
    Passage passage{path, downward ? begin->rect : end->rect, downward ? end->rect : begin->rect, {}, {}};
    bool open = true;
    for (const GRowGap& g : found->second) {
      Gate gate{};
      open = open && gateOf(g, d_.delta, gate.x, gate.top);
      passage.gaps.push_back(&g);
      passage.gates.push_back(gate);
    }
    if (open) passages.push_back(std::move(passage));
  }
  return passages;
}

bool RowGapRoutes::Route(GPath& path) const {
  const auto found = courses_.find(&path);
  if (found == courses_.end()) return false;
  std::vector<GPoint> course = found->second;
  if (!Clear(course, path)) return false;
  if (path.startNode->rect.y > path.endNode->rect.y) std::reverse(course.begin(), course.end());
  path.points = std::move(course);
  return true;
}

std::vector<RowGapRoutes::Channel> RowGapRoutes::Channels() const {
  std::vector<Channel> channels;
  for (const auto& [between, tracks] : tracks_) channels.push_back({between.first, between.second, tracks});
  return channels;
}

std::vector<GPoint> RowGapRoutes::Course(const Passage& passage, std::map<Between, std::vector<Run>>& runs) const {
  const GRectangle& upper = passage.upper;
  const GRectangle& lower = passage.lower;
  std::vector<Gate> gates = passage.gates;
  if (gates.empty()) {
    // Straight down where the nodes face each other, else between their nearest corners.
    const int32_t low = std::max(upper.Left(), lower.Left()), high = std::min(upper.Right(), lower.Right());
    const int32_t x = low < high ? low + (high - low) / 2 : onSide(lower.Left() + lower.l / 2, upper);
    gates.push_back({onSide(x, lower), lower.y});
  } else {
    gates.push_back({onSide(gates.back().x, lower), lower.y});
  }
  std::vector<GPoint> course;
  std::map<int32_t, Between> channelAt;  // by the middle height
  Gate at{onSide(gates.front().x, upper), upper.y};
  course.push_back({at.x, upper.Bottom()});
  for (const Gate& next : gates) {
    const auto row = rowBottom_.find(at.top);
    if (row == rowBottom_.end() || row->second >= next.top) return {};
    const int32_t channel = row->second + (next.top - row->second) / 2;
    channelAt[channel] = {row->second, next.top};
    course.push_back({at.x, channel});
    course.push_back({next.x, channel});
    at = next;
  }
  course.push_back({at.x, lower.y});
  course = simplified(course);
  for (size_t k = 1; k < course.size(); ++k) {
    if (course[k - 1].y != course[k].y) continue;
    runs[channelAt.at(course[k].y)].push_back({passage.path, k - 1, course[k - 1].x, course[k].x});
  }
  return course;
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
