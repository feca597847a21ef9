// The automatic layout of whole diagrams: components cut, laid out alone and put back.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "layout_checks.h"
#include "text_fixture.h"

namespace {

// Lays out small diagrams written as text and compares what comes back with the stored places. A
// test loads a diagram in a mode, changes what it needs on the loaded objects, calls Layout with a
// style number or RemoveLabelIntersections, and then reads rectangles, node order or the whole
// description. Changes go in between loading and the call, and a description to compare with is
// taken just before it. The tests build their own diagrams and share only constant texts and
// helper functions.
constexpr const char* kTwoApart = R"(
1: node {x=0 y=0 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
2: node {x=300 y=200 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
)";

TEST(Layout, TwoUnconnectedNodesArePackedSideBySide) {
  DiagramPtr d = loadDiagram(layoutMode::automatic, kTwoApart);
  d->Layout(3);
  const GRectangle a = objectOf(*d, "1")->rect;
  const GRectangle b = objectOf(*d, "2")->rect;
  EXPECT_EQ(a.l, 40);
  EXPECT_EQ(b.l, 40);
  EXPECT_FALSE(overlap(a, b));
  // Side by side on the packing grid, neither far from the other.
  EXPECT_LT(std::max(a.Right(), b.Right()) - std::min(a.x, b.x), 2 * 40 + 4 * 10 + 20);
  // The bounds are 80 + 40 + 20 = 140 across and 60 + 40 + 20 = 120 down. The stored places span
  // 340 and 230, so nodes left where they were would fail both.
  EXPECT_LT(std::max(a.Bottom(), b.Bottom()) - std::min(a.y, b.y), 2 * 30 + 4 * 10 + 20);
}

TEST(Layout, TinyComponentsWithATinyDeltaGetPackingCellsOfOneUnitAtLeast) {
  DiagramPtr d = loadDiagram(layoutMode::automatic, R"(delta=2;
1: support {x=0 y=0}
2: support {x=300 y=0}
3: support {x=0 y=300}
)");
  d->Layout(3);
  expectObjectsBack(*d, 3);
  std::set<std::pair<int32_t, int32_t>> places;
  for (const char* id : {"1", "2", "3"}) places.insert({objectOf<GSupport>(*d, id)->rect.x, objectOf<GSupport>(*d, id)->rect.y});
  EXPECT_EQ(places.size(), 3u) << "each on its own place";
}

struct KeptCase {
  int32_t secondX;
  // Distance from the first node's left edge after the layout, not an absolute position: the pair
  // may move as a whole.
  int32_t expectedSecondX;
};

class IncrementalPacking : public testing::TestWithParam<KeptCase> {};

// Both nodes stand at y = 0 and are 40 wide. At 200 and at 60 the gap is at least 20 and the
// distance stays; at 45 the gap is only 5 and at 0 the boxes coincide, and both come out at 60,
// still in one row.
TEST_P(IncrementalPacking, KeepsCornersOrPushesApartByTwiceDelta) {
  const std::string text = "1: node {x=0 y=0 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}\n2: node {x=" +
                           std::to_string(GetParam().secondX) + " y=0 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}\n";
  DiagramPtr d = loadDiagram(layoutMode::automatic, text);
  d->SetIncrementalPacking();
  d->Layout(3);
  const GRectangle a = objectOf(*d, "1")->rect;
  const GRectangle b = objectOf(*d, "2")->rect;
  EXPECT_EQ(b.x - a.x, GetParam().expectedSecondX);
  EXPECT_EQ(a.y, b.y);
  // Layout leaves the flag set, so a further Layout on the same diagram would still find it on.
  EXPECT_EQ(d->incrementalPacking, 1) << "the caller switches it off";
}

// 2 x delta = 20 between the boxes: 40 + 20.
INSTANTIATE_TEST_SUITE_P(Layout, IncrementalPacking,
                         testing::Values(KeptCase{200, 200}, KeptCase{60, 60}, KeptCase{45, 60}, KeptCase{0, 60}));

TEST(Layout, IncrementalPackingKeepsAFarNodeAtItsCorner) {
  DiagramPtr d = loadDiagram(layoutMode::automatic, kTwoApart);
  d->SetIncrementalPacking();
  d->Layout(3);
  EXPECT_EQ(rectText(objectOf(*d, "1")->rect), rectText({0, 0, 40, 30}));
  EXPECT_EQ(rectText(objectOf(*d, "2")->rect), rectText({300, 200, 40, 30}));
}

TEST(Layout, APathOutOfLayoutJoinsNoComponentAndIsReroutedAtTheEnd) {
  DiagramPtr d = loadDiagram(layoutMode::automatic, std::string(kTwoApart) + R"(
3: path {startnode=1 endnode=2 shape=rectilinear construction=({40 15}{300 215})}
)");
  auto* path = objectOf<GPath>(*d, "3");
  // Has to be set before Layout. The twin loaded below keeps the path in layout, so this flag is
  // the only difference between the two.
  path->setAffectsLayout(false);
  DiagramPtr joined = loadDiagram(layoutMode::automatic, std::string(kTwoApart) + R"(
3: path {startnode=1 endnode=2 shape=rectilinear construction=({40 15}{300 215})}
)");
  d->Layout(3);
  joined->Layout(3);
  // With the path in layout both nodes form one component laid out together; without it they
  // are packed as two, which puts them elsewhere.
  EXPECT_NE(rectText(objectOf(*d, "2")->rect), rectText(objectOf(*joined, "2")->rect));
  // An assertion, because front() and back() on an empty point list are undefined.
  ASSERT_GE(path->GetPointCount(), 2);
  const GRectangle a = objectOf(*d, "1")->rect;
  const GRectangle b = objectOf(*d, "2")->rect;
  EXPECT_TRUE(a.OnBorder(path->points.front().x, path->points.front().y)) << rectText(a);
  EXPECT_TRUE(b.OnBorder(path->points.back().x, path->points.back().y)) << rectText(b);
  expectObjectsBack(*d, 3);
}

TEST(Layout, ANestedNodeStaysWithItsFatherWithoutAnyPath) {
  DiagramPtr d = loadDiagram(layoutMode::automatic, R"(
1: node {x=0 y=0 l=200 h=200 minrect={x=0 y=0 l=60 h=40} inclusion=(2)}
2: node {x=500 y=500 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
3: node {x=900 y=0 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
)");
  d->Layout(5);
  const GRectangle father = objectOf(*d, "1")->rect;
  const GRectangle son = objectOf(*d, "2")->rect;
  // The son is stored at 500, well outside the father's 0 to 200, so its old place cannot satisfy
  // this. The comparisons are strict: a son touching the father's border fails.
  EXPECT_TRUE(father.x < son.x && son.Right() < father.Right() && father.y < son.y && son.Bottom() < father.Bottom())
      << rectText(father) << rectText(son);
  expectPlacementRules(*d);
}

constexpr const char* kChainAndLoner = R"(
1: node {x=0 y=0 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
2: node {x=300 y=0 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
3: node {x=0 y=200 l=40 h=30 minrect={x=0 y=0 l=40 h=30}}
4: path {startnode=1 endnode=3 construction=({20 30}{20 200})}
)";

std::string nodeOrder(const GDiagram& d) {
  std::string order;
  // Ids are joined without a separator, which stays unambiguous only while each is one character
  // long.
  for (int32_t i = 0; i < d.nodes->Count(); ++i) order += d.nodes->Get(i)->id;
  return order;
}

TEST(Layout, ComponentsComeBackOneAfterTheOtherRenumbered) {
  DiagramPtr d = loadDiagram(layoutMode::automatic, kChainAndLoner);
  d->Layout(3);
  // Nodes 1 and 3 are joined by path 4 and form one component; node 2 is the other. The list comes
  // back component by component, so 3 moves ahead of 2.
  EXPECT_EQ(nodeOrder(*d), "132");
  expectObjectsBack(*d, 4);
  expectPlacementRules(*d);
}

TEST(Layout, TheMatrixStyleLaysTheDiagramOutInOnePiece) {
  DiagramPtr d = loadDiagram(layoutMode::matrix, kChainAndLoner);
  d->Layout(8);
  EXPECT_EQ(nodeOrder(*d), "123");
  expectObjectsBack(*d, 4);
  expectPlacementRules(*d);
  expectPathsRouted(*d);
}

class EmptyDiagram : public testing::TestWithParam<int32_t> {};

// The values include 11 and -4, outside the range 0 to 8, so even such a number must change
// nothing when there are no objects.
TEST_P(EmptyDiagram, IsLeftUntouched) {
  DiagramPtr d = makeDiagram(layoutMode::automatic);
  const std::string before = describe(*d);
  d->Layout(GetParam());
  EXPECT_EQ(describe(*d), before);
}

INSTANTIATE_TEST_SUITE_P(Layout, EmptyDiagram, testing::Values(0, 2, 3, 5, 6, 7, 8, 11, -4));

// A row of nodes far apart joined by paths, some of them rectilinear.
std::string spreadRow(int32_t rectilinearPaths, bool withSupport, bool nested, bool withLabel) {
  std::string text;
  for (int i = 0; i < 6; ++i) {
    // Node i + 1 starts at 400 * i and is 40 wide, so 360 units lie between neighbours. The
    // inclusion goes to node 6 alone, at x = 2000, and node 7 at 2010, 5 lies inside it.
    text += std::to_string(i + 1) + ": node {x=" + std::to_string(400 * i) +
            " y=0 l=40 h=30 minrect={x=0 y=0 l=40 h=30}" + (nested && i == 5 ? " inclusion=(7)" : "") + "}\n";
  }
  if (nested) text += "7: node {x=2010 y=5 l=10 h=10 minrect={x=0 y=0 l=10 h=10}}\n";
  if (withSupport) text += "8: support {x=200 y=300}\n";
  for (int i = 0; i < 5; ++i) {
    // Path i runs from the right edge of node i + 1 to the left edge of node i + 2 at half height:
    // for i = 1, from 440 to 800 at y = 15. The rectilinear paths come first in the row, and just
    // the first path can carry the label.
    text += "p" + std::to_string(i) + ": path {startnode=" + std::to_string(i + 1) +
            " endnode=" + std::to_string(i + 2) + (i < rectilinearPaths ? " shape=rectilinear" : " shape=linesegment") +
            (withLabel && i == 0 ? " label={l=30 h=12}" : "") + " construction=({" + std::to_string(400 * i + 40) +
            " 15}{" + std::to_string(400 * i + 400) + " 15})}\n";
  }
  return text;
}

struct LabelRemovalCase {
  const char* name;
  int32_t rectilinear;
  bool support;
  bool nested;
  bool label;
  // Whether the call is expected to change the diagram. The table puts the limit between two
  // rectilinear paths of five, which still compact, and three, which do not.
  bool compacts;
};

class RemoveLabelIntersections : public testing::TestWithParam<LabelRemovalCase> {};

TEST_P(RemoveLabelIntersections, RunsOnlyOnPlainMostlyStraightDiagrams) {
  const LabelRemovalCase& c = GetParam();
  DiagramPtr d = loadDiagram(layoutMode::automatic, spreadRow(c.rectilinear, c.support, c.nested, c.label));
  const std::string before = describe(*d);
  d->RemoveLabelIntersections();
  if (!c.compacts) {
    EXPECT_EQ(describe(*d), before);
    return;
  }
  EXPECT_NE(describe(*d), before);
  for (int32_t i = 0; i < d->nodes->Count(); ++i) {
    for (int32_t j = 0; j < d->labelList->Count(); ++j) {
      EXPECT_FALSE(overlap(static_cast<GNode*>(d->nodes->Get(i))->rect, d->labelList->Get(j)->BoundingRect()));
    }
  }
  expectPlacementRules(*d);
}

INSTANTIATE_TEST_SUITE_P(Layout, RemoveLabelIntersections,
                         testing::Values(LabelRemovalCase{"support", 0, true, false, false, false},
                                         LabelRemovalCase{"nested", 0, false, true, false, false},
                                         LabelRemovalCase{"threeOfFiveRectilinear", 3, false, false, false, false},
                                         LabelRemovalCase{"twoOfFiveRectilinear", 2, false, false, false, true},
                                         LabelRemovalCase{"withALabel", 0, false, false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Stored sizes, weights and directions come from the editor as they were saved.
struct OddInput {
  const char* name;
  // Called on the loaded diagram, so the odd value goes straight into the object and not through
  // the text. A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*spoil)(GDiagram& d);
};

class OddStoredValues : public testing::TestWithParam<OddInput> {};

TEST_P(OddStoredValues, GiveALayoutOrAReportedErrorWithNothingMoved) {
  for (int32_t style : {2, 3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(style);
    DiagramPtr d = loadDiagram(style == 8 ? layoutMode::matrix : layoutMode::automatic, kChainAndLoner);
    GetParam().spoil(*d);
    // Taken after spoiling, so a failed layout is compared with the odd values still in place.
    const std::string before = describe(*d);
    try {
      // Exceptions of other types are not caught here and fail the test.
      d->Layout(style);
    } catch (const GLayoutError&) {
      EXPECT_EQ(describe(*d), before);
    }
    expectObjectsBack(*d, d->all->Count());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layout, OddStoredValues,
    testing::Values(
        OddInput{"hugeNode", [](GDiagram& d) { objectOf(d, "1")->minRect = {0, 0, 1 << 30, 1 << 30}; }},
        OddInput{"negativeNode", [](GDiagram& d) { objectOf(d, "2")->minRect = {0, 0, -50, -20}; }},
        OddInput{"zeroNode", [](GDiagram& d) { objectOf(d, "3")->minRect = {0, 0, 0, 0}; }},
        OddInput{"oddWeights", [](GDiagram& d) { objectOf<GPath>(d, "4")->setWeight(-7); }},
        OddInput{"hugeWeight", [](GDiagram& d) { objectOf<GPath>(d, "4")->setWeight(INT32_MAX); }},
        OddInput{"unknownDirection", [](GDiagram& d) { objectOf<GPath>(d, "4")->pathDirection = 77; }},
        OddInput{"farAway", [](GDiagram& d) { objectOf(d, "2")->rect.x = 2000000000; }},
        OddInput{"unknownContainerStyle", [](GDiagram& d) { objectOf(d, "1")->SetLayoutStyle(-9); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
