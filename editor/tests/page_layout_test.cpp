/*
 * Checks how a diagram is split over printed pages and what is drawn around it, against numbers
 * worked out by hand. A TPageSetupRecord carries the settings: its zoom gives the size of a page
 * in diagram units, the grid counts the pages, a page's place in the grid gives a code, and the
 * code gives its join marks. Page sizes and margins are in hundredths of an inch. The tests share
 * no state, as they fill their own records.
 */
#include <gtest/gtest.h>

#include "printing/page_layout.h"
#include "printing/page_marks.h"
#include "printing/page_units.h"
#include "printing/select_pages_form.h"

namespace {

struct PositionCase {
  int32_t column, row, columns, rows, code;
};

// With several columns and rows the code is (column band - 1) * 3 + row band, a band being first,
// middle or last: column 3, row 1 of 3 x 3 gives 2 * 3 + 1 = 7. The last column or row takes band
// 3 even without a middle one, so page 2, 2 of 2 x 2 gives 9. A single column has codes 10 to 12,
// a single row 13 to 15, a lone page 16.
TEST(PageLayoutTest, PositionCodes) {
  const PositionCase cases[] = {
      {1, 1, 3, 3, 1},  {1, 2, 3, 3, 2},  {1, 3, 3, 3, 3},  {2, 1, 3, 3, 4},  {2, 2, 3, 3, 5},  {2, 3, 3, 3, 6},
      {3, 1, 3, 3, 7},  {3, 2, 3, 3, 8},  {3, 3, 3, 3, 9},  {1, 1, 1, 3, 10}, {1, 2, 1, 3, 11}, {1, 3, 1, 3, 12},
      {1, 1, 3, 1, 13}, {2, 1, 3, 1, 14}, {3, 1, 3, 1, 15}, {1, 1, 1, 1, 16}, {2, 2, 2, 2, 9},  {1, 2, 1, 2, 12},
  };
  for (const PositionCase& c : cases) {
    EXPECT_EQ(PagePosition(c.column, c.row, c.columns, c.rows), c.code) << c.column << "," << c.row;
  }
}

// A neighbour above gives the top cut, to the left the left cut, below and to the right glue.
TEST(PageLayoutTest, JoinMarksFollowTheNeighbours) {
  // Sizes 1 to 4 reach all sixteen codes, and a size of 4 has two middle places that must share a
  // code. Page 2, 2 of 3 x 3 expects all four bits, the lone page of 1 x 1 expects 0.
  for (int32_t columns = 1; columns <= 4; ++columns) {
    for (int32_t rows = 1; rows <= 4; ++rows) {
      for (int32_t c = 1; c <= columns; ++c) {
        for (int32_t r = 1; r <= rows; ++r) {
          const uint32_t expected = (r > 1 ? uint32_t(kTopCut) : 0u) | (c > 1 ? uint32_t(kLeftCut) : 0u) | (r < rows ? uint32_t(kBottomGlue) : 0u) |
                                    (c < columns ? uint32_t(kRightGlue) : 0u);
          EXPECT_EQ(JoinMarksOf(PagePosition(c, r, columns, rows)), expected) << c << r << columns << rows;
        }
      }
    }
  }
}

// The worked cases below count on the 700 x 800 content; fields not set here keep the record's own
// defaults.
TPageSetupRecord Record(uint8_t mode, int32_t zoom, int32_t cw = 700, int32_t ch = 800) {
  TPageSetupRecord r;
  r.printingMode = mode;
  r.zoom = zoom;
  r.contentWidth = cw;
  r.contentHeight = ch;
  return r;
}

struct ZoomCase {
  uint8_t mode;
  int32_t zoom, w, h;
  uint8_t orientation;
  int32_t expected;
};

// The fitting modes 2 and 3 add 5 units to the diagram before dividing, and the side needing the
// smaller zoom decides: 1395 x 800 in mode 2 allows 700000 / 1400 = 500 across and 800000 / 805 =
// 993 down, so 500. Mode 3 may spread the longer direction over two pages. The zoom of 100000 in
// the 7 x 8 cases is high enough not to cap the result.
TEST(PageLayoutTest, ZoomFittingOfThePrintingModes) {
  const ZoomCase cases[] = {
      {0, 1000, 5000, 5000, 0, 1000},  // normal keeps its zoom
      {1, 20, 5000, 5000, 0, 26},      // 800 * 1000 / 20 = 40000 > 30000: raised
      {2, 1000, 100, 100, 0, 1000},    // a small diagram keeps its zoom
      {2, 1000, 1395, 800, 0, 500},    // wide: 700 * 1000 / 1400
      {2, 1000, 700, 1595, 0, 500},    // tall: 800 * 1000 / 1600
      {3, 1000, 2795, 800, 0, 500},    // very wide: 2 * 700 * 1000 / 2800
      {3, 1000, 1000, 800, 0, 993},    // wide: 800 * 1000 / 805
      {3, 1000, 800, 1000, 0, 869},    // tall: 700 * 1000 / 805
      {3, 1000, 700, 3195, 0, 500},    // very tall: 2 * 800 * 1000 / 3200
      {3, 100000, 7, 8, 0, 58333},     // equal ratios, portrait: 700 * 1000 / 12
      {3, 100000, 7, 8, 1, 61538},     // landscape: 800 * 1000 / 13
      {2, 1000, 2000000000, 800, 0, 1},  // never 0
  };
  for (const ZoomCase& c : cases) {
    TPageSetupRecord r = Record(c.mode, c.zoom);
    r.orientation = c.orientation;
    EXPECT_EQ(FittedZoom(r, c.w, c.h), c.expected) << int(c.mode) << " " << c.w << "x" << c.h;
  }
}

// A page of 700 units takes a diagram up to 704 wide, and 705 starts a second column. Zoom 500
// doubles the page to 1400 units. In the last case 700 * 1000 / 9999999 comes to 0, but the width
// must stay at least 1.
TEST(PageLayoutTest, GridSizes) {
  struct Case {
    int32_t zoom, w, h, columns, rows, pageWidth;
  };
  const Case cases[] = {{1000, 10, 10, 1, 1, 700},     {1000, 4, 4, 1, 1, 700},      {1000, 704, 804, 1, 1, 700},
                        {1000, 705, 805, 2, 2, 700},   {500, 2804, 1604, 2, 1, 1400}, {9999999, 10, 10, 6, 6, 1}};
  for (const Case& c : cases) {
    const PageGrid grid = PageGridOf(Record(0, c.zoom), c.w, c.h);
    EXPECT_EQ(grid.columns, c.columns) << c.w;
    EXPECT_EQ(grid.rows, c.rows) << c.h;
    EXPECT_EQ(grid.pageWidth, c.pageWidth) << c.zoom;
  }
}

TEST(PageLayoutTest, GeometryOfAPage) {
  TPageSetupRecord r;
  r.pageWidth = 850;
  r.pageHeight = 1100;
  // The printer's 2550 x 3300 dots at 300 per inch make 850 x 1100, the whole page, hence no
  // offset.
  const PageGeometry g = PageGeometryOf(r, {300, 300, 2550, 3300, false});
  EXPECT_EQ(g.printableWidth, 850);
  EXPECT_EQ(g.offsetX, 0);
  EXPECT_EQ(g.outer, (GERect{50, 25, 825, 1075}));
  EXPECT_EQ(g.inner, (GERect{70, 95, 805, 985}));
  // The content is as large as the inner rectangle: 805 - 70 = 735 wide and 985 - 95 = 890 high.
  EXPECT_EQ(g.contentWidth, 850 - 50 - 25 - 40);
  EXPECT_EQ(g.contentHeight, 1100 - 25 - 25 - 40 - 120);
}

TEST(PageUnitsTest, ParseAndFormatLengths) {
  struct Case {
    const char16_t* text;
    bool centimetres;
    std::optional<int32_t> value;
  };
  const Case cases[] = {
      {u"0,5", false, 50},    {u"0.5", false, 50},  {u" 1.27", true, 50},   {u"1,27", true, 50},
      {u"12", false, 1200},   {u"1.234", false, 123}, {u"0.05 ", false, 5}, {u"327.67", false, 32767},
      {u"1234", false, {}},   {u"abc", false, {}},  {u"", false, {}},       {u"1.2x", false, {}},
      {u"1..2", false, {}},   {u"-1", false, {}},   {u"327.68", false, {}}, {u"99999999999", false, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseLength(c.text, c.centimetres), c.value) << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
  }
  EXPECT_EQ(FormatLength(50, false), u"0.50");
  EXPECT_EQ(FormatLength(50, true), u"1.27");
  EXPECT_EQ(FormatLength(1234, false), u"12.34");
  EXPECT_EQ(FormatPageSize(850, 1100, false), u"8.50 x 11.00 inches");
  EXPECT_EQ(FormatPageSize(850, 1100, true), u"21.59 x 27.94 cm");
  // Back and forth through centimetres keeps the margin.
  EXPECT_EQ(ParseLength(FormatLength(50, true), true), 50);
}

// Turning to landscape by 90 moves each margin one side clockwise: the old bottom 10 becomes left,
// the old left 50 becomes top. Turning back to portrait by 90 goes the other way, so the two undo
// each other, and 270 swaps the directions.
TEST(PageUnitsTest, MarginsTurnWithThePage) {
  struct Case {
    int32_t rotation;
    bool toLandscape;
    int16_t left, top, right, bottom;
  };
  // From left 50, top 25, right 30, bottom 10.
  const Case cases[] = {{90, true, 10, 50, 25, 30},
                        {270, true, 25, 30, 10, 50},
                        {90, false, 25, 30, 10, 50},
                        {270, false, 10, 50, 25, 30},
                        {180, true, 50, 25, 30, 10}};
  for (const Case& c : cases) {
    TPageSetupRecord r;
    r.leftMargin = 50;
    r.topMargin = 25;
    r.rightMargin = 30;
    r.bottomMargin = 10;
    RotateMargins(r, c.rotation, c.toLandscape);
    EXPECT_EQ((std::vector<int>{r.leftMargin, r.topMargin, r.rightMargin, r.bottomMargin}),
              (std::vector<int>{c.left, c.top, c.right, c.bottom}))
        << c.rotation << c.toLandscape;
  }
}

// Cells keep a 2 to 3 shape: 133 high gives 89 wide. A hundred columns would get 2 pixels each in
// the available 239, so the cell grows to 1000 / 100 = 10. At 400 x 400 it stays 2 x 2, although
// 400 rows of 2 exceed 700.
TEST(PageUnitsTest, CellSizes) {
  struct Case {
    int32_t columns, rows;
    bool landscape;
    QSize cell;
  };
  const QSize available(239, 133), largest(1000, 700);
  const Case cases[] = {{1, 1, false, {89, 133}}, {1, 1, true, {200, 133}}, {2, 2, false, {44, 66}},
                        {100, 1, false, {10, 15}}, {200, 1, false, {5, 8}},   {400, 400, false, {2, 2}}};
  for (const Case& c : cases) {
    EXPECT_EQ(PageCellSize(c.columns, c.rows, available, largest, c.landscape), c.cell) << c.columns << "x" << c.rows;
  }
}

std::vector<PageMark::Kind> KindsOf(const std::vector<PageMark>& marks) {
  std::vector<PageMark::Kind> kinds;
  for (const PageMark& m : marks) kinds.push_back(m.kind);
  return kinds;
}

TEST(PageMarksTest, DecorationsByModeAndOptions) {
  TPageSetupRecord r;
  r.pageWidth = 850;
  r.pageHeight = 1100;
  const PageGeometry g = PageGeometryOf(r, {100, 100, 850, 1100, false});
  const PageTexts texts{u"Title", u"01/02/2026 10:11:12"};
  const std::vector<PageMark> normal = PageDecorations(r, g, texts, 2, 1, 2, 3);
  ASSERT_EQ(normal.size(), 9u);
  // Marks come in drawing order, the title after the six frame lines.
  EXPECT_EQ(normal[6], (PageMark{PageMark::TextTopLeft, 75, 32, 75, 32, u"Title"}));
  EXPECT_EQ(normal[8], (PageMark{PageMark::TextTopRight, 800, 1052, 800, 1052, u"Page: 2-1(of 2x3)"}));
  // A poster of one page: the whole frame and the title, no label, no marks.
  r.printingMode = 1;
  std::vector<PageMark::Kind> frameAndTitle(6, PageMark::Line);
  frameAndTitle.push_back(PageMark::TextTopLeft);
  EXPECT_EQ(KindsOf(PageDecorations(r, g, texts, 1, 1, 1, 1)), frameAndTitle);
  EXPECT_TRUE(JoinMarks(r, g, 16).empty());
  // The options only hide: a poster page keeps its label, a normal page shows nothing.
  r.frame = r.pageNumber = r.date = r.time = r.title = 0;
  const std::vector<PageMark> label = PageDecorations(r, g, texts, 1, 1, 2, 2);
  ASSERT_EQ(label.size(), 1u);
  // The label sits 2 units inside the corner of the 850 x 1100 page.
  EXPECT_EQ(label[0], (PageMark{PageMark::TextBottomRight, 848, 1098, 848, 1098, u"1-1"}));
  EXPECT_EQ(PageDecorations(r, g, texts, 2, 2, 2, 2)[0].kind, PageMark::TextTopLeft) << "the bottom-right page";
  r.printingMode = 0;
  EXPECT_TRUE(PageDecorations(r, g, texts, 1, 1, 2, 2).empty());
  // The middle page of a 3 x 3 poster gets no frame piece.
  r.printingMode = 1;
  r.frame = 1;
  EXPECT_EQ(PageDecorations(r, g, texts, 2, 2, 3, 3).size(), 1u);
}

}  // namespace
