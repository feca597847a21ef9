// Compaction of a whole diagram by the three kinds, through the library's interface.
#include <algorithm>
#include <limits>

#include "text_fixture.h"
#include "layout_checks.h"

namespace {

std::vector<GRectangle> rectsOf(const std::vector<GNode*>& nodes) {
  std::vector<GRectangle> rects;
  for (GNode* n : nodes) rects.push_back(n->rect);
  return rects;
}

// Three 30 x 20 nodes spread wide on one line, then one below the middle one, with paths.
const char* const kSpread = R"(
delta=10;
1: node {x=0 y=0 l=30 h=20 minrect={x=0 y=0 l=30 h=20}}
2: node {x=200 y=0 l=30 h=20 minrect={x=0 y=0 l=30 h=20}}
3: node {x=500 y=0 l=30 h=20 minrect={x=0 y=0 l=30 h=20}}
4: node {x=200 y=300 l=30 h=20 minrect={x=0 y=0 l=30 h=20}}
5: path {startnode=1 endnode=2 shape=rectilinear construction=({30 10}{200 10})}
6: path {startnode=2 endnode=4 shape=rectilinear construction=({215 20}{215 300})}
)";

struct Spread {
  explicit Spread(layoutMode mode) : d(loadDiagram(mode, kSpread)) {
    for (const char* id : {"1", "2", "3", "4"}) nodes.push_back(objectOf(*d, id));
  }
  int32_t width() const { return nodes[2]->rect.Right() - nodes[0]->rect.x; }
  void expectSeparated() const {
    for (size_t i = 0; i < nodes.size(); ++i) {
      EXPECT_GE(nodes[i]->rect.l, 30);
      EXPECT_GE(nodes[i]->rect.h, 20);
      for (size_t j = i + 1; j < nodes.size(); ++j) EXPECT_FALSE(overlap(nodes[i]->rect, nodes[j]->rect));
    }
    EXPECT_GE(nodes[1]->rect.x - nodes[0]->rect.Right(), d->delta);
    EXPECT_GE(nodes[2]->rect.x - nodes[1]->rect.Right(), d->delta);
    EXPECT_GE(nodes[3]->rect.y - nodes[1]->rect.Bottom(), d->delta);
  }
  DiagramPtr d;
  std::vector<GNode*> nodes;
};

struct KindCase {
  int32_t kind;
  float factor;
};

class CompressKinds : public testing::TestWithParam<KindCase> {};

TEST_P(CompressKinds, SeparationsHoldAndTheDrawingShrinks) {
  Spread s(layoutMode::automatic);
  const int32_t before = s.width();
  s.d->Compress(GetParam().kind, GetParam().factor);
  s.expectSeparated();
  EXPECT_LT(s.width(), before);
  EXPECT_EQ(s.d->TakeLastLayoutError(), "");
}

INSTANTIATE_TEST_SUITE_P(Table, CompressKinds,
                         testing::Values(KindCase{1, 1.0f}, KindCase{1, 0.5f}, KindCase{2, 0}, KindCase{3, 1.0f},
                                         KindCase{3, 0.5f}));

TEST(Compress, NegativeFactorSpreadsFromTheMiddleKeepingSeparations) {
  Spread s(layoutMode::automatic);
  const int32_t before = s.width();
  s.d->Compress(1, -1.0f);
  s.expectSeparated();
  EXPECT_GT(s.width(), before);
}

class CompressNothing : public testing::TestWithParam<KindCase> {};

TEST_P(CompressNothing, LeavesTheDiagramAsItWas) {
  const bool manual = GetParam().kind < 0;
  Spread s(manual ? layoutMode::manual : layoutMode::automatic);
  const std::vector<GRectangle> before = rectsOf(s.nodes);
  s.d->Compress(manual ? -GetParam().kind : GetParam().kind, GetParam().factor);
  EXPECT_EQ(rectsOf(s.nodes), before);
}

// A negative kind stands for that kind in manual mode.
INSTANTIATE_TEST_SUITE_P(Table, CompressNothing,
                         testing::Values(KindCase{-1, 1.0f}, KindCase{-2, 0}, KindCase{-3, 1.0f}, KindCase{3, 0},
                                         KindCase{3, -0.5f}, KindCase{0, 1.0f}, KindCase{4, 1.0f}));

