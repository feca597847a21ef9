#include "clusters/cluster_layout.h"

#include "darvik/error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engines/tests/ring_checks.h"

namespace {

// Vertices of 20 x 20: a centre at (cx, cy) puts the top-left corner at (cx - 10, cy - 10).
struct Drawing {
  explicit Drawing(int n) : x(n, 999), y(n, 999), w(n, 20), h(n, 20) {}
  void Layout(const std::vector<std::pair<int, int>>& edges, int gap = 10) {
    for (auto [a, b] : edges) {
      first.push_back(a);
      second.push_back(b);
    }
    clusterLayout layout(static_cast<int>(x.size()), static_cast<int>(first.size()));
    layout.Layout(gap, x.data(), y.data(), w.data(), h.data(), first.data(), second.data());
  }
  double Distance(int a, int b) const { return std::hypot(x[a] - x[b], y[a] - y[b]); }
  double FromOrigin(int v) const { return std::hypot(x[v] + 10, y[v] + 10); }
  std::vector<int> x, y, w, h, first, second;
};

TEST(ClusterLayout, SingleVertexAtOrigin) {
  Drawing d(1);
  d.Layout({});
  EXPECT_EQ(d.x[0], 0);
  EXPECT_EQ(d.y[0], 0);
}

TEST(ClusterLayout, NoVertexIsNoWork) {
  clusterLayout layout(0, 0);
  layout.Layout(10, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST(ClusterLayout, PathOfThreeHasItsMiddleAtTheCentre) {
  Drawing d(3);
  d.Layout({{0, 1}, {1, 2}});
  EXPECT_EQ(d.x[1], -10);
  EXPECT_EQ(d.y[1], -10);
  EXPECT_NEAR(d.FromOrigin(0), d.FromOrigin(2), 1.5);
  EXPECT_GT(d.FromOrigin(0), 20);
}

TEST(ClusterLayout, SelfLoopChangesNothing) {
  Drawing plain(3);
  plain.Layout({{0, 1}, {1, 2}});
  Drawing looped(3);
  looped.Layout({{0, 1}, {0, 0}, {1, 2}});
  EXPECT_EQ(plain.x, looped.x);
  EXPECT_EQ(plain.y, looped.y);
}

// A ring of four: no vertex stands out, so all lie on the outer ring around the centre.
TEST(ClusterLayout, EqualDegreesLeaveTheInnerRingEmpty) {
  Drawing d(4);
  d.Layout({{0, 1}, {1, 2}, {2, 3}, {3, 0}});
  for (int v = 0; v < 4; ++v) {
    EXPECT_GT(d.FromOrigin(v), 20) << v;
    EXPECT_NEAR(d.FromOrigin(v), d.FromOrigin(0), 1.5) << v;
  }
}

// Each triangle is a cluster of its own: its bridge end in the middle, the two others on a ring
// around it, and the two clusters apart.
TEST(ClusterLayout, TwoTrianglesJoinedByOneEdgeFormTwoClusters) {
  Drawing d(6);
  d.Layout({{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {2, 3}});
  EXPECT_NEAR(d.Distance(2, 0), d.Distance(2, 1), 1.5);
  EXPECT_NEAR(d.Distance(3, 4), d.Distance(3, 5), 1.5);
  EXPECT_GT(d.Distance(2, 3), d.Distance(2, 0) + d.Distance(3, 4));
}

// A leaf hanging on a vertex inside a cluster sits on the outermost ring, and its only pull is
// toward that vertex; the closing passes turn everything with all its pulls at once, so the leaf
// comes to rest on the ray from the centre through its neighbour, whatever the order on the
// rings. The geometry by hand, with boxes of 20 x 20 and gap 10 (r = 10 * sqrt(2) + 10 = 24.14):
// - a 4-cycle with a leaf on two opposite corners: the cycle (cut 2) is a cluster under the root
//   (cut 1); two corners share the most edges, so all four corners lie on one ring at the radius
//   where four discs of r close the circle, r * sqrt(2) = 34.14 (the search stops within 0.1
//   above); the cycle's disc (r + 34.14) sits at the centre, and the leaves' ring lies
//   r + 58.28 = 82.43 out.
// - a 4-clique short of the edge 0-4, with a leaf on each of its two ends 1 and 2 of four
//   edges: {1, 2} (cut 3) nests in {1, 2, 0, 4} (cut 2) under the root (cut 1); 1 and 2 lie on
//   a ring of r + 0.09 = 24.24 (two discs never close the circle, so the search ends 24.14 / 2^8
//   above r); 0 and 4 at r + 48.38 = 72.52 around the same centre; the leaves at
//   r + 96.66 = 120.80.
// A whole-number corner places a centre to within 0.71, so a distance from the centre holds to
// 1 with the search's 0.1; it turns the ray through a neighbour 24.24 out by up to 1.7 degrees,
// 3.5 at 120.8 out, and 5 covers that with the rounding of the leaf.
TEST(ClusterLayout, LeafComesToRestOnTheRayThroughItsNeighbour) {
  struct Leaf {
    int leaf, neighbour;
  };
  struct Case {
    const char* name;
    int n;
    std::vector<std::pair<int, int>> edges;
    std::vector<Leaf> leaves;
    double neighbourRing, leafRing;
  };
  const Case cases[] = {
      {"4-cycle, leaves on opposite corners", 6,
       {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {2, 5}}, {{4, 0}, {5, 2}}, 34.14, 82.43},
      {"4-clique short of one edge, leaves on its ends", 6,
       {{0, 1}, {0, 2}, {1, 2}, {1, 3}, {1, 4}, {2, 4}, {2, 5}}, {{3, 1}, {5, 2}}, 24.24, 120.80},
  };
  for (const Case& c : cases) {
    Drawing d(c.n);
    d.Layout(c.edges);
    for (auto [leaf, neighbour] : c.leaves) {
      const double nx = d.x[neighbour] + 10, ny = d.y[neighbour] + 10;
      const double along = c.leafRing / std::hypot(nx, ny);
      EXPECT_NEAR(d.FromOrigin(neighbour), c.neighbourRing, 1) << c.name << " " << neighbour;
      EXPECT_NEAR(d.FromOrigin(leaf), c.leafRing, 1) << c.name << " " << leaf;
      EXPECT_LT(std::hypot(d.x[leaf] + 10 - nx * along, d.y[leaf] + 10 - ny * along), 5) << c.name << " " << leaf;
    }
  }
}

// Spans laid around the circle by hand: overlapping neighbours form a block that starts at the
// weighted mean of their wanted starts, each taken back by the spans in front of it; the last
// span counts 2 pi shorter, so that it closes the chain with the first.
TEST(IntervalPlacement, OverlappingSpansShareTheirDisplacementByWeight) {
  const double twoPi = 2 * M_PI;
  struct Case {
    const char* name;
    std::vector<double> spans, wanted, weights, starts;
  };
  const Case cases[] = {
      {"apart", {1, 1, 1}, {0, 1, 2}, {1, 1, 1}, {0, 1, 2}},
      {"first two meet", {1, 1, 1}, {0, 0.5, 3}, {1, 1, 1}, {-0.25, 0.75, 3}},
      {"the heavier moves less", {1, 1}, {0, 0.5}, {3, 1}, {-0.125, 0.875}},
      {"the heavier second", {1, 1}, {0, 0.5}, {1, 3}, {-0.375, 0.625}},
      // The last span, wanted from 2 pi - 0.3, runs into the first: the block of both starts at
      // (2 pi - 0.3 + 0.2 - (1 - 2 pi)) / 2, and the first span follows it past 2 pi.
      {"last meets first", {1, 1, 1}, {0.2, 3, twoPi - 0.3}, {1, 1, 1}, {0.45, 3, twoPi - 0.55}},
      // The last two meet first; their block, starting at 0.7, then reaches back into the first.
      {"a block reaches back", {1, 1, 1}, {0, 1.2, 1.2}, {1, 1, 1}, {-0.2, 0.8, 1.8}},
  };
  for (const Case& c : cases) {
    const std::vector<double> starts = PlaceIntervals(c.spans, c.wanted, c.weights);
    ASSERT_EQ(starts.size(), c.starts.size()) << c.name;
    for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], c.starts[i], 1e-9) << c.name << " " << i;
  }
}

TEST(ClusterLayout, EdgeEndOutOfRangeIsRefused) {
  Drawing d(2);
  EXPECT_THROW(d.Layout({{0, 2}}), GLayoutError);
  EXPECT_EQ(d.x, (std::vector<int>{999, 999}));
}

TEST(ClusterLayout, RingsKeepTheirCycleOrder) {
  for (RingCase ring : ringCases()) {
    Boxes b(ring.graph.n);
    clusterLayout layout(ring.graph.n, ring.graph.m());
    layout.Layout(10, b.x.data(), b.y.data(), b.w.data(), b.h.data(), ring.graph.from.data(), ring.graph.to.data());
    EXPECT_EQ(straightCrossings(b, ring.graph), 0) << ring.name;
  }
}

// Small planar graphs drawn with straight lines between the centres: the rings as the turning
// passes leave them crossed 1, 2, 7 and 1 times in the first four; a whole cluster turned or
// mirrored, and a member moved inside its cluster where its lines cross fewer, mend part of it.
TEST(ClusterLayout, SmallPlanarGraphsCrossAtMost) {
  struct Case {
    const char* name;
    int n;
    std::vector<std::pair<int32_t, int32_t>> edges;
    int crossings;
  };
  const Case cases[] = {
      {"4-clique short of one edge, leaves on its ends", 6,
       {{0, 1}, {0, 2}, {1, 2}, {1, 3}, {1, 4}, {2, 4}, {2, 5}}, 0},
      {"triangular prism", 6, {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {0, 3}, {1, 4}, {2, 5}}, 1},
      {"cube", 8, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}, 3},
      {"4-clique with a leaf on each corner", 8,
       {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}, 1},
      {"wheel of six spokes", 7,
       {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}}, 0},
      {"grid of 3 x 3", 9,
       {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {6, 7}, {7, 8}, {0, 3}, {3, 6}, {1, 4}, {4, 7}, {2, 5}, {5, 8}}, 0},
      {"two squares sharing a corner, a leaf on each far corner", 9,
       {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {4, 5}, {5, 6}, {6, 0}, {2, 7}, {5, 8}}, 0},
  };
  for (const Case& c : cases) {
    Graph g = graphOf(c.n, c.edges);
    Boxes b(c.n);
    clusterLayout layout(g.n, g.m());
    layout.Layout(10, b.x.data(), b.y.data(), b.w.data(), b.h.data(), g.from.data(), g.to.data());
    EXPECT_LE(straightCrossings(b, g), c.crossings) << c.name;
  }
}

