// The diagram container: distances, collections, identifiers and the bounding rectangle.
#include <gtest/gtest.h>

#include "diagram_fixture.h"

namespace {

// Checks the bookkeeping of the diagram container: how it corrects distances, numbers and finds
// its objects, grows its collections, and measures or moves the whole drawing. The tests drive it
// through the public calls and then read its fields and collections directly. An object is held
// both in the collection of its kind and in the common one, so counts are compared in both. The
// layout mode matters to the setup: in automatic mode a new node is a point until Finish, while
// manual mode gives it its size at once.
struct CreateCase {
  int delta;
  int smallMove;
  int labelNodeDelta;  // -1: the two-argument form
  int32_t wantDelta;
  int32_t wantLabelNodeDelta;
};

class CreDiagramClamps : public testing::TestWithParam<CreateCase> {};

TEST_P(CreDiagramClamps, KeepsDistancesEvenAndAtLeastTwo) {
  const CreateCase c = GetParam();
  DiagramPtr d(c.labelNodeDelta < 0 ? CreDiagram(c.delta, c.smallMove) : CreDiagram(c.delta, c.smallMove, c.labelNodeDelta));
  EXPECT_EQ(d->GetDelta(), c.wantDelta);
  EXPECT_EQ(d->GetLabelNodeDelta(), c.wantLabelNodeDelta);
  EXPECT_EQ(d->smallMoveDist, c.smallMove);
}

// Odd distances go down to the next even number and anything below 2 becomes 2. At creation the
// label distance is also held to the node distance: with 7 and 9 the node distance becomes 6, and
// the label distance is 6 too, not 8. The small move distance is stored unchanged.
INSTANTIATE_TEST_SUITE_P(Table, CreDiagramClamps,
                         testing::Values(CreateCase{7, 100, 9, 6, 6}, CreateCase{1, 100, 1, 2, 2},
                                         CreateCase{11, 50, -1, 10, 2}, CreateCase{1, 50, -1, 2, 2},
                                         CreateCase{-7, 50, -1, 2, 2}, CreateCase{12, 300, 6, 12, 6},
                                         CreateCase{2, 300, 2, 2, 2}));

TEST(Diagram, DefaultsOfANewDiagram) {
  // Created without makeDiagram, which would set the layout mode and hide the initial one.
  DiagramPtr d(CreDiagram(10, 100, 2));
  EXPECT_EQ(d->minPathBend, 3);
  EXPECT_EQ(d->nicePathCount, 4);
  EXPECT_EQ(d->GetLayoutMode(), layoutMode::automatic);
  EXPECT_EQ(d->currentLayoutStyle, 3);
  EXPECT_EQ(d->compactionSwitch, 1);
  EXPECT_EQ(d->lastQueryX, 1071963335);
  EXPECT_EQ(d->nodes->Capacity(), 256);
  EXPECT_EQ(d->pathList->Capacity(), 512);
  EXPECT_EQ(d->supports->Capacity(), 128);
  EXPECT_EQ(d->all->Capacity(), 1024);
  EXPECT_EQ(d->clusters->Capacity(), 2);
}

TEST(Diagram, SetDeltaStoresEvenValuesAndFinishesOnlyWhenGrowing) {
  DiagramPtr d(CreDiagram(10, 100));
  GNode* node = d->AddNodeXY_D(0, 0, 40, 30);
  ASSERT_EQ(node->rect.l, 0);  // placed as a point until Finish
  // The distance shrinks from 10 to 8, so no layout runs and the node keeps its zero width.
  d->SetDelta(8);
  EXPECT_EQ(d->GetDelta(), 8);
  EXPECT_EQ(node->rect.l, 0);
  // Growing from 8 to 12 runs Finish, and the node takes the 40 units of width it was added with.
  d->SetDelta(12);
  EXPECT_EQ(d->GetDelta(), 12);
  EXPECT_EQ(node->rect.l, 40);
  d->SetDelta(1);
  EXPECT_EQ(d->GetDelta(), 2);
  d->SetDelta(-5);
  EXPECT_EQ(d->GetDelta(), 2);
  // The distance is 2 by now, so the expected 6 shows that this setter rounds to even but does not
  // hold the value to the node distance as creation does.
  d->SetLabelNodeDelta(7);
  EXPECT_EQ(d->GetLabelNodeDelta(), 6);
}

TEST(Diagram, NodeCollectionGrowsByItsStepAndRenumbers) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  std::vector<GNode*> added;
  // The first 256 nodes fill the initial capacity; the 257th makes the collection grow by another
  // 256.
  for (int i = 0; i < 257; ++i) added.push_back(d->AddNodeXY_D(i * 50, 0, i * 50 + 20, 20));
  EXPECT_EQ(d->nodes->Capacity(), 512);
  EXPECT_EQ(added[256]->index, 256);
  // Each index must match the place in the collection, so the nodes behind the deleted one move
  // down by one. Index 256 is then just past the end, and Get answers null there and for negative
  // places.
  d->DelNode(added[3]);
  EXPECT_EQ(added[4]->index, 3);
  EXPECT_EQ(added[256]->index, 255);
  EXPECT_EQ(d->nodes->Count(), 256);
  EXPECT_EQ(d->all->Count(), 256);
  EXPECT_EQ(d->nodes->Get(256), nullptr);
  EXPECT_EQ(d->nodes->Get(-1), nullptr);
}

