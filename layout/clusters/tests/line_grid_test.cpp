/*
 * Checks the grid's answers against a sign test on all pairs of lines: each line is filed, then
 * asked about, and a crossing line that is missed or any line visited twice fails. Visited lines
 * that do not cross are fine, since sharing a cell is enough for a visit. The last test moves a
 * line by unfiling and filing it again.
 */
#include "clusters/line_grid.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace {

struct Line {
  GridPoint a, b;
};

// Sign of the cross product, 0 when c lies on the line through a and b: (-20, -20), (20, 20) and
// (-20, 20) give 40 * 40 - 40 * 0 = 1600, so 1.
int side(GridPoint a, GridPoint b, GridPoint c) {
  const double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  return (cross > 0) - (cross < 0);
}

// Strict on both lines: a mere touch or an overlap along one line makes a product 0 and is not
// demanded of the grid.
bool cross(const Line& s, const Line& t) {
  return side(s.a, s.b, t.a) * side(s.a, s.b, t.b) < 0 && side(t.a, t.b, s.a) * side(t.a, t.b, s.b) < 0;
}

// Files the lines, then asks near each one: every line that crosses it must be among those
// visited, and no line is visited twice.
void expectCrossingsFound(LineGrid& grid, const std::vector<Line>& lines) {
  for (size_t i = 0; i < lines.size(); ++i) grid.file(static_cast<int>(i), lines[i].a, lines[i].b);
  for (size_t i = 0; i < lines.size(); ++i) {
    // A multiset, as a set would hide a second visit.
    std::multiset<int> visited;
    grid.forEachNear(lines[i].a, lines[i].b, [&](int line) { visited.insert(line); });
    for (size_t j = 0; j < lines.size(); ++j) {
      if (j != i && cross(lines[i], lines[j])) {
        EXPECT_EQ(visited.count(static_cast<int>(j)), 1u) << i << " and " << j;
      }
    }
    for (int line : visited) EXPECT_EQ(visited.count(line), 1u) << i << " visits " << line;
  }
}

// The square runs from -50 to 50 in cells of 10: the cases cross on a cell border, outside the
// square beside it and beyond its corner, and nearly along a row.
TEST(LineGrid, FindsEveryCrossingLine) {
  struct Case {
    const char* name;
    std::vector<Line> lines;
  };
  const Case cases[] = {
      {"across a cell corner", {{{-20, -20}, {20, 20}}, {{-20, 20}, {20, -20}}}},
      {"left of the square", {{{-300, -200}, {-100, 200}}, {{-300, 100}, {-100, -150}}}},
      {"beyond a corner", {{{80, 70}, {120, 130}}, {{80, 130}, {130, 60}}}},
      {"from outside through the square", {{{-400, 5}, {400, 7}}, {{3, -400}, {9, 400}}}},
      {"nearly along a row border", {{{-45, 10}, {45, 10.000001}}, {{-45, 10.000002}, {45, 9.999999}}}},
      {"short and long", {{{0.5, 0.5}, {1.5, 1.5}}, {{0.5, 1.5}, {1.5, 0.5}}, {{-49, -49}, {49, 49}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineGrid grid(100, 10, static_cast<int>(c.lines.size()));
    expectCrossingsFound(grid, c.lines);
  }
}

TEST(LineGrid, FindsEveryCrossingAmongRandomLines) {
  std::mt19937 random(7);
  // Reaches past the square's border at 50, so ends outside it are tried too.
  std::uniform_real_distribution<double> anywhere(-80, 80);
  std::vector<Line> lines;
  for (int k = 0; k < 300; ++k) {
    const GridPoint a{anywhere(random), anywhere(random)};
    lines.push_back({a, {anywhere(random), anywhere(random)}});
  }
  LineGrid grid(100, 12, static_cast<int>(lines.size()));
  expectCrossingsFound(grid, lines);
}

TEST(LineGrid, UnfiledLineIsNoLongerFoundWhereItWas) {
  LineGrid grid(100, 10, 2);
  grid.file(0, {-40, -40}, {-30, -30});
  grid.file(1, {30, 30}, {40, 40});
  grid.unfile(0);
  grid.file(0, {30, 40}, {40, 30});
  std::vector<int> nearOld, nearNew;
  grid.forEachNear({-40, -30}, {-30, -40}, [&](int line) { nearOld.push_back(line); });
  grid.forEachNear({30, 40}, {40, 30}, [&](int line) { nearNew.push_back(line); });
  EXPECT_TRUE(nearOld.empty());
  EXPECT_EQ(std::set<int>(nearNew.begin(), nearNew.end()), (std::set<int>{0, 1}));
}

}  // namespace
