// Inner steps of label placement: free regions and region choice for rectilinear paths, and the
// candidates, costs and conflicts of the cost-based assignment.
#include <algorithm>
#include <cmath>

#include <random>
#include <set>

#include "diagram_fixture.h"
#include "labels/crossing_gaps.h"
#include "labels/label_assigner.h"
#include "labels/rectilinear_labels.h"

namespace {

using labels::Box;
using labels::Candidate;
using labels::FreeRegion;
using labels::LabelRecord;

// Two 40 x 40 nodes and a rectilinear path between them through the given points, outside
// manual mode; delta is 10.
struct Rectilinear {
  // The points are set while the diagram is in manual mode, and only then is the style switched.
  // The second rectangle is x, y, width, height, while AddNodeXY_D takes two opposite corners,
  // hence the sums.
  explicit Rectilinear(std::vector<GPoint> points, GRectangle second = {200, 0, 40, 40})
      : d(makeDiagram(layoutMode::manual)) {
    a = d->AddNodeXY_D(0, 0, 40, 40);
    b = d->AddNodeXY_D(second.x, second.y, second.x + second.l, second.y + second.h);
    path = d->addPath_D(a, b);
    d->SetPathPoint_D(path, points.data(), static_cast<int32_t>(points.size()));
    d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  }

  // The bits are passed as a number so that a test can combine them, as in 2 | 8; the cast is
  // needed because such a sum has to become a label_adj.
  GLabel* Label(int32_t w, int32_t h, uint8_t bits) {
    return d->AddPathLabel_D(path, w, h, static_cast<label_adj>(bits));
  }

  // The three steps build on each other: the layout is collected, the free regions are added to
  // its segments, and then the labels are given places in those regions. Tests read the outcome
  // from the layout's records; writing it to the labels is a further step, WriteAnchored.
  labels::RectilinearLayout Placed() {
    labels::RectilinearLayout layout = labels::CollectRectilinearLayout(*d);
    labels::FindFreeRegions(layout, d->delta);
    labels::PlaceInRegions(layout, d->delta);
    return layout;
  }

