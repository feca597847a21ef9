// Orthogonal routing at the level of one search (doubled units) and of the diagram drivers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "darvik/darvik.h"
#include "diagram_fixture.h"
#include "route_checks.h"
#include "routing/route_search.h"

namespace {

// A diagram drawn by hand (manual placement keeps the rectangles) and routed in automatic mode.
struct Routing {
  Routing() : d(makeDiagram(layoutMode::manual)) {}
  GNode* Node(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { return d->AddNodeXY_D(x1, y1, x2, y2); }
  GPath* Path(GBaseNode* from, GBaseNode* to) { return d->addPath_D(from, to); }
  // A path from a 40 x 40 node at the origin to one at (x, y).
  GPath* FromOriginTo(int32_t x, int32_t y) { return Path(Node(0, 0, 40, 40), Node(x, y, x + 40, y + 40)); }
  // Routes one path in doubled units and returns its points there.
  std::vector<GPoint> RouteOne(GPath* path) {
    d->SetLayoutStyle_noUpdate(layoutMode::automatic);
    std::unique_ptr<traserect> s(d->InitRouteStruct());
    d->RoutePath(s.get(), path->index);
    std::vector<GPoint> p = pointsOf(path);
    d->DoneRouteStruct(s.release());
    return p;
  }
  DiagramPtr d;
};

TEST(Router, StraightBetweenTwoNodesInDoubledUnits) {
  Routing r;
  GPath* path = r.FromOriginTo(100, 0);
  const std::vector<GPoint> p = r.RouteOne(path);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p.front().x, 80);
  EXPECT_EQ(p.back().x, 200);
  EXPECT_EQ(p.front().y, p.back().y);
  EXPECT_GT(p.front().y, 0);
  EXPECT_LT(p.front().y, 80);
  expectSoundRoute(*r.d, path);
}

TEST(Router, GoesAroundAThirdNode) {
  Routing r;
  r.Node(80, -60, 160, 100);
  GPath* path = r.FromOriginTo(200, 0);
  r.RouteOne(path);
  EXPECT_GE(path->GetPointCount(), 4);
  expectSoundRoute(*r.d, path);
}

TEST(Router, ConnectorPositionIsTheRoutesEnd) {
  Routing r;
  GPath* path = r.FromOriginTo(100, 100);
  GConnector* c = r.d->addConnector_D(static_cast<GNode*>(path->endNode));
  r.d->setConnectorOffsets_D(c, 0.5f, -1.0f);  // on the top side, three quarters along
  r.d->setPathEndConnector_D(path, c);
  const std::vector<GPoint> p = r.RouteOne(path);
  // Doubled: the top side of b is y = 200, the connector at x = 2 * 130 = 260.
  EXPECT_EQ(p.back().y, 200);
  EXPECT_GE(p.back().x, 260);
  EXPECT_LT(p.back().x, 261);
}

TEST(Router, TopRightCornerConnectorIsTakenOnTheTopSide) {
  Routing r;
  GPath* path = r.FromOriginTo(100, 100);
  GConnector* c = r.d->addConnector_D(static_cast<GNode*>(path->startNode));
  r.d->setConnectorOffsets_D(c, 1.0f, -1.0f);
  r.d->setPathBeginConnector_D(path, c);
  const std::vector<GPoint> p = r.RouteOne(path);
  EXPECT_EQ(p.front(), (GPoint{79, 0}));
}

TEST(Router, LoopsBySize) {
  for (const layoutMode mode : {layoutMode::automatic, layoutMode::manual}) {
    Routing r;
    GNode* a = r.Node(0, 0, 40, 40);
    GPath* path = r.Path(a, a);
    r.d->SetLayoutStyle_noUpdate(mode);
    std::unique_ptr<traserect> s(mode == layoutMode::manual ? nullptr : r.d->InitRouteStruct());
    r.d->RoutePath(s.get(), path->index);
    const int32_t size = mode == layoutMode::manual ? r.d->GetDelta() : 1;
    const GPoint corner = a->rect.x == 0 ? GPoint{0, 0} : GPoint{a->rect.x, a->rect.y};
    EXPECT_EQ(pointsOf(path).front(), (GPoint{corner.x, corner.y + size}));
    if (s) r.d->DoneRouteStruct(s.release());
  }
}

TEST(Router, HorizontalSupportAtTheEndTakesTheBeginsBottom) {
  Routing r;
  GNode* a = r.Node(0, 0, 40, 40);
  GSupport* s = r.d->AddSupportXY_D(200, -100, orientations::horizontal, direction::any, direction::any);
  GPath* path = r.Path(a, s);
  const std::vector<GPoint> p = r.RouteOne(path);
  // Doubled, the support is a 2 x 2 square at (400, -200): the route arrives along its line.
  EXPECT_EQ(p.front().y, 80);  // the bottom of a
  EXPECT_EQ(p.back().y, -199);
  EXPECT_EQ(p[p.size() - 2].y, -199);
}

TEST(Router, AncestorsAndSwimlanesAreCrossed) {
  Routing r;
  GNode* parent = r.Node(0, 0, 200, 200);
  GNode* inner = r.d->AddNestedNodeXY_D(80, 80, 120, 120, parent);
  GNode* outside = r.Node(400, 80, 440, 120);
  GNode* lane = r.Node(260, -400, 300, 600);
  r.d->SetNodeSwimlane(lane, true);
  GPath* path = r.Path(inner, outside);
  const std::vector<GPoint> p = r.RouteOne(path);
  // Straight out through the father's wall and across the swimlane.
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p.front().x, 240);
  EXPECT_EQ(p.back().x, 800);
  expectSoundRoute(*r.d, path);
  // Without the swimlane flag the lane is an obstacle.
  r.d->SetNodeSwimlane(lane, false);
  r.RouteOne(path);
  EXPECT_GT(path->GetPointCount(), 2);
  expectSoundRoute(*r.d, path);
}

