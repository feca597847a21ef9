/*
 * Gives members their cells by walking a cursor over a growing grid of taken flags. Placing a
 * member skips taken cells, cuts its span to the free run, marks the cells and writes the cell and
 * the final spans back into the member. placeInRow moves the cursor along the columns and
 * placeInColumn along the rows; the next and skip methods move it between lines.
 */
#include "grid/cell_layout.h"

#include <algorithm>

#include "tree/layout_failure.h"

namespace formara::layout {

namespace {

int32_t usableSpan(int32_t span) { return std::clamp(span, 1, kMaxSpan); }

// The product is taken in 64 bits, so large counts do not overflow before the comparison; exactly
// kMaxCells still passes.
void checkGridSize(int64_t rows, int64_t columns) {
  if (rows * columns > kMaxCells) throw LayoutFailure("no solution");
}

}  // namespace

bool CellLayout::isTaken(int32_t row, int32_t column) const {
  // Cells outside the grid count as free, so the searches for a free cell end at the grid's edge
  // at the latest.
  if (row < 0 || column < 0 || row >= rowCount_ || column >= columnCount_) return false;
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void CellLayout::ensureRows(int32_t count) {
  if (rowCount_ >= count) return;
  checkGridSize(count, columnCount_);
  cells_.resize(static_cast<std::size_t>(count), std::vector<bool>(static_cast<std::size_t>(columnCount_), false));
  rowCount_ = count;
}

void CellLayout::ensureColumns(int32_t count) {
  if (columnCount_ >= count) return;
  // Checked before anything changes, so that a throw leaves columnCount_ in step with the rows'
  // lengths.
  checkGridSize(rowCount_, count);
  columnCount_ = count;
  for (std::vector<bool>& row : cells_) row.resize(static_cast<std::size_t>(count), false);
}

void CellLayout::occupy(int32_t row, int32_t column, int32_t columnSpan, int32_t rowSpan) {
  ensureRows(row + rowSpan);
  ensureColumns(column + columnSpan);
  for (int32_t r = row; r < row + rowSpan; ++r) {
    std::vector<bool>& cells = cells_[static_cast<std::size_t>(r)];
    std::fill_n(cells.begin() + column, columnSpan, true);
  }
}

void CellLayout::placeInRow(WorkingNode& member) {
  while (isTaken(currentRow_, currentColumn_)) ++currentColumn_;
  member.horizontalSpan = usableSpan(member.horizontalSpan);
  member.verticalSpan = usableSpan(member.verticalSpan);
  // The cursor's cell is free here, so n ends at 1 or more. With column 2 taken, a span of 3 from
  // column 0 becomes 2.
  int32_t n = 0;
  while (n < member.horizontalSpan && !isTaken(currentRow_, currentColumn_ + n)) ++n;
  member.horizontalSpan = n;
  occupy(currentRow_, currentColumn_, n, member.verticalSpan);
  member.cellRow = currentRow_;
  member.cellColumn = currentColumn_;
  currentColumn_ += member.horizontalSpan;
}

void CellLayout::placeInColumn(WorkingNode& member) {
  while (isTaken(currentRow_, currentColumn_)) ++currentRow_;
  member.horizontalSpan = usableSpan(member.horizontalSpan);
  member.verticalSpan = usableSpan(member.verticalSpan);
  int32_t n = 0;
  while (n < member.verticalSpan && !isTaken(currentRow_ + n, currentColumn_)) ++n;
  member.verticalSpan = n;
  occupy(currentRow_, currentColumn_, member.horizontalSpan, n);
  member.cellRow = currentRow_;
  member.cellColumn = currentColumn_;
  currentRow_ += member.verticalSpan;
}

void CellLayout::nextRow() {
  ++currentRow_;
  currentColumn_ = 0;
}

void CellLayout::skipToRowEnd() { currentRow_ = rowCount_; }

void CellLayout::nextColumn() {
  currentRow_ = 0;
  ++currentColumn_;
}

void CellLayout::skipToColumnEnd() { currentColumn_ = columnCount_; }

}  // namespace formara::layout
