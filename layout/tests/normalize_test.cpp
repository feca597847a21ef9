// Normalisation after edits, support adjustment and the matrix of automatic mode, through the
// library's interface.
#include <algorithm>
#include <utility>

#include "diagram_fixture.h"
#include "drawing_measures.h"
#include "layout_checks.h"

namespace {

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

// A node at its minimum size.
GNode* placedNode(GDiagram& d, GRectangle r) {
  GNode* n = d.AddNodeXY_D(r.x, r.y, r.Right(), r.Bottom());
  n->minRect = {0, 0, r.l, r.h};
  n->rect = r;
  return n;
}

// While a layout runs, a wide node that makes the right side of the extent shrinks to its
// minimum size. Lines pass a narrower node one spacing apart, the outermost also passing the wide
// node, whose right edge lies one spacing inside it: the inner lines hold the outer ones out, and
// the wide node's right edge stays with the outermost line, within the spacing of it. With three
// lines the two outer ones both stray, and held each at the spacing they would leave the outermost
// beyond it.
TEST(Normalize, LinesPassingTheOutermostNodeStayWithinTheSpacingOfTheExtent) {
  for (int32_t lines : {2, 3}) {
    SCOPED_TRACE(lines);
    DiagramPtr d = makeDiagram(layoutMode::automatic);
    const auto node = [&d](GRectangle r) { return placedNode(*d, r); };
    const int32_t outerX = 200 + (lines - 1) * d->delta;
    std::vector<GNode*> nodes = {node({100, 0, outerX - d->delta - 100, 30}), node({150, 200, 40, 30})};
    GNode* wide = nodes[0];
    wide->minRect = {0, 0, 40, 30};
    const GNode* narrow = nodes[1];
    std::vector<GPath*> passing;  // from the inner line out
    for (int32_t k = 0; k < lines; ++k) {
      const bool outermost = k == lines - 1;
      const int32_t x = 200 + k * d->delta, below = 250 + 50 * k, above = outermost ? -100 : 160 - 50 * k;
      nodes.push_back(node({0, below, 40, 30}));
      nodes.push_back(node({0, above, 40, 30}));
      GPath* line = d->addPath_D(nodes[nodes.size() - 2], nodes.back());
      line->points = {{40, below + 15}, {x, below + 15}, {x, above + 15}, {40, above + 15}};
      passing.push_back(line);
    }
    d->keepPlacement = 1;
    d->Normalize_internal(false, false);
    int32_t right = INT32_MIN;
    for (const GNode* n : nodes) right = std::max(right, n->rect.Right());
    EXPECT_LE(passing.back()->points[1].x, right + d->delta);
    EXPECT_GE(passing.front()->points[1].x, narrow->rect.Right() + d->delta);
    for (int32_t k = 1; k < lines; ++k) EXPECT_GE(passing[k]->points[1].x, passing[k - 1]->points[1].x + d->delta) << k;
    EXPECT_EQ(wide->rect.l, 40);
  }
}

// A routed line through the given points.
GPath* routedLine(GDiagram& d, GNode* from, GNode* to, std::vector<GPoint> points) {
  GPath* p = d.addPath_D(from, to);
  p->points = std::move(points);
  p->invalid = 0;
  return p;
}

// While a layout runs, a channel of many lines laid on each other under a box opens and pushes
// the box, and the low box above it, far up from their places. Lines leave the box's top edge and
// run off to the right, where no box lies above them, over the channel between the two boxes:
// pushed up with the box, the outer ones would rise beyond the extent, as the low box, far from
// its place, pulls down harder than the hold of the outermost line pulls it up.
TEST(Normalize, LinesLeavingABoxPushedToTheTopOfTheExtentStayWithinTheSpacingOfIt) {
  DiagramPtr d = makeDiagram(layoutMode::automatic);
  const GNode* low = placedNode(*d, {940, 0, 55, 10});
  GNode* box = placedNode(*d, {990, 100, 100, 30});
  GNode* left = placedNode(*d, {-2100, 200, 3070, 30});
  GNode* right = placedNode(*d, {1110, 200, 3200, 30});
  GNode* end = placedNode(*d, {5000, 100, 200, 30});
  for (int32_t k = 0; k < 300; ++k) {  // nested, all at one height
    const int32_t from = 960 - 10 * k, to = 1120 + 10 * k;
    routedLine(*d, left, right, {{from, 200}, {from, 160}, {to, 160}, {to, 200}});
  }
  for (int32_t k = 0; k < 4; ++k) {  // from the inner line out
    const int32_t x = 1070 - 20 * k, y = 90 - 15 * k, endX = 5040 + 40 * k;
    routedLine(*d, box, end, {{x, 100}, {x, y}, {endX, y}, {endX, 100}});
  }
  d->keepPlacement = 1;
  d->Normalize_internal(false, false);
  ASSERT_LT(low->rect.y, -1000) << "the channel pushed the boxes far up";
  EXPECT_EQ(drawing_measures::farPaths(*d), 0);
}

// While a layout runs, two lines pass over the top edges of two boxes a little closer than the
// spacing, both within the spacing of the extent. Laid a spacing apart, the outer one lies two
// spacings out: the inner line and the boxes hold it there, and no bound on it may ask for less,
// or the pass would have no solution and leave the drawing as it was.
TEST(Normalize, ALineThatTheLinesBeneathItHoldBeyondTheSpacingStaysThere) {
  DiagramPtr d = makeDiagram(layoutMode::automatic);
  GNode* from = placedNode(*d, {0, 100, 100, 30});
  GNode* to = placedNode(*d, {300, 100, 40, 30});
  std::vector<GPath*> lines;  // from the inner line out
  for (int32_t k = 0; k < 2; ++k) {
    const int32_t x = 20 - 10 * k, y = 95 - 4 * k, endX = 320 + 10 * k;
    lines.push_back(routedLine(*d, from, to, {{x, 100}, {x, y}, {endX, y}, {endX, 100}}));
  }
  d->keepPlacement = 1;
  d->Normalize_internal(false, false);
  EXPECT_EQ(d->TakeLastLayoutError(), "");
  EXPECT_EQ(lines[0]->points[1].y, from->rect.y - d->delta);
  EXPECT_EQ(lines[1]->points[1].y, from->rect.y - 2 * d->delta);
}

}  // namespace

