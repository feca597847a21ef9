// Whole diagrams of every style on random connected and nested graphs. Each case is written in
// the text format and printed when it fails, so that it can be saved and replayed.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "layout_checks.h"
#include "text_fixture.h"

namespace {

// A random diagram as text, with what the text format does not carry set afterwards.
struct RandomCase {
  std::string text;
  // Pairs of object id and value, because the objects exist only once the text is loaded;
  // loadRandom then applies them.
  std::vector<std::pair<std::string, int32_t>> containerStyles;
  std::vector<std::pair<std::string, direction>> directions;
};

RandomCase randomCase(uint32_t seed, bool nested) {
  std::mt19937 random(seed);
  auto pick = [&random](int32_t low, int32_t high) {
    // Both ends are included, so pick(0, 9) < 4 holds for four of the ten values. How the
    // distribution maps the generator's output is up to the standard library, so a seed stands for
    // the same case only with the same library.
    return std::uniform_int_distribution<int32_t>(low, high)(random);
  };
  const int32_t n = pick(4, 14);
  std::vector<std::vector<int32_t>> sons(static_cast<size_t>(n));
  std::vector<int32_t> father(static_cast<size_t>(n), -1);
  for (int32_t i = 1; nested && i < n; ++i) {
    // A father has a lower number than its son, so the nesting has no cycles and node 0 is always
    // outermost.
    if (pick(0, 9) < 4) father[i] = pick(0, i - 1);
    if (father[i] >= 0) sons[father[i]].push_back(i);
  }
  RandomCase c;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t w = pick(20, 60);
    const int32_t h = pick(15, 40);
    c.text += "n" + std::to_string(i) + ": node {x=" + std::to_string(pick(0, 600)) + " y=" +
              std::to_string(pick(0, 600)) + " l=" + std::to_string(w) + " h=" + std::to_string(h) +
              " minrect={x=0 y=0 l=" + std::to_string(w) + " h=" + std::to_string(h) + "}";
    if (!sons[i].empty()) {
      c.text += " inclusion=(";
      // The sons have higher numbers and are written further down, so the list names nodes the
      // text has not defined yet.
      for (int32_t son : sons[i]) c.text += " n" + std::to_string(son);
      c.text += ")";
      static constexpr int32_t kStyles[] = {-1, 0, 1, 3, 4, 5, 7, 9};
      c.containerStyles.emplace_back("n" + std::to_string(i), kStyles[pick(0, 7)]);
    }
    c.text += "}\n";
  }
  const int32_t supportCount = pick(0, 2);
  for (int32_t j = 0; j < supportCount; ++j) {
    c.text += "s" + std::to_string(j) + ": support {orientation=" + (pick(0, 1) ? "vertical" : "horizontal") +
              " x=" + std::to_string(pick(0, 600)) + " y=" + std::to_string(pick(0, 600)) + "}\n";
  }
  int32_t paths = 0;
  auto addPath = [&](const std::string& from, const std::string& to) {
    const std::string id = "p" + std::to_string(paths++);
    // Listed twice, rectilinear is drawn for about half of the paths.
    static constexpr const char* kShapes[] = {"rectilinear", "rectilinear", "linesegment", "polyline"};
    c.text += id + ": path {startnode=" + from + " endnode=" + to + " shape=" + kShapes[pick(0, 3)] +
              (pick(0, 3) == 0 ? " label={l=20 h=10}" : "") + "}\n";
    if (pick(0, 4) == 0) c.directions.emplace_back(id, pick(0, 1) ? direction::down : direction::right);
  };
  // A spanning tree keeps the graph connected; a few more paths close cycles.
  for (int32_t i = 1; i < n; ++i) addPath("n" + std::to_string(pick(0, i - 1)), "n" + std::to_string(i));
  // Up to n / 2 more paths, at most 7. Both ends are drawn independently, so a path may join a
  // node to itself or repeat a pair.
  for (int32_t k = pick(0, n / 2); k > 0; --k) addPath("n" + std::to_string(pick(0, n - 1)), "n" + std::to_string(pick(0, n - 1)));
  for (int32_t j = 0; j < supportCount; ++j) {
    // Two or three paths tie each support to the nodes, so the whole graph stays connected.
    for (int32_t k = pick(2, 3); k > 0; --k) addPath("s" + std::to_string(j), "n" + std::to_string(pick(0, n - 1)));
  }
  return c;
}

std::string extras(const RandomCase& c) {
  std::string text;
  for (const auto& [id, style] : c.containerStyles) text += id + " layout style " + std::to_string(style) + "\n";
  for (const auto& [id, code] : c.directions) text += id + " direction " + std::to_string(static_cast<int>(code)) + "\n";
  return text;
}

DiagramPtr loadRandom(const RandomCase& c, int32_t style) {
  DiagramPtr d = loadDiagram(style == 8 ? layoutMode::matrix : layoutMode::automatic, c.text);
  for (const auto& [id, containerStyle] : c.containerStyles) objectOf(*d, id.c_str())->SetLayoutStyle(containerStyle);
  for (const auto& [id, code] : c.directions) objectOf<GPath>(*d, id.c_str())->setDirection(code);
  return d;
}

struct RandomRun {
  int32_t style;
  bool nested;
};

class RandomDiagrams : public testing::TestWithParam<RandomRun> {};

TEST_P(RandomDiagrams, KeepThePlacementRulesAndGiveTheSameResultTwice) {
  const RandomRun& run = GetParam();
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    // No two styles share a generator seed, as the step of 7919 is larger than the highest style,
    // 8: seed 1 gives 7922 for style 3. Flat and nested runs of a style share the number but draw
    // differently from it.
    const RandomCase c = randomCase(seed * 7919u + static_cast<uint32_t>(run.style), run.nested);
    SCOPED_TRACE("style " + std::to_string(run.style) + ", case:\n" + c.text + extras(c));
    DiagramPtr d = loadRandom(c, run.style);
    const int32_t objectCount = d->all->Count();
    d->Layout(run.style);
    expectObjectsBack(*d, objectCount);
    expectPlacementRules(*d);
    expectPathsRouted(*d);
    // Loaded anew from the same text and settings, so a result that depends on addresses or on
    // state left by the first layout can show up as a difference.
    DiagramPtr again = loadRandom(c, run.style);
    again->Layout(run.style);
    EXPECT_EQ(describe(*again), describe(*d));
    // Stops at the first failing case, so that one diagram is printed and not up to sixty.
    // HasFailure also sees checks that failed inside the helpers.
    if (testing::Test::HasFailure()) return;
  }
}

// The matrix style places a flat diagram: its layout knows nothing of nesting.
std::vector<RandomRun> everyStyle() {
  std::vector<RandomRun> runs;
  for (int32_t style = 0; style <= 8; ++style) {
    runs.push_back({style, false});
    // Gives nine flat runs and eight nested ones, 17 in all.
    if (style != 8) runs.push_back({style, true});
  }
  return runs;
}

INSTANTIATE_TEST_SUITE_P(Layout, RandomDiagrams, testing::ValuesIn(everyStyle()), [](const auto& info) {
  return "style" + std::to_string(info.param.style) + (info.param.nested ? "Nested" : "Flat");
});

}  // namespace
