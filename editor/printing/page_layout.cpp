/*
 * Turns a page setup and a printer's metrics into page rectangles, a zoom and a grid of pages. The
 * geometry comes first: its content size must be stored in the record before the zoom is fitted,
 * and the fitted zoom must be stored there before the grid is computed. Zoom is in thousandths,
 * 1000 being full size. The position code of a page in the grid then selects its cut and glue
 * marks. The functions keep no state.
 */
#include "printing/page_layout.h"

#include <algorithm>
#include <climits>

// Rounds toward zero, so -7 * 1 / 2 gives -3, and a quotient beyond 32 bits is held at the nearest
// limit.
int32_t MulDivTruncated(int64_t a, int64_t b, int64_t c) {
  if (c == 0) return 0;
  return int32_t(std::clamp<int64_t>(a * b / c, INT32_MIN, INT32_MAX));
}

int32_t PaperUnits(int32_t pixels, int32_t dpi) { return MulDivTruncated(pixels, 100, dpi); }

int32_t ContentWidth(int32_t pageWidth, const TPageSetupRecord& r) {
  return pageWidth - r.leftMargin - r.rightMargin - 2 * r.border;
}

// Besides the margins and the border on both sides, the bands take 50 + 70 = 120 units of the
// height.
int32_t ContentHeight(int32_t pageHeight, const TPageSetupRecord& r) {
  return pageHeight - r.topMargin - r.bottomMargin - 2 * r.border - kHeaderBand - kFooterBand;
}

PageGeometry PageGeometryOf(const TPageSetupRecord& r, const PrinterMetrics& m) {
  PageGeometry g;
  // A resolution of at least 1 keeps the divisions by it meaningful when the printer reports 0.
  g.dpiX = std::max(1, m.dpiX);
  g.dpiY = std::max(1, m.dpiY);
  g.printableWidth = std::max(1, PaperUnits(m.pixelsX, g.dpiX));
  g.printableHeight = std::max(1, PaperUnits(m.pixelsY, g.dpiY));
  // Takes the printable area as centred on the paper: a page 850 wide with 800 printable has 25 on
  // each side.
  g.offsetX = (r.pageWidth - g.printableWidth) / 2;
  g.offsetY = (r.pageHeight - g.printableHeight) / 2;
  g.outer = {r.leftMargin, r.topMargin, r.pageWidth - r.rightMargin, r.pageHeight - r.bottomMargin};
  g.inner = {g.outer.left + r.border, g.outer.top + r.border + kHeaderBand, g.outer.right - r.border,
             g.outer.bottom - r.border - kFooterBand};
  // May come out zero or negative with wide margins; the caller has to check before fitting a
  // zoom.
  g.contentWidth = g.inner.right - g.inner.left;
  g.contentHeight = g.inner.bottom - g.inner.top;
  return g;
}

namespace {

// An extent of 0 or less sets no limit: the callers take the smaller of this and the wanted zoom.
int32_t FitTo(int64_t content, int64_t extent) { return extent > 0 ? MulDivTruncated(content, 1000, extent) : INT32_MAX; }

// Compares the diagram's shape with two pages side by side, one page and two pages stacked, to
// find the side that limits the zoom. With content 700 x 900 and a diagram of 2000 x 1000, across
// is 1800000 and twice down is 1400000, so the width limits: 1400 * 1000 / 2005 = 698. The 5 units
// added outweigh the truncation, which could otherwise open another page.
int32_t TwoPageFit(const TPageSetupRecord& r, int64_t w, int64_t h) {
  const int64_t cw = r.contentWidth, ch = r.contentHeight;
  const int64_t across = w * ch, down = h * cw;
  if (across > 2 * down) return FitTo(2 * cw, w + 5);
  if (across > down) return FitTo(ch, h + 5);
  if (across < down && 2 * across > down) return FitTo(cw, w + 5);
  if (across < down) return FitTo(2 * ch, h + 5);
  return r.orientation == 0 ? FitTo(cw, w + 5) : FitTo(ch, h + 5);
}

}  // namespace

