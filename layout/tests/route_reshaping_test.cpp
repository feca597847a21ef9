// Reshaping counts each route's crossings against the others' current shapes only.
#include <gtest/gtest.h>

#include <vector>

#include "diagram_fixture.h"
#include "drawing_measures.h"
#include "routing/route_reshaping.h"

namespace {

// The first route comes with a long way round that crosses the second; reshaped first, it runs
// straight and crosses nothing. The second route crossed only that old way round: left as it was
// only if the old shape no longer counts. (Counted, it would move to the quarter line beside it,
// the first of its shapes that the old way round misses.)
TEST(RouteReshaping, ARouteReshapedEarlierNoLongerCountsItsOldShape) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* left = d->AddNodeXY_D(0, 100, 40, 130);
  GNode* right = d->AddNodeXY_D(400, 100, 440, 130);
  GNode* upper = d->AddNodeXY_D(150, 250, 190, 280);
  GNode* lower = d->AddNodeXY_D(150, 400, 190, 430);
  GPath* first = d->addPath_D(left, right);
  GPath* second = d->addPath_D(lower, upper);
  first->points = {{40, 115}, {100, 115}, {100, 300}, {175, 300}, {175, 200}, {420, 200}, {420, 130}};
  second->points = {{170, 400}, {170, 280}};
  ASSERT_EQ(drawing_measures::pathCrossings(*d), 1);

  ReshapeCrossedRoutes(*d, 0);

  EXPECT_EQ(first->points, (std::vector<GPoint>{{40, 115}, {400, 115}}));
  EXPECT_EQ(second->points, (std::vector<GPoint>{{170, 400}, {170, 280}}));
  EXPECT_EQ(drawing_measures::pathCrossings(*d), 0);
}

}  // namespace
