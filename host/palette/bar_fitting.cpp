/*
 * Both fits work in whole buttons: fittedWidth counts the rows that fit and derives the columns,
 * fittedHeight takes its columns from columnsIn.
 */
#include "palette/bar_fitting.h"

namespace host {

int32_t fittedWidth(const BarFitting& bar, int32_t height) {
  const int32_t rows = bar.buttonHeight > 0 && bar.buttonHeight < height ? height / bar.buttonHeight : 1;
  // Ten 16-pixel buttons in height 100: 6 rows, 2 columns, width 32 without border.
  return ((bar.buttonCount - 1) / rows + 1) * bar.buttonWidth + 2 * bar.borderWidth;
}

int32_t fittedHeight(const BarFitting& bar, int32_t width) {
  return ((bar.buttonCount - 1) / columnsIn(bar, width) + 1) * bar.buttonHeight + 2 * bar.borderWidth;
}

int32_t columnsIn(const BarFitting& bar, int32_t width) {
  return bar.buttonWidth > 0 && bar.buttonWidth < width ? width / bar.buttonWidth : 1;
}

}  // namespace host
