// Label placement outside manual mode through the editing interface, and stored label values
// that the editor passes on unchecked.
#include <random>
#include <vector>

#include "diagram_fixture.h"
#include "layout_checks.h"

namespace {

// Keeps the order of labelList, which lets two runs be compared label by label. The pointers still
// belong to the diagram.
std::vector<GBaseLabel*> labelsOf(GDiagram& d) {
  std::vector<GBaseLabel*> all;
  for (int32_t i = 0; i < d.labelList->Count(); ++i) all.push_back(static_cast<GBaseLabel*>(d.labelList->Get(i)));
  return all;
}

// A sparse grid of nodes with a node label each and labelled rectilinear paths between
// neighbours, drawn in manual mode and then finished in semi-automatic mode.
DiagramPtr sparseGrid(uint32_t seed) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  // The standard fixes the number sequence of mt19937, and the plain remainders below add nothing
  // that depends on the library, so one seed gives one diagram everywhere.
  std::mt19937 random(seed);
  std::vector<GNode*> grid;
  for (int32_t row = 0; row < 3; ++row) {
    for (int32_t column = 0; column < 3; ++column) {
      // Nodes are 60 x 40 at steps of 240 and 200, which leaves gaps of 180 and 160 for paths and
      // labels.
      grid.push_back(d->AddNodeXY_D(column * 240, row * 200, column * 240 + 60, row * 200 + 40));
      d->AddNodeOutsideLabel_D(grid.back(), 24, 10, nodelabel_adj::any);
    }
  }
  for (int32_t i = 0; i < 8; ++i) {
    // The two ends are drawn in separate statements to fix the order of the draws; inside one
    // call's arguments it would be open.
    GNode* from = grid[random() % grid.size()];
    GNode* to = grid[random() % grid.size()];
    // A path from a node to itself is skipped before its label draw, so a grid can have fewer than
    // 8 paths. The same pair may still be drawn twice.
    if (from == to) continue;
    GPath* path = d->addPath_D(from, to);
    d->AddPathLabel_D(path, 30, 10, static_cast<label_adj>(random() % 2 == 0 ? 255 : 16));
  }
  d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  return d;
}

TEST(SemiAutomaticLabels, AfterFinishNoLabelCoversANodeOrAnotherLabel) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    DiagramPtr d = sparseGrid(seed);
    d->Finish();
    const std::vector<GBaseLabel*> all = labelsOf(*d);
    for (size_t i = 0; i < all.size(); ++i) {
      const GRectangle r = all[i]->BoundingRect();
      // An x of 30000 marks a label without a place. The test stops here because such a label lies
      // far from everything and would pass the overlap checks below for nothing.
      ASSERT_NE(r.x, 30000) << "seed " << seed;
      for (int32_t n = 0; n < d->nodes->Count(); ++n) {
        EXPECT_FALSE(overlap(r, static_cast<GNode*>(d->nodes->Get(n))->rect)) << "seed " << seed << " label " << i;
      }
      // Starting at i + 1 tests each pair once and never a label against itself. Rectangles that
      // only touch do not overlap.
      for (size_t j = i + 1; j < all.size(); ++j) {
        EXPECT_FALSE(overlap(r, all[j]->BoundingRect())) << "seed " << seed << " labels " << i << ", " << j;
      }
    }
  }
}

std::vector<GRectangle> placesOf(GDiagram& d) {
  std::vector<GRectangle> places;
  for (GBaseLabel* label : labelsOf(d)) places.push_back(label->BoundingRect());
  return places;
}

TEST(SemiAutomaticLabels, TheSameDiagramIsLabelledTheSame) {
  // Two diagrams are built separately, so a result that hung on addresses or on state left by an
  // earlier run could show up as a difference.
  DiagramPtr first = sparseGrid(7);
  DiagramPtr second = sparseGrid(7);
  first->Finish();
  second->Finish();
  EXPECT_EQ(placesOf(*first), placesOf(*second));
}

