// The editing interface: placing, moving, nesting, deleting and finishing.
#include <algorithm>
#include <set>

#include "diagram_fixture.h"

namespace {

// The four numbers are left, top, right and bottom, so this box is 40 x 30 with its centre at
// (120, 215). Automatic mode keeps the size in minRect and lets rect shrink to the centre; Finish
// grows it back around that centre: 120 - 20 = 100 and 215 - 15 = 200.
TEST(AutomaticMode, NewNodeIsAPointUntilFinishGrowsIt) {
  DiagramPtr d = makeDiagram(layoutMode::automatic);
  GNode* node = d->AddNodeXY_D(100, 200, 140, 230);
  EXPECT_EQ(node->rect, (GRectangle{120, 215, 0, 0}));
  EXPECT_EQ(node->minRect, (GRectangle{100, 200, 40, 30}));
  d->Finish();
  EXPECT_EQ(node->rect, (GRectangle{100, 200, 40, 30}));
  // Finish also drops the remembered point query, since the nodes have grown and an answer from
  // before would no longer fit.
  EXPECT_EQ(d->lastQueryX, GDiagram::kNoQuery);
}

// Both small nodes ask for the centre (50, 90). The big node widened by 5 ends at 105, only 15
// below, while its sides are 55 away, so the point goes down to y = 105.
TEST(AutomaticMode, SecondQueryAtTheSamePointGetsTheRememberedAnswer) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  d->AddNodeXY_D(0, 0, 100, 100);
  // The big node has to keep its 100 x 100 rect, so the mode changes without an update. As a mere
  // point it would push nothing, and the test would lose its obstacle.
  d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  GNode* first = d->AddNodeXY_D(40, 80, 60, 100);
  GNode* second = d->AddNodeXY_D(40, 80, 60, 100);
  EXPECT_EQ(first->rect, second->rect);
  EXPECT_EQ(first->rect.y, 105);  // pushed below the widened big node
}

// A point handed to MoveOutPoint and the place where it must come out.
struct PushCase {
  GPoint wanted;
  GPoint expected;
};

class MoveOutPointCases : public testing::TestWithParam<PushCase> {};

// One node {0, 0, 100, 60}, widened by delta / 2 = 5: {-5, -5, 110, 70}.
TEST_P(MoveOutPointCases, PushesOntoTheNearerEdge) {
  // Manual mode gives the node its full size at once; in automatic mode it would be a point until
  // Finish and push nothing.
  DiagramPtr d = makeDiagram(layoutMode::manual);
  d->AddNodeXY_D(0, 0, 100, 60);
  EXPECT_EQ(d->MoveOutPoint(GetParam().wanted, nullptr), GetParam().expected);
}

// Distances run from the point to the widened edges. {50, 30} is 35 from both top and bottom and
// goes down to 65. {10, 10} is 15 from both left and top and takes the top, so x stays 10. {10,
// 30} is 15 from the left but 35 from top and bottom, so it goes left.
INSTANTIATE_TEST_SUITE_P(Table, MoveOutPointCases,
                         testing::Values(PushCase{{10, 30}, {-5, 30}},     // left is nearer
                                         PushCase{{90, 30}, {105, 30}},    // right is nearer
                                         PushCase{{50, 10}, {50, -5}},     // top is nearer
                                         PushCase{{50, 50}, {50, 65}},     // bottom is nearer
                                         PushCase{{50, 30}, {50, 65}},     // a tie goes down
                                         PushCase{{10, 10}, {10, -5}},     // equal distances go vertical
                                         PushCase{{105, 30}, {105, 30}},   // on the widened border
                                         PushCase{{106, 30}, {106, 30}}));  // outside

// Widened by 5 like other nodes, this one would cover 295 to 305 and push the point off its own
// place. An empty rect has to be left out before the widening.
TEST(MoveOutPoint, ZeroSizedNodesNeverPush) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  d->AddNodeXY_D(300, 300, 300, 300);
  EXPECT_EQ(d->MoveOutPoint({300, 300}, nullptr), (GPoint{300, 300}));
}

// The second argument is the object being placed, and its father is no obstacle to it. Without an
// object the same father pushes: from (101, 100) the widened right edge at 205 is 104 away, the
// left 106, top and bottom 105 each. At x = 100 all four would tie at 105, hence the odd 101. The
// son spans 15 to 65 when widened and is out of the way.
TEST(MoveOutPoint, AFatherNeverPushesItsSon) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* father = d->AddNodeXY_D(0, 0, 200, 200);
  GNode* son = d->AddNestedNodeXY_D(20, 20, 60, 60, father);
  EXPECT_EQ(son->father, father);
  EXPECT_EQ(d->MoveOutPoint({100, 100}, son), (GPoint{100, 100}));
  EXPECT_EQ(d->MoveOutPoint({101, 100}, nullptr), (GPoint{205, 100}));
}

