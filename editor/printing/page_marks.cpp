/*
 * Builds the lists of lines, circles and texts to be drawn around the diagram, without drawing
 * anything. Each list is gathered in a Marks value in drawing order. The printing mode decides
 * between pages complete in themselves (0 and 2) and poster pages (1 and 3), where the page's
 * place in the grid selects the frame pieces, label and title. The cut and glue marks form a
 * second list, so that the caller can draw them separately from the decorations.
 */
#include "printing/page_marks.h"

#include "platform/format.h"

namespace {

constexpr int32_t kTextInset = 25;
constexpr int32_t kLabelInset = 2;
constexpr int32_t kGlueStep = 80;

// The first page of each grid shape, the lone page included; on posters only this page carries the
// title.
bool IsTopLeft(int32_t position) { return position == 1 || position == 10 || position == 13 || position == 16; }

// The last page of each grid shape; the lone page, 16, is left out because it gets no label.
bool IsBottomRight(int32_t position) { return position == 9 || position == 12 || position == 15; }

struct Marks {
  std::vector<PageMark> list;
  void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { list.push_back({PageMark::Line, x1, y1, x2, y2, {}}); }
  void Text(PageMark::Kind kind, int32_t x, int32_t y, std::u16string text) {
    // A text has a single anchor point, repeated as the second; the kind tells which corner of the
    // text lies there.
    list.push_back({kind, x, y, x, y, std::move(text)});
  }
};

void Frame(Marks& m, const GERect& o) {
  m.Line(o.left, o.top, o.right, o.top);
  m.Line(o.right, o.top, o.right, o.bottom);
  m.Line(o.right, o.bottom, o.left, o.bottom);
  m.Line(o.left, o.bottom, o.left, o.top);
  // The lines that part the header and footer bands from the drawing.
  m.Line(o.left, o.top + kHeaderBand, o.right, o.top + kHeaderBand);
  m.Line(o.left, o.bottom - kFooterBand, o.right, o.bottom - kFooterBand);
}

// The pieces of the poster's outer frame that lie on this page.
void FramePart(Marks& m, const PageGeometry& g, int32_t column, int32_t row, int32_t columns, int32_t rows) {
  const GERect& o = g.outer;
  const bool first = column == 1, last = column == columns, top = row == 1, bottom = row == rows;
  // On an outer side of the poster the lines reach the frame; elsewhere they stop at the drawing's
  // edge, where the next page goes on. In the first of three columns they run from outer.left to
  // inner.right.
  const int32_t left = first ? o.left : g.inner.left, right = last ? o.right : g.inner.right;
  const int32_t upper = top ? o.top : g.inner.top, lower = bottom ? o.bottom : g.inner.bottom;
  if (first) m.Line(o.left, upper, o.left, lower);
  if (last) m.Line(o.right, upper, o.right, lower);
  if (top) {
    m.Line(left, o.top, right, o.top);
    m.Line(left, o.top + kHeaderBand, right, o.top + kHeaderBand);
  }
  if (bottom) {
    m.Line(left, o.bottom, right, o.bottom);
    m.Line(left, o.bottom - kFooterBand, right, o.bottom - kFooterBand);
  }
}

void Title(Marks& m, const TPageSetupRecord& r, const PageGeometry& g, const PageTexts& texts) {
  if (r.title && !texts.title.empty()) {
    m.Text(PageMark::TextTopLeft, g.outer.left + kTextInset, g.outer.top + 7, texts.title);
  }
}

// The label sits 2 units inside the printable area, not at the frame: in the bottom right corner,
// but on the last page in the top left.
void PageLabel(Marks& m, const TPageSetupRecord& r, const PageGeometry& g, int32_t position, int32_t column, int32_t row) {
  if (position == 16) return;
  const std::u16string label = platform::Format(u"%i-%i", {column, row});
  if (IsBottomRight(position)) {
    m.Text(PageMark::TextTopLeft, g.offsetX + kLabelInset, g.offsetY + kLabelInset, label);
  } else {
    m.Text(PageMark::TextBottomRight, r.pageWidth - g.offsetX - kLabelInset, r.pageHeight - g.offsetY - kLabelInset,
           label);
  }
}

}  // namespace

