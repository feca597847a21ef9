#include "clusters/vertex_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr double kCell = 10;

bool inNeighbourCells(GridPoint filed, GridPoint at) {
  const auto cell = [](double v) { return std::floor(v / kCell); };
  return std::abs(cell(filed.x) - cell(at.x)) <= 1 && std::abs(cell(filed.y) - cell(at.y)) <= 1;
}

std::vector<int> visitedNear(const VertexGrid& grid, GridPoint at) {
  std::vector<int> visited;
  grid.forEachNear(at, [&](int vertex) {
    visited.push_back(vertex);
    return true;
  });
  return visited;
}

}  // namespace

// Vertices spread over far more cells than the table starts with, on both sides of the axes, then
// half of them moved: a place's look finds every vertex filed in its cell and the eight around
// it, each once, and none that was moved away.
TEST(VertexGrid, FindsExactlyTheVerticesInTheNineCellsAroundAPlace) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coordinate(-400, 400);
  std::vector<GridPoint> place(2000);
  VertexGrid grid(kCell);
  for (size_t v = 0; v < place.size(); ++v) {
    place[v] = {coordinate(random), coordinate(random)};
    grid.file(static_cast<int>(v), place[v]);
  }
  for (size_t v = 0; v < place.size(); v += 2) {
    grid.unfile(static_cast<int>(v), place[v]);
    place[v] = {coordinate(random), coordinate(random)};
    grid.file(static_cast<int>(v), place[v]);
  }
  for (int k = 0; k < 200; ++k) {
    const GridPoint at{coordinate(random), coordinate(random)};
    std::vector<int> expected;
    for (size_t v = 0; v < place.size(); ++v) {
      if (inNeighbourCells(place[v], at)) expected.push_back(static_cast<int>(v));
    }
    std::vector<int> visited = visitedNear(grid, at);
    std::sort(visited.begin(), visited.end());
    EXPECT_EQ(visited, expected) << at.x << ", " << at.y;
  }
}

TEST(VertexGrid, StopsWhereTheVisitSaysSoAndForgetsAllOnClear) {
  VertexGrid grid(kCell);
  for (int v = 0; v < 5; ++v) grid.file(v, {1, 1});
  int visits = 0;
  EXPECT_FALSE(grid.forEachNear({1, 1}, [&](int) { return ++visits < 3; }));
  EXPECT_EQ(visits, 3);
  EXPECT_EQ(visitedNear(grid, {1, 1}), (std::vector<int>{0, 1, 2, 3, 4}));
  grid.clear();
  EXPECT_TRUE(visitedNear(grid, {1, 1}).empty());
}