TEST(Diagram, IdentifiersCountUpFromTheLargestSeen) {
  DiagramPtr d(CreDiagram(10, 100));
  char buffer[16];
  d->AddId("20");
  // A smaller number must not lower the counter, or identifiers already in use would be handed out
  // again.
  d->AddId("17");
  d->AddId("abc");
  // Only digits at the start count: "c25" leaves the counter at 20, while "25x" below raises it to
  // 25.
  d->AddId("c25");
  EXPECT_EQ(d->lastId, 20);
  EXPECT_STREQ(d->GetNextID(buffer), "21");
  // Handing out an identifier also uses it up, so the next call would not repeat 21.
  EXPECT_EQ(d->lastId, 21);
  d->AddId("25x");
  EXPECT_EQ(d->lastId, 25);
}

TEST(Diagram, ObjectsByTypeWordAndIdentifier) {
  DiagramPtr d(CreDiagram(10, 100));
  GVisualDiagramObject* node = d->GetObjectA("node", "7");
  ASSERT_NE(node, nullptr);
  node->id = "7";
  // A known identifier wins over the type word: the node comes back although a path was asked for,
  // and no path is created. The counts at the end confirm this, as they do that the unknown word
  // "edge" adds nothing.
  EXPECT_EQ(d->GetObjectA("path", "7"), node);
  EXPECT_EQ(d->GetObjectFromID("7"), node);
  EXPECT_EQ(d->GetObjectFromType("edge"), nullptr);
  EXPECT_EQ(d->GetObjectFromType("support")->kind, ObjectKind::support);
  EXPECT_EQ(d->GetObjectFromType("cluster")->kind, ObjectKind::cluster);
  EXPECT_EQ(d->GetObjectFromType("label")->kind, ObjectKind::label);
  EXPECT_EQ(d->GetObjectFromType("path")->kind, ObjectKind::path);
  EXPECT_EQ(d->nodes->Count(), 1);
  EXPECT_EQ(d->supports->Count(), 1);
  EXPECT_EQ(d->clusters->Count(), 1);
  EXPECT_EQ(d->labelList->Count(), 1);
  EXPECT_EQ(d->pathList->Count(), 1);
  EXPECT_EQ(d->all->Count(), 5);
}

TEST(Diagram, BoundingRectangle) {
  DiagramPtr d(CreDiagram(10, 100));
  // An empty diagram still reports a box of size 1 x 1 rather than an empty one.
  EXPECT_EQ(d->BoundingRect(true), (GRectangle{0, 0, 1, 1}));
  d->SetLayoutStyle_noUpdate(layoutMode::manual);
  GNode* a = d->AddNodeXY_D(100, 100, 140, 130);
  GNode* b = d->AddNodeXY_D(200, 150, 260, 170);
  // The nodes span x from 100 to 260 and y from 100 to 170, which gives the size 160 x 70.
  EXPECT_EQ(d->BoundingRect(false), (GRectangle{100, 100, 160, 70}));
  EXPECT_EQ(d->boundingRect, (GRectangle{100, 100, 160, 70}));

  // A connector outside its node widens the node's part.
  GConnector* c = d->addConnector_D(a);
  d->setConnectorAlignment_D(c, ConnectorAlignment::outside);
  d->setConnectorOffsets_D(c, 0, -1);
  // The connector stands on the top side and reaches 6 above it, so the top goes from 100 to 94
  // and the height from 70 to 76.
  EXPECT_EQ(d->BoundingRect(false), (GRectangle{100, 94, 160, 76}));

  // Paths and labels count only when asked for.
  GPath* path = d->addPath_D(a, b);
  GPoint route[] = {{140, 115}, {300, 115}, {300, 160}, {260, 160}};
  d->SetPathPoint_D(path, route, 4);
  EXPECT_EQ(d->BoundingRect(false).Right(), 260);
  EXPECT_EQ(d->BoundingRect(true).Right(), 300);

  // A cluster's rectangle is {0, 0, 0, 0}, so it pulls the box to the origin.
  d->GetObjectFromType("cluster");
  // The right and bottom edges stay at 260 and 170, so the size is now counted from the origin.
  EXPECT_EQ(d->BoundingRect(false), (GRectangle{0, 0, 260, 170}));
}

TEST(Diagram, MoveRelMovesEveryObject) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* a = d->AddNodeXY_D(0, 0, 20, 20);
  GSupport* s = d->AddSupportXY_D(100, 10, orientations::any, direction::up, direction::down);
  GPath* p = d->addPath_D(a, s);
  GPoint route[] = {{20, 10}, {100, 10}};
  d->SetPathPoint_D(p, route, 2);
  GLabel* label = d->AddPathLabel_D(p, 10, 5, label_adj::any);
  d->SetLabelRect_D(label, {50, 0, 10, 5});
  // The shift is relative and must reach path points and labels as well as nodes and supports, or
  // the drawing would come apart.
  d->MoveRel(5, 7);
  EXPECT_EQ(a->rect, (GRectangle{5, 7, 20, 20}));
  EXPECT_EQ(s->rect.x, 105);
  EXPECT_EQ(p->points[0], (GPoint{25, 17}));
  EXPECT_EQ(label->x, 55);
  EXPECT_EQ(label->y, 7);
}

}  // namespace
