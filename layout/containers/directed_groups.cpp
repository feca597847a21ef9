// Directed groups: siblings bound by paths with a direction, laid out as one layered block (or,
// in the tree style, as an organisation tree) before their container is placed.
#include <algorithm>
#include <array>
#include <unordered_map>

#include "containers/container_layout.h"
#include "darvik/diagram.h"
#include "engines/overlap_removal.h"
#include "layered/layered_layout.h"
#include "trees/org_tree.h"

namespace {

constexpr int32_t kTreeStyle = 7;
constexpr uint8_t kDown = 2;

// The placement arrays of one group: nodes first, then supports.
struct GroupArrays {
  std::vector<GRectangle> rects;
  std::vector<GPoint> points;
  std::vector<int32_t> vertical;
  std::vector<int32_t> edges;  // (tail, head) pairs in member numbers
};

// The group's old places with its nodes and supports (as points) moved apart where they overlap:
// the places a user left need not keep clear of each other, and a route cannot leave a support
// that lies inside a node.
void keepPlacesApart(int32_t gap, GroupArrays& g) {
  const size_t n = g.rects.size();
  const size_t count = n + g.points.size();
  std::vector<int32_t> x(count), y(count), w(count, 0), h(count, 0);
  for (size_t i = 0; i < n; ++i) {
    x[i] = g.rects[i].x;
    y[i] = g.rects[i].y;
    w[i] = g.rects[i].l;
    h[i] = g.rects[i].h;
  }
  for (size_t j = 0; j < g.points.size(); ++j) {
    x[n + j] = g.points[j].x;
    y[n + j] = g.points[j].y;
  }
  RemoveOverlaps(gap, static_cast<int32_t>(count), x.data(), w.data(), y.data(), h.data());
  for (size_t i = 0; i < n; ++i) g.rects[i] = {x[i], y[i], g.rects[i].l, g.rects[i].h};
  for (size_t j = 0; j < g.points.size(); ++j) g.points[j] = {x[n + j], y[n + j]};
}

// A group that forms no tree the chart can draw keeps its places, moved apart.
void organisationTree(int32_t gap, GroupArrays& g) {
  const auto n = static_cast<int32_t>(g.rects.size());
  const auto s = static_cast<int32_t>(g.points.size());
  const auto e = static_cast<int32_t>(g.edges.size() / 2);
  std::vector<int> x(n), y(n), w(n), h(n), sx(s), sy(s), from(e), to(e);
  for (int32_t i = 0; i < n; ++i) {
    x[i] = g.rects[i].x;
    y[i] = g.rects[i].y;
    w[i] = g.rects[i].l;
    h[i] = g.rects[i].h;
  }
  for (int32_t j = 0; j < s; ++j) {
    sx[j] = g.points[j].x;
    sy[j] = g.points[j].y;
  }
  for (int32_t k = 0; k < e; ++k) {
    from[k] = g.edges[2 * k];
    to[k] = g.edges[2 * k + 1];
  }
  OrgTree tree;
  if (!tree.Layout(gap, n, s, e, x.data(), y.data(), w.data(), h.data(), sx.data(), sy.data(), g.vertical.data(),
                   from.data(), to.data())) {
    keepPlacesApart(gap, g);
    return;
  }
  for (int32_t i = 0; i < n; ++i) g.rects[i] = {x[i], y[i], g.rects[i].l, g.rects[i].h};
  for (int32_t j = 0; j < s; ++j) g.points[j] = {sx[j], sy[j]};
}

GRectangle boxAround(const GroupArrays& g) {
  bool found = false;
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  auto include = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    left = found ? std::min(left, x1) : x1;
    top = found ? std::min(top, y1) : y1;
    right = found ? std::max(right, x2) : x2;
    bottom = found ? std::max(bottom, y2) : y2;
    found = true;
  };
  for (const GRectangle& r : g.rects) include(r.x, r.y, r.x + r.l, r.y + r.h);
  for (const GPoint& p : g.points) include(p.x, p.y, p.x, p.y);
  return {left, top, right - left, bottom - top};
}

}  // namespace

uint8_t ContainerLayoutRun::PrevailingDirection(const std::array<int32_t, 9>& codeCount) {
  int32_t best = 0;
  for (int32_t code = 1; code <= 8; ++code) {
    if (codeCount[code] > codeCount[best]) best = code;
  }
  return codeCount[best] == 0 ? kDown : static_cast<uint8_t>(best);
}

GRectangle ContainerLayoutRun::LayoutDirectedGroup(std::vector<int32_t> members) {
  std::sort(members.begin(), members.end());
  std::unordered_map<int32_t, int32_t> memberNumber;
  GroupArrays g;
  for (int32_t v : members) {
    memberNumber[v] = static_cast<int32_t>(memberNumber.size());
    if (v < nodeCount_) {
      g.rects.push_back({old_[v].x, old_[v].y, r_[v].l, r_[v].h});
    } else {
      g.points.push_back(old_[v]);
      g.vertical.push_back(r_[v].l == 0 ? 1 : 0);
    }
  }
  std::array<int32_t, 9> codeCount{};
  for (int32_t v : members) {
    graph_.ForEachArc(v, [&](int32_t arc, int32_t w) {
      const signed char code = graph_.directions[static_cast<size_t>(arc)];
      const auto head = memberNumber.find(w);
      if (code <= 0 || head == memberNumber.end()) return;
      g.edges.push_back(memberNumber[v]);
      g.edges.push_back(head->second);
      ++codeCount[static_cast<size_t>(code)];
    });
  }
  const int32_t gap = d_.GetDelta();
  if (d_.currentLayoutStyle == kTreeStyle) {
    organisationTree(gap, g);
  } else {
    const auto n = static_cast<int32_t>(g.rects.size());
    const auto s = static_cast<int32_t>(g.points.size());
    OrientedFlowPlace(gap, n, s, static_cast<int32_t>(g.edges.size() / 2), g.rects.data(), g.points.data(),
                      g.vertical.data(), g.edges.data(), PrevailingDirection(codeCount));
  }
  const GRectangle box = boxAround(g);
  size_t node = 0;
  size_t support = 0;
  for (int32_t v : members) {
    const GPoint at = v < nodeCount_ ? GPoint{g.rects[node].x, g.rects[node].y} : g.points[support];
    (v < nodeCount_ ? node : support)++;
    r_[v].x = at.x - box.x;
    r_[v].y = at.y - box.y;
  }
  return box;
}
