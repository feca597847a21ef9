#pragma once
// The arithmetic of the rows' two-column layout, over the sizes the controls report and the
// text widths of the dialog's font: column widths, the block's size, its origin in a larger or
// scrolled panel and the place of every control.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/wide_string.h"

namespace property::layout {

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

using TextWidth = std::function<int(std::u16string_view)>;

// A field is 10 per cent wider than its widest text, and never narrower than 145 pixels.
int fieldWidthFor(int widestTextWidth);
int editPreferredWidth(const TextWidth& textWidth, std::u16string_view text);
// The widths of the lines the memo displays after wrapping at its own width.
int memoPreferredWidth(const std::vector<int>& displayedLineWidths);
// Each text needs room for the drop-down button, as wide as the combo box is high.
int menuPreferredWidth(const TextWidth& textWidth, std::u16string_view text, const std::vector<WideString>& items,
                       int comboHeight);
int checkBoxWidthFor(int checkBoxHeight);

// What the layout needs of one row's controls.
struct RowMetrics {
  bool hasCheckBox = false;
  int checkBoxHeight = 0;
  Size label;
  bool hasField = false;
  int fieldHeight = 0;
  int fieldPreferredWidth = 0;
};

// The tallest of the row's controls, each with a 10-pixel gap.
int rowHeight(const RowMetrics& row);

struct Columns {
  int labelWidth = 0;  // check box and label
  int fieldWidth = 0;
  int rowsBottom = 0;  // 10 above the first row plus the row heights
};

Columns measureColumns(const std::vector<RowMetrics>& rows, int checkBoxWidth);
Size blockSize(const Columns& columns);

// Where the block starts along one axis of the panel's visible area: centred when the area is
// larger, else following the scroll bar.
int blockOrigin(int clientExtent, int blockExtent, int scrollPosition);

struct RowPlacement {
  int checkBoxLeft = 0, checkBoxTop = 0;
  int labelLeft = 0, labelTop = 0;
  // Without any check box in the dialog, labels are right-aligned in the whole column.
  bool labelRightAligned = false;
  int labelWidth = 0;
  int fieldLeft = 0, fieldTop = 0, fieldWidth = 0;
  bool operator==(const RowPlacement&) const = default;
};

std::vector<RowPlacement> placeRows(const std::vector<RowMetrics>& rows, const Columns& columns, int checkBoxWidth,
                                    int originX, int originY);

}  // namespace property::layout
