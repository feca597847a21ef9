#include "clusters/line_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Widens each row's stretch of a line, so that rounding never leaves out the cell where two
// lines meet.
constexpr double kMargin = 1e-6;

}  // namespace

LineGrid::LineGrid(double extent, int cells, int lineCount)
    : origin_(-extent / 2),
      side_(extent / cells),
      count_(cells),
      cells_(static_cast<size_t>(cells) * cells),
      filedIn_(lineCount),
      seen_(lineCount, 0) {}

int LineGrid::column(double x) const {
  const double c = std::floor((x - origin_) / side_);
  return static_cast<int>(std::clamp(c, 0.0, static_cast<double>(count_ - 1)));
}

int LineGrid::row(double y) const { return column(y); }

// Row by row, the columns that the line's stretch in that row spans; the first and last rows
// reach out without end, like the columns at the borders.
void LineGrid::cellsAlong(GridPoint a, GridPoint b, std::vector<int>& out) const {
  out.clear();
  const double infinity = std::numeric_limits<double>::infinity();
  const int firstRow = row(std::min(a.y, b.y));
  const int lastRow = row(std::max(a.y, b.y));
  const double dy = b.y - a.y;
  for (int r = firstRow; r <= lastRow; ++r) {
    const double top = r == 0 ? -infinity : origin_ + (r - kMargin) * side_;
    const double bottom = r == count_ - 1 ? infinity : origin_ + (r + 1 + kMargin) * side_;
    double left = std::min(a.x, b.x);
    double right = std::max(a.x, b.x);
    if (std::abs(dy) > 1e-12) {
      const double from = std::clamp((std::max(top, std::min(a.y, b.y)) - a.y) / dy, 0.0, 1.0);
      const double to = std::clamp((std::min(bottom, std::max(a.y, b.y)) - a.y) / dy, 0.0, 1.0);
      const double x1 = a.x + (b.x - a.x) * from;
      const double x2 = a.x + (b.x - a.x) * to;
      left = std::min(x1, x2);
      right = std::max(x1, x2);
    }
    const int lastColumn = column(right + kMargin * side_);
    for (int c = column(left - kMargin * side_); c <= lastColumn; ++c) out.push_back(r * count_ + c);
  }
}

void LineGrid::file(int line, GridPoint a, GridPoint b) {
  cellsAlong(a, b, filedIn_[line]);
  for (int cell : filedIn_[line]) cells_[cell].push_back(line);
}

void LineGrid::unfile(int line) {
  for (int cell : filedIn_[line]) {
    std::vector<int>& lines = cells_[cell];
    *std::find(lines.begin(), lines.end(), line) = lines.back();
    lines.pop_back();
  }
  filedIn_[line].clear();
}
