/*
 * Drives lines, their labels and forks directly as objects, with no window in between. A fresh
 * fixture for each test holds one line owned by the fixture's diagram; the test feeds it through
 * Points() and Label(), calls the operation in question and reads back points, ends, marks and
 * rectangles. Building a line can leave marks in Flags, so tests that compare Flags exactly set it
 * to 0 first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "plano/boxes.h"
#include "plano/lines.h"
#include "tests/fakes.h"

namespace {

using plano_test::DiagramFixture;
using plano_test::RecordingSink;

// The diagram comes from a base class, so it exists before the member line and outlives it.
struct LineTest : DiagramFixture, ::testing::Test {
  LineTest() { line.SetOwner(&diagram); }
  // Takes x and y alternately, so the count handed on is half the list: six numbers make three
  // points. An odd last number would be dropped by the division.
  void Points(std::initializer_list<int32_t> xy) { line.SetPoints(int32_t(xy.size() / 2), std::data(xy)); }
  GECompartment& Label(int32_t adjustment, int32_t width, int32_t height) {
    GECompartment* c = line.CreateCompartment(nullptr);
    c->SetAdjustment(adjustment);
    c->Width = width;
    c->Height = height;
    return *c;
  }
  GELine line;
};

TEST_F(LineTest, TypesCarryAFlagBitBesideTheType) {
  // 132 is 128 + 4: the low seven bits hold the type, here 4 for a spline, and the type tests must
  // ignore the 128.
  line.SetLineType(132);
  EXPECT_TRUE(line.IsSpline());
  EXPECT_FALSE(line.IsRectilinear());
  EXPECT_EQ(line.GetLineType() & 127, 4);
  line.SetLineType(129);
  EXPECT_TRUE(line.IsRectilinear());
}

TEST_F(LineTest, AnEndOnAPinLiesOnThePinsBox) {
  GEBox box;
  GEPin* pin = box.AddPin(nullptr);
  line.SetStart(pin);
  EXPECT_EQ(line.GetStart(), &box);
  EXPECT_EQ(line.GetStartPin(), pin);
  // Naming the box itself must drop the pin remembered from the call before, or the line would
  // still hang on the pin.
  line.SetStart(&box);
  EXPECT_EQ(line.GetStartPin(), nullptr);
  line.SetEnd(nullptr);
  EXPECT_EQ(line.GetEnd(), nullptr);
}

TEST_F(LineTest, ReversingSwapsEndsPinsAndShapes) {
  GEBox box;
  GEPin* pin = box.AddPin(nullptr);
  GEFork fork;
  line.SetStart(pin);
  line.SetEnd(&fork);
  Points({0, 0, 50, 0, 50, 40});
  line.Flags = 0;
  line.Reverse();
  EXPECT_EQ(line.GetStart(), &fork);
  EXPECT_EQ(line.GetEnd(), &box);
  EXPECT_EQ(line.GetEndPin(), pin);
  EXPECT_EQ(line.GetStartPin(), nullptr);
  // No shapes are set here, so these are a new line's own codes after the swap: 1 at the start and
  // 2 at the end before it.
  EXPECT_EQ(line.GetStartShape().GetShapeCode(), 2);
  EXPECT_EQ(line.GetEndShape().GetShapeCode(), 1);
  EXPECT_EQ(line.Points().At(0), (GPoint{50, 40}));
  EXPECT_EQ(line.Flags, kChangedAdjustment);
}

TEST_F(LineTest, NewLabelsAreLaidOutAtLeastAHundredWide) {
  Label(16, 0, 0);
  Label(16, 50, 0);
  Label(16, 300, 0);
  line.ArrangeCompartments(diagram);
  // A label without a width is offered 200, one of 50 is raised to 100, and 300 is kept.
  const std::vector<int32_t> expected = {200, 100, 300};
  EXPECT_EQ(layout.given, expected);
  EXPECT_TRUE(line.Flags & kChangedAppearance);
}

TEST_F(LineTest, ArrangedWhenEveryLabelKeepsItsWidth) {
  GECompartment& label = Label(16, 0, 0);
  label.SetText(u"abc");
  line.ArrangeCompartments(diagram);
  label.Flags = 0;
  line.Flags = 0;
  EXPECT_TRUE(line.CompartmentsArranged(diagram));
  label.SetText(u"abcd");
  EXPECT_FALSE(line.CompartmentsArranged(diagram));
  line.SetWeight(4);
  label.SetText(u"abcd");
  EXPECT_FALSE(line.CompartmentsArranged(diagram)) << "layout attributes changed";
}

TEST_F(LineTest, MovingByNothingOnlyClearsThePosition) {
  Points({10, 10, 20, 10});
  line.X = 3;
  line.Y = 4;
  line.Flags = 0;
  line.MoveBy(0, 0);
  // X and Y are reset even for a move by nothing, while the points and marks stay as they were.
  EXPECT_EQ(line.X, 0);
  EXPECT_EQ(line.Y, 0);
  EXPECT_EQ(line.Flags, 0);
  GECompartment& label = Label(16, 20, 10);
  line.MoveBy(5, -5);
  EXPECT_EQ(line.Points().At(1), (GPoint{25, 5}));
  EXPECT_EQ(label.X, 5);
  EXPECT_EQ(line.Flags & kChangedPosition, kChangedPosition);
}

TEST_F(LineTest, BoundsNeedTwoPointsAndTakeLabelsWithAWidth) {
  GERect rect{1, 2, 3, 4};
  Points({10, 10});
  line.GetBounds(rect);
  EXPECT_EQ(rect, (GERect{1, 2, 3, 4}));
  Points({10, 10, 60, 10, 60, 40});
  GECompartment& label = Label(16, 30, 14);
  label.X = 70;
  label.Y = 0;
  // This label has no width and lies at 0,0. If it counted, the left edge below would be 0 instead
  // of 10.
  Label(16, 0, 14);
  line.GetBounds(rect);
  // The right edge is the first label's 70 + 30. The old 1,2,3,4 is replaced, not widened, or the
  // left edge would be 1.
  EXPECT_EQ(rect, (GERect{10, 0, 100, 46}));  // the end arrow reaches 6 beyond (60, 40)
}

TEST_F(LineTest, RepaintsEverySegment) {
  RecordingSink sink;
  line.Invalidate(sink);
  EXPECT_TRUE(sink.requests.empty());
  Points({0, 0, 10, 0, 10, 10});
  line.Invalidate(sink);
  const std::vector<std::string> expected = {"segment 0,0,10,0 pen 1", "segment 10,0,10,10 pen 1",
                                             "rect 4,4,16,16 +0 erase"};  // and the end arrow
  EXPECT_EQ(sink.requests, expected);
}

TEST_F(LineTest, LabelsSnapAgainstTheirLinesEnd) {
  Points({100, 100, 100, 20});  // the first segment runs straight up
  GECompartment& label = Label(1, 40, 14);
  label.Y = 150;
  EXPECT_TRUE(label.SnapToLineEnd(line.Points()));
  // The label is centred on the upright segment, 100 - 40 / 2, and hangs below the start because
  // it was below it. From above, its bottom edge meets the start instead: 100 - 14 = 86.
  EXPECT_EQ(label.X, 80);
  EXPECT_EQ(label.Y, 100);
  label.Y = 50;
  EXPECT_TRUE(label.SnapToLineEnd(line.Points()));
  EXPECT_EQ(label.Y, 86);
  GECompartment& centred = Label(1 | 32, 40, 14);
  EXPECT_TRUE(centred.SnapToLineEnd(line.Points()));
  // With 32 added, the label's middle sits at the height of the end: 100 - 14 / 2.
  EXPECT_EQ(centred.Y, 93);
  GECompartment& side = Label(1 | 4, 40, 14);
  EXPECT_FALSE(side.SnapToLineEnd(line.Points()));
  GECompartment& atEnd = Label(2, 40, 14);
  Points({0, 0, 100, 20, 200, 20});
  EXPECT_TRUE(atEnd.SnapToLineEnd(line.Points()));
  // Adjustment 2 takes the last point, 200,20, whose segment is level: the label is centred on it
  // in height and ends at it, 200 - 40 = 160.
  EXPECT_EQ(atEnd.Y, 13);
  EXPECT_EQ(atEnd.X, 160) << "it stays on the side where it was";
}

TEST_F(LineTest, LabelSideFollowsTheSegment) {
  struct Case {
    int32_t adjustment, dx, dy;
    uint8_t side;
  };
  const Case cases[] = {{4, 5, 0, 1}, {4, -5, 0, 0}, {4, 0, -5, 3}, {4, 0, 5, 2},
                        {8, -5, 0, 4}, {8, 5, 0, 5},  {8, 0, -5, 7}, {8, 0, 5, 6}};
  for (const Case& c : cases) {
    GECompartment label;
    label.SetAdjustment(c.adjustment);
    // 9 is none of the sides 0 to 7, so it shows whether the call wrote a side. A segment without
    // length has no direction and leaves it alone.
    label.LabelSide = 9;
    label.SetSideFromSegment(c.dx, c.dy);
    EXPECT_EQ(label.LabelSide, c.side) << c.adjustment << " " << c.dx << "," << c.dy;
  }
  GECompartment label;
  label.LabelSide = 9;
  label.SetSideFromSegment(0, 0);
  EXPECT_EQ(label.LabelSide, 9);
}

TEST_F(LineTest, EndsSelectedAndCopied) {
  GEBox a, b;
  GELine other;
  line.SetStart(&a);
  line.SetEnd(&other);
  other.SetStart(&b);
  a.Selected = 1;
  EXPECT_FALSE(line.EndsSelected());
  b.Selected = 1;
  EXPECT_TRUE(line.EndsSelected()) << "the other line's ends are selected";
  EXPECT_FALSE(line.EndsCopied()) << "a line end is copied only when the line itself is selected";
  other.Selected = 1;
  EXPECT_TRUE(line.EndsCopied());
  other.SetEnd(&line);  // two lines ending on each other
  line.Selected = 1;
  EXPECT_FALSE(line.EndsCopied()) << "a loop of lines is not followed for ever";
}

TEST_F(LineTest, EndsOnBoxesAreClippedToTheirOutlines) {
  GEBox ellipse, rectangle;
  ellipse.SetPosition(0, 0);
  ellipse.SetSize(100, 50);
  ellipse.GetShape().SetShapeCode(5);
  rectangle.SetPosition(300, 0);
  rectangle.SetSize(100, 50);
  line.SetStart(&ellipse);
  line.SetEnd(&rectangle);
  Points({100, 0, 200, 0, 300, 0});  // the layout put the ends on the rectangles' corners
  line.ClipEndsToShapes();
  EXPECT_EQ(line.StartPoint, (GPoint{100, 0}));
  // The layout's segment runs along y = 0, which touches the 100 wide ellipse at x = 50.
  // StartPoint keeps the layout's own point.
  EXPECT_EQ(line.Points().At(0), (GPoint{50, 0})) << "the ray meets the ellipse at its top";
  EXPECT_EQ(line.Points().At(2), (GPoint{300, 0})) << "a rectangle keeps the layout's point";
}

TEST_F(LineTest, ForksAreHitWithinFourUnits) {
  GEFork fork;
  fork.X = 100;
  fork.Y = 100;
  // The distance is taken for x and y apart: 4 off in both still hits, though the diagonal is
  // longer than 4.
  EXPECT_TRUE(fork.HitTest(104, 96));
  EXPECT_FALSE(fork.HitTest(105, 100));
  fork.AddBranch(&line);
  fork.RemoveBranch(&line);
  // Removing a branch that is already gone must do no harm.
  fork.RemoveBranch(&line);
  EXPECT_TRUE(fork.Branches().empty());
}

}  // namespace
