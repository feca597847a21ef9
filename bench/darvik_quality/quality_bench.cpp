// What a reader sees in the automatic layouts, measured beside Graphviz on the same graphs (boxes
// of 40 x 30, fixed seeds), and how the layouts scale. Goals (counters, see bench/goals):
// - flow (style 2): no more rows than its own layering has layers (extra_rows 0), every tree
//   without crossings, crossings at most dot's over random layered graphs of 50 to 500 nodes;
//   a bounding area at most twice dot's on random graphs of 200 and 1,000 nodes whose lines run
//   either way (cycles everywhere);
// - rings (styles 0, 1 and 4): a cycle, and a cycle with a leaf on each node, without crossings;
//   crossings at most fdp's, circo's and twopi's (in this order) over random graphs, theirs with
//   their lines kept round the boxes as ours are;
// - circle (style 1): a bounding area at most twice the spring style's (5) on the same graph,
//   random graphs of 100 to 1,000 nodes; radial (style 4) the same, 100 to 5,000 nodes;
// - matrix (style 8): a median bounding area over dot's of at most 1.15 over random graphs
//   without cycles of 20 to 500 nodes;
// - every style within 15 s at 5,000 nodes and 7,500 lines on one core, growing no faster than
//   n^2 from 1,000 to 5,000 nodes (BM_Scale; run it alone, with taskset); at 200 nodes no slower
//   than at 1,000, nor than 1.5 times its time without detours; no two lines laid on each other
//   and none sent farther than the spacing outside the boxes. The same time and growth on that
//   graph with its lines turned round at random and directed (BM_Scale/cycles).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/layout_bench_support.h"
#include "darvik/darvik.h"
#include "darvik_quality/graphviz_drawing.h"
#include "layered/layered_layout.h"
#include "tests/drawing_measures.h"