class MoveDistance : public testing::TestWithParam<layoutMode> {};

// MoveNode_D takes the new centre, and the distance is the sum of both axes: 60 + 40 = 100 is
// still small, 101 is large. A small move keeps the route's points and marks the path invalid. A
// large one does the same in manual mode, but in automatic mode it throws the points away.
TEST_P(MoveDistance, AMoveOfExactlySmallMoveDistIsSmall) {
  TwoNodes two(layoutMode::manual, 200);
  auto& [d, a, b, path] = two;
  d->Finish();
  ASSERT_EQ(path->GetPointCount(), 2);
  // The mode changes after Finish, so both runs start from the same drawn path of two points.
  d->SetLayoutStyle_noUpdate(GetParam());

  d->MoveNode_D(b, 220 + 60, 20 + 40);  // distance 100: small
  EXPECT_EQ(path->GetPointCount(), 2);
  EXPECT_TRUE(path->invalid);
  // The first move has left b at full size in manual mode but shrunk to a point in automatic mode.
  // Taking the centre from the present rect gives a step of exactly 101 in both.
  d->MoveNode_D(b, b->rect.x + b->rect.l / 2 + 101, b->rect.y + b->rect.h / 2);  // large
  if (GetParam() == layoutMode::manual) {
    EXPECT_EQ(path->GetPointCount(), 2);
    EXPECT_TRUE(path->invalid);
  } else {
    EXPECT_EQ(path->GetPointCount(), 0);
  }
  EXPECT_EQ(b->matrixV, -1);
}

INSTANTIATE_TEST_SUITE_P(Modes, MoveDistance, testing::Values(layoutMode::manual, layoutMode::automatic));

// A move shifts the node, its sons, its labels and the path ends that hang on them. The paths are
// polylines because a rectilinear path would have its points cleaned when they are set, and the
// expected values need them as given.
TEST(NodeEditing, ManualMoveKeepsSizeAndCarriesSonsLabelsAndPaths) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* outer = d->AddNodeXY_D(0, 0, 200, 200);
  // With no father given, the position decides: the box lies inside outer, so outer becomes its
  // father.
  GNode* inner = d->AddNestedNodeXY_D(20, 20, 60, 60, nullptr);
  GNode* outside = d->AddNodeXY_D(400, 0, 440, 40);
  ASSERT_EQ(inner->father, outer);
  GNodeLabel* label = d->AddNodeOutsideLabel_D(outer, 30, 10, nodelabel_adj::top);
  d->SetLabelRect_D(label, {0, -12, 30, 10});

  GPath* loop = d->addPath_D(outer, outer);
  d->SetPathType(loop, pathtype::polyline);
  GPoint loopRoute[] = {{0, 10}, {-10, 10}, {-10, -10}, {10, -10}, {10, 0}};
  d->SetPathPoint_D(loop, loopRoute, 5);
  GPath* innerPath = d->addPath_D(outer, inner);
  d->SetPathType(innerPath, pathtype::polyline);
  GPoint innerRoute[] = {{100, 100}, {60, 60}};
  d->SetPathPoint_D(innerPath, innerRoute, 2);
  GPath* outerPath = d->addPath_D(outer, outside);
  d->SetPathType(outerPath, pathtype::polyline);
  GPoint outerRoute[] = {{200, 20}, {400, 20}};
  d->SetPathPoint_D(outerPath, outerRoute, 2);
  // A loop is listed once for each of its ends. Walking the list and moving whatever is met would
  // shift it twice, taking its first point from (0, 10) to (20, 70) instead of (10, 40).
  ASSERT_EQ(std::count(outer->paths.begin(), outer->paths.end(), loop), 2);

  d->MoveNode_D(outer, 110, 130);  // by (10, 30)
  EXPECT_EQ(outer->rect, (GRectangle{10, 30, 200, 200}));
  EXPECT_EQ(inner->rect, (GRectangle{30, 50, 40, 40}));
  EXPECT_EQ(label->x, 10);
  EXPECT_EQ(label->y, 18);
  EXPECT_EQ(loop->points.front(), (GPoint{10, 40}));  // moved once, not twice
  // Both ends of this path lie in the moved family, so every point shifts by (10, 30). The next
  // path has one end outside, so its first point moves and its last stays at (400, 20).
  EXPECT_EQ(pointsOf(innerPath), (std::vector<GPoint>{{110, 130}, {70, 90}}));
  EXPECT_EQ(pointsOf(outerPath), (std::vector<GPoint>{{210, 50}, {400, 20}}));
}