// A connected random graph with 1.5 lines per vertex: a random tree, then random lines between
// two distinct vertices.
Graph sparseRandomGraph(int n) {
  std::mt19937 random(static_cast<uint32_t>(n));
  Graph g;
  g.n = n;
  for (int v = 1; v < n; ++v) g.Add(static_cast<int>(random() % static_cast<uint32_t>(v)), v);
  while (g.m() < n * 3 / 2) {
    const auto a = static_cast<int>(random() % static_cast<uint32_t>(n));
    const auto b = static_cast<int>(random() % static_cast<uint32_t>(n));
    if (a != b) g.Add(a, b);
  }
  return g;
}

void expectApart(const Boxes& b, const std::string& label) {
  for (size_t u = 0; u < b.size(); ++u) {
    for (size_t v = u + 1; v < b.size(); ++v) {
      const bool overlap = b.x[u] < b.x[v] + b.w[v] && b.x[v] < b.x[u] + b.w[u] && b.y[u] < b.y[v] + b.h[v] &&
                           b.y[v] < b.y[u] + b.h[u];
      EXPECT_FALSE(overlap) << label << ": " << u << " and " << v;
    }
  }
}

// A sparse random graph of n vertices laid out with at most the given crossings, boxes apart.
void expectRandomGraphLaidOut(int n, int crossings) {
  Graph g = sparseRandomGraph(n);
  Boxes b(n);
  clusterLayout layout(g.n, g.m());
  layout.Layout(10, b.x.data(), b.y.data(), b.w.data(), b.h.data(), g.from.data(), g.to.data());
  EXPECT_LE(straightCrossings(b, g), crossings) << n << " vertices";
  expectApart(b, std::to_string(n) + " vertices");
}

