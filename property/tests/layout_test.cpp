#include <gtest/gtest.h>

#include "layout/form_geometry.h"
#include "layout/row_layout.h"

namespace {

using namespace property::layout;

// Every character is 7 pixels wide.
int sevenPerCharacter(std::u16string_view text) { return 7 * static_cast<int>(text.size()); }

struct FieldWidthCase {
  int textWidth;
  int fieldWidth;
};
void PrintTo(const FieldWidthCase& c, std::ostream* out) { *out << c.textWidth << " wide"; }

class FieldWidthTest : public ::testing::TestWithParam<FieldWidthCase> {};

TEST_P(FieldWidthTest, IsTenPercentMoreTruncatedAndAtLeast145) {
  EXPECT_EQ(fieldWidthFor(GetParam().textWidth), GetParam().fieldWidth);
}

// The cases lie around the point where the minimum stops applying: 132 * 1.1 = 145.2 gives 145,
// and 133 * 1.1 = 146.3 gives 146. The last case shows the truncation: 1105.5 becomes 1105.
INSTANTIATE_TEST_SUITE_P(Widths, FieldWidthTest,
                         ::testing::Values(FieldWidthCase{0, 145}, FieldWidthCase{131, 145}, FieldWidthCase{132, 145},
                                           FieldWidthCase{133, 146}, FieldWidthCase{200, 220},
                                           FieldWidthCase{1005, 1105}));

TEST(FieldPreferredWidthTest, EachFieldKindMeasuresItsOwnTexts) {
  EXPECT_EQ(editPreferredWidth(sevenPerCharacter, u"short"), 145);
  // 30 characters are 210 pixels, and a tenth more is 231.
  EXPECT_EQ(editPreferredWidth(sevenPerCharacter, std::u16string(30, u'x')), 231);
  EXPECT_EQ(memoPreferredWidth({}), 145);
  // The widest line decides: 300 becomes 330. With no lines at all the minimum of 145 applies.
  EXPECT_EQ(memoPreferredWidth({100, 300, 50}), 330);
  // The combo box's height counts once, for the drop-down button, with its text and each item.
  EXPECT_EQ(menuPreferredWidth(sevenPerCharacter, std::u16string(20, u'x'), {u"a", u"b"}, 20), 176);
  // Here an item is wider than the text: 210 + 20 for the button is 230, and a tenth more is 253.
  // In the case above, 140 + 20 = 160 gives 176.
  EXPECT_EQ(menuPreferredWidth(sevenPerCharacter, u"a", {u"b", std::u16string(30, u'x')}, 20), 253);
  EXPECT_EQ(menuPreferredWidth(sevenPerCharacter, u"", {}, 20), 145);
}

TEST(CheckBoxWidthTest, IsTenPercentMoreThanItsHeight) {
  // 17 * 1.1 = 18.7 is cut to 18.
  EXPECT_EQ(checkBoxWidthFor(17), 18);
  EXPECT_EQ(checkBoxWidthFor(20), 22);
}

// The values are, in order: has a check box, its height, the label's size, has a field, the
// field's height and its preferred width. An absent part gets zeros.
RowMetrics labelOnly(int width, int height) { return {false, 0, {width, height}, false, 0, 0}; }
RowMetrics withField(int labelWidth, int fieldHeight, int preferredWidth) {
  return {false, 0, {labelWidth, 13}, true, fieldHeight, preferredWidth};
}
RowMetrics withCheckBox(int labelWidth, int labelHeight, int boxHeight) {
  return {true, boxHeight, {labelWidth, labelHeight}, false, 0, 0};
}

TEST(RowHeightTest, IsTheTallestPartPlusTen) {
  EXPECT_EQ(rowHeight(labelOnly(40, 13)), 23);
  EXPECT_EQ(rowHeight(withField(40, 21, 145)), 31);
  EXPECT_EQ(rowHeight(withCheckBox(40, 13, 17)), 27);
  // A wrapped label of 52 is taller than its box of 17, so the label sets the height.
  EXPECT_EQ(rowHeight(withCheckBox(40, 52, 17)), 62);
}

// Each column is as wide as its widest entry, even if the two come from different rows. The 55
// pixels are 20 on the left, 15 between the columns and 20 on the right.
TEST(ColumnsTest, BlockIsLabelAndFieldColumnsPlus55WideAndRowsPlus20High) {
  const std::vector<RowMetrics> rows{labelOnly(80, 13), withField(40, 21, 145), withField(60, 90, 300)};
  const Columns columns = measureColumns(rows, 0);
  EXPECT_EQ(columns.labelWidth, 80);
  EXPECT_EQ(columns.fieldWidth, 300);
  EXPECT_EQ(columns.rowsBottom, 10 + 23 + 31 + 100);
  EXPECT_EQ(blockSize(columns), (Size{80 + 300 + 55, 10 + 23 + 31 + 100 + 10}));
}

TEST(ColumnsTest, CheckBoxWidthWidensEveryLabel) {
  const Columns columns = measureColumns({labelOnly(80, 13), withCheckBox(70, 13, 17)}, 18);
  // The widest label, 80, plus 18 for the check box, although that row has no check box itself.
  EXPECT_EQ(columns.labelWidth, 98);
  EXPECT_EQ(columns.fieldWidth, 0);
}

struct OriginCase {
  int client, block, scroll, origin;
};
void PrintTo(const OriginCase& c, std::ostream* out) {
  *out << "client " << c.client << " block " << c.block << " scroll " << c.scroll;
}

class OriginTest : public ::testing::TestWithParam<OriginCase> {};

TEST_P(OriginTest, CentresInALargerAreaElseFollowsTheScrollBar) {
  const OriginCase& c = GetParam();
  EXPECT_EQ(blockOrigin(c.client, c.block, c.scroll), c.origin);
}

// Spare room is halved and truncated, so 501 - 300 = 201 gives 100. In an area no larger than the
// block the origin is the negated scroll position: 40 gives -40.
INSTANTIATE_TEST_SUITE_P(Origins, OriginTest,
                         ::testing::Values(OriginCase{500, 300, 0, 100}, OriginCase{501, 300, 0, 100},
                                           OriginCase{300, 300, 0, 0}, OriginCase{300, 500, 40, -40},
                                           OriginCase{300, 500, 0, 0}));

TEST(PlaceRowsTest, WithoutCheckBoxesLabelsAreRightAlignedInTheWholeColumn) {
  const std::vector<RowMetrics> rows{labelOnly(80, 13), withField(40, 21, 145)};
  const Columns columns = measureColumns(rows, 0);
  // The last two arguments are the block's origin, here 5 and 7. Labels therefore start at 5 + 20
  // = 25, and the first row at 7 + 10 = 17.
  const std::vector<RowPlacement> places = placeRows(rows, columns, 0, 5, 7);
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[0].labelLeft, 25);
  EXPECT_EQ(places[0].labelTop, 17);
  EXPECT_TRUE(places[0].labelRightAligned);
  EXPECT_EQ(places[0].labelWidth, 80);
  EXPECT_EQ(places[1].labelTop, 17 + 23);
  EXPECT_EQ(places[1].labelWidth, 80);
  // The field ends 10 above the row's bottom, 35 after the label column.
  EXPECT_EQ(places[1].fieldLeft, 5 + 80 + 35);
  EXPECT_EQ(places[1].fieldTop, 17 + 23);
  EXPECT_EQ(places[1].fieldWidth, 145);
}

