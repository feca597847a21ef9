// Spline samples for the editor.
#include <gtest/gtest.h>

#include <cmath>

#include "darvik/darvik.h"
#include "diagram_fixture.h"

namespace {

// Owns the two arrays that GetSplinePoint hands back. Pass it by reference only, because a copy
// would free the same arrays twice.
struct Samples {
  ~Samples() {
    FreeMemory(xs);
    FreeMemory(ys);
  }
  float* xs = nullptr;
  float* ys = nullptr;
  int count = 0;
};

// A spline path through the given points, sampled with steps per interval.
void sample(Samples& s, const std::vector<GPoint>& points, int steps) {
  DiagramPtr d = makeDiagram(layoutMode::manual);
  GNode* a = d->AddNodeXY_D(0, 0, 10, 10);
  GNode* b = d->AddNodeXY_D(500, 500, 510, 510);
  GPath* path = d->addPath_D(a, b);
  d->SetPathType(path, pathtype::spline);
  path->SetPoint(points.data(), static_cast<int32_t>(points.size()));
  // The points must not be empty, since front() and back() have no value to give then.
  GPoint start = points.front();
  GPoint end = points.back();
  s.count = path->GetSplinePoint(&start, &end, &s.xs, &s.ys, steps);
}

TEST(Spline, TwoPointsGiveTheirEndsWhateverTheSteps) {
  for (int steps : {0, 1, 10}) {
    Samples s;
    sample(s, {{1, 2}, {30, 40}}, steps);
    ASSERT_EQ(s.count, 2);
    EXPECT_EQ(s.xs[0], 1.0f);
    EXPECT_EQ(s.ys[1], 40.0f);
  }
}

TEST(Spline, ThreePointsGiveElevenSamplesPerInterval) {
  Samples s;
  sample(s, {{0, 0}, {50, 80}, {100, 0}}, 10);
  // Two intervals of 10 + 1 samples make 22: indexes 0 to 10 and 11 to 21. The middle point ends
  // one and starts the other, so it appears at both 10 and 11.
  ASSERT_EQ(s.count, 22);
  // Interpolation: the ends of each interval are the data points.
  EXPECT_NEAR(s.xs[10], 50, 0.01);
  EXPECT_NEAR(s.ys[10], 80, 0.01);
  EXPECT_NEAR(s.xs[11], 50, 0.01);
  EXPECT_NEAR(s.xs[21], 100, 0.01);
  EXPECT_NEAR(s.ys[21], 0, 0.01);
}

TEST(Spline, RepeatedPointsGiveNoSamples) {
  Samples s;
  sample(s, {{0, 0}, {50, 80}, {50, 80}, {100, 0}}, 4);
  // The interval between the equal points adds nothing, which leaves two intervals of 4 + 1
  // samples.
  EXPECT_EQ(s.count, 10);
}

TEST(Spline, FortyPointsInterpolateEveryDataPoint) {
  std::vector<GPoint> points;
  for (int i = 0; i < 40; ++i) points.push_back({i * 20, (i % 2) * 30 + (i % 3) * 7});
  Samples s;
  sample(s, points, 5);
  ASSERT_EQ(s.count, 39 * 6);
  for (int i = 1; i < 40; ++i) {
    // Interval i - 1 ends at sample i * 6 - 1: index 5 for point 1, and 233, the last of 234, for
    // point 39.
    EXPECT_NEAR(s.xs[i * 6 - 1], points[i].x, 0.05) << i;
    EXPECT_NEAR(s.ys[i * 6 - 1], points[i].y, 0.05) << i;
  }
  for (int k = 0; k < s.count; ++k) ASSERT_TRUE(std::isfinite(s.xs[k]) && std::isfinite(s.ys[k]));
}

}  // namespace