TEST(SemiAutomaticLabels, ALabelStaysWhereNothingChangedAroundIt) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* a = d->AddNodeXY_D(0, 0, 40, 40);
  GNode* b = d->AddNodeXY_D(200, 0, 240, 40);
  GPath* path = d->addPath_D(a, b);
  d->AddPathLabel_D(path, 30, 10, label_adj::any);
  d->AddPathLabel_D(path, 20, 10, label_adj::right);
  d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  d->Finish();
  // These are copies of the rectangles, so the later runs cannot change what they are compared
  // with. AdjustPathLabels alone and a whole Finish must both leave the labels alone.
  const std::vector<GRectangle> places = placesOf(*d);
  d->AdjustPathLabels();
  EXPECT_EQ(placesOf(*d), places);
  d->Finish();
  EXPECT_EQ(placesOf(*d), places);
}

// Node b at {200, 0, 40, 40} with a label left of it; paths from a run across that side.
struct CrossedNodeLabel {
  explicit CrossedNodeLabel(int32_t crossingPaths) : d(makeDiagram(layoutMode::manual)) {
    a = d->AddNodeXY_D(0, 0, 40, 40);
    b = d->AddNodeXY_D(200, 0, 240, 40);
    for (int32_t i = 0; i < crossingPaths; ++i) {
      // The lines run at y 18 and 22, and both pass through the label's rows 15 to 25.
      std::vector<GPoint> points{{40, 18 + 4 * i}, {200, 18 + 4 * i}};
      d->SetPathPoint_D(d->addPath_D(a, b), points.data(), 2);
    }
    label = d->AddNodeOutsideLabel_D(b, 10, 10, nodelabel_adj::left);
    // The label ends at x 195, 5 short of the node, so a label moved to touch the node can be told
    // from one that was kept.
    d->SetLabelRect_D(label, {185, 15, 10, 10});
    // The mode changes only after the setup but must change before the run: in manual mode a
    // placed label stays whatever crosses it.
    d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  }

  DiagramPtr d;
  GNode* a;
  GNode* b;
  GNodeLabel* label;
};

TEST(KeepingPlaces, ACurrentPlaceCheaperThan20IsKept) {
  CrossedNodeLabel one(1);  // -1 + 20 for the crossing
  one.d->AdjustPathLabels();
  EXPECT_EQ(one.label->BoundingRect(), (GRectangle{185, 15, 10, 10}));
  // Without a crossing the cost is -1, which is also below 20.
  CrossedNodeLabel none(0);
  none.d->AdjustPathLabels();
  EXPECT_EQ(none.label->BoundingRect(), (GRectangle{185, 15, 10, 10}));
}

TEST(KeepingPlaces, ACurrentPlaceCrossingTwoSegmentsMovesToAFreeCandidate) {
  // The same sum gives -1 + 2 * 20 = 39, which is not below 20, so the place is given up.
  CrossedNodeLabel two(2);
  two.d->AdjustPathLabels();
  const GRectangle r = two.label->BoundingRect();
  EXPECT_EQ(r.Right(), 200) << "still left of the node";
  // The label is 10 high and the lines are 4 apart, so it cannot fit between them. It must end at
  // or above 18 or begin at or below 22; touching a line is allowed.
  EXPECT_TRUE(r.Bottom() <= 18 || r.y >= 22) << r.y;
}

TEST(KeepingPlaces, AKeptLabelIsFixedForTheOthers) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* node = d->AddNodeXY_D(0, 0, 40, 40);
  d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  GNodeLabel* kept = d->AddNodeOutsideLabel_D(node, 20, 10, nodelabel_adj::topLeft);
  // This place touches the node's corner at (0, 0). Only this label has a place before the run, so
  // the other one has to find room around it.
  d->SetLabelRect_D(kept, {-20, -10, 20, 10});
  GNodeLabel* added = d->AddNodeOutsideLabel_D(node, 20, 10, nodelabel_adj::any);
  d->AdjustPathLabels();
  EXPECT_EQ(kept->BoundingRect(), (GRectangle{-20, -10, 20, 10}));
  EXPECT_FALSE(overlap(added->BoundingRect(), kept->BoundingRect()));
  EXPECT_NE(added->segment, -1);
}

// A straight line from {0, 0, 40, 40} to {200, 0, 40, 40} with a label resting on it; with
// `crossed`, a second line runs down through the label's place.
struct LineLabel {
  explicit LineLabel(bool crossed) : d(makeDiagram(layoutMode::manual)) {
    line = lineBetween({0, 0, 40, 40}, {200, 0, 40, 40}, {{40, 20}, {200, 20}});
    // The second line runs at x 110, through the middle of the label's span from 100 to 120, and
    // crosses the first line at (110, 20). Its path is not stored because no test needs it.
    if (crossed) lineBetween({90, -100, 40, 40}, {90, 100, 40, 40}, {{110, -60}, {110, 100}});
    label = d->AddPathLabel_D(line, 20, 10, label_adj::any);
    // The label's bottom edge, 10 + 10 = 20, lies on the line.
    d->SetLabelRect_D(label, {100, 10, 20, 10});
    d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  }