  DiagramPtr d;
  GNode* a;
  GNode* b;
  GPath* path;
};

// From the first node's right border to the second one's left border, 160 long at y 20.
const std::vector<GPoint> kStraight{{40, 20}, {200, 20}};

// A record includes one unit of margin on each side, so a 30 x 10 label appears here as 32 x 12.
GRectangle rectOf(const LabelRecord& l) { return {l.x, l.y, l.w, l.h}; }

TEST(CrossingGaps, LargestGapExample) {
  // The constructor is given the possible places, in no particular order; a place counts only once
  // it has been entered.
  labels::CrossingGaps gaps({20, 10, 7, 2, 0});
  for (int32_t k : {0, 2, 7, 10, 20}) gaps.Enter(k);
  int32_t low = -1;
  int32_t high = -1;
  // Within 0 to 10 the entered places are 0, 2, 7 and 10, with gaps of 2, 5 and 3. The gap from 10
  // to 20 is larger but ends outside the range.
  ASSERT_TRUE(gaps.LargestGap(0, 10, low, high));
  EXPECT_EQ(low, 2);
  EXPECT_EQ(high, 7);
}

TEST(CrossingGaps, FewerThanTwoCrossingsGiveAnEmptyGap) {
  labels::CrossingGaps gaps({5, 50});
  int32_t low = -1;
  int32_t high = -1;
  // The two places are known but not entered. Even after both are entered below, only 5 lies
  // within 0 to 10, and one crossing bounds no gap.
  EXPECT_FALSE(gaps.LargestGap(0, 10, low, high));
  EXPECT_EQ(low, high);
  gaps.Enter(5);
  gaps.Enter(50);
  EXPECT_FALSE(gaps.LargestGap(0, 10, low, high));
  EXPECT_EQ(low, high);
  EXPECT_FALSE(labels::CrossingGaps({}).LargestGap(0, 10, low, high));
}

TEST(CrossingGaps, MatchesBruteForce) {
  // A fixed seed makes each run use the same steps, so a failure can be repeated.
  std::mt19937 random(11);
  std::vector<int32_t> places;
  for (int32_t k = -250; k < 250; ++k) places.push_back(k);
  labels::CrossingGaps gaps(places);
  // The model holds the same key several times if it was entered several times, as the gaps must.
  std::multiset<int32_t> model;
  for (int32_t step = 0; step < 3000; ++step) {
    const auto key = static_cast<int32_t>(random() % 500) - 250;
    if (random() % 3 == 0) {
      gaps.Leave(key);
      // One Leave takes away one entry only, so the iterator is erased and not the key, which
      // would remove all its copies. Leaving a key that is not there must change nothing.
      if (auto it = model.find(key); it != model.end()) model.erase(it);
    } else {
      gaps.Enter(key);
      model.insert(key);
    }
    const auto lo = static_cast<int32_t>(random() % 500) - 250;
    // The upper bound can reach past 249, the last known place, which the query has to accept.
    const auto hi = lo + static_cast<int32_t>(random() % 300);
    // Both bounds belong to the range: upper_bound steps past the entries equal to hi.
    std::vector<int32_t> inside(model.lower_bound(lo), model.upper_bound(hi));
    int32_t low = 0;
    int32_t high = 0;
    const bool found = gaps.LargestGap(lo, hi, low, high);
    ASSERT_EQ(found, inside.size() >= 2);
    if (!found) continue;
    int32_t best = -1;
    size_t at = 0;
    for (size_t i = 1; i < inside.size(); ++i) {
      // The strict comparison makes the first of several equal gaps the expected one. Starting
      // from -1 lets a gap of 0 count too, as when the range holds just one key entered twice.
      if (inside[i] - inside[i - 1] > best) {
        best = inside[i] - inside[i - 1];
        at = i;
      }
    }
    ASSERT_EQ(low, inside[at - 1]);
    ASSERT_EQ(high, inside[at]);
  }
}

// Placement collects the whole diagram only when a routed path has a label it may place.
TEST(RectilinearLabels, OnlyLabelsWithinTheLimitsOfRoutedPathsCount) {
  Rectilinear r(kStraight);
  EXPECT_FALSE(labels::HasRectilinearLabels(*r.d));
  r.Label(-1, 10, 0);
  EXPECT_FALSE(labels::HasRectilinearLabels(*r.d)) << "a label of no size";
  r.Label(30, 10, 0);
  EXPECT_TRUE(labels::HasRectilinearLabels(*r.d));
  r.path->shape = pathtype::polyline;
  EXPECT_FALSE(labels::HasRectilinearLabels(*r.d)) << "not rectilinear";
  // The shape is set back first, so that the missing points alone cause the last answer.
  r.path->shape = pathtype::rectilinear;
  r.path->points.clear();
  EXPECT_FALSE(labels::HasRectilinearLabels(*r.d)) << "not routed";
}

TEST(FreeRegions, ASegmentBetweenTwoNodesHasOneRegionOnEachSideAlongItsWholeLength) {
  Rectilinear r(kStraight);
  r.Label(30, 10, 0);
  labels::RectilinearLayout layout = labels::CollectRectilinearLayout(*r.d);
  labels::FindFreeRegions(layout, r.d->delta);
  const std::vector<FreeRegion>& regions = layout.paths[0].segments[0].regions;
  ASSERT_EQ(regions.size(), 2u);
  for (const FreeRegion& region : regions) {
    EXPECT_EQ(region.box.x1, 40);
    EXPECT_EQ(region.box.x2, 200);
    // Side 0 lies above a horizontal segment, so its lower edge is on the segment; side 1 lies
    // below and touches it with its upper edge.
    EXPECT_EQ(region.side == 0 ? region.box.y2 : region.box.y1, 20) << "the region reaches the segment";
  }
  EXPECT_NE(regions[0].side, regions[1].side);
}

TEST(FreeRegions, AWallNearerThanDeltaLeavesARegionOfDepthZero) {
  Rectilinear r(kStraight);
  r.d->SetLayoutStyle_noUpdate(layoutMode::manual);
  // The node's top is at y 25, only 5 below the segment at y 20. Keeping delta, 10, from it would
  // put the region's end at 15, beyond the segment, so no depth is left.
  r.d->AddNodeXY_D(60, 25, 180, 60);
  r.Label(30, 10, 0);
  labels::RectilinearLayout layout = labels::CollectRectilinearLayout(*r.d);
  labels::FindFreeRegions(layout, r.d->delta);
  std::vector<Box> below;
  for (const FreeRegion& region : layout.paths[0].segments[0].regions) {
    if (region.side == 1) below.push_back(region.box);
  }
  // The border wall is 100 below the lowest edge (60), the regions end delta before it.
  auto has = [&](Box want) {
    return std::any_of(below.begin(), below.end(), [&](const Box& b) {
      return b.x1 == want.x1 && b.y1 == want.y1 && b.x2 == want.x2 && b.y2 == want.y2;
    });
  };
  EXPECT_EQ(below.size(), 3u);
  // On both sides of the node, x 40 to 60 and 180 to 200, the space below is open down to the
  // border wall: 160 less 10 is 150.
  EXPECT_TRUE(has({40, 20, 60, 150}));
  EXPECT_TRUE(has({180, 20, 200, 150}));
  EXPECT_TRUE(has({40, 20, 200, 20})) << "the near node's part, widened over the farther walls";
}

// The bits used in the table are 1 for the start, 2 for the end, 4 for the left and 8 for the
// right, with left and right seen in the direction of travel.
struct SideCase {
  const char* name;
  std::vector<GPoint> points;
  uint8_t bits;
  GRectangle want;  // the record: one unit of margin on each side
};

class SegmentSides : public testing::TestWithParam<SideCase> {};

// The expected numbers follow from a record 32 wide and 12 high on a segment from x 40 to 200 at y
// 20. At the far end x is 200 - 32 = 168; the end bit keeps 5 more, giving 163, and the start bit
// gives 40 + 5 = 45. Below the segment y is 20, above it 20 - 12 = 8.
TEST_P(SegmentSides, PutTheLabelBesideItsSegment) {
  Rectilinear r(GetParam().points);
  r.Label(30, 10, GetParam().bits);
  const labels::RectilinearLayout layout = r.Placed();
  EXPECT_EQ(rectOf(layout.labels[0]), GetParam().want);
}

// A label without place goes to the larger-coordinate end of its region.
INSTANTIATE_TEST_SUITE_P(
    Table, SegmentSides,
    testing::Values(SideCase{"RightOfTravelIsBelow", kStraight, 8, {168, 20, 32, 12}},
                    SideCase{"LeftOfTravelIsAbove", kStraight, 4, {168, 8, 32, 12}},
                    SideCase{"NoBitsPreferAbove", kStraight, 0, {168, 8, 32, 12}},
                    SideCase{"RightOfTravelMovingLeftIsAbove", {{200, 20}, {40, 20}}, 8, {168, 8, 32, 12}},
                    SideCase{"StartIsHalfDeltaIn", kStraight, 1, {45, 8, 32, 12}},
                    SideCase{"EndIsHalfDeltaIn", kStraight, 2 | 8, {163, 20, 32, 12}}),
    [](const testing::TestParamInfo<SideCase>& info) { return std::string(info.param.name); });

TEST(RegionChoice, TwoLabelsOnOneSegmentKeepDeltaBetweenThem) {
  Rectilinear r(kStraight);
  r.Label(30, 10, 8);
  r.Label(30, 10, 8);
  const labels::RectilinearLayout layout = r.Placed();
  const GRectangle first = rectOf(layout.labels[0]);
  const GRectangle second = rectOf(layout.labels[1]);
  EXPECT_EQ(first.y, 20);
  EXPECT_EQ(second.y, 20);
  // The later left edge minus the earlier right edge is the distance whichever label comes first;
  // it turns negative if they overlap.
  EXPECT_GE(std::max(first.x, second.x) - std::min(first.Right(), second.Right()), r.d->delta);
}

TEST(RegionChoice, APlacedLabelThatStillFitsIsKept) {
  Rectilinear r(kStraight);
  GLabel* label = r.Label(30, 10, 8);
  // With its margin the label becomes 99, 20, 32, 12, which touches the segment at y 20 from
  // below, so nothing has to move.
  r.d->SetLabelRect_D(label, {100, 21, 30, 10});
  const labels::RectilinearLayout layout = r.Placed();
  EXPECT_EQ(rectOf(layout.labels[0]), (GRectangle{99, 20, 32, 12}));
}

TEST(RegionChoice, APlacedLabelOffItsSegmentIsSnappedBack) {
  Rectilinear r(kStraight);
  GLabel* label = r.Label(30, 10, 8);
  // With its margin this label would start at y 39, away from the segment at y 20. Only y is
  // corrected; x stays 99.
  r.d->SetLabelRect_D(label, {100, 40, 30, 10});
  const labels::RectilinearLayout layout = r.Placed();
  EXPECT_EQ(rectOf(layout.labels[0]), (GRectangle{99, 20, 32, 12}));
}

// A label size and the index of the segment it should land on: 0 is the horizontal one, 1 the
// vertical one.
struct OrientationCase {
  int32_t w, h;
  int32_t wantSegment;
};

class Orientation : public testing::TestWithParam<OrientationCase> {};

// A horizontal and a vertical segment with room on both.
TEST_P(Orientation, WideLabelsPreferHorizontalSegmentsAndHighOnesVertical) {
  // Both segments are 180 long, so length favours neither and the label's shape decides.
  Rectilinear r({{40, 20}, {220, 20}, {220, 200}}, {200, 200, 40, 40});
  r.Label(GetParam().w, GetParam().h, 0);
  EXPECT_EQ(r.Placed().labels[0].segment, GetParam().wantSegment);
}

// A square label has no preferred direction and goes to the horizontal segment.
INSTANTIATE_TEST_SUITE_P(Table, Orientation,
                         testing::Values(OrientationCase{30, 10, 0}, OrientationCase{10, 30, 1},
                                         OrientationCase{20, 20, 0}));

TEST(RegionChoice, ALabelWithoutAnyRegionGoesToTheMiddleOfTheFirstSegment) {
  Rectilinear r(kStraight);
  // Left and right together fit no region, since a region lies on one side of its segment. The
  // fallback puts the record's top left corner, not its centre, at the segment's middle: x 120 is
  // halfway between 40 and 200.
  r.Label(30, 10, 4 | 8);
  EXPECT_EQ(rectOf(r.Placed().labels[0]), (GRectangle{120, 20, 32, 12}));
}

// The expected rectangle is the anchored one, where a negative width or height means that the box
// extends to the left or upward from x, y.
struct AnchorCase {
  const char* name;
  uint8_t bits;
  GRectangle want;
};

class Anchors : public testing::TestWithParam<AnchorCase> {};

// A negative size makes x (or y) the far edge, which stays on the segment.
TEST_P(Anchors, MarkTheEdgeThatStaysOnTheSegment) {
  Rectilinear r(kStraight);
  GLabel* label = r.Label(30, 10, GetParam().bits);
  const labels::RectilinearLayout layout = r.Placed();
  // The records stay unchanged while the label itself gets the anchored form. For the end bit the
  // record is 163, 8, 32, 12; its right edge 195 and lower edge 20 become x and y, and both sizes
  // turn negative.
  labels::WriteAnchored(layout, r.d->delta);
  EXPECT_EQ(label->BoundingRect(), GetParam().want);
  EXPECT_EQ(label->segment, 0);
  // Releasing turns the label back into a plain rectangle without the margin: one unit in from the
  // record's corner and 30 x 10 again.
  labels::ReleaseAnchors(layout);
  const LabelRecord& record = layout.labels[0];
  EXPECT_EQ(label->BoundingRect(), (GRectangle{record.x + 1, record.y + 1, 30, 10}));
}

INSTANTIATE_TEST_SUITE_P(Table, Anchors,
                         testing::Values(AnchorCase{"EndAtTheLargerX", 2, {195, 20, -32, -12}},
                                         AnchorCase{"StartAtTheSmallerX", 1, {45, 20, 32, -12}},
                                         AnchorCase{"Below", 8, {168, 20, 32, 12}}),
                         [](const testing::TestParamInfo<AnchorCase>& info) { return std::string(info.param.name); });

TEST(RegionChoice, ASegmentLeftOutAtASupportTakesNoLabelAndIndicesCountIt) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GLabel* label = d->AddPathLabel_D(pathFromASupport(*d), 30, 10, label_adj::start);
  labels::RectilinearLayout layout = labels::CollectRectilinearLayout(*d);
  // The counts belong together: one segment is left out at the support and two remain in the list,
  // so list index 0 is the path's segment 1.
  ASSERT_EQ(layout.paths[0].leftOut, 1);
  ASSERT_EQ(layout.paths[0].segments.size(), 2u);
  // The support is widened by 40 downward, so the first used segment starts beside it no more.
  EXPECT_EQ(layout.obstacles.back().y2, 60);
  labels::FindFreeRegions(layout, d->delta);
  labels::PlaceInRegions(layout, d->delta);
  labels::WriteAnchored(layout, d->delta);
  // The label sits on the first segment in the list, but the number written counts the left out
  // one: 0 + 1.
  EXPECT_EQ(label->segment, 1);
}

