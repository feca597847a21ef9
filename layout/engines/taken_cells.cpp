/*
 * Each taken cell is held as one bit in a row-wise and one in a column-wise array, and Take sets
 * both, since otherwise free runs along rows and along columns would disagree. Grown carries both
 * arrays over by shifting whole words instead of visiting cells. FreeRun serves either array,
 * because a row and a column are both just a start bit and a length.
 */
#include "engines/taken_cells.h"

namespace {

// Rounds up, so 64 cells fit one word and 65 need two.
size_t wordsFor(int32_t bits) { return (static_cast<size_t>(bits) + 63) / 64; }

}  // namespace

TakenCells::TakenCells(int32_t width, int32_t height)
    : GridExtent(width, height), rowStride_(64 * wordsFor(width)), columnStride_(64 * wordsFor(height)) {
  rows_.assign(static_cast<size_t>(height) * wordsFor(width), 0);
  columns_.assign(static_cast<size_t>(width) * wordsFor(height), 0);
}

bool TakenCells::Take(int32_t x, int32_t y) {
  if (!Inside(x, y) || Taken(x, y)) return false;
  const size_t row = RowBit(x, y), column = ColumnBit(x, y);
  rows_[row / 64] |= uint64_t{1} << (row % 64);
  columns_[column / 64] |= uint64_t{1} << (column % 64);
  return true;
}

TakenCells TakenCells::Grown(int32_t width, int32_t height, int32_t shiftX, int32_t shiftY) const {
  TakenCells grown(width, height);
  const size_t rowWords = rowStride_ / 64, columnWords = columnStride_ / 64;
  const size_t grownRowWords = grown.rowStride_ / 64, grownColumnWords = grown.columnStride_ / 64;
  for (int32_t y = 0; y < height_; ++y) {
    CopyLine(&rows_[static_cast<size_t>(y) * rowWords], rowWords,
             &grown.rows_[static_cast<size_t>(y + shiftY) * grownRowWords], grownRowWords, shiftX);
  }
  for (int32_t x = 0; x < width_; ++x) {
    CopyLine(&columns_[static_cast<size_t>(x) * columnWords], columnWords,
             &grown.columns_[static_cast<size_t>(x + shiftX) * grownColumnWords], grownColumnWords, shiftY);
  }
  return grown;
}

// The bits past a line's end are never set, so whole words are copied.
void TakenCells::CopyLine(const uint64_t* from, size_t words, uint64_t* to, size_t toWords, int32_t shift) {
  const size_t first = static_cast<size_t>(shift) / 64, bit = static_cast<size_t>(shift) % 64;
  for (size_t i = 0; i < words && first + i < toWords; ++i) {
    to[first + i] |= from[i] << bit;
    // With a shift of 70, each word lands one word on and 6 bits up, and its top 6 bits spill into
    // the next. A bit offset of 0 spills nothing, and shifting by 64 would be undefined.
    if (bit != 0 && first + i + 1 < toWords) to[first + i + 1] |= from[i] >> (64 - bit);
  }
}

// The cells before the line's start count as taken, those past its end are cut off.
uint64_t TakenCells::FreeRun(const std::vector<uint64_t>& bits, size_t start, int32_t length, int32_t from) {
  // The second test also keeps `before` below 64, which the shifts need.
  if (from >= length || from <= -64) return 0;
  uint64_t taken;
  if (from >= 0) {
    const size_t at = start + static_cast<size_t>(from);
    const size_t word = at / 64, shift = at % 64;
    taken = bits[word] >> shift;
    if (shift != 0 && word + 1 < bits.size()) taken |= bits[word + 1] << (64 - shift);
  } else {
    const int32_t before = -from;
    // For `from` = -3, bits 0 to 2 read as taken and the line's first cell is bit 3.
    taken = bits[start / 64] << before | ((uint64_t{1} << before) - 1);
  }
  uint64_t free = ~taken;
  // With length 100 and `from` 90 only the low 10 bits survive, which also drops bits read from
  // the next line's word.
  if (length - from < 64) free &= (uint64_t{1} << (length - from)) - 1;
  return free;
}
