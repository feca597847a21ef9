// Whole layouts judged as a reader judges them: a layered drawing keeps one row per layer and
// draws a tree without crossings; a ring style draws a tree, and a cycle with or without a leaf
// on each node, without crossings, and its routes add none to a cycle whose chords need not
// cross. Every case also keeps the placement rules and routes clear of foreign boxes, lays no
// two lines on each other and sends none farther than the spacing outside the boxes.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "drawing_measures.h"
#include "layout_checks.h"
#include "route_checks.h"
#include "text_fixture.h"

namespace {

using Edges = std::vector<std::pair<int32_t, int32_t>>;

struct QualityCase {
  std::string name;
  int32_t style;
  int32_t n;
  Edges edges;
  int32_t rows;       // -1: any number
  int32_t crossings;  // the most allowed; -1: any number
};

// Twelve lines into one hub and twelve out of it.
Edges hubEdges() {
  Edges edges;
  for (int32_t i = 1; i <= 12; ++i) {
    edges.emplace_back(i, 0);
    edges.emplace_back(0, 12 + i);
  }
  return edges;
}

// A binary tree whose node v has the children 2v + 1 and 2v + 2.
Edges binaryTree(int32_t n) {
  Edges edges;
  for (int32_t v = 1; v < n; ++v) edges.emplace_back((v - 1) / 2, v);
  return edges;
}

// Every node but the first hangs on an earlier one chosen at random.
Edges randomTree(int32_t n, uint32_t seed) {
  std::mt19937 random(seed);
  Edges edges;
  for (int32_t v = 1; v < n; ++v) edges.emplace_back(static_cast<int32_t>(random() % v), v);
  return edges;
}

// A random tree with half as many lines again between random nodes: 1.5 lines per node.
Edges randomSparseGraph(int32_t n, uint32_t seed) {
  std::mt19937 random(seed);
  Edges edges = randomTree(n, seed);
  while (static_cast<int32_t>(edges.size()) < n * 3 / 2) {
    const auto a = static_cast<int32_t>(random() % n), b = static_cast<int32_t>(random() % n);
    if (a != b) edges.emplace_back(a, b);
  }
  return edges;
}

// The same lines, each from its lower-numbered end: a graph without cycles.
Edges downward(Edges edges) {
  for (auto& [a, b] : edges) {
    if (a > b) std::swap(a, b);
  }
  return edges;
}

// A cycle of `corners` whose even corners each hold a leaf.
Edges cycleWithLeavesOnEvenCorners(int32_t corners) {
  Edges edges;
  for (int32_t i = 0; i < corners; ++i) edges.emplace_back(i, (i + 1) % corners);
  for (int32_t i = 0; i < corners; i += 2) edges.emplace_back(i, corners + i / 2);
  return edges;
}

std::vector<QualityCase> qualityCases() {
  const Edges tree = {{0, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 9}, {3, 6}, {3, 8}, {0, 7}};
  std::vector<QualityCase> cases = {
      {"flow tree of ten", 2, 10, tree, 4, 0},
      {"flow binary tree of 31", 2, 31, binaryTree(31), 5, 0},
      {"flow hub", 2, 25, hubEdges(), 3, -1},
      {"flow chain", 2, 4, {{0, 1}, {1, 2}, {2, 3}}, 4, 0},
      {"flow random tree of 40", 2, 40, randomTree(40, 40), -1, 0},
      {"flow random tree of 100", 2, 100, randomTree(100, 100), -1, 0},
  };
  for (int32_t style : {0, 1, 4}) {
    cases.push_back({"style " + std::to_string(style) + " binary tree of 15", style, 15, binaryTree(15), -1, 0});
    cases.push_back({"style " + std::to_string(style) + " tree of ten", style, 10, tree, -1, 0});
    for (int32_t corners : {4, 6, 12}) {
      for (bool leaves : {false, true}) {
        cases.push_back({"style " + std::to_string(style) + " cycle of " + std::to_string(corners) +
                             (leaves ? " with leaves" : ""),
                         style, leaves ? 2 * corners : corners, drawing_measures::cycleEdges(corners, leaves), -1, 0});
      }
    }
  }
  // Some corners of the ring hold a subtree and some do not: the circle keeps the ring's order.
  for (int32_t corners : {6, 12}) {
    cases.push_back({"style 1 cycle of " + std::to_string(corners) + " with leaves on even corners", 1,
                     corners + corners / 2, cycleWithLeavesOnEvenCorners(corners), -1, 0});
  }
  // Drawn round the outer cycle by the radial style without a crossing, and routed without one.
  for (uint32_t seed : {1u, 3u, 5u, 7u, 8u, 9u, 10u, 11u, 12u, 14u, 16u, 17u, 20u, 21u, 22u, 24u, 25u, 26u, 30u}) {
    const int32_t corners = 6 + static_cast<int32_t>(seed % 10);
    cases.push_back({"style 4 chorded cycle " + std::to_string(seed), 4, corners,
                     drawing_measures::chordedCycleEdges(corners, seed), -1, 0});
  }
  // Random sparse graphs in the cluster style: routes go round where they would cross, within one
  // spacing of the boxes (with detours round the outside of the drawing: 6 and 21 crossings).
  for (const auto& [n, seed, most] : {std::tuple{20, 1u, 8}, std::tuple{30, 2u, 11}, std::tuple{40, 3u, 25}}) {
    cases.push_back({"style 0 random graph of " + std::to_string(n), 0, n, randomSparseGraph(n, seed), -1, most});
  }
  // A long flow line passes the layers between its ends at points of its own, which the layers'
  // order counts, and its route keeps to them (before the points: 6 and 33 crossings; with the
  // points but routes searched from end to end: 0 and 19). Lines that pass the end of a row reach
  // no farther than one spacing past the drawing's outermost box, which stands out for them (before:
  // one line of the larger graph two spacings out).
  for (const auto& [n, seed, most] : {std::tuple{12, 1u, 1}, std::tuple{25, 3u, 14}}) {
    cases.push_back({"style 2 random layered graph of " + std::to_string(n), 2, n, downward(randomSparseGraph(n, seed)),
                     -1, most});
  }
  // Lines that run either way: cycles, and many long lines, which keep their line through the
  // rows they pass where their gaps have room and share the tracks between two rows. The outermost
  // box stands out for the lines passing the ends of rows, and the normalisation after routing
  // keeps it out with the outermost of them (far lines of the larger graph before the box stood
  // out: three; while the normalisation held each line beyond the box at the spacing on its own:
  // one, which passes the ends of five rows).
  for (const auto& [n, seed, most] : {std::tuple{40, 6u, 38}, std::tuple{60, 7u, 81}}) {
    cases.push_back({"style 2 random graph with cycles of " + std::to_string(n), 2, n, randomSparseGraph(n, seed), -1,
                     most});
  }
  // Routed once more between the boxes spread for the tracks of the first routes (before: 11, 18
  // and 20 crossings; with detours round the outside of the drawing: 7, 11 and 13). The radial
  // drawing's last normalisation draws its outermost box in under a line that passes it one
  // spacing out, and the line follows.
  for (const auto& [style, seed, most] : {std::tuple{0, 4u, 9}, std::tuple{4, 4u, 14}, std::tuple{7, 5u, 15}}) {
    cases.push_back({"style " + std::to_string(style) + " random graph of 30 seed " + std::to_string(seed), style, 30,
                     randomSparseGraph(30, seed), -1, most});
  }
  return cases;
}

void PrintTo(const QualityCase& c, std::ostream* out) { *out << c.name; }

class LayoutQuality : public testing::TestWithParam<QualityCase> {};

TEST_P(LayoutQuality, RowsAndCrossings) {
  const QualityCase& c = GetParam();
  const std::string text = drawing_measures::diagramText(c.n, c.edges);
  SCOPED_TRACE(text);
  DiagramPtr d = loadDiagram(layoutMode::automatic, text);
  d->Layout(c.style);
  expectPlacementRules(*d);
  expectPathsRouted(*d);
  for (int32_t i = 0; i < d->pathList->Count(); ++i) expectSoundRoute(*d, static_cast<GPath*>(d->pathList->Get(i)));
  if (c.rows >= 0) {
    EXPECT_EQ(drawing_measures::rowCount(*d), c.rows) << describe(*d);
  }
  if (c.crossings >= 0) {
    EXPECT_LE(drawing_measures::pathCrossings(*d), c.crossings) << describe(*d);
  }
  EXPECT_EQ(drawing_measures::stackedSegments(*d), 0) << describe(*d);
  EXPECT_EQ(drawing_measures::farPaths(*d), 0) << describe(*d);
}

// The count the quality table holds at zero: two lines sharing a stretch of one track, each pair
// once; lines that only meet at a point, run side by side or fold back on themselves add nothing.
TEST(DrawingMeasures, StackedSegmentsAreLinesSharingAStretch) {
  const struct {
    const char* what;
    std::vector<GPoint> first, second;
    int32_t stacked;
  } cases[] = {
      {"share a stretch of a row", {{0, 50}, {100, 50}}, {{60, 50}, {200, 50}}, 1},
      {"one within the other, in a column", {{50, 0}, {50, 300}}, {{50, 100}, {50, 120}}, 1},
      {"meet at an end", {{0, 50}, {100, 50}}, {{100, 50}, {200, 50}}, 0},
      {"side by side", {{0, 50}, {100, 50}}, {{0, 51}, {100, 51}}, 0},
      {"across each other", {{0, 50}, {100, 50}}, {{50, 0}, {50, 100}}, 0},
      {"a line folding back on itself", {{0, 50}, {100, 50}, {100, 60}, {100, 40}}, {{300, 300}, {400, 300}}, 0},
      {"two stretches of the same pair", {{0, 50}, {100, 50}, {100, 80}, {0, 80}}, {{50, 50}, {60, 50}, {60, 80}, {40, 80}}, 2},
  };
  for (const auto& c : cases) {
    DiagramPtr d = makeDiagram(layoutMode::manual);
    GNode* a = d->AddNodeXY_D(1000, 1000, 1040, 1030);
    GNode* b = d->AddNodeXY_D(1100, 1000, 1140, 1030);
    d->addPath_D(a, b)->points = c.first;
    d->addPath_D(b, a)->points = c.second;
    EXPECT_EQ(drawing_measures::stackedSegments(*d), c.stacked) << c.what;
  }
}

// A line counts as far once a point of it lies more than the spacing outside the nodes' extent.
TEST(DrawingMeasures, FarPathsLeaveTheNodesExtentByMoreThanTheSpacing) {
  DiagramPtr d = makeDiagram(layoutMode::manual, 10);
  GNode* a = d->AddNodeXY_D(0, 0, 40, 30);
  GNode* b = d->AddNodeXY_D(200, 0, 240, 30);
  GPath* within = d->addPath_D(a, b);
  GPath* far = d->addPath_D(b, a);
  within->points = {{20, 30}, {20, 40}, {220, 40}, {220, 30}};
  far->points = {{20, 0}, {20, -11}, {220, -11}, {220, 0}};
  EXPECT_EQ(drawing_measures::farPaths(*d), 1);
  far->points = {{20, 0}, {20, -10}, {220, -10}, {220, 0}};
  EXPECT_EQ(drawing_measures::farPaths(*d), 0);
}

INSTANTIATE_TEST_SUITE_P(Layout, LayoutQuality, testing::ValuesIn(qualityCases()), [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name) {
    if (ch == ' ') ch = '_';
  }
  return name;
});

}  // namespace