// Candidates of the cost-based assignment.

labels::Participant rectParticipant(GNodeLabel& label, int32_t bits) {
  // The rectangle is that of the node which both tests below create, from (100, 100) to (140,
  // 120).
  return {&label, labels::LabelOwner::node, nullptr, {100, 100, 40, 20}, bits, 1};
}

// The allowed positions as bits, whether the label already has a place, and the number of
// candidates expected.
struct CountCase {
  int32_t bits;
  bool placed;
  size_t want;
};

class RectCandidateCounts : public testing::TestWithParam<CountCase> {};

TEST_P(RectCandidateCounts, FollowTheAllowedPositions) {
  DiagramPtr d = makeDiagram(layoutMode::automatic);
  GNodeLabel* label = d->AddNodeOutsideLabel_D(d->AddNodeXY_D(100, 100, 140, 120), 10, 6, nodelabel_adj::any);
  if (GetParam().placed) d->SetLabelRect_D(label, {60, 60, 10, 6});
  std::vector<Candidate> out;
  labels::AddRectCandidates(rectParticipant(*label, GetParam().bits), 0, 10, 10, out);
  EXPECT_EQ(out.size(), GetParam().want);
}

// An existing place adds one candidate to those of the allowed positions, 1 to 2 and 44 to 45.
// With no position allowed there are none at all, not even the current place.
INSTANTIATE_TEST_SUITE_P(Table, RectCandidateCounts,
                         testing::Values(CountCase{16, false, 1}, CountCase{16, true, 2}, CountCase{0xFF, false, 44},
                                         CountCase{0xFF, true, 45}, CountCase{0, true, 0},
                                         CountCase{1 | 128, false, 11}));

