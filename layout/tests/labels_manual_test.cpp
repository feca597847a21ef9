// Labels in manual mode: only labels without a place get one, by fixed rules.
#include <vector>

#include "diagram_fixture.h"

namespace {

// Two nodes and a path between them whose points the case gives.
struct ManualPath {
  // The points go in as given and are not derived from the two nodes, so a case may use any route,
  // even one that ends away from b. The vector is taken by value because data() has to be a
  // pointer to non-const.
  explicit ManualPath(std::vector<GPoint> points) : d(makeDiagram(layoutMode::manual)) {
    a = d->AddNodeXY_D(0, 0, 40, 40);
    // The last two arguments are the right and bottom edges, not a size: this node is 40 x 40.
    b = d->AddNodeXY_D(200, 200, 240, 240);
    path = d->addPath_D(a, b);
    d->SetPathPoint_D(path, points.data(), static_cast<int32_t>(points.size()));
  }

  // Declared first because the constructor body needs the diagram to create everything the
  // pointers below refer to.
  DiagramPtr d;
  GNode* a;
  GNode* b;
  GPath* path;
};

// The bits 1, 2 and 16 choose the start, end or middle of the path, 4 and 8 the left or right side
// as seen along its direction. The wanted point is the label's top left corner, and segments count
// from 0.
struct PathLabelCase {
  const char* name;
  std::vector<GPoint> points;
  uint8_t adjustment;
  GPoint want;
  int32_t wantSegment;
};

class ManualPathLabels : public testing::TestWithParam<PathLabelCase> {};

// Labels are 30 x 10; delta is 10.
TEST_P(ManualPathLabels, GoToTheirArcPositionOnTheSideTheBitsAsk) {
  // The label is added without a rectangle, so it has no place yet and AdjustPathLabels has to
  // give it one.
  ManualPath m(GetParam().points);
  GLabel* label = m.d->AddPathLabel_D(m.path, 30, 10, static_cast<label_adj>(GetParam().adjustment));
  m.d->AdjustPathLabels();
  EXPECT_EQ((GPoint{label->x, label->y}), GetParam().want);
  EXPECT_EQ(label->segment, GetParam().wantSegment);
}

const std::vector<GPoint> kRight{{40, 20}, {200, 20}};
const std::vector<GPoint> kDown{{20, 40}, {20, 200}};
const std::vector<GPoint> kUp{{20, 200}, {20, 40}};
// Both legs are 60 long, so the middle of the path falls exactly on the corner.
const std::vector<GPoint> kBent{{40, 20}, {100, 20}, {100, 80}};

// Start is 40 + 10 = 50, end 200 - 10 = 190, middle 40 + 160 / 2 = 120. A label left of a line
// going right rises by its height, 20 - 10 = 10; one right of a line going down shifts by its
// width, 20 - 30 = -10. The diagonal runs (80, 60) with length 100, so 10 along it is (48, 46),
// less the height 36. On a path only 10 long, start and end stay on the end points. A middle on
// the bend belongs to the earlier segment.
INSTANTIATE_TEST_SUITE_P(
    Table, ManualPathLabels,
    testing::Values(PathLabelCase{"NoBits", kRight, 255, {50, 20}, 0}, PathLabelCase{"Start", kRight, 1, {50, 20}, 0},
                    PathLabelCase{"End", kRight, 2, {190, 20}, 0}, PathLabelCase{"Middle", kRight, 16, {120, 20}, 0},
                    PathLabelCase{"LeftMovingRight", kRight, 4, {50, 10}, 0},
                    PathLabelCase{"RightMovingRight", kRight, 8, {50, 20}, 0},
                    PathLabelCase{"LeftMovingDown", kDown, 4, {20, 50}, 0},
                    PathLabelCase{"RightMovingDown", kDown, 8, {-10, 50}, 0},
                    PathLabelCase{"LeftMovingUp", kUp, 4, {-10, 190}, 0},
                    PathLabelCase{"DiagonalDownRight", {{40, 40}, {120, 100}}, 0, {48, 36}, 0},
                    PathLabelCase{"StartOnAShortPath", {{40, 20}, {50, 20}}, 1, {40, 20}, 0},
                    PathLabelCase{"EndOnAShortPath", {{40, 20}, {50, 20}}, 2, {50, 20}, 0},
                    PathLabelCase{"MiddleAtABend", kBent, 16, {100, 20}, 0},
                    PathLabelCase{"EndAfterTheBend", kBent, 2, {100, 70}, 1}),
    [](const testing::TestParamInfo<PathLabelCase>& info) { return std::string(info.param.name); });

// The step is delta, not the label's width: the second label starts at 50 + 10 = 60 although the
// first reaches to 80. Manual mode accepts that overlap.
TEST(ManualLabels, LabelsWithoutBitsFollowEachOther10Apart) {
  ManualPath m(kRight);
  GLabel* first = m.d->AddPathLabel_D(m.path, 30, 10, label_adj::any);
  GLabel* second = m.d->AddPathLabel_D(m.path, 30, 10, label_adj::any);
  m.d->AdjustPathLabels();
  EXPECT_EQ((GPoint{first->x, first->y}), (GPoint{50, 20}));
  EXPECT_EQ((GPoint{second->x, second->y}), (GPoint{60, 20}));
}

// Segment 1 is the second one, whereas a label without bits on a path between two nodes lands on
// segment 0.
TEST(ManualLabels, APathFromASupportCountsFromTheEndOfItsFirstSegment) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GLabel* label = d->AddPathLabel_D(pathFromASupport(*d), 30, 10, label_adj::any);
  d->AdjustPathLabels();
  EXPECT_EQ((GPoint{label->x, label->y}), (GPoint{110, 60}));
  EXPECT_EQ(label->segment, 1);
}