// The centre of outer goes from (100, 100) to (150, 100). The son's centre (40, 40) takes the same
// shift of (50, 0), and both lose their size until a later layout step grows them again.
TEST(NodeEditing, AutomaticMoveShrinksSonsToTheirCentres) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* outer = d->AddNodeXY_D(0, 0, 200, 200);
  GNode* inner = d->AddNestedNodeXY_D(20, 20, 60, 60, outer);
  d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  d->MoveNode_D(outer, 150, 100);
  EXPECT_EQ(outer->rect, (GRectangle{150, 100, 0, 0}));
  EXPECT_EQ(inner->rect, (GRectangle{40 + 50, 40 + 0, 0, 0}));
}

// A son is pushed in until it lies one unit inside the father, who spans 100 to 200 on x. The one
// that starts at 90 goes to 101; the one 40 long at 190 goes to 159, so that it ends at 199.
TEST(NodeEditing, NestingKeepsASonInsideItsFather) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* father = d->AddNodeXY_D(100, 100, 200, 200);
  GNode* son = d->AddNestedNodeXY_D(90, 150, 110, 170, father);
  EXPECT_EQ(son->rect.x, 101);
  GNode* wide = d->AddNestedNodeXY_D(190, 120, 230, 140, father);
  EXPECT_EQ(wide->rect.x, 200 - 40 - 1);
  // The son now covers 101 to 121 by 150 to 170. A lookup at a point in both boxes must answer
  // with the son, the innermost node, and not with the father.
  EXPECT_EQ(father->IsUnder(110, 160), son);
  EXPECT_EQ(d->GetNodeXY(110, 160), son);
  EXPECT_EQ(d->GetNodeXY(200, 150), nullptr);  // half-open: the right edge is outside
  EXPECT_EQ(d->GetNodeXY(100, 100), father);

  // A son too long for its father, or as long, keeps its near edge a unit inside, and stays there
  // at every adjustment, where it went to and fro between that place and one left of the father.
  for (const int32_t length : {100, 150}) {
    SCOPED_TRACE(length);
    GNode* tooLong = d->AddNestedNodeXY_D(120, 160, 120 + length, 180, father);
    EXPECT_EQ(tooLong->rect.x, 101);
    for (int32_t again = 0; again < 3; ++again) {
      tooLong->AdjustNested();
      EXPECT_EQ(tooLong->rect.x, 101);
    }
    tooLong->rect.x = 90;
    tooLong->AdjustNested();
    EXPECT_EQ(tooLong->rect.x, 101);
  }

  // A father of width 0 leaves x alone.
  GNode* flat = d->AddNodeXY_D(500, 500, 500, 600);
  GNode* guest = d->AddNodeXY_D(400, 520, 420, 540);
  // Setting the father by hand skips the adjustment done on adding, so the call below is the first
  // to act. The y of 520 already fits between 500 and 600 and stays too.
  guest->father = flat;
  guest->AdjustNested();
  EXPECT_EQ(guest->rect.x, 400);
  EXPECT_EQ(guest->rect.y, 520);
}

// The nesting is held twice, as the son's father and in the father's list of sons. Each change
// must update both, or a later move or deletion of the old father would still reach the son.
TEST(NodeEditing, MoveNodeFatherChangesTheNesting) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* first = d->AddNodeXY_D(0, 0, 100, 100);
  GNode* second = d->AddNodeXY_D(200, 0, 300, 100);
  GNode* son = d->AddNestedNodeXY_D(20, 20, 40, 40, first);
  d->MoveNodeFather_D(son, 250, 50, second);
  EXPECT_EQ(son->father, second);
  EXPECT_TRUE(first->sons.empty());
  EXPECT_EQ(second->sons, (std::vector<GBaseNode*>{son}));
  d->MoveNodeFather_D(son, 500, 500, nullptr);
  EXPECT_EQ(son->father, nullptr);
  EXPECT_TRUE(second->sons.empty());
  first->DeleteSon(second);  // not a son: nothing changes
  EXPECT_TRUE(first->sons.empty());
}

