// The layered placements of a whole diagram: its nodes, supports and path ends copied into the
// arrays of the placement and the placed positions copied back.
#include <cstdint>
#include <iterator>
#include <map>
#include <vector>

#include "darvik/diagram.h"
#include "layered/layered_layout.h"
#include "routing/row_gap_routes.h"

namespace {

using Placement = void (*)(int32_t, int32_t, int32_t, int32_t, GRectangle*, GPoint*, int32_t*, int32_t*,
                          PassingGates*);

void flowPlace(int32_t delta, int32_t n, int32_t s, int32_t m, GRectangle* rects, GPoint* points, int32_t* flags,
               int32_t* edges, PassingGates* gates) {
  FlowPlace(delta, n, s, m, rects, points, flags, edges, gates);
}

void matrixPlace(int32_t delta, int32_t n, int32_t s, int32_t m, GRectangle* rects, GPoint* points, int32_t* flags,
                 int32_t* edges, PassingGates*) {
  MatrixPlace(delta, n, s, m, rects, points, flags, edges);
}

void keepRowGaps(GDiagram* d, const std::vector<const GPath*>& placed, const PassingGates& gates) {
  d->rowGaps.clear();
  auto nodeAt = [d](int32_t i) { return i < 0 ? nullptr : static_cast<const GNode*>(d->nodes->Get(i)); };
  for (size_t k = 0; k < gates.size() && k < placed.size(); ++k) {
    const GPath* path = placed[k];
    if (path->startNode->kind != ObjectKind::node || path->endNode->kind != ObjectKind::node) continue;
    if (path->startNode == path->endNode) continue;
    std::vector<GRowGap>& gaps = d->rowGaps[path];
    for (const PassingGate& g : gates[k]) gaps.push_back({nodeAt(g.left), nodeAt(g.right), g.index, g.count, g.along});
  }
}

// Every channel between two rows made tall enough for the tracks its sideways runs will take,
// the spacing apart, and the rows below moved down by what it grew: the channels then need no
// growing while the routes are laid, which would move the rows one box at a time.
void openChannels(GDiagram* d) {
  std::map<int32_t, int32_t> growthBelow;  // by the top of the row below a channel
  for (const RowGapRoutes::Channel& c : RowGapRoutes(*d).Channels()) {
    const int32_t needed = (c.tracks + 1) * d->GetDelta();
    if (needed > c.bottom - c.top) growthBelow[c.bottom] = needed - (c.bottom - c.top);
  }
  if (growthBelow.empty()) return;
  int32_t moved = 0;
  for (auto& [top, growth] : growthBelow) growth = moved += growth;
  // A support stands a spacing above its nearest target or below its source: it moves with the
  // row whose top lies nearest below it.
  auto shift = [&growthBelow, d](int32_t y) {
    const auto at = growthBelow.upper_bound(y + d->GetDelta());
    return at == growthBelow.begin() ? 0 : std::prev(at)->second;
  };
  for (int32_t i = 0; i < d->nodes->Count(); ++i) {
    GRectangle& r = static_cast<GNode*>(d->nodes->Get(i))->rect;
    r.y += shift(r.y);
  }
  for (int32_t j = 0; j < d->supports->Count(); ++j) {
    GRectangle& r = static_cast<GSupport*>(d->supports->Get(j))->rect;
    r.y += shift(r.y);
  }
}

int32_t endNumber(const GDiagram& d, const GBaseNode* end) {
  if (end->kind == ObjectKind::support) return d.nodes->Count() + d.supports->IndexOf(end);
  return d.nodes->IndexOf(end);
}

void layoutDiagram(GDiagram* d, Placement placement, bool keepGaps) {
  const int32_t n = d->nodes->Count();
  if (n == 0) return;
  const int32_t s = d->supports->Count();
  std::vector<GRectangle> rects(n);
  for (int32_t i = 0; i < n; ++i) rects[i] = static_cast<GNode*>(d->nodes->Get(i))->minRect;  // the requested size
  std::vector<GPoint> points(s);
  std::vector<int32_t> flags(s);
  for (int32_t j = 0; j < s; ++j) {
    const auto* support = static_cast<GSupport*>(d->supports->Get(j));
    points[j] = {support->rect.x, support->rect.y};
    flags[j] = static_cast<int32_t>(support->orientation);
  }
  std::vector<int32_t> edges;
  std::vector<const GPath*> placed;
  for (int32_t k = 0; k < d->pathList->Count(); ++k) {
    const auto* path = static_cast<GPath*>(d->pathList->Get(k));
    if (path->getBeginNode() == nullptr || path->getEndNode() == nullptr) continue;
    edges.push_back(endNumber(*d, path->getBeginNode()));
    edges.push_back(endNumber(*d, path->getEndNode()));
    placed.push_back(path);
  }
  PassingGates gates;
  placement(d->GetDelta(), n, s, static_cast<int32_t>(edges.size() / 2), rects.data(), points.data(), flags.data(),
            edges.data(), &gates);
  if (keepGaps) keepRowGaps(d, placed, gates);
  for (int32_t i = 0; i < n; ++i) static_cast<GNode*>(d->nodes->Get(i))->rect = rects[i];
  for (int32_t j = 0; j < s; ++j) static_cast<GSupport*>(d->supports->Get(j))->rect = {points[j].x, points[j].y, 0, 0};
  if (keepGaps) openChannels(d);
}

}  // namespace

void FlowLayout(GDiagram* diagram) { layoutDiagram(diagram, flowPlace, false); }

void FlowLayoutKeepingRowGaps(GDiagram* diagram) { layoutDiagram(diagram, flowPlace, true); }

void MatrixLayout(GDiagram* diagram) { layoutDiagram(diagram, matrixPlace, false); }