  // Takes nodes as x, y, width and height and turns them into the edges that AddNodeXY_D expects.
  // The language leaves open which of the two nodes is created first, so nothing here may depend
  // on their order in the lists.
  GPath* lineBetween(GRectangle a, GRectangle b, std::vector<GPoint> points) {
    GPath* path =
        d->addPath_D(d->AddNodeXY_D(a.x, a.y, a.Right(), a.Bottom()), d->AddNodeXY_D(b.x, b.y, b.Right(), b.Bottom()));
    d->SetPathType(path, pathtype::linesegment);
    d->SetPathPoint_D(path, points.data(), static_cast<int32_t>(points.size()));
    return path;
  }

  DiagramPtr d;
  GPath* line;
  GLabel* label;
};

// Kept a little away from everything, a path label's current place always meets its own line:
// -1 + 20 is kept, one more crossing is not.
TEST(KeepingPlaces, APathLabelOnItsLineIsKeptUnlessAnotherLineCrossesIt) {
  LineLabel alone(false);
  alone.d->AdjustPathLabels();
  EXPECT_EQ(alone.label->BoundingRect(), (GRectangle{100, 10, 20, 10}));
  EXPECT_EQ(alone.label->segment, 0);
  // Two crossings cost -1 + 40 = 39, too much to keep the place. The new one may touch x 110 but
  // not span it.
  LineLabel crossed(true);
  crossed.d->AdjustPathLabels();
  const GRectangle r = crossed.label->BoundingRect();
  EXPECT_NE(r, (GRectangle{100, 10, 20, 10}));
  EXPECT_FALSE(r.x < 110 && 110 < r.Right()) << r.x;
}

// Stored values: sizes, places and adjustment bits as the editor hands them over.
struct StoredLabelCase {
  // One adjustment serves all kinds of label, so it is stored wide and narrowed for each of them
  // in the test.
  const char* name;
  GRectangle rect;
  int32_t adjustment;
};

class StoredLabels : public testing::TestWithParam<std::tuple<StoredLabelCase, layoutMode>> {};

// Accepts two outcomes: the rectangle exactly as stored, or a real place with the stored size. A
// label that was moved and resized fails, and so does one whose rectangle changed while x is
// 30000.
bool placedOrUnchanged(const GBaseLabel* label, const GRectangle& before) {
  return label->BoundingRect() == before || (label->x != 30000 && label->l == before.l && label->h == before.h);
}

TEST_P(StoredLabels, AreEitherPlacedOrLeftAsTheyWere) {
  const auto& [c, mode] = GetParam();
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* a = d->AddNodeXY_D(0, 0, 40, 40);
  GNode* b = d->AddNodeXY_D(200, 100, 240, 140);
  GPath* rectilinear = d->addPath_D(a, b);
  // The route leaves the right side of a and enters the top of b; the curve below goes back from
  // the left side of b to the bottom of a.
  std::vector<GPoint> bent{{40, 20}, {220, 20}, {220, 100}};
  d->SetPathPoint_D(rectilinear, bent.data(), 3);
  GPath* spline = d->addPath_D(b, a);
  d->SetPathType(spline, pathtype::spline);
  std::vector<GPoint> curve{{200, 120}, {20, 120}, {20, 40}};
  d->SetPathPoint_D(spline, curve.data(), 3);
  GConnector* connector = d->addConnector_D(b);
  // Each kind reads the value at its own width: -2 becomes 254 for the path labels but stays -2
  // for the other two, and 0xE0 is 224 for the node label but -32 for the connector label.
  std::vector<GBaseLabel*> labels{
      d->AddPathLabel_D(rectilinear, 0, 0, static_cast<label_adj>(c.adjustment & 0xFF)),
      d->AddPathLabel_D(spline, 0, 0, static_cast<label_adj>(c.adjustment & 0xFF)),
      d->AddNodeOutsideLabel_D(a, 0, 0, static_cast<nodelabel_adj>(static_cast<int16_t>(c.adjustment))),
      d->AddConnectorLabel_D(connector, 0, 0, static_cast<connectorlabel_adj>(static_cast<int8_t>(c.adjustment)))};
  // The stored rectangle replaces the size 0 x 0 given above, before the mode under test is set.
  for (GBaseLabel* label : labels) d->SetLabelRect_D(label, c.rect);
  d->SetLayoutStyle_noUpdate(mode);
  try {
    d->AdjustPathLabels();
  } catch (const GLayoutError&) {
    // The labels are not checked after a reported error. An exception of another type is not
    // caught here and fails the test.
    return;  // reported, which is allowed
  }
  for (GBaseLabel* label : labels) EXPECT_TRUE(placedOrUnchanged(label, c.rect)) << label->x << " " << label->y;
}