// In automatic mode a resize writes the minimum size and cuts nRect down to it where nRect is
// larger: 80 becomes 60 in length, while the height of 80 is below 100 and stays.
TEST(NodeEditing, ResizeMarginsAndDirections) {
  DiagramPtr d = makeDiagram(layoutMode::automatic);
  GNode* node = d->AddNodeXY_D(0, 0, 40, 40);
  node->nRect = {0, 0, 80, 80};
  d->ResizeNode_D(node, {0, 0, 60, 100});
  EXPECT_EQ(node->minRect, (GRectangle{0, 0, 60, 100}));
  EXPECT_EQ(node->nRect.l, 60);
  EXPECT_EQ(node->nRect.h, 80);
  EXPECT_EQ(node->rect.l, 0);  // applied by the next Finish

  // The height is the sum 40 + 50 + 20 = 110, and the length is 70 as given; both replace the 60 x
  // 100 set before.
  d->SetNodeMargins(node, 70, 40, 50, 20);
  EXPECT_EQ(node->minRect.l, 70);
  EXPECT_EQ(node->minRect.h, 110);
  EXPECT_EQ(node->GetMinL(), 70);
  EXPECT_EQ(node->GetMinH(), 110);

  // Directions are kept in the range up to 15. The 16 falls outside it and is stored as 15, while
  // 5 is stored unchanged.
  d->SetNodeInOutDir_D(node, static_cast<direction>(16), static_cast<direction>(5));
  EXPECT_EQ(node->inPathDir, 15);
  EXPECT_EQ(node->outPathDir, 5);

  // In manual mode the resize takes effect on rect at once, position included, with no Finish
  // needed.
  d->SetLayoutStyle_noUpdate(layoutMode::manual);
  d->ResizeNode_D(node, {10, 10, 30, 20});
  EXPECT_EQ(node->rect, (GRectangle{10, 10, 30, 20}));
}

// Deletion runs down the nesting: outer takes inner and fork along, and these take their paths and
// labels. The surviving node must also lose both paths from its own list, or that list would point
// at deleted objects. The list named all has to shrink together with the lists for each kind.
TEST(NodeEditing, DeletingANodeDeletesItsPathsLabelsAndSons) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* outer = d->AddNodeXY_D(0, 0, 200, 200);
  GNode* inner = d->AddNestedNodeXY_D(20, 20, 60, 60, outer);
  GSupport* fork = d->AddSupportXY_D(150, 150, orientations::any, direction::up, direction::down);
  GNode* other = d->AddNodeXY_D(400, 0, 440, 40);
  ASSERT_EQ(fork->father, outer);
  GPath* path = d->addPath_D(inner, other);
  d->AddPathLabel_D(path, 10, 10, label_adj::middle);
  d->AddNodeOutsideLabel_D(inner, 10, 10, nodelabel_adj::any);
  d->addPath_D(fork, other);

  d->DelNode(outer);
  EXPECT_EQ(d->nodes->Count(), 1);
  EXPECT_EQ(d->supports->Count(), 0);
  EXPECT_EQ(d->pathList->Count(), 0);
  EXPECT_EQ(d->labelList->Count(), 0);
  EXPECT_EQ(d->all->Count(), 1);
  EXPECT_TRUE(other->paths.empty());
}

TEST(SupportEditing, FatherFollowsThePosition) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* box = d->AddNodeXY_D(0, 0, 100, 100);
  GSupport* fork = d->AddSupportXY_D(50, 50, orientations::horizontal, direction::up, direction::down);
  EXPECT_EQ(fork->father, box);
  EXPECT_EQ(fork->inPathDir, 15);
  d->MoveSupport_D(fork, 300, 300);
  EXPECT_EQ(fork->father, nullptr);
  EXPECT_TRUE(box->sons.empty());
  EXPECT_EQ(fork->rect, (GRectangle{300, 300, 0, 0}));
  // Giving the support a father pulls it inside by the same rule as a nested node: right edge 100,
  // less its length 0, less one unit, is 99.
  d->SetSupportFather_D(fork, box);
  EXPECT_EQ(fork->rect.x, 100 - 0 - 1);
  d->ChangeSupportOrientation(fork, orientations::vertical);
  EXPECT_EQ(fork->orientation, orientations::vertical);
}

// The father is worked out from the nodes at the other ends of the support's paths, not from its
// position: (600, 600) lies outside every box. Adding one path at a time takes it through no
// father, left, and then top, the nearest node that holds both left and right.
TEST(SupportEditing, SupportFatherIsTheLowestCommonFather) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* top = d->AddNodeXY_D(0, 0, 400, 400);
  GNode* left = d->AddNestedNodeXY_D(10, 10, 100, 100, top);
  GNode* right = d->AddNestedNodeXY_D(200, 10, 300, 100, top);
  GNode* deep = d->AddNestedNodeXY_D(20, 20, 40, 40, left);
  GSupport* fork = d->AddSupportXY_D(600, 600, orientations::any, direction::up, direction::down);

  d->SupportFather(fork);
  EXPECT_EQ(fork->father, nullptr);  // no paths
  d->addPath_D(fork, deep);
  d->SupportFather(fork);
  EXPECT_EQ(fork->father, left);  // one neighbour: its father
  d->addPath_D(fork, left);
  d->SupportFather(fork);
  EXPECT_EQ(fork->father, left);  // a neighbour inside another: the outer one
  d->addPath_D(fork, right);
  d->SupportFather(fork);
  EXPECT_EQ(fork->father, top);
  // On a change of father the support must leave the old list of sons and stand in the new one
  // exactly once.
  EXPECT_EQ(std::count(top->sons.begin(), top->sons.end(), fork), 1);
  EXPECT_TRUE(std::find(left->sons.begin(), left->sons.end(), fork) == left->sons.end());
}

