/*
 * Turns control measurements into positions in steps: preferred field widths feed measureColumns,
 * its columns give blockSize, and blockOrigin supplies the offsets that placeRows adds to every
 * coordinate. Nothing is stored between the steps. Measuring and placing must therefore get the
 * same rows and the same check box width, or the controls will not fit the computed block.
 */
#include "layout/row_layout.h"

#include <algorithm>

namespace property::layout {
namespace {

constexpr int kMinimumFieldWidth = 145;
constexpr int kGap = 10;
constexpr int kLeftMargin = 20;
constexpr int kColumnGap = 35;
// The field column starts 35 after the label width, so the remaining 20 form a right margin equal
// to the left one.
constexpr int kBlockExtraWidth = kLeftMargin + kColumnGap;

// The fraction is dropped, toward zero.
int tenPercentMore(int width) { return static_cast<int>(1.1 * width); }

}  // namespace

// A text 200 wide gives 220; one 100 wide gives 110, which the minimum raises to 145.
int fieldWidthFor(int widestTextWidth) { return std::max(kMinimumFieldWidth, tenPercentMore(widestTextWidth)); }

int editPreferredWidth(const TextWidth& textWidth, std::u16string_view text) { return fieldWidthFor(textWidth(text)); }

int memoPreferredWidth(const std::vector<int>& displayedLineWidths) {
  // max_element returns the end iterator for an empty list, which must not be dereferenced.
  if (displayedLineWidths.empty()) return kMinimumFieldWidth;
  return fieldWidthFor(*std::max_element(displayedLineWidths.begin(), displayedLineWidths.end()));
}

int menuPreferredWidth(const TextWidth& textWidth, std::u16string_view text, const std::vector<WideString>& items,
                       int comboHeight) {
  int widest = textWidth(text) + comboHeight;
  for (const WideString& item : items) widest = std::max(widest, textWidth(item) + comboHeight);
  return fieldWidthFor(widest);
}

int checkBoxWidthFor(int checkBoxHeight) { return tenPercentMore(checkBoxHeight); }

int rowHeight(const RowMetrics& row) {
  int height = row.label.height + kGap;
  if (row.hasCheckBox) height = std::max(height, row.checkBoxHeight + kGap);
  if (row.hasField) height = std::max(height, row.fieldHeight + kGap);
  return height;
}

Columns measureColumns(const std::vector<RowMetrics>& rows, int checkBoxWidth) {
  // rowsBottom starts at the same gap as top in placeRows, so both walk down the rows alike.
  Columns columns{0, 0, kGap};
  for (const RowMetrics& row : rows) {
    // The check box width is added for rows without a box too, which keeps all labels on one left
    // edge.
    columns.labelWidth = std::max(columns.labelWidth, row.label.width + checkBoxWidth);
    if (row.hasField) columns.fieldWidth = std::max(columns.fieldWidth, row.fieldPreferredWidth);
    columns.rowsBottom += rowHeight(row);
  }
  return columns;
}

Size blockSize(const Columns& columns) {
  return {columns.labelWidth + columns.fieldWidth + kBlockExtraWidth, columns.rowsBottom + kGap};
}

int blockOrigin(int clientExtent, int blockExtent, int scrollPosition) {
  // An area of 800 with a block of 500 starts at 150. With an area of 400 scrolled by 60 the
  // origin is -60; equal sizes also follow the scroll bar.
  return clientExtent > blockExtent ? (clientExtent - blockExtent) / 2 : -scrollPosition;
}

std::vector<RowPlacement> placeRows(const std::vector<RowMetrics>& rows, const Columns& columns, int checkBoxWidth,
                                    int originX, int originY) {
  std::vector<RowPlacement> places;
  places.reserve(rows.size());
  int top = kGap;
  for (const RowMetrics& row : rows) {
    const int height = rowHeight(row);
    RowPlacement place;
    place.checkBoxLeft = originX + kLeftMargin;
    place.checkBoxTop = top + originY;
    place.labelLeft = originX + kLeftMargin + checkBoxWidth;
    place.labelTop = top + originY;
    place.labelRightAligned = checkBoxWidth == 0;
    // A right-aligned label needs the full column width to align within; otherwise its own width
    // is enough.
    place.labelWidth = place.labelRightAligned ? columns.labelWidth : row.label.width;
    // The field is placed from the bottom of the row. A label 40 high beside a field 24 high gives
    // a row of 50, so the field starts 50 - 10 - 24 + 4 = 20 below the row's top.
    if (row.hasField) {
      // A field lower than a tall wrapped label moves down a little.
      place.fieldTop = top + originY + height - kGap - row.fieldHeight + (row.fieldHeight < height - kGap ? 4 : 0);
      place.fieldLeft = originX + columns.labelWidth + kColumnGap;
      place.fieldWidth = columns.fieldWidth;
    }
    places.push_back(place);
    top += height;
  }
  return places;
}

}  // namespace property::layout