// 11 stored values in 3 modes give 33 cases. The mode number goes into the name because test names
// must be unique within the suite. The sizes and places of 1 << 30 still fit in 32 bits, but the
// sum of two of them does not.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredLabels,
    testing::Combine(testing::Values(StoredLabelCase{"ZeroSize", {30000, 30000, 0, 0}, 255},
                                     StoredLabelCase{"LargerThanAnyRegion", {30000, 30000, 5000, 4000}, 255},
                                     StoredLabelCase{"SizeBeyondLimits", {30000, 30000, 1 << 30, 1 << 30}, 16},
                                     StoredLabelCase{"NegativeSize", {30000, 30000, -20, -10}, 8},
                                     StoredLabelCase{"PlacedFarAway", {1 << 30, -(1 << 30), 20, 10}, 2},
                                     StoredLabelCase{"UnplacedWithOddY", {30000, -7, 20, 10}, 4 | 8},
                                     StoredLabelCase{"EveryBit", {30000, 30000, 20, 10}, 0xFF},
                                     StoredLabelCase{"HighBitsOnly", {30000, 30000, 20, 10}, 0xE0},
                                     StoredLabelCase{"StartAndEnd", {30000, 30000, 20, 10}, 1 | 2 | 16},
                                     StoredLabelCase{"Negative", {30000, 30000, 20, 10}, -2},
                                     StoredLabelCase{"NoBits", {30000, 30000, 20, 10}, 0}),
                     testing::Values(layoutMode::manual, layoutMode::automatic, layoutMode::matrix)),
    [](const testing::TestParamInfo<std::tuple<StoredLabelCase, layoutMode>>& info) {
      return std::string(std::get<0>(info.param).name) + "_mode" +
             std::to_string(static_cast<int>(std::get<1>(info.param)));
    });

TEST(StoredLabels, EveryPathLabelBitPatternGivesAPlace) {
  for (int32_t bits = 0; bits < 256; ++bits) {
    // A new diagram for each pattern means that no label can keep a place found for an earlier
    // one.
    DiagramPtr d = makeDiagram(layoutMode::manual);
    GNode* a = d->AddNodeXY_D(0, 0, 40, 40);
    GNode* b = d->AddNodeXY_D(200, 100, 240, 140);
    GPath* path = d->addPath_D(a, b);
    std::vector<GPoint> bent{{40, 20}, {220, 20}, {220, 100}};
    d->SetPathPoint_D(path, bent.data(), 3);
    GLabel* label = d->AddPathLabel_D(path, 20, 10, static_cast<label_adj>(bits));
    d->SetLayoutStyle_noUpdate(layoutMode::automatic);
    d->AdjustPathLabels();
    EXPECT_NE(label->x, 30000) << bits;
    EXPECT_EQ((GPoint{label->l, label->h}), (GPoint{20, 10})) << bits;
  }
}

TEST(StoredLabels, GeometryBeyondTheLimitsLeavesEveryLabelAlone) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* a = d->AddNodeXY_D(0, 0, 40, 40);
  // The node lies at x 536870912, which fits in 32 bits but is beyond what the layout accepts. No
  // error is caught here, so the run must return normally and leave the label unplaced.
  GNode* far = d->AddNodeXY_D(1 << 29, 0, (1 << 29) + 40, 40);
  GLabel* label = d->AddPathLabel_D(d->addPath_D(a, far), 20, 10, label_adj::any);
  d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  d->AdjustPathLabels();
  EXPECT_EQ(label->x, 30000);
}

}  // namespace