TEST(PathEditing, EndsLoopsAndLinesOnLines) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* a = d->AddNodeXY_D(0, 0, 40, 40);
  GNode* b = d->AddNodeXY_D(100, 0, 140, 40);
  GSupport* s = d->AddSupportXY_D(300, 300, orientations::any, direction::up, direction::down);
  // A support has no extent to draw a loop around, so the request yields null and no path.
  EXPECT_EQ(d->addPath_D(s, s), nullptr);

  GPath* loop = d->addPath_D(a, a);
  EXPECT_FALSE(loop->invalid);
  EXPECT_EQ(std::count(a->paths.begin(), a->paths.end(), loop), 2);

  GPath* ab = d->addPath_D(a, b);
  EXPECT_TRUE(ab->invalid);
  // A path may start on another path. A support is then put in between as its begin node and
  // remembers the carrying line. Such a path is a polyline, and a later request for another shape
  // is ignored while the association lasts.
  GPath* onLine = d->addPath_D(ab, b);
  ASSERT_EQ(onLine->getBeginNode()->kind, ObjectKind::support);
  EXPECT_EQ(static_cast<GSupport*>(onLine->getBeginNode())->associatedPath, ab);
  EXPECT_EQ(onLine->shape, pathtype::polyline);
  EXPECT_TRUE(onLine->isAssociated());
  d->SetPathType(onLine, pathtype::rectilinear);
  EXPECT_EQ(onLine->shape, pathtype::polyline);

  // Swapping the ends takes the path out of both nodes' lists and enters it again, so each node
  // must still list it once.
  d->ChangePathEnds_D(ab, b, a);
  EXPECT_EQ(ab->getBeginNode(), b);
  EXPECT_EQ(std::count(a->paths.begin(), a->paths.end(), ab), 1);

  // Deleting the carrying line leaves no support pointing at it.
  d->DelPath(ab);
  EXPECT_FALSE(onLine->isAssociated());
}

// The jog of 2 units between x = 0 and x = 2 is flattened onto x = 0, and the end moves from (2,
// 20) to (0, 20). That still lies on the top edge of b, which spans -10 to 10. A polyline keeps
// all four points.
TEST(PathEditing, SetPointCleansRectilinearRoutes) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* a = d->AddNodeXY_D(-10, -20, 10, 0);
  GNode* b = d->AddNodeXY_D(-10, 20, 10, 40);
  GPath* path = d->addPath_D(a, b);
  GPoint jog[] = {{0, 0}, {0, 10}, {2, 10}, {2, 20}};
  d->SetPathPoint_D(path, jog, 4);
  EXPECT_EQ(pointsOf(path), (std::vector<GPoint>{{0, 0}, {0, 20}}));
  EXPECT_TRUE(path->invalid);
  d->SetPathType(path, pathtype::polyline);
  d->SetPathPoint_D(path, jog, 4);
  EXPECT_EQ(path->GetPointCount(), 4);

  // Into a support the last jog stays: flattened, the path would end beside the support's point.
  GSupport* fork = d->AddSupportXY_D(2, 60, orientations::any, direction::up, direction::down);
  GPath* toFork = d->addPath_D(a, fork);
  GPoint intoFork[] = {{0, 0}, {0, 50}, {2, 50}, {2, 60}};
  d->SetPathPoint_D(toFork, intoFork, 4);
  EXPECT_EQ(pointsOf(toFork), (std::vector<GPoint>{{0, 0}, {0, 50}, {2, 50}, {2, 60}}));
}