int32_t FittedZoom(const TPageSetupRecord& r, int32_t w, int32_t h) {
  int32_t zoom = std::max(1, r.zoom);
  const int64_t cw = r.contentWidth, ch = r.contentHeight;
  switch (r.printingMode) {
    case 0:
    case 1: {
      // Raises a zoom so small that a page would show over 30000 units: content 900 at zoom 20
      // shows 45000, so the zoom becomes 45000 * 20 / 30000 = 30.
      const int32_t shown = MulDivTruncated(std::max(cw, ch), 1000, zoom);
      if (shown > kLongestPageSide) zoom = MulDivTruncated(shown, zoom, kLongestPageSide);
      break;
    }
    case 2: {
      // One page for the whole diagram: the relatively longer side decides. Content 700 x 900 and
      // a diagram of 1000 x 1000 give 700 * 1000 / 1005 = 696.
      const int32_t fit = int64_t(w) * ch > int64_t(h) * cw ? FitTo(cw, int64_t(w) + 5) : FitTo(ch, int64_t(h) + 5);
      zoom = std::min(zoom, fit);
      break;
    }
    case 3: zoom = std::min(zoom, TwoPageFit(r, w, h)); break;
    default: break;
  }
  return std::max(1, zoom);
}

PageGrid PageGridOf(const TPageSetupRecord& r, int32_t w, int32_t h) {
  PageGrid grid;
  grid.pageWidth = std::max(1, MulDivTruncated(r.contentWidth, 1000, r.zoom));
  grid.pageHeight = std::max(1, MulDivTruncated(r.contentHeight, 1000, r.zoom));
  // Up to 4 units past the edge open no new page: with pages 1000 wide, a width of 1004 gives 999
  // / 1000 + 1 = 1 column and 1005 gives 2.
  grid.columns = std::max(1, (w - 5) / grid.pageWidth + 1);
  grid.rows = std::max(1, (h - 5) / grid.pageHeight + 1);
  return grid;
}

namespace {

// 0 first, 1 middle, 2 last.
int32_t PlaceIn(int32_t index, int32_t count) { return index == 1 ? 0 : index == count ? 2 : 1; }

}  // namespace

// Codes 1 to 9 run down the columns of a full grid, 10 to 12 down a single column, 13 to 15 along
// a single row, and 16 is a lone page. Column 3, row 2 of 3 x 3 gives 3 * 2 + 1 + 1 = 8.
int32_t PagePosition(int32_t column, int32_t row, int32_t columns, int32_t rows) {
  if (columns >= 2 && rows >= 2) return 3 * PlaceIn(column, columns) + PlaceIn(row, rows) + 1;
  if (columns == 1 && rows >= 2) return 10 + PlaceIn(row, rows);
  if (rows == 1 && columns >= 2) return 13 + PlaceIn(column, columns);
  return 16;
}

uint32_t JoinMarksOf(int32_t position) {
  // Indexed by the code, so its order must follow PagePosition. A side is cut where a page lies
  // above or to the left, and glued where one lies below or to the right; entry 0 only fills the
  // place before code 1.
  static const uint32_t kMarks[] = {
      0,
      kBottomGlue | kRightGlue,
      kTopCut | kBottomGlue | kRightGlue,
      kTopCut | kRightGlue,
      kLeftCut | kBottomGlue | kRightGlue,
      kTopCut | kLeftCut | kBottomGlue | kRightGlue,
      kTopCut | kLeftCut | kRightGlue,
      kLeftCut | kBottomGlue,
      kTopCut | kLeftCut | kBottomGlue,
      kTopCut | kLeftCut,
      kBottomGlue,
      kTopCut | kBottomGlue,
      kTopCut,
      kRightGlue,
      kLeftCut | kRightGlue,
      kLeftCut,
      0,
  };
  return position >= 1 && position <= 16 ? kMarks[position] : 0;
}