namespace {

using Edges = std::vector<std::pair<int32_t, int32_t>>;

// The benchmarks' connected random graph (1.5 lines per node); directed, every line runs from
// the lower number to the higher, so that the graph has no cycle.
Edges randomEdges(int32_t n, bool acyclic) {
  const layout_bench::Graph& g = layout_bench::graphOf(n);
  Edges edges;
  for (size_t k = 0; k < g.from.size(); ++k) {
    const int32_t a = g.from[k], b = g.to[k];
    edges.emplace_back(acyclic ? std::min(a, b) : a, acyclic ? std::max(a, b) : b);
  }
  return edges;
}

// The same graph with every line, of the tree and beyond, turned round at random (fixed seed):
// cycles everywhere, as in a user's drawing whose lines run as they came.
Edges randomlyOrientedEdges(int32_t n) {
  Edges edges = randomEdges(n, true);
  std::mt19937 random(static_cast<uint32_t>(n) + 1);
  for (auto& [a, b] : edges) {
    if (random() % 2 != 0) std::swap(a, b);
  }
  return edges;
}

// The spanning tree of the same graph.
Edges randomTree(int32_t n) {
  Edges edges = randomEdges(n, true);
  edges.resize(static_cast<size_t>(n - 1));
  return edges;
}

struct Diagram {
  Diagram(int32_t n, const Edges& edges, const std::vector<GPoint>& corners = {}) : d(CreDiagram(10, 100, 2)) {
    std::string text = drawing_measures::diagramText(n, edges, corners);
    d->Load(text.data(), static_cast<int32_t>(text.size()));
    d->SetLayoutStyle_noUpdate(layoutMode::automatic);
  }
  ~Diagram() { DelDiagram(d); }
  Diagram(const Diagram&) = delete;
  Diagram& operator=(const Diagram&) = delete;
  GDiagram* d;
};

int32_t nodeCount(const Edges& edges) {
  int32_t n = 0;
  for (auto [a, b] : edges) n = std::max({n, a + 1, b + 1});
  return n;
}

double boundingArea(const GDiagram& d) {
  const drawing_measures::Extent e = drawing_measures::nodesExtent(d);
  return static_cast<double>(e.right - e.left) * static_cast<double>(e.bottom - e.top);
}

double peerArea(const graphviz_drawing::Drawing& peer) {
  double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
  for (const auto& [name, centre] : peer.nodes) {
    left = std::min(left, centre.x - 20);
    right = std::max(right, centre.x + 20);
    top = std::min(top, centre.y - 15);
    bottom = std::max(bottom, centre.y + 15);
  }
  return peer.nodes.empty() ? 0 : (right - left) * (bottom - top);
}

double ratio(double ours, double peer) { return peer > 0 ? ours / peer : (ours > 0 ? 1e9 : 1.0); }

// The bounding area of the style's layout of the graph over dot's.
double areaOverDot(benchmark::State& state, int32_t style, int32_t n, const Edges& edges) {
  Diagram drawn(n, edges);
  drawn.d->Layout(style);
  const graphviz_drawing::Drawing dot = graphviz_drawing::run("dot", n, edges, true, "bench_quality_dot.dot");
  if (!dot.ok) state.SkipWithError("Graphviz not available (Debian package graphviz)");
  return ratio(boundingArea(*drawn.d), peerArea(dot));
}

void BM_FlowRowsAndCrossings(benchmark::State& state) {
  double extraRows = 0, crossings = 0, dotCrossings = 0, rows = 0, dotRows = 0;
  for (auto _ : state) {
    for (int32_t n : {50, 100, 200, 500}) {
      const Edges edges = randomEdges(n, true);
      Diagram layering(n, edges);
      FlowLayout(layering.d);
      const int32_t layers = drawing_measures::rowCount(*layering.d);
      Diagram drawn(n, edges);
      drawn.d->Layout(2);
      rows += drawing_measures::rowCount(*drawn.d);
      extraRows += std::max(0, drawing_measures::rowCount(*drawn.d) - layers);
      crossings += drawing_measures::pathCrossings(*drawn.d);
      const graphviz_drawing::Drawing dot = graphviz_drawing::run("dot", n, edges, true, "bench_quality_dot.dot");
      if (!dot.ok) state.SkipWithError("Graphviz not available (Debian package graphviz)");
      dotRows += graphviz_drawing::rows(dot);
      dotCrossings += graphviz_drawing::crossings(dot);
    }
  }
  state.counters["extra_rows"] = extraRows;
  state.counters["rows_over_dot"] = ratio(rows, dotRows);
  state.counters["crossings"] = crossings;
  state.counters["dot_crossings"] = dotCrossings;
  state.counters["crossings_over_dot"] = ratio(crossings, dotCrossings);
}

void BM_FlowTree(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  double crossings = 0;
  for (auto _ : state) {
    Diagram drawn(n, randomTree(n));
    drawn.d->Layout(2);
    crossings = drawing_measures::pathCrossings(*drawn.d);
  }
  state.counters["crossings"] = crossings;
}

// The largest ratio of the bounding areas over random graphs with cycles everywhere.
void BM_FlowArea(benchmark::State& state) {
  double largest = 0, at = 0;
  for (auto _ : state) {
    for (int32_t n : {200, 1000}) {
      const Edges edges = randomlyOrientedEdges(n);
      const double r = areaOverDot(state, 2, n, edges);
      state.counters["area_over_dot_" + std::to_string(n)] = r;
      if (r > largest) {
        largest = r;
        at = n;
      }
    }
  }
  state.counters["area_over_dot"] = largest;
  state.counters["largest_at_nodes"] = at;
}

void BM_RingCycles(benchmark::State& state) {
  const auto style = static_cast<int32_t>(state.range(0));
  double crossings = 0;
  for (auto _ : state) {
    for (int32_t corners : {6, 20, 30}) {
      for (bool leaves : {false, true}) {
        const Edges edges = drawing_measures::cycleEdges(corners, leaves);
        Diagram drawn(nodeCount(edges), edges);
        drawn.d->Layout(style);
        crossings += drawing_measures::pathCrossings(*drawn.d);
      }
    }
  }
  state.counters["crossings"] = crossings;
}

// The peer's boxes where it put them (its y axis points up), with our routes between them, routed
// as our layouts route theirs: once, and again after the boxes were spread for the tracks.
int32_t crossingsRoutedAtPeerPlaces(const graphviz_drawing::Drawing& peer, int32_t n, const Edges& edges) {
  std::vector<GPoint> corners;
  for (int32_t v = 0; v < n; ++v) {
    const graphviz_drawing::Point centre = peer.nodes.at(std::to_string(v));
    corners.push_back({static_cast<int32_t>(std::lround(centre.x)) - 20, static_cast<int32_t>(std::lround(-centre.y)) - 15});
  }
  Diagram placed(n, edges, corners);
  placed.d->ReroutePaths();
  placed.d->ReroutePaths();
  return drawing_measures::pathCrossings(*placed.d);
}

const char* ringPeer(int32_t style) { return style == 0 ? "fdp" : style == 1 ? "circo" : "twopi"; }

// Our routes never run through a box that is not theirs; the goal compares with the peer's drawing
// that keeps its lines round the boxes as well (curves; twopi keeps straight lines where boxes
// touch). Beside it stand the peer's default straight lines, which run through other boxes, and our
// own routes between the boxes where the peer put them.
void BM_RingsOverGraphviz(benchmark::State& state) {
  const auto style = static_cast<int32_t>(state.range(0));
  const std::string peerProgram = ringPeer(style);
  double crossings = 0, peerCrossings = 0, peerStraight = 0, peerPlacesRouted = 0;
  for (auto _ : state) {
    for (int32_t n : {50, 100, 200}) {
      const Edges edges = randomEdges(n, false);
      Diagram drawn(n, edges);
      drawn.d->Layout(style);
      crossings += drawing_measures::pathCrossings(*drawn.d);
      const graphviz_drawing::Drawing peer =
          graphviz_drawing::run(peerProgram + " -Gsplines=true", n, edges, false, "bench_quality_ring.dot");
      const graphviz_drawing::Drawing straight = graphviz_drawing::run(peerProgram, n, edges, false, "bench_quality_ring.dot");
      if (!peer.ok || !straight.ok) state.SkipWithError("Graphviz not available (Debian package graphviz)");
      peerCrossings += graphviz_drawing::crossings(peer);
      peerStraight += graphviz_drawing::crossings(straight);
      peerPlacesRouted += crossingsRoutedAtPeerPlaces(peer, n, edges);
    }
  }
  state.counters["crossings"] = crossings;
  state.counters["peer_crossings"] = peerCrossings;
  state.counters["crossings_over_peer"] = ratio(crossings, peerCrossings);
  state.counters["crossings_over_peer_straight"] = ratio(crossings, peerStraight);
  state.counters["crossings_over_our_routes_at_peer_places"] = ratio(crossings, peerPlacesRouted);
}

// The largest ratio of a style's bounding area over the spring style's (5) on the same random
// graphs, and the number of nodes where it was found.
void largestAreaOverSpring(benchmark::State& state, int32_t style, std::initializer_list<int32_t> sizes) {
  double largest = 0, at = 0;
  for (auto _ : state) {
    for (int32_t n : sizes) {
      const Edges edges = randomEdges(n, false);
      Diagram drawn(n, edges);
      drawn.d->Layout(style);
      Diagram sprung(n, edges);
      sprung.d->Layout(5);
      const double r = ratio(boundingArea(*drawn.d), boundingArea(*sprung.d));
      if (r > largest) {
        largest = r;
        at = n;
      }
    }
  }
  state.counters["area_over_spring"] = largest;
  state.counters["largest_at_nodes"] = at;
}

// Random graphs of 100 to 1,000 nodes: the rings' empty middles weigh most on graphs of a few
// hundred.
void BM_CircleArea(benchmark::State& state) { largestAreaOverSpring(state, 1, {100, 200, 300, 500, 1000}); }

// Random graphs of 100 to 5,000 nodes: the radial rings round a large block grew with n.
void BM_RadialArea(benchmark::State& state) {
  largestAreaOverSpring(state, 4, {100, 200, 300, 500, 1000, 2500, 5000});
}

// The median over random graphs without cycles of 20 to 500 nodes of the matrix style's bounding
// area over dot's: lines sent round the drawing widen the gaps the matrix leaves for them.
void BM_MatrixArea(benchmark::State& state) {
  std::vector<double> ratios;
  for (auto _ : state) {
    ratios.clear();
    for (int32_t n : {20, 30, 50, 75, 100, 150, 200, 300, 500}) {
      const Edges edges = randomEdges(n, true);
      ratios.push_back(areaOverDot(state, 8, n, edges));
    }
  }
  std::sort(ratios.begin(), ratios.end());
  state.counters["area_over_dot"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
  state.counters["largest_area_over_dot"] = ratios.empty() ? 0 : ratios.back();
}

// With detours 0 the routes take none: what the detours add to the time. Beside the time, the
// pairs of lines laid on each other and the lines sent farther than the spacing outside the boxes.
// With `cycles`, every line is turned round at random and given a direction, as a tool's lines
// are: the styles that lay out directed lines in layers then do so for the whole graph.
void BM_Scale(benchmark::State& state, bool cycles) {
  const auto style = static_cast<int32_t>(state.range(0));
  const auto n = static_cast<int32_t>(state.range(1));
  const bool detours = state.range(2) != 0;
  const Edges edges = cycles ? randomlyOrientedEdges(n) : randomEdges(n, style == 2 || style == 8);
  double stacked = 0, far = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto* drawn = new Diagram(n, edges);
    if (!detours) drawn->d->detourWork = 0;
    for (int32_t i = 0; cycles && i < drawn->d->pathList->Count(); ++i) {
      static_cast<GPath*>(drawn->d->pathList->Get(i))->setDirection(direction::down);
    }
    state.ResumeTiming();
    drawn->d->Layout(style);
    state.PauseTiming();
    stacked = drawing_measures::stackedSegments(*drawn->d);
    far = drawing_measures::farPaths(*drawn->d);
    delete drawn;
    state.ResumeTiming();
  }
  state.counters["stacked_segments"] = stacked;
  state.counters["far_paths"] = far;
}

void BM_Scale(benchmark::State& state) { BM_Scale(state, false); }

BENCHMARK(BM_FlowRowsAndCrossings)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlowTree)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlowArea)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RingCycles)->Arg(0)->Arg(1)->Arg(4)->ArgName("style")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RingsOverGraphviz)->Arg(0)->Arg(1)->Arg(4)->ArgName("style")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CircleArea)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RadialArea)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatrixArea)->Iterations(1)->Unit(benchmark::kMillisecond);
// A diagram of 200 nodes takes a fraction of a second: a few iterations, with and without the
// detours one after the other.
BENCHMARK(BM_Scale)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 7, 8}, {200}, {1, 0}})
    ->ArgNames({"style", "n", "detours"})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_Scale)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 7, 8}, {1000, 5000}, {1}})
    ->ArgNames({"style", "n", "detours"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Scale, cycles, true)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 7, 8}, {200, 1000, 5000}, {1}})
    ->ArgNames({"style", "n", "detours"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

// The figures are counts of deterministic drawings and single runs of seconds: one round says
// what five would, and five rounds of the 5,000-node drawings would take most of `make bench`.
void oneRound(int argc, char** argv) {
  static char kOneRound[] = "--rounds=1";
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]).starts_with("--rounds=")) argv[i] = kOneRound;
  }
}

int main(int argc, char** argv) {
  oneRound(argc, argv);
  std::vector<BenchRatio> growth;
  for (const std::string graph : {"", "cycles/"}) {
    for (const std::string style : {"0", "1", "2", "3", "4", "5", "7", "8"}) {
      growth.push_back({graph + "style " + style + " 5,000 over 1,000 (n^2: 25)",
                        "BM_Scale/" + graph + "style:" + style + "/n:5000/detours:1/real_time",
                        "BM_Scale/" + graph + "style:" + style + "/n:1000/detours:1/real_time"});
    }
  }
  return RunWithRatios(argc, argv, growth);
}
