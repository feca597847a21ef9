#pragma once
// The occupancy grid that gives the members of Rows and Columns their cells. A member may span
// several cells; a cell that a member takes is skipped by later members. The grid only grows.
#include <cstdint>
#include <vector>

#include "tree/layout_failure.h"
#include "tree/working_tree.h"

namespace formara::layout {

// Spans come from dialog definitions; larger ones are cut so that the grid stays bounded.
inline constexpr int32_t kMaxSpan = 1000;
// No dialog grid comes near this many cells; a larger one fails the layout instead of
// exhausting memory.
inline constexpr int64_t kMaxCells = 1000000;

class CellLayout {
 public:
  bool isTaken(int32_t row, int32_t column) const;
  void ensureRows(int32_t count);
  void ensureColumns(int32_t count);
  void occupy(int32_t row, int32_t column, int32_t columnSpan, int32_t rowSpan);

  // Places a member of a Row at the cursor, shortening its horizontal span at a taken cell.
  void placeInRow(WorkingNode& member);
  // Places a member of a Column at the cursor, shortening its vertical span at a taken cell.
  void placeInColumn(WorkingNode& member);

  void nextRow();
  void skipToRowEnd();
  void nextColumn();
  void skipToColumnEnd();

  int32_t rowCount() const { return rowCount_; }
  int32_t columnCount() const { return columnCount_; }
  int32_t currentRow() const { return currentRow_; }
  int32_t currentColumn() const { return currentColumn_; }

 private:
  std::vector<std::vector<bool>> cells_;
  int32_t rowCount_ = 0;
  int32_t columnCount_ = 0;
  int32_t currentRow_ = 0;
  int32_t currentColumn_ = 0;
};

}  // namespace formara::layout
