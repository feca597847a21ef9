// Compaction of a whole diagram by the three kinds, through the library's interface.
#include <limits>

#include "diagram_fixture.h"

namespace {

bool overlap(const GRectangle& a, const GRectangle& b) {
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

std::vector<GRectangle> rectsOf(const std::vector<GNode*>& nodes) {
  std::vector<GRectangle> rects;
  for (GNode* n : nodes) rects.push_back(n->rect);
  return rects;
}

// Three 30 x 20 nodes spread wide on one line, then one below the middle one, with paths.
struct Spread {
  explicit Spread(layoutMode mode) : d(makeDiagram(mode)) {
    for (GRectangle r : {GRectangle{0, 0, 30, 20}, GRectangle{200, 0, 30, 20}, GRectangle{500, 0, 30, 20},
                         GRectangle{200, 300, 30, 20}}) {
      GNode* n = d->AddNodeXY_D(r.x, r.y, r.Right(), r.Bottom());
      n->minRect = {0, 0, 30, 20};
      n->rect = r;
      nodes.push_back(n);
    }
    GPath* p = d->addPath_D(nodes[0], nodes[1]);
    p->points = {{30, 10}, {200, 10}};
    GPath* q = d->addPath_D(nodes[1], nodes[3]);
    q->points = {{215, 20}, {215, 300}};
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
  DiagramPtr d = makeDiagram(layoutMode::automatic);
  GNode* top = d->AddNodeXY_D(0, 0, 30, 20);
  GNode* bottom = d->AddNodeXY_D(0, 300, 30, 320);
  top->rect = {0, 0, 30, 20};
  bottom->rect = {40, 300, 30, 20};
  GSupport* fork = d->AddSupportXY_D(15, 150, orientations::vertical, direction::any, direction::any);
  fork->rect = {15, 150, 0, 0};
  GPath* in = d->addPath_D(top, fork);
  in->points = {{15, 20}, {15, 150}};
  GPath* out = d->addPath_D(fork, bottom);
  out->points = {{15, 150}, {15, 200}, {55, 200}, {55, 300}};
  d->Compress(3, 1.0f);
  EXPECT_EQ(in->points[0].x, fork->rect.x);
  EXPECT_EQ(in->points[1].x, fork->rect.x);
  EXPECT_EQ(out->points[0].x, fork->rect.x);
  EXPECT_EQ(out->points[1].x, fork->rect.x);
}

TEST(Compress, SonsOfAPointNodeCompactAmongThemselvesInsideIt) {
  DiagramPtr d = makeDiagram(layoutMode::automatic);
  GNode* father = d->AddNodeXY_D(100, 100, 100, 100);
  father->rect = {100, 100, 0, 0};
  GNode* first = d->AddNestedNodeXY_D(0, 90, 30, 110, father);
  GNode* second = d->AddNestedNodeXY_D(200, 90, 230, 110, father);
  first->rect = {0, 90, 30, 20};
  second->rect = {200, 90, 30, 20};
  first->minRect = second->minRect = {0, 0, 30, 20};
  ASSERT_EQ(second->father, father);
  d->Compress(2, 0);
  EXPECT_GE(second->rect.x - first->rect.Right(), d->delta);
  EXPECT_LT(second->rect.x - first->rect.Right(), 170);
  for (GNode* son : {first, second}) {
    EXPECT_GE(son->rect.x, father->rect.x);
    EXPECT_LE(son->rect.Right(), father->rect.Right());
  }
}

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