TEST(PlaceRowsTest, WithACheckBoxLabelsStartAfterTheCheckBoxColumn) {
  const std::vector<RowMetrics> rows{withCheckBox(70, 52, 17), withField(40, 21, 200)};
  // The label column is 70 + 18 = 88 wide. Labels begin after the box at 20 + 18 = 38 and have 88
  // - 18 = 70 left, while fields still count from the full 88.
  const Columns columns = measureColumns(rows, 18);
  const std::vector<RowPlacement> places = placeRows(rows, columns, 18, 0, 0);
  EXPECT_EQ(places[0].checkBoxLeft, 20);
  EXPECT_EQ(places[0].checkBoxTop, 10);
  EXPECT_EQ(places[0].labelLeft, 38);
  EXPECT_FALSE(places[0].labelRightAligned);
  EXPECT_EQ(places[0].labelWidth, 70);
  EXPECT_EQ(places[1].labelLeft, 38);
  EXPECT_EQ(places[1].fieldLeft, 88 + 35);
}

TEST(PlaceRowsTest, AFieldLowerThanItsWrappedLabelMovesDownByFour) {
  // The label of 52 is much taller than the field of 21, so the label sets the row height and the
  // field has room to move.
  RowMetrics row{true, 17, {70, 52}, true, 21, 145};
  const std::vector<RowPlacement> places = placeRows({row}, measureColumns({row}, 18), 18, 0, 0);
  // Row height 62: the field would end at 10 + 62 - 10, it is 21 high, and moves down 4.
  EXPECT_EQ(places[0].fieldTop, 10 + 62 - 10 - 21 + 4);
}

