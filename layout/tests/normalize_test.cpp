// Normalisation after edits, support adjustment and the matrix of automatic mode, through the
// library's interface.
#include <algorithm>

#include "diagram_fixture.h"

namespace {

bool overlap(const GRectangle& a, const GRectangle& b) {
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

int32_t centreX(const GRectangle& r) { return r.x + r.l / 2; }

// Two 40 x 30 nodes put on top of each other, the first a little to the left; outside manual
// mode a new node is a point at its centre until the diagram is normalised.
struct Overlapping {
  explicit Overlapping(layoutMode mode) : d(makeDiagram(mode)) {
    a = d->AddNodeXY_D(100, 100, 140, 130);
    b = d->AddNodeXY_D(110, 100, 150, 130);
    for (GNode* n : {a, b}) n->minRect = {0, 0, 40, 30};
    if (mode == layoutMode::manual) {
      a->rect = {100, 100, 40, 30};
      b->rect = {110, 100, 40, 30};
    }
  }
  DiagramPtr d;
  GNode* a;
  GNode* b;
};

TEST(NormalizeModes, ManualChangesNothingButTheCoefficients) {
  Overlapping o(layoutMode::manual);
  o.d->layoutCoefficients[0] = o.d->layoutCoefficients[1] = 0;
  o.d->Normalize_i();
  EXPECT_EQ(o.a->rect, (GRectangle{100, 100, 40, 30}));
  EXPECT_EQ(o.b->rect, (GRectangle{110, 100, 40, 30}));
  EXPECT_EQ(o.d->layoutCoefficients[0], GDiagram::kLayoutCoefficient);
  o.d->layoutCoefficients[1] = 0;
  o.d->Normalize_internal(false, true);
  EXPECT_EQ(o.d->layoutCoefficients[1], GDiagram::kLayoutCoefficient);
  EXPECT_EQ(o.b->rect, (GRectangle{110, 100, 40, 30}));
  EXPECT_EQ(o.d->lastQueryX, GDiagram::kNoQuery);
}

TEST(NormalizeModes, SemiAutomaticSeparatesAndKeepsPathPoints) {
  Overlapping o(layoutMode::automatic);
  GPath* path = o.d->addPath_D(o.a, o.b);
  path->points = {{120, 115}, {130, 115}};
  o.d->lastQueryX = 5;
  o.d->Normalize_i();
  EXPECT_EQ(o.d->lastQueryX, GDiagram::kNoQuery);
  EXPECT_FALSE(overlap(o.a->rect, o.b->rect));
  EXPECT_EQ(path->GetPointCount(), 2);
  EXPECT_EQ(o.d->workspace.vertical, 1);
}

TEST(NormalizeModes, AutomaticDropsPathPointsAndKeepsNodesOnTheGrid) {
  Overlapping o(layoutMode::matrix);
  GPath* path = o.d->addPath_D(o.a, o.b);
  path->points = {{120, 115}, {130, 115}};
  o.d->Normalize_i();
  EXPECT_EQ(path->GetPointCount(), 0);
  EXPECT_FALSE(overlap(o.a->rect, o.b->rect));
  EXPECT_EQ(o.a->rect.l, 40);
  EXPECT_EQ(o.b->rect.h, 30);
  // The two share a column and so stand in two rows.
  EXPECT_EQ(o.a->matrixH, o.b->matrixH);
  EXPECT_NE(o.a->matrixV, o.b->matrixV);
  EXPECT_EQ(centreX(o.a->rect), centreX(o.b->rect));
}

TEST(Normalize, OverlappingNodesSeparateInOrderAtMinimumSize) {
  Overlapping o(layoutMode::automatic);
  o.d->Normalize_i();
  EXPECT_EQ(o.a->rect.l, 40);
  EXPECT_EQ(o.a->rect.h, 30);
  EXPECT_EQ(o.b->rect.l, 40);
  EXPECT_EQ(o.b->rect.h, 30);
  const bool apartX = o.a->rect.Right() + o.d->delta <= o.b->rect.x;
  const bool apartY = o.a->rect.Bottom() + o.d->delta <= o.b->rect.y || o.b->rect.Bottom() + o.d->delta <= o.a->rect.y;
  EXPECT_TRUE(apartX || apartY);
  EXPECT_LE(o.a->rect.x, o.b->rect.x);
  EXPECT_EQ(o.d->TakeLastLayoutError(), "");
}

TEST(Normalize, EditingTwoOverlappingNodesAndFinishGivesNoOverlapAtMinimumSize) {
  DiagramPtr d = makeDiagram(layoutMode::automatic);
  GNode* a = d->AddNodeXY(100, 100, 160, 140);
  GNode* b = d->AddNodeXY(120, 110, 180, 150);
  d->Finish();
  EXPECT_FALSE(overlap(a->rect, b->rect));
  EXPECT_EQ(a->rect.l, a->GetMinL());
  EXPECT_EQ(a->rect.h, a->GetMinH());
  EXPECT_EQ(b->rect.l, b->GetMinL());
  EXPECT_EQ(b->rect.h, b->GetMinH());
  EXPECT_EQ(a->rect.l, 60);
}

TEST(Normalize, NestedNodeKeepsItsOffsetFromTheFathersCentre) {
  DiagramPtr d = makeDiagram(layoutMode::automatic);
  GNode* father = d->AddNodeXY_D(0, 0, 200, 200);
  GNode* son = d->AddNestedNodeXY_D(120, 40, 160, 80, father);
  GNode* other = d->AddNodeXY_D(220, 60, 260, 100);
  father->minRect = {0, 0, 300, 300};  // grows, and the node on its right holds it back
  son->minRect = {0, 0, 40, 40};
  other->minRect = {0, 0, 40, 40};
  father->rect = {0, 0, 200, 200};
  son->rect = {120, 40, 40, 40};
  other->rect = {220, 60, 40, 40};
  d->Normalize_i();
  ASSERT_EQ(son->father, father);
  EXPECT_EQ(father->rect.l, 300);
  EXPECT_NEAR(centreX(son->rect) - centreX(father->rect), 40, 1);
  EXPECT_NEAR(son->rect.y + 20 - (father->rect.y + 150), -40, 1);
  EXPECT_FALSE(overlap(father->rect, other->rect));
}

// Three paths from three small nodes on the left, each turning down onto the top edge of one
// wide node.
struct ThreeOnTop {
  ThreeOnTop() : d(makeDiagram(layoutMode::automatic)) {
    target = d->AddNodeXY_D(0, 200, 300, 240);
    target->minRect = {0, 0, 300, 40};
    target->rect = {0, 200, 300, 40};
    for (int32_t x : {40, 60, 80}) {
      const int32_t y = x * 5 / 2 - 50;
      GNode* n = d->AddNodeXY_D(-100, y, -90, y + 10);
      n->minRect = {0, 0, 10, 10};
      n->rect = {-100, y, 10, 10};
      GPath* p = d->addPath_D(n, target);
      p->points = {{-90, y + 5}, {x, y + 5}, {x, 200}};
      paths.push_back(p);
    }
  }
  std::vector<int32_t> ends() const {
    std::vector<int32_t> xs;
    for (GPath* p : paths) xs.push_back(p->points.back().x);
    return xs;
  }
  DiagramPtr d;
  GNode* target;
  std::vector<GPath*> paths;
};

TEST(Normalize, PathEndsSpreadEvenlyOnATopEdgeWhileALayoutRuns) {
  ThreeOnTop t;
  t.d->keepPlacement = 1;
  t.d->Normalize_internal(false, false);
  const std::vector<int32_t> xs = t.ends();
  const int32_t left = t.target->rect.x;
  const int32_t right = t.target->rect.Right();
  EXPECT_NEAR(xs[0] - left, 75, 2);
  EXPECT_NEAR(xs[1] - xs[0], 75, 2);
  EXPECT_NEAR(xs[2] - xs[1], 75, 2);
  EXPECT_NEAR(right - xs[2], 75, 2);
}

TEST(Normalize, PathEndsStayWhereTheyAreOtherwise) {
  ThreeOnTop t;
  t.d->Normalize_internal(false, false);
  EXPECT_EQ(t.ends(), (std::vector<int32_t>{40, 60, 80}));
  EXPECT_EQ(t.target->rect, (GRectangle{0, 200, 300, 40}));
}

}  // namespace