namespace {

// A vertical support at x = 100 with paths from nodes on both sides whose neighbour points
// come from the given x positions; the first path ends across the support, the others along it.
struct SupportCase {
  orientations orientation;
  std::vector<int32_t> neighbours;  // x of each path's point next to the support
  bool across;                      // the paths meet the support across its axis
  int32_t expected;                 // the support's x afterwards
  bool endsMoved = true;            // the path ends were put onto the support's line
};

class AdjustSupportCases : public testing::TestWithParam<SupportCase> {};

TEST_P(AdjustSupportCases, MovesTheSupportOntoItsPaths) {
  const SupportCase& c = GetParam();
  for (layoutMode mode : {layoutMode::manual, layoutMode::automatic, layoutMode::matrix}) {
    DiagramPtr d = makeDiagram(mode);
    GSupport* s = d->AddSupportXY_D(100, 100, c.orientation, direction::any, direction::any);
    s->rect = {100, 100, 0, 0};
    std::vector<GPath*> paths;
    for (int32_t x : c.neighbours) {
      GNode* n = d->AddNodeXY_D(x - 5, 300, x + 5, 310);
      GPath* p = d->addPath_D(n, s);
      // Across: the last segment runs vertically into the support's point.
      p->points = c.across ? std::vector<GPoint>{{x, 300}, {x, 100}} : std::vector<GPoint>{{x, 300}, {x, 150}, {100, 150}};
      p->invalid = 0;  // routed
      paths.push_back(p);
    }
    d->AdjustSupport(0);
    EXPECT_EQ(s->rect.x, c.expected);
    if (c.orientation == orientations::any) continue;
    EXPECT_EQ(d->workspace.vertical, c.orientation == orientations::vertical ? 1 : 0);
    for (size_t i = 0; i < paths.size() && !c.endsMoved; ++i) EXPECT_EQ(paths[i]->points.back().x, c.neighbours[i]);
    for (GPath* p : c.endsMoved ? paths : std::vector<GPath*>{}) {
      EXPECT_EQ(p->points.back().x, c.expected);
      EXPECT_NE(p->points[p->points.size() - 2].x, c.expected) << "an end segment of length 0";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, AdjustSupportCases,
    testing::Values(SupportCase{orientations::any, {40, 160}, true, 100},          // never moved
                    SupportCase{orientations::horizontal, {98, 99}, true, 100, false},  // two across, < 2 apart
                    SupportCase{orientations::horizontal, {40, 160}, true, 100},   // between: stays
                    SupportCase{orientations::horizontal, {140, 160}, true, 150},  // outside: to the middle
                    SupportCase{orientations::horizontal, {140, 150, 160}, true, 151},  // middle taken
                    SupportCase{orientations::horizontal, {40, 160}, false, 100},       // along the axis
                    SupportCase{orientations::horizontal, {140, 160}, false, 100},      // along, one side: stays
                    SupportCase{orientations::horizontal, {160, 160}, false, 100},      // along, one line: stays
                    SupportCase{orientations::horizontal, {100, 160}, false, 101}));    // along, on a neighbour's line

TEST(AdjustSupport, TheSupportJoinsTheNodeItMovesInto) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* box = d->AddNodeXY_D(140, 0, 200, 200);
  GSupport* s = d->AddSupportXY_D(100, 100, orientations::horizontal, direction::any, direction::any);
  s->rect = {100, 100, 0, 0};
  ASSERT_EQ(s->father, nullptr);
  for (int32_t x : {150, 170}) {
    GNode* n = d->AddNodeXY_D(x - 5, 300, x + 5, 310);
    GPath* p = d->addPath_D(n, s);
    p->points = {{x, 300}, {x, 100}};
    p->invalid = 0;  // routed
  }
  d->AdjustSupport(0);
  EXPECT_EQ(s->rect.x, 160);
  EXPECT_EQ(s->father, box);
  EXPECT_EQ(box->sons.back(), s);
}

// A path whose end segment lies on the support's own line, as a path fitted to a node's side a
// unit beside the support's point and joined to that point again has it, meets the line at the
// segment's far point: the support stays, where bending that segment into a length of 0 moved the
// support a unit aside at every finish. Either end of the path may be the support's.
TEST(AdjustSupport, AnEndSegmentOnTheSupportsLineIsNoBend) {
  for (const bool supportFirst : {true, false}) {
    SCOPED_TRACE(supportFirst ? "path from the support" : "path to the support");
    DiagramPtr d = makeDiagram(layoutMode::manual);
    GSupport* s = d->AddSupportXY_D(0, 120, orientations::vertical, direction::any, direction::any);
    s->rect = {0, 120, 0, 0};
    GNode* box = d->AddNodeXY_D(0, 300, 150, 325);
    GNode* below = d->AddNodeXY_D(-5, 132, 5, 142);
    std::vector<GPoint> along{{0, 120}, {1, 120}, {1, 300}};
    std::vector<GPoint> down{{0, 120}, {0, 132}};
    if (!supportFirst) {
      std::reverse(along.begin(), along.end());
      std::reverse(down.begin(), down.end());
    }
    GPath* toBox = supportFirst ? d->addPath_D(s, box) : d->addPath_D(box, s);
    GPath* toBelow = supportFirst ? d->addPath_D(s, below) : d->addPath_D(below, s);
    toBox->points = along;
    toBelow->points = down;
    toBox->invalid = toBelow->invalid = 0;  // routed
    d->AdjustSupport(0);
    EXPECT_EQ(s->rect.y, 120);
    std::vector<GPoint> met{{1, 120}, {1, 300}};
    if (!supportFirst) std::reverse(met.begin(), met.end());
    EXPECT_EQ(toBox->points, met);
    EXPECT_EQ(toBelow->points, down);
  }
}

// Node spans along the x axis, each 10 high, all at y = 0 or stacked as the case says.
struct ColumnCase {
  std::vector<GRectangle> rects;
  std::vector<int32_t> columns;
  std::vector<int32_t> rows;
};

class DetectColumnsCases : public testing::TestWithParam<ColumnCase> {};

TEST_P(DetectColumnsCases, AssignsColumnsAndRows) {
  DiagramPtr d = makeDiagram(layoutMode::matrix);
  std::vector<GNode*> nodes;
  for (const GRectangle& r : GetParam().rects) {
    GNode* n = d->AddNodeXY_D(r.x, r.y, r.Right(), r.Bottom());
    n->rect = r;
    nodes.push_back(n);
  }
  d->workspace.vertical = 0;
  d->DetectColumns();
  d->workspace.vertical = 1;
  d->DetectColumns();
  for (size_t i = 0; i < nodes.size(); ++i) {
    EXPECT_EQ(nodes[i]->matrixH, GetParam().columns[i]) << i;
    EXPECT_EQ(nodes[i]->matrixV, GetParam().rows[i]) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DetectColumnsCases,
    testing::Values(
        // The second one's centre lies within the first one's span: one column, two rows.
        ColumnCase{{{0, 0, 40, 10}, {15, 100, 40, 10}}, {0, 0}, {0, 1}},
        // Centre beyond the first one's span: two columns, and both share one row.
        ColumnCase{{{0, 0, 40, 10}, {30, 2, 40, 10}}, {0, 1}, {0, 0}},
        // Spans overlapping on y but one column: never one row.
        ColumnCase{{{0, 0, 40, 10}, {0, 5, 40, 10}}, {0, 0}, {0, 1}},
        // Point nodes take the minimum size about their point.
        ColumnCase{{{0, 0, 0, 0}, {3, 50, 0, 0}, {100, 0, 0, 0}}, {0, 0, 1}, {0, 1, 0}}));

TEST(Matrix, NoNodesNothingHappensAndColNIsZeroOutsideAutomaticMode) {
  DiagramPtr d = makeDiagram(layoutMode::matrix);
  d->workspace.vertical = 0;
  d->DetectColumns();
  EXPECT_EQ(d->ColN(), 1);
  d->AddNodeXY_D(0, 0, 10, 10);
  d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  EXPECT_EQ(d->ColN(), 0);
}

TEST(Matrix, MakeMatrixPutsNodesAtMinimumSizeOnTheGridLines) {
  DiagramPtr d = makeDiagram(layoutMode::matrix);
  GNode* a = d->AddNodeXY_D(0, 0, 40, 30);
  GNode* b = d->AddNodeXY_D(300, 10, 320, 30);
  GNode* point = d->AddNodeXY_D(600, 15, 600, 15);
  a->rect = {0, 0, 60, 30};
  b->rect = {300, 10, 20, 20};
  point->rect = {600, 15, 0, 0};
  a->minRect = {0, 0, 40, 30};
  b->minRect = {0, 0, 20, 20};
  d->MakeMatrix();
  EXPECT_EQ(d->workspace.vertical, 1);
  // Pitch 40 + 10 across, 30 + 10 down; everything on row 0.
  EXPECT_EQ(a->rect, (GRectangle{-20, -15, 40, 30}));
  EXPECT_EQ(b->rect, (GRectangle{50 - 10, -10, 20, 20}));
  EXPECT_EQ(point->rect, (GRectangle{100, 0, 0, 0}));
  int32_t lines[3];
  d->workspace.vertical = 0;
  d->CalcColumnX(3, lines);
  EXPECT_EQ(lines[0], 0);
  EXPECT_EQ(lines[1], 50);
  EXPECT_EQ(lines[2], 100);
}

}  // namespace

namespace {

// A straight horizontal path between two nodes and a label on it, far from both ends.
struct LabelledPath {
  explicit LabelledPath(label_adj adjustment) : d(makeDiagram(layoutMode::automatic)) {
    a = d->AddNodeXY_D(0, 0, 40, 40);
    b = d->AddNodeXY_D(400, 0, 440, 40);
    a->rect = {0, 0, 40, 40};
    b->rect = {400, 0, 40, 40};
    a->minRect = b->minRect = {0, 0, 40, 40};
    path = d->addPath_D(a, b);
    path->points = {{40, 20}, {400, 20}};
    path->invalid = 0;
    label = d->AddPathLabel_D(path, 30, 10, adjustment);
    label->x = 200;
    label->y = 5;
    label->segment = 0;
    label->adjustment = adjustment;
  }
  DiagramPtr d;
  GNode* a;
  GNode* b;
  GPath* path;
  GLabel* label;
};

struct FlaggedLabelCase {
  label_adj adjustment;
  int32_t expectedX;
};

class FlaggedLabels : public testing::TestWithParam<FlaggedLabelCase> {};

TEST_P(FlaggedLabels, ArePulledToTheirPathsEnd) {
  LabelledPath l(GetParam().adjustment);
  l.d->Normalize_internal(true, false);
  EXPECT_NEAR(l.label->x, GetParam().expectedX, 1);
  EXPECT_EQ(l.a->rect.x, 0);
  EXPECT_EQ(l.b->rect.x, 400);
}

// At the start: the label begins the label-node distance after the node's right edge; at the
// end it ends that far before the end node's left edge; a free label stays.
INSTANTIATE_TEST_SUITE_P(Table, FlaggedLabels,
                         testing::Values(FlaggedLabelCase{label_adj::start, 42}, FlaggedLabelCase{label_adj::end, 400 - 2 - 30},
                                         FlaggedLabelCase{label_adj::any, 200}, FlaggedLabelCase{label_adj::middle, 200}));

}  // namespace