TEST(ManualLabels, PlacedLabelsStayWhereTheyAre) {
  ManualPath m(kRight);
  // Without a place this label would go to (120, 20), so a run that moved it could not pass
  // unnoticed.
  GLabel* path = m.d->AddPathLabel_D(m.path, 30, 10, label_adj::middle);
  GNodeLabel* node = m.d->AddNodeOutsideLabel_D(m.a, 20, 10, nodelabel_adj::top);
  GNodeLabel* connector = m.d->AddConnectorLabel_D(m.d->addConnector_D(m.b), 20, 10, connectorlabel_adj::any);
  // Setting a rectangle is what makes a label count as placed, so it must happen before the run.
  // It also narrows the path label from 30 to 20, which lets the check below cover size as well as
  // position.
  for (GBaseLabel* label : std::vector<GBaseLabel*>{path, node, connector}) m.d->SetLabelRect_D(label, {7, 8, 20, 10});
  m.d->AdjustPathLabels();
  for (GBaseLabel* label : std::vector<GBaseLabel*>{path, node, connector}) {
    EXPECT_EQ(label->BoundingRect(), (GRectangle{7, 8, 20, 10}));
  }
}

// The adjustment is signed so that a case can hold -1.
struct NodeLabelCase {
  int16_t adjustment;
  GPoint want;
};

class ManualNodeLabels : public testing::TestWithParam<NodeLabelCase> {};

// The node is {100, 100, 40, 20}, the label 10 x 6: left 90, right 140, middle x 110 (the right
// edge on the centre), above 94, below 120, middle y 104.
TEST_P(ManualNodeLabels, GoWhereTheAdjustmentSays) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* node = d->AddNodeXY_D(100, 100, 140, 120);
  GNodeLabel* label = d->AddNodeOutsideLabel_D(node, 10, 6, static_cast<nodelabel_adj>(GetParam().adjustment));
  d->AdjustPathLabels();
  EXPECT_EQ((GPoint{label->x, label->y}), GetParam().want);
}