TEST(Router, NoRouteIsReported) {
  Routing r;
  GPath* path = r.FromOriginTo(100, 0);
  path->startNode->outPathDir = 0;  // no side to arrive at
  r.d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  std::unique_ptr<traserect> s(r.d->InitRouteStruct());
  expectLayoutError([&] { r.d->RoutePath(s.get(), path->index); }, "nevar notraset");
  r.d->DoneRouteStruct(s.release());
}

// Connector places that no wall of their object holds.
struct BadConnector {
  const char* name;
  float offsetX;  // both set past the normalisation: (1, 3) is on the right edge's line, below
  float offsetY;
  bool coveredTop;  // a later node lies on the top edge, so its walls belong to that node
  const char* message;
};

class BadConnectors : public testing::TestWithParam<BadConnector> {};

TEST_P(BadConnectors, AreReported) {
  Routing r;
  GPath* path = r.FromOriginTo(100, 100);
  if (GetParam().coveredTop) r.Node(0, -40, 40, 0);
  GConnector* c = r.d->addConnector_D(static_cast<GNode*>(path->startNode));
  c->proportionalX = GetParam().offsetX;
  c->proportionalY = GetParam().offsetY;
  r.d->setPathBeginConnector_D(path, c);
  r.d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  std::unique_ptr<traserect> s(r.d->InitRouteStruct());
  expectLayoutError([&] { r.d->RoutePath(s.get(), path->index); }, GetParam().message);
  r.d->DoneRouteStruct(s.release());
}