TEST(LabelEditing, LabelsJoinAndLeaveTheirOwners) {
  TwoNodes two(layoutMode::manual);
  auto& [d, a, b, path] = two;
  GLabel* pathLabel = d->AddPathLabel_D(path, 20, 8, label_adj::start);
  EXPECT_EQ(pathLabel->x, 30000);
  EXPECT_EQ(pathLabel->GetSegInd(), -1);
  EXPECT_EQ(path->LabelCount(), 1);
  GConnector* c = d->addConnector_D(a);
  // The value -1 matches no adjustment, and the label falls back to any.
  GNodeLabel* connectorLabel = d->AddConnectorLabel_D(c, 5, 5, static_cast<connectorlabel_adj>(-1));
  EXPECT_EQ(connectorLabel->adjustment, nodelabel_adj::any);
  EXPECT_EQ(c->labels.Count(), 1);
  // Labels of paths and of connectors share the diagram's one list, so DelLabel must take each out
  // of both that list and its owner's.
  EXPECT_EQ(d->labelList->Count(), 2);

  d->DelLabel(pathLabel);
  EXPECT_EQ(path->LabelCount(), 0);
  d->DelLabel(connectorLabel);
  EXPECT_EQ(c->labels.Count(), 0);
  EXPECT_EQ(d->labelList->Count(), 0);
}

// The label is made through the type name and so enters the list without an owner. The error has
// to come before anything is removed, which is why the count is still 1.
TEST(LabelEditing, APathLabelWithoutAPathCannotBeDeleted) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  auto* orphan = static_cast<GLabel*>(d->GetObjectFromType("label"));
  expectLayoutError([&] { d->DelLabel(orphan); }, "not path label");
  EXPECT_EQ(d->labelList->Count(), 1);
}

TEST(ConnectorEditing, ConnectorsOfPathEnds) {
  TwoNodes two(layoutMode::manual);
  auto& [d, a, b, path] = two;
  // The mark is cleared by hand here and again below, so that each following call is seen to set
  // it anew.
  path->invalid = 0;
  GConnector* onA = d->addConnector_D(a);
  GConnector* onB = d->addConnector_D(b);
  EXPECT_FLOAT_EQ(onA->getProportionalX(), 0);
  EXPECT_FLOAT_EQ(onA->getProportionalY(), 1);

  // The path begins at a, so a connector of b is refused, and the failed call must leave the path
  // without a connector.
  EXPECT_THROW(d->setPathBeginConnector_D(path, onB), GLayoutError);
  EXPECT_EQ(path->getBeginConnector(), nullptr);
  d->setPathBeginConnector_D(path, onA);
  EXPECT_EQ(path->getBeginConnector(), onA);
  EXPECT_TRUE(path->invalid);

  path->invalid = 0;
  d->setConnectorSize_D(onA, 8, 8);
  EXPECT_TRUE(path->invalid);

  GNodeLabel* label = d->AddConnectorLabel_D(onA, 5, 5, static_cast<connectorlabel_adj>(2));
  path->invalid = 0;
  d->delConnector_D(onA);
  EXPECT_EQ(path->getBeginConnector(), nullptr);
  EXPECT_TRUE(path->invalid);
  EXPECT_EQ(a->connectors.Count(), 0);
  // The label stays in the diagram and can still be deleted.
  EXPECT_EQ(d->labelList->Count(), 1);
  EXPECT_EQ(label->owner, nullptr);
  d->DelLabel(label);
  EXPECT_EQ(d->labelList->Count(), 0);
}

// The end node b does not change, so its connector stays, while onA belongs to a and must go when
// the path leaves a.
TEST(ConnectorEditing, NewPathEndsKeepOnlyTheirOwnConnectors) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* a = d->AddNodeXY_D(0, 0, 40, 40);
  GNode* b = d->AddNodeXY_D(200, 0, 240, 40);
  GNode* e = d->AddNodeXY_D(0, 200, 40, 240);
  GConnector* onA = d->addConnector_D(a);
  GConnector* onB = d->addConnector_D(b);
  GPath* path = d->addPath_D(a, b);
  d->setPathBeginConnector_D(path, onA);
  d->setPathEndConnector_D(path, onB);

  d->ChangePathEnds_D(path, e, b);
  EXPECT_EQ(path->getBeginConnector(), nullptr) << "the connector stays with the old end node";
  EXPECT_EQ(path->getEndConnector(), onB);

  // The old end node and its connector go; the path must not reach them any more.
  d->DelNode(a);
  path->makeStraight();
  EXPECT_EQ(path->getBeginNode(), e);
  EXPECT_EQ(path->getEndConnector(), onB);
}

// The list doubles when an insertion finds it full: the 11th connector takes the room from 10 to
// 20, the 21st from 20 to 40.
TEST(ConnectorEditing, ConnectorListGrowsByDoublingSteps) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* a = d->AddNodeXY_D(0, 0, 40, 40);
  for (int i = 0; i < 10; ++i) d->addConnector_D(a);
  EXPECT_EQ(a->connectors.Capacity(), 10);
  d->addConnector_D(a);
  EXPECT_EQ(a->connectors.Capacity(), 20);
  for (int i = 0; i < 10; ++i) d->addConnector_D(a);
  EXPECT_EQ(a->connectors.Capacity(), 40);
  EXPECT_EQ(a->connectors.Count(), 21);
}