TEST(RectCandidates, TheCurrentPlaceIsPulledIntoTheNearestBand) {
  DiagramPtr d = makeDiagram(layoutMode::automatic);
  GNodeLabel* label = d->AddNodeOutsideLabel_D(d->AddNodeXY_D(100, 100, 140, 120), 10, 6, nodelabel_adj::any);
  d->SetLabelRect_D(label, {60, 105, 10, 6});
  std::vector<Candidate> out;
  // The 0 asks for no sampled positions, so only the current place remains; 3 is the label number
  // that the candidate has to carry.
  labels::AddRectCandidates(rectParticipant(*label, 0xFF), 3, 0, 10, out);
  // The label stands at x 60 to 70, too far to the left of the node at x 100. It is moved right
  // until its right edge is 10 from the node, at x 80 to 90, and keeps its y of 105.
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ((std::vector<int32_t>{out[0].x1, out[0].y1, out[0].x2, out[0].y2, out[0].label}),
            (std::vector<int32_t>{80, 105, 90, 111, 3}));
  // The current place already has a cost of -1 here, before AddCosts has been run.
  EXPECT_EQ(out[0].cost, -1);
}

TEST(PathCandidates, TheMiddleBitSamplesBetween35And65PercentOfThePath) {
  DiagramPtr d = makeDiagram(layoutMode::automatic);
  GPath* path = d->addPath_D(d->AddNodeXY_D(-40, -20, 0, 20), d->AddNodeXY_D(100, -20, 140, 20));
  d->SetPathType(path, pathtype::linesegment);
  std::vector<GPoint> points{{0, 0}, {100, 0}};
  d->SetPathPoint_D(path, points.data(), 2);
  GLabel* label = d->AddPathLabel_D(path, 10, 6, label_adj::middle);
  std::vector<Candidate> out;
  labels::AddPathCandidates({label, labels::LabelOwner::path, path, {}, 16, 1}, 0, 10, 10, out);
  // Ten samples with four placements at each. The four of a sample follow one another, and the
  // first has its top left corner on the point, which is why the loop looks at index 4 * i.
  ASSERT_EQ(out.size(), 40u);
  for (int32_t i = 0; i < 10; ++i) {
    const Candidate& topLeftOnThePoint = out[static_cast<size_t>(4 * i)];
    // The samples include both limits, so ten of them have nine steps of 30 / 9 between them: 35,
    // 38, 42 and so on up to 65.
    EXPECT_EQ(topLeftOnThePoint.x1, std::lround(35 + i * 30.0 / 9)) << i;
    EXPECT_EQ(topLeftOnThePoint.y1, 0);
  }
}