// Single bits choose one of eight places around the node. Left is 100 - 10 = 90, above is 100 - 6
// = 94, and the middle y is 110 - 6 = 104, with the bottom edge on the centre. A value that is not
// a single bit, such as -1 or 3 = 1 | 2, ends below the node at (110, 120).
INSTANTIATE_TEST_SUITE_P(Table, ManualNodeLabels,
                         testing::Values(NodeLabelCase{1, {90, 104}}, NodeLabelCase{2, {110, 94}},
                                         NodeLabelCase{4, {140, 104}}, NodeLabelCase{8, {110, 120}},
                                         NodeLabelCase{16, {90, 94}}, NodeLabelCase{32, {140, 94}},
                                         NodeLabelCase{64, {90, 120}}, NodeLabelCase{128, {140, 120}},
                                         NodeLabelCase{-1, {110, 120}}, NodeLabelCase{3, {110, 120}}));

// The offsets choose the side: px 1 is right and -1 left, py -1 is top and 1 bottom.
struct ConnectorCase {
  const char* name;
  float px, py;
  ConnectorAlignment alignment;
  std::vector<GPoint> want;  // the two labels of group 1, then the one of group 2
};

class ManualConnectorLabels : public testing::TestWithParam<ConnectorCase> {};

// The node is {100, 100, 100, 50}, the connector 6 x 4; group 1 holds labels of 20 x 8 and
// 10 x 6 (adjustment 1), group 2 one of 12 x 5.
TEST_P(ManualConnectorLabels, StackInTwoGroupsBesideTheConnector) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GConnector* c = d->addConnector_D(d->AddNodeXY_D(100, 100, 200, 150));
  c->setSize(6, 4);
  c->setAlignment(GetParam().alignment);
  c->setOffsets(GetParam().px, GetParam().py);
  // The label of group 2 is added between the two of group 1, so stacking by order of adding alone
  // would give other places.
  std::vector<GNodeLabel*> labels{d->AddConnectorLabel_D(c, 20, 8, static_cast<connectorlabel_adj>(1)),
                                  d->AddConnectorLabel_D(c, 12, 5, connectorlabel_adj::any),
                                  d->AddConnectorLabel_D(c, 10, 6, static_cast<connectorlabel_adj>(1))};
  d->AdjustPathLabels();
  // Index 2 comes before 1 here to bring the two labels of group 1 together, as the wanted lists
  // have them.
  const std::vector<GPoint> got{
      {labels[0]->x, labels[0]->y}, {labels[2]->x, labels[2]->y}, {labels[1]->x, labels[1]->y}};
  EXPECT_EQ(got, GetParam().want);
}

// On the right the connector covers x 197 to 203 and y 123 to 127. Group 1 is 8 + 6 = 14 high and
// ends at its top, so it starts at 109 and 117; group 2 starts at its bottom, 127. On the left the
// groups swap: group 1 starts at 127, group 2 at 123 - 5 = 118, and x is 97 less the widest label
// of the group. Outside the top the connector covers y 96 to 100, inside the bottom 146 to 150.
INSTANTIATE_TEST_SUITE_P(
    Table, ManualConnectorLabels,
    testing::Values(
        ConnectorCase{"RightCentre", 1, 0, ConnectorAlignment::centre, {{203, 109}, {203, 117}, {203, 127}}},
        ConnectorCase{"LeftCentre", -1, 0, ConnectorAlignment::centre, {{77, 127}, {77, 135}, {85, 118}}},
        ConnectorCase{"TopOutside", 0, -1, ConnectorAlignment::outside, {{127, 82}, {127, 90}, {153, 91}}},
        ConnectorCase{"BottomInside", 0, 1, ConnectorAlignment::inside, {{153, 150}, {153, 158}, {135, 150}}}),
    [](const testing::TestParamInfo<ConnectorCase>& info) { return std::string(info.param.name); });

}  // namespace