std::vector<PageMark> PageDecorations(const TPageSetupRecord& r, const PageGeometry& g, const PageTexts& texts,
                                      int32_t column, int32_t row, int32_t columns, int32_t rows) {
  Marks m;
  const int32_t position = PagePosition(column, row, columns, rows);
  // A mode other than 0 to 3 gets no decorations.
  if (r.printingMode == 0 || r.printingMode == 2) {
    if (r.frame) Frame(m, g.outer);
    Title(m, r, g, texts);
    if (r.date || r.time) m.Text(PageMark::TextTopRight, g.outer.right - kTextInset, g.outer.top + 27, texts.dateTime);
    if (r.pageNumber) {
      m.Text(PageMark::TextTopRight, g.outer.right - kTextInset, g.outer.bottom - 23,
             platform::Format(u"Page: %i-%i(of %ix%i)", {column, row, columns, rows}));
    }
  } else if (r.printingMode == 1 || r.printingMode == 3) {
    if (r.frame) FramePart(m, g, column, row, columns, rows);
    PageLabel(m, r, g, position, column, row);
    if (IsTopLeft(position)) Title(m, r, g, texts);
  }
  return m.list;
}

// The cut lines cross the whole printable area along the drawing's top or left edge; the glue
// marks lie just outside its bottom or right edge, at most 25 units away.
std::vector<PageMark> JoinMarks(const TPageSetupRecord& r, const PageGeometry& g, int32_t position) {
  Marks m;
  const uint32_t marks = JoinMarksOf(position);
  const GERect& in = g.inner;
  if (marks & kTopCut) m.list.push_back({PageMark::DashedLine, g.offsetX, in.top, r.pageWidth - g.offsetX, in.top, {}});
  if (marks & kLeftCut) {
    m.list.push_back({PageMark::DashedLine, in.left, g.offsetY, in.left, r.pageHeight - g.offsetY, {}});
  }
  if (marks & kBottomGlue) {
    // Centres the row of arrows: a width of 700 leaves 700 % 80 = 60, so s is 70 and the arrows
    // stand at 70, 150 and so on to 630, with 70 left at both ends.
    const int32_t s = 40 + (g.contentWidth % kGlueStep) / 2;
    for (int32_t x = in.left + s; x <= in.right - s; x += kGlueStep) {
      // An arrow whose tip is 1 unit from the drawing: two slanted sides, the base 12 units
      // further out and a stem of 12.
      m.Line(x - 7, in.bottom + 13, x, in.bottom + 1);
      m.Line(x + 7, in.bottom + 13, x, in.bottom + 1);
      m.Line(x - 7, in.bottom + 13, x + 7, in.bottom + 13);
      m.Line(x, in.bottom + 25, x, in.bottom + 13);
    }
  }
  if (marks & kRightGlue) {
    // A crossed circle at each end of the right edge. The radius is 10, so strokes reaching 7 each
    // way from the centre end about on the circle.
    for (const int32_t y : {in.top, in.bottom}) {
      m.list.push_back({PageMark::Circle, in.right + 5, y - 10, in.right + 25, y + 10, {}});
      m.Line(in.right + 8, y - 7, in.right + 22, y + 7);
      m.Line(in.right + 8, y + 7, in.right + 22, y - 7);
    }
    // The same centring as along the bottom, here over the height and with the arrows pointing
    // left.
    const int32_t s = 40 + (g.contentHeight % kGlueStep) / 2;
    for (int32_t y = in.top + s; y <= in.bottom - s; y += kGlueStep) {
      m.Line(in.right + 13, y - 7, in.right + 1, y);
      m.Line(in.right + 13, y + 7, in.right + 1, y);
      m.Line(in.right + 13, y - 7, in.right + 13, y + 7);
      m.Line(in.right + 25, y, in.right + 13, y);
    }
  }
  return m.list;
}