// Sparse random graphs: their connectivity nests the clusters like an onion, and the turned
// rings send long lines from the inner discs across the outer rings (21, 13, 75, 100 and 986
// crossings after the search alone on all but 70 vertices). Relaxed inside the discs, the lines
// shorten and untangle before the search. On 70 vertices, the search with whole discs once moved
// an inner member onto the outer ring, where the closing passes then put an outer member on it.
TEST(ClusterLayout, SparseRandomGraphsCrossAtMostAndStayApart) {
  struct Case {
    int n;
    int crossings;
  };
  const Case cases[] = {{24, 7}, {26, 7}, {53, 45}, {63, 61}, {70, 82}, {200, 757}};
  for (const Case& c : cases) expectRandomGraphLaidOut(c.n, c.crossings);
}

// Boxes of many sizes, several of them far larger than the rest: the crossing search moves
// vertices into room that neighbouring clusters leave free, and must still keep every box clear.
TEST(ClusterLayout, BoxesOfMixedSizesStayApart) {
  std::mt19937 random(24);
  for (int round = 0; round < 8; ++round) {
    const int n = 10 + round * 6;
    std::uniform_int_distribution<int> any(0, n - 1);
    std::uniform_int_distribution<int> side(4, 60);
    Graph g;
    g.n = n;
    for (int v = 1; v < n; ++v) g.Add(std::uniform_int_distribution<int>(0, v - 1)(random), v);
    for (int e = 0; e < n / 2; ++e) g.Add(any(random), any(random));
    Boxes b(n);
    for (int v = 0; v < n; ++v) {
      b.w[v] = side(random) * (v % 5 == 0 ? 3 : 1);
      b.h[v] = side(random);
    }
    clusterLayout layout(g.n, g.m());
    layout.Layout(2, b.x.data(), b.y.data(), b.w.data(), b.h.data(), g.from.data(), g.to.data());
    expectApart(b, "round " + std::to_string(round));
  }
}