TEST(PathCandidates, SideBitsRuleOutPlacementsByDirection) {
  DiagramPtr d = makeDiagram(layoutMode::automatic);
  GPath* path = d->addPath_D(d->AddNodeXY_D(-40, -20, 0, 20), d->AddNodeXY_D(100, -20, 140, 20));
  d->SetPathType(path, pathtype::linesegment);
  std::vector<GPoint> points{{0, 0}, {100, 0}};
  d->SetPathPoint_D(path, points.data(), 2);
  GLabel* label = d->AddPathLabel_D(path, 10, 6, label_adj::right);
  std::vector<Candidate> out;
  labels::AddPathCandidates({label, labels::LabelOwner::path, path, {}, 8, 1}, 0, 10, 10, out);
  // The right bit leaves half of the 40 placements that the middle bit allows. Those kept start at
  // the path's y of 0 and extend downward.
  ASSERT_EQ(out.size(), 20u);
  for (const Candidate& c : out) EXPECT_EQ(c.y1, 0) << "right of travel moving right is below";
}

// Costs and conflicts.

Candidate candidate(Box b, int32_t label) { return {b.x1, b.y1, b.x2, b.y2, label, 0, 0, false}; }

TEST(LabelCosts, CrossingsAndCoveredObjectsAddUp) {
  std::vector<Candidate> candidates{candidate({0, 0, 100, 100}, 0)};
  labels::CostScene scene;
  scene.segments = {{20, -10, 20, 110}, {-10, 50, 110, 50}, {200, 0, 200, 100}};
  scene.obstacles = {{50, 0, 150, 100}};
  scene.fixedLabels = {{-50, -50, 50, 50}};
  labels::AddCosts(candidates, scene);
  // Two of the three segments cross the box, at 20 each. The obstacle covers half of it, 5000 of
  // 10000, and the fixed label a quarter, which gives 40 + 250 + 100 = 390.
  EXPECT_DOUBLE_EQ(candidates[0].cost, 2 * 20 + 0.5 * 500 + 0.25 * 400);
}

