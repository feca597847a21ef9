// The styles that put boxes in rows and columns, at the editor's small spacing: a line that
// crosses the gap between two boxes straight finds it two spacings wide, the grid's rows and
// columns stay whole while the gaps widen, and polylines are laid on tracks between the rows as
// rectilinear lines are, keeping their type.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "diagram_fixture.h"

namespace {

constexpr int32_t kSpacing = 6;
constexpr int32_t kWidth = 100;
constexpr int32_t kHeight = 20;
constexpr int32_t kMatrix = 8;

using Leads = std::vector<std::pair<int32_t, int32_t>>;

// Four tasks in a row, three goals below them, each lead from a task to a goal.
const Leads kTasksAndGoals = {{0, 4}, {0, 6}, {1, 4}, {1, 6}, {2, 5}, {2, 6}, {3, 6}, {3, 5}};
// Three boxes one below the other.
const Leads kChain = {{0, 1}, {1, 2}};

struct Drawn {
  DiagramPtr d;
  std::vector<GNode*> boxes;
  std::vector<GPath*> lines;
};

// The boxes and lines as the editor hands them over: boxes of 100 x 20 where they were drawn,
// lines not yet routed.
Drawn draw(const Leads& leads, pathtype type, int32_t style) {
  Drawn drawn{makeDiagram(style == kMatrix ? layoutMode::matrix : layoutMode::automatic, kSpacing, 300), {}, {}};
  int32_t count = 0;
  for (const auto& [from, to] : leads) count = std::max({count, from + 1, to + 1});
  for (int32_t i = 0; i < count; ++i) {
    const int32_t x = i < 4 ? 50 + 160 * i : 130 + 160 * (i - 4), y = i < 4 ? 90 : 290;
    drawn.boxes.push_back(drawn.d->AddNodeXY_D(x, y, x + kWidth, y + kHeight));
  }
  for (const auto& [from, to] : leads) {
    drawn.lines.push_back(drawn.d->addPath_D(drawn.boxes[from], drawn.boxes[to]));
    drawn.d->SetPathType(drawn.lines.back(), type);
  }
  return drawn;
}

std::string describe(const Drawn& drawn) {
  std::string text;
  for (const GNode* box : drawn.boxes) {
    text += "box " + std::to_string(box->rect.x) + "," + std::to_string(box->rect.y) + "\n";
  }
  for (GPath* line : drawn.lines) {
    text += "line";
    for (const GPoint& p : pointsOf(line)) text += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    text += "\n";
  }
  return text;
}

struct GapCase {
  const char* name;
  int32_t style;
  Leads leads;
};

class CrossedGaps : public testing::TestWithParam<GapCase> {};

// A straight line from box to box leaves its arrow head room and a line behind it; the boxes of
// one row keep one top, those of one column one left edge.
TEST_P(CrossedGaps, AreTwoSpacingsWideInWholeRowsAndColumns) {
  Drawn drawn = draw(GetParam().leads, pathtype::rectilinear, GetParam().style);
  drawn.d->Layout(GetParam().style);
  SCOPED_TRACE(describe(drawn));
  for (GPath* line : drawn.lines) {
    const std::vector<GPoint> p = pointsOf(line);
    if (p.size() != 2) continue;
    EXPECT_GE(std::abs(p[1].x - p[0].x) + std::abs(p[1].y - p[0].y), 2 * kSpacing);
  }
  for (const GNode* a : drawn.boxes) {
    for (const GNode* b : drawn.boxes) {
      const int32_t tops = std::abs(a->rect.y - b->rect.y), lefts = std::abs(a->rect.x - b->rect.x);
      EXPECT_TRUE(tops == 0 || tops >= kHeight + kSpacing) << "tops " << a->rect.y << " and " << b->rect.y;
      if (GetParam().style != 3) {
        EXPECT_TRUE(lefts == 0 || lefts >= kWidth + kSpacing) << "lefts " << a->rect.x << " and " << b->rect.x;
      }
    }
  }
}

void PrintTo(const GapCase& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(Styles, CrossedGaps,
                         testing::Values(GapCase{"universal", 3, kTasksAndGoals}, GapCase{"tree", 7, kTasksAndGoals},
                                         GapCase{"lanes", 9, kTasksAndGoals}, GapCase{"matrix chain", kMatrix, kChain}));

class PolylinesInRows : public testing::TestWithParam<int32_t> {};

// Each polyline takes the route its rectilinear twin takes and stays a polyline.
TEST_P(PolylinesInRows, TakeTheRoutesOfRectilinearLines) {
  Drawn polylines = draw(kTasksAndGoals, pathtype::polyline, GetParam());
  Drawn rectilinear = draw(kTasksAndGoals, pathtype::rectilinear, GetParam());
  polylines.d->Layout(GetParam());
  rectilinear.d->Layout(GetParam());
  ASSERT_EQ(describe(polylines), describe(rectilinear));
  for (const GPath* line : polylines.lines) EXPECT_EQ(line->shape, pathtype::polyline);
}

INSTANTIATE_TEST_SUITE_P(Styles, PolylinesInRows, testing::Values(2, 7, kMatrix, 9));

bool onTracks(GPath* line) {
  const std::vector<GPoint> p = pointsOf(line);
  for (size_t k = 1; k < p.size(); ++k) {
    if (p[k].x != p[k - 1].x && p[k].y != p[k - 1].y) return false;
  }
  return true;
}

// An edit in the matrix lays the polylines on tracks again, and the rows stay apart for them.
TEST(PolylinesInRows, KeepTracksThroughAnEditOfTheMatrix) {
  Drawn drawn = draw(kTasksAndGoals, pathtype::polyline, kMatrix);
  drawn.d->Layout(kMatrix);
  std::vector<int32_t> tops;
  for (const GNode* box : drawn.boxes) tops.push_back(box->rect.y);
  drawn.d->MoveNode_D(drawn.boxes[6], drawn.boxes[6]->rect.x + kWidth / 2 + 1, drawn.boxes[6]->rect.y + kHeight / 2);
  drawn.d->Finish();
  SCOPED_TRACE(describe(drawn));
  for (size_t i = 0; i < drawn.boxes.size(); ++i) EXPECT_EQ(drawn.boxes[i]->rect.y, tops[i]) << "box " << i;
  for (GPath* line : drawn.lines) {
    EXPECT_EQ(line->shape, pathtype::polyline);
    EXPECT_TRUE(onTracks(line));
  }
}

}  // namespace