// The relaxation lets vertices pass through each other while they settle; afterwards each must
// find room of its own, on drawings large enough that only the relaxed start is searched; in the
// last, every seventh box is four times as wide.
TEST(ClusterLayout, RelaxedBoxesOfMixedSizesStayApart) {
  struct Case {
    int n;
    int widening;
  };
  const Case cases[] = {{150, 1}, {240, 1}, {150, 4}};
  std::mt19937 random(92);
  std::uniform_int_distribution<int> side(4, 60);
  for (const Case& c : cases) {
    Graph g = sparseRandomGraph(c.n);
    Boxes b(c.n);
    for (int v = 0; v < c.n; ++v) {
      b.w[v] = side(random) * (v % 7 == 0 ? c.widening : 1);
      b.h[v] = side(random);
    }
    clusterLayout layout(g.n, g.m());
    layout.Layout(2, b.x.data(), b.y.data(), b.w.data(), b.h.data(), g.from.data(), g.to.data());
    expectApart(b, std::to_string(c.n) + " vertices, widening " + std::to_string(c.widening));
  }
}

// Small sparse random graphs. The search stops where no single move lowers the count; relaxed
// again from there and searched once more, the drawing sheds crossings that would stay (9, 7
// and 8 crossings on 17, 20 and 24 vertices). The count is taken where the boxes go on whole
// units: at the exact places, lines that only touched there cost nothing, and the search sought
// them out only for the boxes to cross them (9, 17 and 5 on 17, 18 and 24 vertices).
TEST(ClusterLayout, SmallRandomGraphsAreShakenLooseAndCountedAsDrawn) {
  struct Case {
    int n;
    int crossings;
  };
  const Case cases[] = {{17, 7}, {18, 7}, {20, 4}, {24, 4}};
  for (const Case& c : cases) expectRandomGraphLaidOut(c.n, c.crossings);
}

TEST(ClusterLayout, RandomAndDisconnectedGraphsGetFinitePlaces) {
  std::mt19937 random(116);
  for (int round = 0; round < 12; ++round) {
    const int n = 2 + round * 4;
    std::uniform_int_distribution<int> any(0, n - 1);
    std::vector<std::pair<int, int>> edges;
    for (int e = 0; e < n + round; ++e) edges.emplace_back(any(random), any(random));
    Drawing d(n);
    d.Layout(edges);
    for (int v = 0; v < n; ++v) {
      EXPECT_LT(std::abs(d.x[v]), 100000) << "round " << round;
      EXPECT_LT(std::abs(d.y[v]), 100000) << "round " << round;
    }
  }
}

}  // namespace