TEST(Compress, APathThroughASupportStaysOnOneLine) {
  DiagramPtr d = loadDiagram(layoutMode::automatic, R"(
1: node {x=0 y=0 l=30 h=20 minrect={x=0 y=0 l=30 h=20}}
2: node {x=40 y=300 l=30 h=20 minrect={x=0 y=0 l=30 h=20}}
3: support {orientation=vertical x=15 y=150 l=0 h=0}
4: path {startnode=1 endnode=3 construction=({15 20}{15 150})}
5: path {startnode=3 endnode=2 construction=({15 150}{15 200}{55 200}{55 300})}
)");
  GSupport* fork = objectOf<GSupport>(*d, "3");
  GPath* in = objectOf<GPath>(*d, "4");
  GPath* out = objectOf<GPath>(*d, "5");
  d->Compress(3, 1.0f);
  EXPECT_EQ(in->points[0].x, fork->rect.x);
  EXPECT_EQ(in->points[1].x, fork->rect.x);
  EXPECT_EQ(out->points[0].x, fork->rect.x);
  EXPECT_EQ(out->points[1].x, fork->rect.x);
}

TEST(Compress, SonsOfAPointNodeCompactAmongThemselvesInsideIt) {
  DiagramPtr d = loadDiagram(layoutMode::automatic, R"(
1: node {x=100 y=100 l=0 h=0 inclusion=(2 3)}
2: node {x=0 y=90 l=30 h=20 minrect={x=0 y=0 l=30 h=20}}
3: node {x=200 y=90 l=30 h=20 minrect={x=0 y=0 l=30 h=20}}
)");
  GNode* father = objectOf(*d, "1");
  GNode* first = objectOf(*d, "2");
  GNode* second = objectOf(*d, "3");
  ASSERT_EQ(second->father, father);
  d->Compress(2, 0);
  EXPECT_GE(second->rect.x - first->rect.Right(), d->delta);
  EXPECT_LT(second->rect.x - first->rect.Right(), 170);
  for (GNode* son : {first, second}) {
    EXPECT_GE(son->rect.x, father->rect.x);
    EXPECT_LE(son->rect.Right(), father->rect.Right());
  }
}

// The long node 3 holds the tall nodes 1 and 2 apart; below it node 6 is seen by the right edges
// of 4 and 5 and sees only node 2. Kind 2 pays 10 per unit of a node's length and 1 per unit of a
// gap, so every node keeps its minimum length and the room left in the lower row goes to the one
// gap that only a single pair crosses: the gap between node 6 and node 2. The kind fixes no
// absolute place, so the places are read from node 1's.
TEST(Compress, KindTwoLeavesTheRoomInTheGapThatTheFewestPairsCross) {
  DiagramPtr d = loadDiagram(layoutMode::automatic, R"(
delta=10;
1: node {x=0 y=0 l=30 h=200 minrect={x=0 y=0 l=30 h=200}}
2: node {x=600 y=0 l=30 h=200 minrect={x=0 y=0 l=30 h=200}}
3: node {x=100 y=0 l=300 h=20 minrect={x=0 y=0 l=300 h=20}}
4: node {x=100 y=100 l=30 h=40 minrect={x=0 y=0 l=30 h=40}}
5: node {x=100 y=150 l=30 h=40 minrect={x=0 y=0 l=30 h=40}}
6: node {x=250 y=100 l=60 h=90 minrect={x=0 y=0 l=30 h=90}}
)");
  std::vector<GNode*> nodes;
  for (const char* id : {"1", "2", "3", "4", "5", "6"}) nodes.push_back(objectOf(*d, id));
  d->Compress(2, 0);
  std::vector<std::pair<int32_t, int32_t>> placesAndWidths;
  for (GNode* n : nodes) placesAndWidths.emplace_back(n->rect.x - nodes[0]->rect.x, n->rect.l);
  EXPECT_EQ(placesAndWidths, (std::vector<std::pair<int32_t, int32_t>>{
                                 {0, 30}, {350, 30}, {40, 300}, {40, 30}, {40, 30}, {80, 30}}));
}