struct FormSizeCase {
  Size block;
  Size frame;
  // The first size is the window's. The second repeats it, with 0 in a direction where the limit
  // was reached.
  FormSize form;
};
void PrintTo(const FormSizeCase& c, std::ostream* out) {
  *out << "block " << c.block.width << "x" << c.block.height << " frame " << c.frame.width << "x" << c.frame.height;
}

class FormSizeTest : public ::testing::TestWithParam<FormSizeCase> {};

TEST_P(FormSizeTest, FitsTheBlockUpTo600By400) {
  EXPECT_EQ(formSizeFor(GetParam().block, GetParam().frame), GetParam().form);
}

// Width is limited once block and frame together reach 600: 596 + 4 is limited, 595 + 4 is not.
// Height is limited once the block alone reaches 400, so a window may still be 460 high.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FormSizeTest,
    ::testing::Values(
        // A block 700 wide makes the window 600 wide, and scrolls.
        FormSizeCase{{700, 200}, {4, 49}, {{600, 249}, {0, 249}}},
        // 380 high with an 80-pixel frame is 460 high; the height test leaves the frame out.
        FormSizeCase{{300, 380}, {4, 80}, {{304, 460}, {304, 460}}},
        FormSizeCase{{300, 400}, {4, 80}, {{304, 400}, {304, 0}}},
        // The width test counts the frame.
        FormSizeCase{{596, 100}, {4, 49}, {{600, 149}, {0, 149}}},
        FormSizeCase{{595, 100}, {4, 49}, {{599, 149}, {599, 149}}}));

TEST(FormGeometryTest, ButtonsAreCentredTenPixelsApart) {
  // 504 - 75 - 75 - 10 leaves 344, and half of it is 172. The second button starts at 172 + 75 +
  // 10 = 257.
  EXPECT_EQ(centreButtons(504, 75, 75), (ButtonPlaces{172, 257, 10}));
  EXPECT_EQ(centreButtons(505, 75, 75), (ButtonPlaces{172, 257, 10}));
  // Narrower than the buttons: the division goes toward zero.
  EXPECT_EQ(centreButtons(100, 75, 75), (ButtonPlaces{-30, 55, 10}));
}

TEST(FormGeometryTest, SmallestWindowHoldsBothButtons) {
  // The width of 180 is both buttons and the 10 between them, 160, plus 20.
  EXPECT_EQ(minimumFormSize({75, 25}, {75, 25}, 0), (Size{180, 95}));
  EXPECT_EQ(bottomPanelHeight(25), 45);
}

}  // namespace