TEST(LayoutStyle, SwitchingModes) {
  DiagramPtr d = makeDiagram(layoutMode::automatic);
  d->SetLayoutStyle(layoutMode::manual);
  GNode* node = d->AddNodeXY_D(0, 0, 40, 30);
  GSupport* fork = d->AddSupportXY_D(100, 100, orientations::any, direction::up, direction::down);
  d->SetMinSize_D(node, 20, 10);
  // Asking for the mode already in force changes nothing, so the smaller minimum set just before
  // does not yet touch the rect. The switch to automatic mode applies it: the centre (20, 15) with
  // 20 x 10 gives the corner (10, 10).
  d->SetLayoutStyle(layoutMode::manual);
  EXPECT_EQ(node->rect, (GRectangle{0, 0, 40, 30}));

  d->SetLayoutStyle(layoutMode::automatic);
  EXPECT_EQ(node->rect, (GRectangle{10, 10, 20, 10}));  // shrunk to its centre, grown to its minimum
  EXPECT_EQ(fork->rect, (GRectangle{100, 100, 0, 0}));

  d->SetLayoutStyle(layoutMode::matrix);
  EXPECT_EQ(d->GetLayoutMode(), layoutMode::matrix);
  EXPECT_EQ(d->keepPlacement, 0);
}

// The support goes to the mean of its neighbours' centres, (20, 20) and (220, 20), which is (120,
// 20) and clear of both nodes. Both neighbours are at the top level, so it gets no father. The
// node without paths has nothing to be drawn towards and keeps its place.
TEST(Placement, PositionNewPlacesObjectsAmongTheirNeighbours) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* a = d->AddNodeXY_D(0, 0, 40, 40);
  GNode* b = d->AddNodeXY_D(200, 0, 240, 40);
  GNode* lonely = d->AddNodeXY_D(500, 500, 500, 500);
  d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  GSupport* fork = d->AddSupportXY_D(0, 0, orientations::any, direction::up, direction::down);
  d->addPath_D(fork, a);
  d->addPath_D(fork, b);
  lonely->rect = {700, 20, 0, 0};
  GBaseNode* fresh[] = {fork, lonely};
  d->PositionNew(fresh, 2);
  EXPECT_EQ(fork->rect.x, 120);
  EXPECT_EQ(fork->rect.y, 20);
  EXPECT_EQ(fork->father, nullptr);
  EXPECT_EQ(lonely->rect.x, 700);
  EXPECT_EQ(lonely->rect.y, 20);
}

// With a single object the call returns false but still resets nRect; called with 1 it succeeds
// and gives the node its size of 40.
TEST(Placement, OneconnlCircleDrawingNeedsTwoObjects) {
  DiagramPtr d = makeDiagram(layoutMode::automatic);
  GNode* a = d->AddNodeXY_D(0, 0, 40, 40);
  a->nRect = {0, 0, 50, 50};
  EXPECT_FALSE(d->Oneconnl(0));
  EXPECT_EQ(a->nRect.l, 0);
  EXPECT_TRUE(d->Oneconnl(1));
  EXPECT_EQ(a->rect.l, 40);
}

