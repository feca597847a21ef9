// Reshaping counts each route's crossings against the others' current shapes only, and sends
// no second route round the outside of the drawing beside another.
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

// A column of five boxes on the left of the drawing and a route round its left side between two
// of them; a second route, from the third box to the fifth, runs down the column's right and
// crosses a third route twice there. Going round the left would spare both crossings.
struct RoutesRoundAColumn {
  RoutesRoundAColumn(int32_t firstFrom, int32_t firstTo, int32_t track) : d(makeDiagram(layoutMode::manual)) {
    for (int32_t row = 0; row < 5; ++row) column.push_back(d->AddNodeXY_D(0, 100 * row, 40, 100 * row + 30));
    GNode* above = d->AddNodeXY_D(30, -100, 60, -70);
    GNode* below = d->AddNodeXY_D(30, 550, 60, 580);
    const int32_t from = 100 * firstFrom + 15, to = 100 * firstTo + 15;
    d->addPath_D(column[firstFrom], column[firstTo])->points = {{0, from}, {track, from}, {track, to}, {0, to}};
    second = d->addPath_D(column[2], column[4]);
    second->points = {{40, 215}, {60, 215}, {60, 415}, {40, 415}};
    d->addPath_D(above, below)->points = {{45, -70}, {45, 550}};
  }
  DiagramPtr d;
  std::vector<GNode*> column;
  GPath* second;
};

// Outside the outermost boxes the normalisation keeps one track within the spacing of them and
// lays each further track beside it a spacing farther out: the second route goes round the left
// only where the first route's track there stays more than the spacing away along the column.
TEST(RouteReshaping, GoesRoundTheOutermostBoxesOnlyClearOfAnotherRouteThere) {
  const std::vector<GPoint> kept{{40, 215}, {60, 215}, {60, 415}, {40, 415}};
  const std::vector<GPoint> roundTheLeft{{0, 215}, {-10, 215}, {-10, 415}, {0, 415}};
  const struct {
    const char* what;
    int32_t firstFrom, firstTo;  // the boxes of the column the first route joins
    int32_t track;               // where it runs left of the column
    std::vector<GPoint> second;
  } cases[] = {
      {"on the first route's track", 1, 3, -10, kept},
      {"beside it, nearer the boxes", 1, 3, -4, kept},
      {"beyond the spacing from its end", 0, 1, -10, roundTheLeft},
  };
  for (const auto& c : cases) {
    RoutesRoundAColumn routes(c.firstFrom, c.firstTo, c.track);
    ASSERT_EQ(drawing_measures::pathCrossings(*routes.d), 2) << c.what;

    ReshapeCrossedRoutes(*routes.d, 0);

    EXPECT_EQ(routes.second->points, c.second) << c.what;
    EXPECT_EQ(drawing_measures::stackedSegments(*routes.d), 0) << c.what;
  }
}

// Through the whole rerouting and its normalisation: routes between the boxes of a column cross
// those to a box beside it where they run down the column's right, and both would go round its
// left to spare that. Only one does, and no line runs farther than the spacing outside the boxes.
TEST(RouteReshaping, ReroutingSendsNoSecondLineRoundTheOutermostBoxes) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  std::vector<GNode*> column;
  for (int32_t row = 0; row < 4; ++row) column.push_back(d->AddNodeXY_D(0, 100 * row, 40, 100 * row + 30));
  GNode* beside = d->AddNodeXY_D(60, 0, 100, 330);
  d->addPath_D(column[0], column[2]);
  d->addPath_D(column[1], column[3]);
  d->addPath_D(column[1], beside);
  d->addPath_D(column[2], beside);
  d->SetLayoutStyle_noUpdate(layoutMode::automatic);

  d->Reroute();

  EXPECT_EQ(drawing_measures::farPaths(*d), 0);
  EXPECT_EQ(drawing_measures::stackedSegments(*d), 0);
}

}  // namespace