// Whether a segment across the other one meets it strictly inside both.
bool segmentsCross(GPoint a0, GPoint a1, GPoint b0, GPoint b1) {
  if (a0.x == a1.x) return a0.y != a1.y && b0.y == b1.y && segmentsCross(b0, b1, a0, a1);
  if (a0.y != a1.y || b0.x != b1.x) return false;
  return std::min(a0.x, a1.x) < b0.x && b0.x < std::max(a0.x, a1.x) && std::min(b0.y, b1.y) < a0.y &&
         a0.y < std::max(b0.y, b1.y);
}

bool pathsCross(const GPath* p, const GPath* q) {
  for (size_t i = 1; i < p->points.size(); ++i) {
    for (size_t j = 1; j < q->points.size(); ++j) {
      if (segmentsCross(p->points[i - 1], p->points[i], q->points[j - 1], q->points[j])) return true;
    }
  }
  return false;
}

// Paths 5 and 6 share the line x = 100 over y 60 to 150; path 6 starts higher but must run on
// the right of path 5, which turns away from it at both ends.
const char* const kSharedLine = R"(
1: node {x=0 y=50 l=30 h=20 minrect={x=0 y=0 l=30 h=20}}
2: node {x=200 y=190 l=30 h=20 minrect={x=0 y=0 l=30 h=20}}
3: node {x=200 y=0 l=30 h=20 minrect={x=0 y=0 l=30 h=20}}
4: node {x=200 y=140 l=30 h=20 minrect={x=0 y=0 l=30 h=20}}
5: path {startnode=1 endnode=2 construction=({30 60}{100 60}{100 200}{200 200})}
6: path {startnode=3 endnode=4 construction=({200 10}{100 10}{100 150}{200 150})}
)";

class SharedLine : public testing::TestWithParam<KindCase> {};

TEST_P(SharedLine, PathsOnOneLineAreSeparatedWithoutCrossing) {
  DiagramPtr d = loadDiagram(layoutMode::automatic, kSharedLine);
  const GPath* left = objectOf<GPath>(*d, "5");
  const GPath* right = objectOf<GPath>(*d, "6");
  d->Compress(GetParam().kind, GetParam().factor);
  EXPECT_GE(right->points[1].x - left->points[1].x, d->delta);
  EXPECT_FALSE(pathsCross(left, right));
  EXPECT_EQ(d->TakeLastLayoutError(), "");
}

INSTANTIATE_TEST_SUITE_P(Table, SharedLine, testing::Values(KindCase{1, 1.0f}, KindCase{2, 0}, KindCase{3, 1.0f}));

TEST(CompressDiagram, KeepsASolverFailureAsTheLastLayoutError) {
  Spread s(layoutMode::automatic);
  s.nodes[0]->minRect.l = 2'000'000'000;  // no room left in 32 bits
  s.nodes[1]->minRect.l = 2'000'000'000;
  const std::vector<GRectangle> before = rectsOf(s.nodes);
  EXPECT_NO_THROW(s.d->Compress(1, 1.0f));
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(s.nodes[i]->rect.x, before[i].x);
  EXPECT_NE(s.d->TakeLastLayoutError(), "");
  EXPECT_EQ(s.d->TakeLastLayoutError(), "");  // cleared when read
}

}  // namespace

namespace {

// Stored geometry at the ends of the 32-bit range: positions stay or become sound, nothing breaks.
TEST(OutsideGeometry, ExtremeRectanglesNormaliseOrStayWithoutACrash) {
  DiagramPtr d = makeDiagram(layoutMode::automatic);
  GNode* far = d->AddNodeXY_D(0, 0, 10, 10);
  GNode* near = d->AddNodeXY_D(0, 0, 10, 10);
  far->rect = {INT32_MAX - 5, INT32_MIN, 2'000'000'000, 2'000'000'000};
  near->rect = {INT32_MIN, 0, 40, 40};
  d->SetNodeMargins(near, INT32_MAX / 2, INT32_MAX / 2, 0, 0);
  EXPECT_NO_THROW(d->Normalize_i());
  EXPECT_NO_THROW(d->Compress(1, -1.0f));
  EXPECT_NO_THROW(d->Compress(3, std::numeric_limits<float>::quiet_NaN()));
  d->TakeLastLayoutError();
}

}  // namespace