TEST(Placement, OneconnlDrawsATriangleOnACircle) {
  DiagramPtr d = makeDiagram(layoutMode::automatic);
  std::vector<GNode*> nodes;
  for (int i = 0; i < 3; ++i) {
    nodes.push_back(d->AddNodeXY_D(0, 0, 40, 40));
    d->ResizeNode_D(nodes.back(), {0, 0, 40, 40});
  }
  d->addPath_D(nodes[0], nodes[1]);
  d->addPath_D(nodes[1], nodes[2]);
  d->addPath_D(nodes[2], nodes[0]);
  ASSERT_TRUE(d->Oneconnl(0));
  for (int i = 0; i < 3; ++i) {
    for (int j = i + 1; j < 3; ++j) {
      const GRectangle& p = nodes[i]->rect;
      const GRectangle& q = nodes[j]->rect;
      // Two boxes are apart if one ends before or where the other starts, on either axis; touching
      // edges count as apart. All three nodes start at the same place, so the check fails unless
      // the layout moves them.
      const bool apart = p.x + p.l <= q.x || q.x + q.l <= p.x || p.y + p.h <= q.y || q.y + q.h <= p.y;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  }
}

TEST(ManualMode, FinishNormalisesARectilinearPathBetweenNodes) {
  TwoNodes two(layoutMode::manual);
  auto& [d, a, b, path] = two;
  d->Finish();
  EXPECT_EQ(pointsOf(path), (std::vector<GPoint>{{40, 20}, {100, 20}}));
  EXPECT_FALSE(path->invalid);

  // The centre drops by 80, which is within the small distance, so b now spans 80 to 120 on y. The
  // new route enters it from above at x = 101, one unit inside its left edge at 100.
  d->MoveNode_D(b, 120, 100);  // a small move down
  EXPECT_TRUE(path->invalid);
  d->Finish();
  EXPECT_EQ(pointsOf(path), (std::vector<GPoint>{{40, 20}, {101, 20}, {101, 80}}));
  EXPECT_NO_THROW(path->Test());
}

// The line between the centres is cut at the borders, 40 and 100. The loop leaves the left edge 10
// below the corner, runs 10 outside the node and comes back to the top edge 10 from the corner.
TEST(ManualMode, FinishDrawsPolylinesAndLoops) {
  TwoNodes two(layoutMode::manual);
  auto& [d, a, b, line] = two;
  d->SetPathType(line, pathtype::polyline);
  GPath* loop = d->addPath_D(a, a);
  d->Finish();
  EXPECT_EQ(pointsOf(line), (std::vector<GPoint>{{40, 20}, {100, 20}}));
  EXPECT_EQ(pointsOf(loop), (std::vector<GPoint>{{0, 10}, {-10, 10}, {-10, -10}, {10, -10}, {10, 0}}));
}

// The height shared by both nodes and the y values expected for the three lines.
struct FanCase {
  int32_t height;
  std::set<int32_t> heights;
};

class Fanning : public testing::TestWithParam<FanCase> {};

// Using a set ignores the order of the lines, and two lines on the same height would leave it too
// small to match. For height 25 the room is 15, the spacing 5 and the centre 12, which gives 7, 12
// and 17.
TEST_P(Fanning, SeveralLinesBetweenTwoNodesAreSpreadApart) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  const int32_t h = GetParam().height;
  GNode* a = d->AddNodeXY_D(0, 0, 40, h);
  GNode* b = d->AddNodeXY_D(100, 0, 140, h);
  const std::vector<GPath*> lines = addPaths(*d, a, b, 3, pathtype::linesegment);
  d->NodeReroute(a);
  std::set<int32_t> heights;
  for (GPath* line : lines) {
    ASSERT_EQ(line->GetPointCount(), 2);
    EXPECT_EQ(line->points[0].y, line->points[1].y);
    EXPECT_EQ(line->points[1].x - line->points[0].x, 100);
    heights.insert(line->points[0].y);
  }
  EXPECT_EQ(heights, GetParam().heights);
}

// Centres 100 apart with delta 10: spacing 10 while the room (height - delta) reaches 3 x 10,
// else room / 3.
INSTANTIATE_TEST_SUITE_P(Table, Fanning,
                         testing::Values(FanCase{40, {10, 20, 30}}, FanCase{60, {20, 30, 40}},
                                         FanCase{25, {7, 12, 17}}));

TEST(Fanning, LoopsOfOneNodeGetGrowingSizes) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* a = d->AddNodeXY_D(0, 0, 50, 50);
  const std::vector<GPath*> loops = addPaths(*d, a, a, 2, pathtype::polyline);
  d->NodeReroute(a);
  std::set<int32_t> sizes;
  // The node's left edge is at x = 0, so the negated x of the second point is how far the loop
  // reaches out.
  for (GPath* loop : loops) sizes.insert(-loop->points[1].x);
  EXPECT_EQ(sizes, (std::set<int32_t>{10, 20}));
}

TEST(WholeDiagram, CompressAndStraightenFinish) {
  DiagramPtr d = makeDiagram(layoutMode::automatic);
  GNode* a = d->AddNodeXY_D(0, 0, 40, 40);
  GPath* loop = d->addPath_D(a, a);
  loop->points = {{1, 1}, {2, 2}};
  d->CompressDiagram(1, 0.5f);
  EXPECT_EQ(a->rect.l, 40);
  d->SetLayoutStyle_noUpdate(layoutMode::matrix);
  // These two points are no route round the node, and a redrawn loop has five. A count still at 2
  // shows that the call left the path alone.
  loop->points = {{1, 1}, {2, 2}};
  d->CompressDiagram(1, 0.5f);
  EXPECT_EQ(loop->GetPointCount(), 2);  // nothing in matrix mode
}

}  // namespace