TEST(LabelCosts, TouchingCountsForNothing) {
  std::vector<Candidate> candidates{candidate({0, 0, 100, 100}, 0)};
  labels::CostScene scene;
  // One segment runs along the right border and the other along the top; the obstacles share only
  // a border with the box, so the area covered is 0.
  scene.segments = {{100, -10, 100, 110}, {0, 0, 100, 0}};
  scene.obstacles = {{100, 0, 150, 100}, {0, 100, 100, 150}};
  labels::AddCosts(candidates, scene);
  EXPECT_DOUBLE_EQ(candidates[0].cost, 0);
}

TEST(LabelConflicts, WeighTheShareOfTheOtherCandidate) {
  const std::vector<Candidate> candidates{candidate({0, 0, 10, 10}, 0), candidate({5, 0, 25, 10}, 1),
                                          candidate({0, 0, 10, 10}, 0)};
  const labels::ConflictLists lists = labels::FindConflicts(candidates);
  // The conflicts of candidate c stand in items from offsets[c] up to offsets[c + 1], so there is
  // one more offset than candidates. The first and third are identical but belong to the same
  // label and do not conflict; both conflict with the second.
  ASSERT_EQ(lists.offsets, (std::vector<int32_t>{0, 1, 3, 4}));
  EXPECT_EQ(lists.items[0].other, 1);
  // The overlap is 5 x 10 = 50. That is a quarter of the second candidate's 200, weighing 100 for
  // the first, and half of the first candidate's 100, weighing 200 for the second.
  EXPECT_EQ(lists.items[0].weight, 100);
  EXPECT_EQ(lists.items[1].weight, 200);
}

TEST(LabelConflicts, ACandidateCollectsTenAtMost) {
  std::vector<Candidate> candidates;
  // The boxes start at x 0 to 11 and are 20 wide, so they all overlap one another. Each would have
  // 11 conflicts, one more than the limit.
  for (int32_t i = 0; i < 12; ++i) candidates.push_back(candidate({i, 0, i + 20, 10}, i));
  const labels::ConflictLists lists = labels::FindConflicts(candidates);
  for (size_t c = 0; c < candidates.size(); ++c) EXPECT_LE(lists.offsets[c + 1] - lists.offsets[c], 10);
  EXPECT_EQ(lists.offsets[1] - lists.offsets[0], 10);
}

}  // namespace
