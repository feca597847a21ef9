/*
 * Checks the geometry and ownership of boxes and pins without a window. Most tests build a box,
 * change its text, size or owner, and compare the result with numbers worked out by hand. The
 * layout tests rest on a fake text measure of 7 units for a character and 14 for a line, and on
 * new boxes being 150 wide and 25 high. Arranging the compartments is a separate step: a changed
 * text has no effect on the box until it is called.
 */
#include <gtest/gtest.h>

#include <memory>

#include "plano/boxes.h"
#include "plano/lines.h"
#include "tests/fakes.h"

namespace {

using plano_test::DiagramFixture;
using plano_test::RecordingSink;

struct BoxTest : DiagramFixture, ::testing::Test {
  GECompartment& Text(GEGraphicalSymbol& symbol, const WideString& text) {
    GECompartment* c = symbol.CreateCompartment(nullptr);
    c->SetText(text);
    return *c;
  }
};

TEST_F(BoxTest, MarginsFollowTheShapeCode) {
  struct Case {
    // The expected margins hold for 160 by 80. Code 9, for example, leaves 160 - 40 - 40 = 80 by
    // 80 - 20 - 20 = 40 for the compartments.
    int32_t code, left, right, top, bottom;
  };
  // A box 160 by 80.
  const Case cases[] = {
      {1, 4, 2, 2, 2},   {3, 14, 12, 2, 2}, {4, 12, 10, 2, 2},  {5, 8, 4, 10, 5},   {6, 8, 8, 2, 2},
      {7, 18, 16, 2, 2}, {8, 18, 16, 2, 2}, {9, 40, 40, 20, 20}, {10, 40, 40, 20, 2}, {12, 12, 2, 2, 2},
      {13, 4, 8, 2, 2},  {14, 8, 8, 2, 2},  {15, 4, 2, 4, 4},   {16, 4, 2, 10, 2},  {17, 8, 4, 2, 2},
      {18, 4, 14, 14, 14}, {20, 16, 2, 2, 2}, {21, 4, 2, 10, 5}, {22, 10, 20, 2, 2}, {24, 4, 2, 2, 2},
  };
  for (const Case& c : cases) {
    GEBox box;
    box.SetSize(160, 80);
    box.GetShape().SetShapeCode(c.code);
    EXPECT_EQ(box.LeftMargin(), c.left) << c.code;
    EXPECT_EQ(box.RightMargin(), c.right) << c.code;
    EXPECT_EQ(box.TopMargin(), c.top) << c.code;
    EXPECT_EQ(box.BottomMargin(), c.bottom) << c.code;
  }
}

// Each side is raised on its own, so 5 by 200 becomes 12 by 200, and the raised value is also
// stored as the designed size in DW and DH.
TEST_F(BoxTest, SizesBelowTwelveAreRaised) {
  GEBox box;
  box.SetSize(5, 200);
  EXPECT_EQ(box.Width, 12);
  EXPECT_EQ(box.Height, 200);
  EXPECT_EQ(box.DW, 12);
  EXPECT_EQ(box.DH, 200);
  box.SetSize(13, 13);
  EXPECT_EQ(box.Width, 13);
}

TEST_F(BoxTest, ArrangementGrowsAtOnceAndShrinksBackToTheDesignedWidth) {
  auto box = NewBox();
  // 200 / 7 is 28 in whole numbers, so the text has 29 characters and needs 29 * 7 = 203, more
  // than the 144 that a box 150 wide offers between its margins.
  GECompartment& name = Text(*box, WideString(200 / 7 + 1, u'n'));  // needs 203
  box->ArrangeCompartments(diagram);
  EXPECT_EQ(box->Width, 4 + 203 + 2);
  // One line needs 2 + 14 + 2 = 18, less than the 25 the box already has, so the height stays.
  EXPECT_EQ(box->Height, 2 + 14 + 2 > 25 ? 2 + 14 + 2 : 25);
  EXPECT_EQ(name.X, 4);
  EXPECT_EQ(name.Width, 203);
  EXPECT_TRUE(box->Flags & kChangedSize);
  name.SetText(u"ab");
  box->ArrangeCompartments(diagram);
  // "ab" needs only 14, but the box goes back no further than 150, and its compartment fills the
  // 144 between the margins.
  EXPECT_EQ(box->Width, 150) << "never below the designed width";
  EXPECT_EQ(name.Width, 150 - 4 - 2);
}

TEST_F(BoxTest, CompartmentsAboveTheWidestAreLaidOutAgainInItsRoom) {
  auto box = NewBox();
  Text(*box, u"short");
  Text(*box, WideString(40, u'w'));
  Text(*box, u"after");
  box->ArrangeCompartments(diagram);
  // The first two texts are offered 150 - 4 - 2 = 144. The second needs 40 * 7 = 280, so the third
  // is offered 280 and the first is laid out once more with 280.
  const std::vector<int32_t> expected = {144, 144, 280, 280};
  EXPECT_EQ(layout.given, expected);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(box->GetCompartment(i)->Width, 280) << i;
  EXPECT_EQ(box->GetCompartment(2)->Y, 2 + 14 + 14);
}

TEST_F(BoxTest, ArrangementGrowsTheHeightForEveryInsideCompartment) {
  auto box = NewBox();
  Text(*box, u"a\nb");
  Text(*box, u"c");
  GECompartment& outside = Text(*box, u"outside label");
  // Adjustment 8 puts the label outside the box, so like the hidden compartment it must not add to
  // the height. Only the two lines and the one line count: 2 + 28 + 14 + 2 = 46.
  outside.SetAdjustment(8);
  GECompartment& hidden = Text(*box, u"hidden");
  hidden.SetVisible(false);
  box->ArrangeCompartments(diagram);
  EXPECT_EQ(box->Height, 2 + 28 + 14 + 2);
  EXPECT_EQ(box->GetCompartment(1)->Y, 2 + 28);
  EXPECT_EQ(box->CompartmentsBottom(), 2 + 28 + 14 + 2);
}

TEST_F(BoxTest, ABoxWithContainedBoxesNeverShrinks) {
  auto box = NewBox();
  // The contained box is what stops the shrinking; without one, the width would go back to 150 as
  // in the test above.
  auto child = NewBox(box.get());
  GECompartment& name = Text(*box, WideString(40, u'n'));
  box->ArrangeCompartments(diagram);
  const int32_t grown = box->Width;
  EXPECT_EQ(grown, 4 + 280 + 2);
  name.SetText(u"a");
  box->ArrangeCompartments(diagram);
  EXPECT_EQ(box->Width, grown);
}

TEST_F(BoxTest, ArrangedAnswersWhetherNothingHadToChange) {
  auto box = NewBox();
  GECompartment& name = Text(*box, u"short");
  box->ArrangeCompartments(diagram);
  // Arranging and setting the text leave marks in the flags that would count as changes, so they
  // are cleared before the question is asked.
  name.Flags = 0;
  EXPECT_TRUE(box->CompartmentsArranged(diagram));
  name.SetAdjustment(0);
  EXPECT_FALSE(box->CompartmentsArranged(diagram)) << "an adjustment changed";
  name.Flags = 0;
  // 30 characters need 210, more than the 144 available.
  name.SetText(WideString(30, u'w'));
  EXPECT_FALSE(box->CompartmentsArranged(diagram)) << "the width had to grow";
}

TEST_F(BoxTest, RegionOfAnotherSymbolsCentre) {
  GEBox box;
  box.SetPosition(100, 100);
  box.SetSize(100, 50);  // 100..200, 100..150
  struct Case {
    int32_t cx, cy, expected;
  };
  // Each side has a bit: 1 left, 2 above, 4 right, 8 below. The corners have bits of their own,
  // from 16 to 128, instead of a sum of two sides. A centre on the edge, such as 200,150, still
  // counts as inside and gives 0.
  const Case cases[] = {
      {50, 50, 16}, {50, 120, 1},  {50, 170, 64}, {250, 50, 32}, {250, 120, 4},
      {250, 170, 128}, {150, 50, 2}, {150, 170, 8}, {150, 120, 0}, {200, 150, 0},
  };
  for (const Case& c : cases) {
    GEBox other;
    other.SetSize(20, 20);
    // Half of the size of 20 is taken off so that the centre, not the corner, lands on the given
    // point.
    other.SetPosition(c.cx - 10, c.cy - 10);
    EXPECT_EQ(box.RegionOf(other), c.expected) << c.cx << "," << c.cy;
  }
}

TEST_F(BoxTest, PinSideAndLabelSide) {
  struct Case {
    float rx, ry;
    int32_t side;
  };
  // The larger distance from the middle decides the side. With equal distances, as in 0.5,-0.5 and
  // at 0,0, the top wins.
  const Case cases[] = {{0.5f, -0.5f, 2}, {-0.7f, 0.2f, 1}, {0.7f, 0.2f, 4}, {0.1f, 0.5f, 8}, {0, 0, 2}};
  for (const Case& c : cases) {
    GEPin pin;
    pin.SetProportional(c.rx, c.ry);
    EXPECT_EQ(pin.GetSide(), c.side) << c.rx << "," << c.ry;
  }
  GEPin left;
  left.SetProportional(-1, 0);
  GEBox below;
  below.SetPosition(0, 100);
  // For a pin on the left side the answer depends on the other symbol's height: 1 when it lies
  // below, 4 when it lies above.
  EXPECT_EQ(left.LabelSideTowards(below), 1);
  GEBox above;
  above.SetPosition(0, -100);
  EXPECT_EQ(left.LabelSideTowards(above), 4);
}

TEST_F(BoxTest, PinLabelsTakeOnlyLeftOrRightAdjustments) {
  auto box = NewBox();
  GEPin* pin = box->AddPin(nullptr);
  GECompartment* label = pin->CreateCompartment(nullptr);
  label->SetAdjustment(2);
  // An adjustment that a pin label does not take is stored as 255, not ignored; 4 and -1 are kept.
  EXPECT_EQ(label->GetAdjustment(), 255);
  label->SetAdjustment(4);
  EXPECT_EQ(label->GetAdjustment(), 4);
  label->SetAdjustment(-1);
  EXPECT_EQ(label->GetAdjustment(), -1);
}

TEST_F(BoxTest, CompartmentHitTests) {
  auto box = NewBox();
  box->SetPosition(100, 100);
  GECompartment& c = Text(*box, u"x");
  c.X = 4;
  c.Y = 2;
  c.Height = 14;
  EXPECT_EQ(box->CompartmentAt(105, 105), -1) << "a compartment without width is never hit";
  c.Width = 50;
  // The compartment starts at 100 + 4 = 104. 100 is within the slack and 99, exactly 5 away, is
  // not. There is no slack below: it ends at 102 + 14 = 116, so 117 misses.
  EXPECT_EQ(box->CompartmentAt(100, 105), 0) << "5 units of slack on the sides";
  EXPECT_EQ(box->CompartmentAt(99, 105), -1);
  EXPECT_EQ(box->CompartmentAt(120, 117), -1);
}

TEST_F(BoxTest, FathersAreChangedOnlyBetweenBoxes) {
  auto outer = NewBox();
  auto inner = NewBox(outer.get());
  EXPECT_EQ(inner->GetOwner(), outer.get());
  ASSERT_EQ(outer->ContainedBoxes().size(), 1u);
  outer->ChangeFather(inner.get());
  // Accepting this would close a circle of owners, so the call leaves the owner as it was.
  EXPECT_EQ(outer->GetOwner(), &diagram) << "a box cannot go into a box it contains";
  GEFreeComment comment;
  comment.SetOwner(&diagram);
  comment.ChangeFather(outer.get());
  EXPECT_EQ(comment.GetOwner(), &diagram) << "only boxes change fathers";
  GEFork fork;
  inner->ChangeFather(&fork);
  EXPECT_EQ(inner->GetOwner(), outer.get());
  // No father means the diagram again, and the old father has to forget the box too.
  inner->ChangeFather(nullptr);
  EXPECT_EQ(inner->GetOwner(), &diagram);
  EXPECT_TRUE(outer->ContainedBoxes().empty());
}

TEST_F(BoxTest, DestroyingAFatherLeavesNoWayBackToIt) {
  auto outer = NewBox();
  auto inner = NewBox(outer.get());
  outer.reset();
  // The owner becomes null rather than the diagram, so a later change of father must cope with
  // having no owner to start from.
  EXPECT_EQ(inner->GetOwner(), nullptr);
  inner->ChangeFather(nullptr);  // nothing to reach
}

TEST_F(BoxTest, RepaintsCoverTheBoxPinsAndOutsideLabels) {
  auto box = NewBox();
  box->SetPosition(10, 20);
  box->SetSize(100, 50);
  GEPin* pin = box->AddPin(nullptr);
  pin->SetPosition(105, 40);
  RecordingSink sink;
  box->Invalidate(sink);
  // The box reaches from 10,20 to 110,70 and the pin, 10 by 10 by default, from 105,40 to 115,50.
  // Each gets its own request with 5 units around it, and only the one for the box erases.
  const std::vector<std::string> expected = {"rect 10,20,110,70 +5 erase", "rect 105,40,115,50 +5"};
  EXPECT_EQ(sink.requests, expected);
}

TEST_F(BoxTest, PinsCopyTheirTemplateAndSize) {
  auto box = NewBox();
  GEPin templ;
  templ.SetSize(16, 14);
  templ.GetShape().SetShapeCode(5);
  GEPin* pin = box->AddPin(&templ);
  EXPECT_EQ(pin->Width, 16);
  EXPECT_EQ(pin->Height, 14);
  EXPECT_EQ(pin->GetShape().GetShapeCode(), 5);
  EXPECT_EQ(box->GetPin(0), pin);
  // An index past the last pin gives null, so callers can probe without asking for the count.
  EXPECT_EQ(box->GetPin(1), nullptr);
}

}  // namespace