INSTANTIATE_TEST_SUITE_P(Router, BadConnectors,
                         testing::Values(BadConnector{"OffTheNode", 1.0f, 3.0f, false, "nav uz malas"},
                                         BadConnector{"OnAnotherNodesWall", 0.0f, -1.0f, true, "nav pareiza mala"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The begin node opens one side only; the end node lies to its right.
struct OneOpenSide {
  const char* name;
  uint8_t mask;
  int32_t points;  // of the route with the fewest bends
  bool onX;        // the first point lies on a vertical side
  int32_t at;      // that side's line, doubled
};

class OneOpenSides : public testing::TestWithParam<OneOpenSide> {};

TEST_P(OneOpenSides, AreLeftWithTheFewestBends) {
  Routing r;
  GPath* path = r.FromOriginTo(200, 0);
  path->startNode->outPathDir = GetParam().mask;
  const std::vector<GPoint> p = r.RouteOne(path);
  EXPECT_EQ(static_cast<int32_t>(p.size()), GetParam().points);
  ASSERT_FALSE(p.empty());
  EXPECT_EQ(GetParam().onX ? p.front().x : p.front().y, GetParam().at);
  expectSoundRoute(*r.d, path);
}

INSTANTIATE_TEST_SUITE_P(Router, OneOpenSides,
                         testing::Values(OneOpenSide{"Facing", kMaskRight, 2, true, 80},
                                         OneOpenSide{"Top", kMaskTop, 4, false, 0},
                                         OneOpenSide{"Bottom", kMaskBottom, 4, false, 80},
                                         OneOpenSide{"FacingAway", kMaskLeft, 5, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Router, FromANodeWithinItsFatherToTheFathersOpenSide) {
  Routing r;
  GNode* father = r.Node(0, 0, 200, 200);
  GNode* inner = r.d->AddNestedNodeXY_D(80, 80, 120, 120, father);
  father->outPathDir = kMaskBottom;
  GPath* path = r.Path(father, inner);
  const std::vector<GPoint> p = r.RouteOne(path);
  // Straight down from the inner node to the father's bottom, met from within.
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p.front().y, 400);
  EXPECT_EQ(p.back().y, 240);
  expectSoundRoute(*r.d, path);
}

TEST(Router, ThroughASwimlaneToItsOpenSideBeyond) {
  Routing r;
  GNode* lane = r.Node(0, 0, 200, 40);
  r.d->SetNodeSwimlane(lane, true);
  lane->outPathDir = kMaskTop;
  GPath* path = r.Path(lane, r.Node(80, 200, 120, 240));
  const std::vector<GPoint> p = r.RouteOne(path);
  // Straight up across the lane to its top, met from within.
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p.front().y, 0);
  EXPECT_EQ(p.back().y, 400);
  EXPECT_EQ(p.front().x, p.back().x);
  expectSoundRoute(*r.d, path);
}

TEST(Router, SameRoutesTwiceAndAfterManySearches) {
  Routing r;
  r.Node(80, -60, 160, 100);
  GPath* path = r.FromOriginTo(200, 150);
  GPath* other = r.Path(path->endNode, path->startNode);
  r.d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  std::unique_ptr<traserect> s(r.d->InitRouteStruct());
  r.d->RoutePath(s.get(), path->index);
  const std::vector<GPoint> first = pointsOf(path);
  for (int i = 0; i < 129; ++i) r.d->RoutePath(s.get(), other->index);
  r.d->RoutePath(s.get(), path->index);
  EXPECT_EQ(pointsOf(path), first);
  r.d->DoneRouteStruct(s.release());
  EXPECT_EQ(r.RouteOne(path), first);
}

// Every side of every live tile with its pieces as the links give them, terminator last.
std::vector<std::vector<PieceRef>> linkedSides(const traserect& s) {
  std::vector<std::vector<PieceRef>> sides;
  for (int32_t t = 0; t < s.TileCount(); ++t) {
    if (!s.Live(t)) continue;
    for (int32_t code = kLeft; code <= kBottom; ++code) {
      std::vector<PieceRef>& pieces = sides.emplace_back();
      for (int32_t p = s.SideAt(s.SideOf(t, code)).head; p >= 0; p = s.Seg(p).next) pieces.push_back({s.Seg(p).start, p});
    }
  }
  return sides;
}

void expectArraysFollowLinks(traserect& s) {
  const std::vector<std::vector<PieceRef>> linked = linkedSides(s);
  size_t index = 0;
  for (int32_t t = 0; t < s.TileCount(); ++t) {
    if (!s.Live(t)) continue;
    for (int32_t code = kLeft; code <= kBottom; ++code, ++index) {
      const std::vector<PieceRef>& array = s.PiecesOf(s.SideOf(t, code));
      ASSERT_EQ(array.size(), linked[index].size()) << "tile " << t << " side " << code;
      for (size_t k = 0; k < array.size(); ++k) {
        EXPECT_EQ(array[k].piece, linked[index][k].piece);
        EXPECT_EQ(array[k].start, linked[index][k].start);
      }
    }
  }
}

// Nodes on a grid, every third one wider, so that routes pass between them and around them.
std::vector<GNode*> nodeGrid(Routing& r, int32_t count) {
  std::vector<GNode*> nodes;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t x = (i % 5) * 120, y = (i / 5) * 100;
    nodes.push_back(r.Node(x, y, x + (i % 3 == 1 ? 90 : 40), y + 30));
  }
  return nodes;
}

TEST(Router, CutsKeepTheSideArraysInStep) {
  Routing r;
  const std::vector<GNode*> nodes = nodeGrid(r, 10);
  r.d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  std::unique_ptr<traserect> s(r.d->InitRouteStruct());
  expectArraysFollowLinks(*s);
  for (GNode* node : nodes) {
    s->PieceAt(node->index, kTop, node->rect.x + 2);
    s->PieceAt(node->index, kLeft, node->rect.y + 4);
    s->PieceAt(node->index, kLeft, node->rect.y + 3);
  }
  expectArraysFollowLinks(*s);
  r.d->DoneRouteStruct(s.release());
}

TEST(Router, SearchesLeaveNoCutsBehindAndTheSideArraysFollowTheLinks) {
  Routing r;
  const std::vector<GNode*> nodes = nodeGrid(r, 25);
  std::vector<GPath*> paths;
  for (int32_t i = 0; i < 25; ++i) {
    const int32_t j = (i * 7 + 11) % 25;
    if (j != i) paths.push_back(r.Path(nodes[static_cast<size_t>(i)], nodes[static_cast<size_t>(j)]));
  }
  r.d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  std::unique_ptr<traserect> s(r.d->InitRouteStruct());
  const std::vector<std::vector<PieceRef>> built = linkedSides(*s);
  for (GPath* path : paths) {
    r.d->RoutePath(s.get(), path->index);
    const std::vector<std::vector<PieceRef>> linked = linkedSides(*s);
    ASSERT_EQ(linked.size(), built.size());
    for (size_t k = 0; k < linked.size(); ++k) EXPECT_LE(linked[k].size(), built[k].size()) << "side " << k;
    expectArraysFollowLinks(*s);
  }
  r.d->DoneRouteStruct(s.release());
  for (GPath* path : paths) expectSoundRoute(*r.d, path);
}

// The rerouting runs its searches in an order of its own choosing: each search leaves the grid as
// it found it, so a route does not depend on the searches before it.
TEST(Router, RoutesDoNotDependOnTheOrderOfTheSearches) {
  Routing r;
  const std::vector<GNode*> nodes = nodeGrid(r, 25);
  std::vector<GPath*> paths;
  for (int32_t i = 0; i < 25; ++i) {
    for (const int32_t j : {(i * 7 + 11) % 25, (i * 13 + 4) % 25}) {
      if (j != i) paths.push_back(r.Path(nodes[static_cast<size_t>(i)], nodes[static_cast<size_t>(j)]));
    }
  }
  r.d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  std::unique_ptr<traserect> s(r.d->InitRouteStruct());
  std::vector<std::vector<GPoint>> inOrder;
  for (GPath* path : paths) {
    r.d->RoutePath(s.get(), path->index);
    inOrder.push_back(pointsOf(path));
  }
  for (size_t k = paths.size(); k-- > 0;) {
    r.d->RoutePath(s.get(), paths[k]->index);
    EXPECT_EQ(pointsOf(paths[k]), inOrder[k]) << "path " << k;
  }
  r.d->DoneRouteStruct(s.release());
}

TEST(Router, OddCoordinatesAreHalvedTowardMinusInfinity) {
  Routing r;
  GNode* a = r.Node(0, 0, 40, 40);
  r.d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  r.d->InitRouteStructSpec_s();
  a->rect = {-3, 5, 8, 7};  // edges at -3, 5, 5 and 12 in doubled units
  r.d->SetLayoutStyle_noUpdate(layoutMode::manual);  // no normalisation to re-place the node
  r.d->DoneRouteStruct(nullptr);
  EXPECT_EQ(a->rect, (GRectangle{-2, 2, 4, 4}));
  EXPECT_EQ(r.d->GetDelta(), 10);
}

TEST(Router, CrossingEndSegmentsAreMerged) {
  Routing r;
  GNode* a = r.Node(0, 0, 100, 40);
  GNode* b = r.Node(0, 200, 40, 240);
  GNode* c = r.Node(200, 200, 240, 240);
  GPath* p = r.Path(a, b);
  GPath* q = r.Path(a, c);
  GPath* touching = r.Path(a, c);
  const GPoint pPoints[] = {{80, 40}, {80, 100}, {20, 100}, {20, 200}};
  const GPoint qPoints[] = {{50, 40}, {50, 120}, {220, 120}, {220, 200}};
  const GPoint tPoints[] = {{20, 40}, {20, 100}, {50, 100}};
  p->SetPoint(pPoints, 4);
  q->SetPoint(qPoints, 4);
  touching->SetPoint(tPoints, 3);
  r.d->OptimizePaths();
  // p's second segment crosses q's end segment at x = 50: p's end segment moves onto it.
  EXPECT_EQ(pointsOf(p)[0], (GPoint{50, 40}));
  EXPECT_EQ(pointsOf(p)[1], (GPoint{50, 100}));
  // The third path's second segment only touches the end segments of the others.
  EXPECT_EQ(pointsOf(touching)[0], (GPoint{20, 40}));
}

TEST(Router, RerouteLeavesTheDiagramInSingleUnits) {
  Routing r;
  r.Node(80, -60, 160, 100);
  GPath* path = r.FromOriginTo(200, 150);
  GLabel* label = r.d->AddPathLabel_D(path, 10, 10, label_adj::any);
  label->x = label->y = 5;
  r.d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  r.d->Reroute();
  EXPECT_EQ(r.d->GetDelta(), 10);
  EXPECT_EQ(path->startNode->rect, (GRectangle{0, 0, 40, 40}));
  EXPECT_EQ(path->endNode->rect, (GRectangle{200, 150, 40, 40}));
  EXPECT_EQ(label->x, 30000);
  expectSoundRoute(*r.d, path);
  EXPECT_EQ(r.d->keepPlacement, 0);
}

TEST(Router, EmptyDiagramReroutesToNothing) {
  Routing r;
  r.d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  std::unique_ptr<traserect> s(r.d->InitRouteStruct());
  EXPECT_EQ(s->TileCount(), 1);
  r.d->DoneRouteStruct(s.release());
  r.d->Reroute();
  EXPECT_EQ(r.d->GetDelta(), 10);
}

TEST(Router, CoordinatesThatCannotBeDoubledAreRefused) {
  Routing r;
  GPath* path = r.FromOriginTo(100, 0);
  path->endNode->rect.x = 1 << 29;
  r.d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  expectLayoutError([&] { r.d->Reroute(); }, "coordinates out of range");
  EXPECT_EQ(path->startNode->rect, (GRectangle{0, 0, 40, 40}));
  EXPECT_EQ(r.d->GetDelta(), 10);
}

}  // namespace
