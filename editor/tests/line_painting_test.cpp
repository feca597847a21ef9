/*
 * Checks what painting a line draws, mostly by comparing the calls kept as text by a recording
 * back end with expected ones, and checks hit tests and bounds on the same line. The fixture holds
 * one line that is in no diagram, a painter clipped to 500 either way and the recorder behind it.
 * A test sets points and shapes, calls Paint, which empties the recorder first, and reads the
 * shapes back or asks Drew about them. The test of a long dashed line compares real images
 * instead, and the spline tests borrow the layout of the fixture's diagram for the line's path.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>

#include "darvik/diagram.h"
#include "darvik/objects.h"
#include "plano/lines.h"
#include "plano/paint_back_ends.h"
#include "plano/painter.h"
#include "plano/symbol_painting.h"
#include "tests/fakes.h"

namespace {

struct LinePaintingTest : plano_test::DiagramFixture, ::testing::Test {
  LinePaintingTest() {
    // Later expectations rest on this rectangle: a line to x = 2000 is painted as far as 520, and
    // an end at 520 gets no shape.
    painter.SetClipRect(-500, -500, 500, 500);
    line.GetEndShape().SetShapeCode(1);  // new lines end in an arrow
  }
  // Takes x and y by turns, so six numbers make three points; the division would leave out an odd
  // last number.
  void Points(std::vector<int32_t> xy) { line.SetPoints(int32_t(xy.size() / 2), xy.data()); }
  std::vector<std::string> Paint() {
    record.calls.clear();
    PaintLine(line, painter);
    return record.Shapes();
  }
  // Matches the whole text of a call in the latest recording, so a paint has to come first.
  bool Drew(const std::string& call) const {
    const auto shapes = record.Shapes();
    return std::find(shapes.begin(), shapes.end(), call) != shapes.end();
  }
  // The painter is built from the settings and the recorder, so both stay declared before it:
  // members are initialised in the order of their declaration.
  PaintSettings settings;
  RecordingBackEnd record;
  GEPainter painter{record, kPaintScreen, settings};
  GELine line;
};

// The corner at (100, 0) is cut from 6 before it to 6 after it, by way of (98, 2). When the next
// segment is only 6 long the corner stays sharp.
TEST_F(LinePaintingTest, ABendBetweenAxisSegmentsIsRoundedUnlessTheNextIsShort) {
  Points({0, 0, 100, 0, 100, 50});
  EXPECT_EQ(Paint(), (std::vector<std::string>{"move 0 0", "line 94 0", "line 98 2", "line 100 6", "line 100 50"}));
  Points({0, 0, 100, 0, 100, 6});
  EXPECT_EQ(Paint(), (std::vector<std::string>{"move 0 0", "line 100 0", "line 100 6"}));
}

// A dash of 4 and a break of 3 repeat every 7, so dashes counted from the start end at x = 4, 11
// and 18 on the first segment; a stroke ending at 16 would belong to no dash.
TEST_F(LinePaintingTest, DashedLinesKeepSharpBends) {
  Points({0, 0, 20, 0, 20, 20});
  line.GetShape().SetDashBreak(4, 3);
  Paint();
  EXPECT_FALSE(Drew("line 16 0"));
  EXPECT_TRUE(Drew("line 4 0"));
}

// A dashed line whose segments run far beyond the painted area, and some wholly outside it, looks
// inside the area as when the whole line is painted: the pattern's phase over the parts left
// out follows from their length.
TEST_F(LinePaintingTest, ADashedLineLooksInsideThePaintedAreaAsWhenPaintedWhole) {
  // Three level runs, at y = 30, 90 and 60, cross the area, and the two upright ones lie far
  // outside it. The second level run starts 40000 + 60 along the line, which is 5722 patterns of 7
  // and 6 over, so a wrong phase would shift its dashes.
  Points({-20000, 30, 20000, 30, 20000, 90, -15000, 90, -15000, 60, 20000, 60});
  line.GetShape().SetDashBreak(4, 3);
  constexpr GERect kArea{50, 20, 150, 100};
  auto picture = [&](bool whole) {
    QImage image(200, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter qpainter(&image);
    QPainterBackEnd backEnd(qpainter);
    GEPainter painted(backEnd, kPaintScreen, settings);
    if (whole) {
      // This rectangle holds every point of the line, so the reference picture has nothing left
      // out.
      painted.SetClipRect(-30000, -30000, 30000, 30000);
    } else {
      painted.SetClipRect(kArea.left, kArea.top, kArea.right, kArea.bottom);
      painted.SetDeviceClipRect(kArea.left, kArea.top, kArea.right, kArea.bottom);
    }
    PaintLine(line, painted);
    return image;
  };
  const QImage whole = picture(true);
  const QImage part = picture(false);
  // Counts the pixels that are not white, since two blank pictures would agree as well.
  int inked = 0;
  for (int y = kArea.top; y < kArea.bottom; ++y) {
    for (int x = kArea.left; x < kArea.right; ++x) {
      ASSERT_EQ(part.pixel(x, y), whole.pixel(x, y)) << "at " << x << ", " << y;
      inked += whole.pixel(x, y) != QColor(Qt::white).rgb();
    }
  }
  EXPECT_GT(inked, 0);
}

// The shapes are those expected after the line's own calls.
struct EndCase {
  int32_t code;
  std::vector<int32_t> points;
  std::vector<std::string> shapes;
};

TEST_F(LinePaintingTest, LineEndsOnAxisAndSlantedDirections) {
  // The slanted case in numbers: the direction is (0.6, 0.8), so 6 back is (3.6, 4.8), rounded to
  // (4, 5), and 3 aside is (2.4, 1.8), rounded to (2, 2). From (30, 40) that gives (24, 37) and
  // (28, 33); rounding only the final sum would give 29 for the second x, from 28.8.
  const EndCase cases[] = {
      {2, {0, 0, 100, 0}, {"polygon 94,3 100,0 94,-3"}},
      {6, {0, 0, 100, 0}, {"move 94 -3", "line 100 0"}},
      {6, {0, 0, 0, 100}, {"move -3 94", "line 0 100"}},
      {3, {0, 0, 0, 100}, {"move -3 94", "line 0 100", "move 3 94", "line 0 100"}},
      {4, {0, 0, 100, 0}, {"ellipse 97 -3 103 3"}},
      {18, {0, 0, 100, 0}, {"move 96 -3", "line 96 3"}},
      {10, {0, 0, 100, 0}, {"polygon 90,0 95,-5 100,0 95,5"}},
      {15, {0, 0, 100, 0}, {"polygon 100,-5 100,5 90,5 90,-5"}},
      {16, {0, 0, 100, 0}, {"move 95 0", "line 100 4", "move 95 0", "line 100 -4", "ellipse 89 -2 94 3"}},
      {16, {0, 0, 0, 100}, {"move 0 95", "line -4 100", "move 0 95", "line 4 100", "ellipse -2 89 3 94"}},
      // Slanted: offsets rounded one by one (3-4-5 direction).
      {2, {0, 0, 30, 40}, {"polygon 24,37 30,40 28,33"}},
  };
  for (const EndCase& c : cases) {
    Points(c.points);
    line.GetEndShape().SetShapeCode(c.code);
    const auto shapes = Paint();
    // Each case has two points, so the line itself is one move and one line; what follows them is
    // the end shape.
    const std::vector<std::string> ends(shapes.begin() + 2, shapes.end());
    EXPECT_EQ(ends, c.shapes) << c.code;
  }
}

// The start shape has its tip on the first point and its base 6 along the line, turned half round
// from an end shape. The first colour set is the background, which becomes the brush.
TEST_F(LinePaintingTest, EndShapesTakeTheirColoursAndTheStartShapeLooksBack) {
  Points({0, 0, 100, 0});
  line.GetStartShape().SetShapeCode(2);
  line.GetStartShape().SetColors(0x00FF00, 0x0000FF);
  Paint();
  EXPECT_TRUE(Drew("polygon 6,-3 0,0 6,3"));
  EXPECT_NE(std::find(record.calls.begin(), record.calls.end(), "brush 00FF00"), record.calls.end());
}

// The end lies 20 past the clip rectangle: the segment is still drawn to it, but the polygon of
// shape 2 is not.
TEST_F(LinePaintingTest, AnEndFarOutsideThePaintedAreaGetsNoShape) {
  Points({0, 0, 520, 0});
  line.GetEndShape().SetShapeCode(2);
  const auto shapes = Paint();
  EXPECT_EQ(shapes, (std::vector<std::string>{"move 0 0", "line 520 0"}));
}

TEST_F(LinePaintingTest, ACutSegmentEndsTenBeyondTheWorkingArea) {
  Points({0, 0, 2000, 0});
  EXPECT_EQ(Paint(), (std::vector<std::string>{"move 0 0", "line 520 0"}));
}

// Three points make two segments and the first counts as the middle one, with its centre at (50,
// 0). Four points make three, and the second has its centre at (100, 50).
TEST_F(LinePaintingTest, TheMiddleShapeSitsOnTheMiddleSegment) {
  line.GetMiddleShape().SetShapeCode(4);
  Points({0, 0, 100, 0, 100, 100});
  Paint();
  EXPECT_TRUE(Drew("ellipse 47 -3 53 3"));
  Points({0, 0, 100, 0, 100, 100, 200, 100});
  Paint();
  EXPECT_TRUE(Drew("ellipse 97 47 103 53"));
}

TEST_F(LinePaintingTest, InvisibleLinesDrawNothing) {
  Points({0, 0, 100, 0});
  line.IsVisible = 0;
  EXPECT_TRUE(Paint().empty());
}

// For an end shape the dash and break values are its sizes. Several shapes with both at zero still
// have an extent, so zero there selects a built-in size; 8 and 6 give 10, the diagonal of such a
// rectangle.
TEST_F(LinePaintingTest, EndExtentsFollowTheShapeAndItsSizes) {
  const std::tuple<int32_t, int32_t, int32_t, int32_t> cases[] = {
      {2, 0, 0, 6}, {3, 8, 6, 10}, {4, 0, 0, 3},  {5, 0, 0, 5},   {10, 0, 0, 14}, {11, 0, 0, 11},
      {12, 0, 0, 15}, {13, 0, 0, 11}, {16, 0, 0, 0}, {21, 10, 1, 20}, {1, 0, 0, 0}};
  for (const auto& [code, s, w, extent] : cases) {
    GEShape shape(nullptr, code);
    shape.SetDashBreak(s, w);
    EXPECT_EQ(LineEndExtent(shape), extent) << code;
  }
}

TEST_F(LinePaintingTest, EndShapesWidenTheBounds) {
  // Shape 11 has an extent of 11, which moves the right edge from 100 to 111 and the top from 0 to
  // -11.
  Points({0, 0, 100, 0});
  line.GetEndShape().SetShapeCode(11);
  GERect bounds;
  line.GetBounds(bounds);
  EXPECT_EQ(bounds.right, 111);
  EXPECT_EQ(bounds.top, -11);
}

TEST_F(LinePaintingTest, HitCodesName) {
  GEFork fork;
  Points({0, 0, 100, 0, 100, 100});
  GECompartment& label = *line.CreateCompartment(nullptr);
  label.X = 200;
  label.Y = 200;
  label.Width = 40;
  label.Height = 14;
  struct Case {
    int32_t x, y;
    bool compartmentsFirst;
    int32_t code, index;
  };
  // The index returned counts points for a point hit, segments for a segment hit and compartments
  // for a compartment hit, each from 0, and is -1 when nothing is hit.
  const Case cases[] = {{2, 1, false, kHitFirstPoint, 0}, {98, 3, false, kHitInnerPoint, 1},
                        {100, 96, false, kHitLastPoint, 2}, {50, 3, false, kHitSegment, 0},
                        {103, 50, false, kHitSegment, 1}, {210, 205, false, kHitCompartment, 0},
                        {210, 205, true, kHitCompartment, 0}, {300, 300, false, kHitNothing, -1}};
  for (const Case& c : cases) {
    int32_t index = -1;
    EXPECT_EQ(LineHitTest(line, c.x, c.y, c.compartmentsFirst, index), c.code) << c.x << "," << c.y;
    EXPECT_EQ(index, c.index) << c.x << "," << c.y;
  }
  // With both ends on a fork the same places answer with the codes for a point at a fork.
  line.SetEnd(&fork);
  line.SetStart(&fork);
  int32_t index = 0;
  EXPECT_EQ(LineHitTest(line, 101, 99, false, index), kHitLastPointAtFork);
  EXPECT_EQ(LineHitTest(line, 0, 0, false, index), kHitFirstPointAtFork);
  EXPECT_EQ(LineNearPoint(line, 50, 2), kHitSegment);
  EXPECT_EQ(LineNearPoint(line, 50, 20), kHitNothing);
  // The fork is local to this test and goes before the fixture's line does, so the line has to let
  // go of it first.
  line.SetEnd(nullptr);
  line.SetStart(nullptr);
}

TEST_F(LinePaintingTest, ASplineIsDrawnThroughTheLayoutLibrarysSamples) {
  GDiagram& layout = *diagram.LayoutDiagram();
  GNode* a = layout.AddNodeXY_D(0, 0, 10, 10);
  GNode* b = layout.AddNodeXY_D(300, 300, 310, 310);
  GPath* path = layout.addPath_D(a, b);
  layout.SetPathType(path, pathtype::spline);
  const std::vector<GPoint> route{{10, 10}, {150, 40}, {300, 300}};
  path->SetPoint(route.data(), 3);
  line.LayoutObject = path;
  line.SetLineType(kLineSpline);
  Points({10, 10, 150, 40, 300, 300});
  GPoint start{300, 300}, end{10, 10};
  float* xs = nullptr;
  float* ys = nullptr;
  // The library allocates both arrays, which FreeMemory releases below. The samples become one
  // move and count - 1 lines, so the shapes number exactly count, and the second one ends at the
  // second sample, its coordinates cut to whole numbers rather than rounded.
  const int count = path->GetSplinePoint(&start, &end, &xs, &ys, 10);
  ASSERT_GT(count, 2);
  const std::string second = "line " + std::to_string(int32_t(xs[1])) + " " + std::to_string(int32_t(ys[1]));
  FreeMemory(xs);
  FreeMemory(ys);
  const auto shapes = Paint();
  EXPECT_EQ(shapes.size(), size_t(count));
  EXPECT_EQ(shapes[1], second);
  line.LayoutObject = nullptr;
}

// The curve swings out beyond its points; what covers it must cover the swing too.
TEST_F(LinePaintingTest, ASplinesBoundsAndRepaintRunOverItsCurve) {
  GDiagram& layout = *diagram.LayoutDiagram();
  GPath* path = layout.addPath_D(layout.AddNodeXY_D(0, 0, 10, 10), layout.AddNodeXY_D(300, 150, 310, 160));
  layout.SetPathType(path, pathtype::spline);
  const std::vector<GPoint> route{{10, 10}, {40, 150}, {300, 150}};
  path->SetPoint(route.data(), 3);
  line.LayoutObject = path;
  line.SetLineType(kLineSpline);
  Points({10, 10, 40, 150, 300, 150});
  PointCollection curve;
  for (const GPoint& p : line.SplinePoints()) curve.AddPoint(p.x, p.y);
  // AddToBounds widens the rectangle it is given, so each one starts as the line's first point;
  // starting from zeros would draw the origin in.
  GERect expected{10, 10, 10, 10};
  curve.AddToBounds(expected);
  GERect ofPoints{10, 10, 10, 10};
  line.Points().AddToBounds(ofPoints);
  // Without this difference the test could not tell bounds taken from the curve from bounds taken
  // from the points.
  ASSERT_NE(expected, ofPoints) << "a route whose curve leaves its points' rectangle";
  GERect bounds{10, 10, 10, 10};
  line.AddToBounds(bounds);
  EXPECT_EQ(bounds, expected);
  plano_test::RecordingSink window;
  line.Invalidate(window);
  // Only the start of a request is compared. The space at the end keeps a bottom of 15 from
  // matching one of 150.
  const std::string curveRect = "rect " + std::to_string(expected.left) + "," + std::to_string(expected.top) + "," +
                                std::to_string(expected.right) + "," + std::to_string(expected.bottom) + " ";
  EXPECT_NE(std::find_if(window.requests.begin(), window.requests.end(),
                         [&](const std::string& r) { return r.rfind(curveRect, 0) == 0; }),
            window.requests.end());
  line.LayoutObject = nullptr;
}

// The same polyline is drawn twice, 5 wide and then 3 wide on top, which leaves a coloured edge of
// 1 on either side. The pens are found by their position in the recording, so a call added before
// them moves both indices.
TEST_F(LinePaintingTest, TheHighlightIsARoleBandWithAGreyCore) {
  Points({0, 0, 100, 0});
  line.Selected = 1;
  line.Paint(painter);
  EXPECT_EQ(record.calls[2], "pen 5 FF0000");
  EXPECT_EQ(record.calls[6], "pen 3 C0C0C0");
  EXPECT_EQ(record.Shapes(), (std::vector<std::string>{"move 0 0", "line 100 0", "move 0 0", "line 100 0"}));
}

// The bend stays sharp here, where PaintLine would round it, and the end shape set above is left
// out.
TEST_F(LinePaintingTest, TheOverviewDrawsThePolylineAlone) {
  Points({0, 0, 100, 0, 100, 50});
  line.GetEndShape().SetShapeCode(2);
  PaintLineSimplified(line, painter);
  EXPECT_EQ(record.Shapes(), (std::vector<std::string>{"move 0 0", "line 100 0", "line 100 50"}));
}

}  // namespace
