#pragma once
// Straight lines filed in the cells of a square grid that they pass through, so that the lines
// one line may cross are found among those sharing a cell with it rather than among all.
#include <cstdint>
#include <vector>

struct GridPoint {
  double x = 0;
  double y = 0;
};

// Whether two places are at least `distance` apart; compared squared, as the searches ask it of
// every place they try.
inline bool AtLeastApart(GridPoint a, GridPoint b, double distance) {
  const double dx = a.x - b.x;
  const double dy = a.y - b.y;
  return dx * dx + dy * dy >= distance * distance;
}

class LineGrid {
 public:
  // The square of side `extent` centred on the origin, cut into `cells` x `cells`; ends outside
  // it count into its border cells, which keeps the filing complete, only less selective.
  LineGrid(double extent, int cells, int lineCount);

  void file(int line, GridPoint a, GridPoint b);
  void unfile(int line);

  // Calls `visit` once for each filed line sharing a cell with the line from a to b; returns
  // the cells and lines looked at.
  template <typename Visit>
  int64_t forEachNear(GridPoint a, GridPoint b, Visit visit) {
    ++stamp_;
    cellsAlong(a, b, along_);
    int64_t work = static_cast<int64_t>(along_.size());
    for (int cell : along_) {
      for (int line : cells_[cell]) {
        if (seen_[line] == stamp_) continue;
        seen_[line] = stamp_;
        visit(line);
      }
      work += static_cast<int64_t>(cells_[cell].size());
    }
    return work;
  }

 private:
  int column(double x) const;
  int row(double y) const;
  void cellsAlong(GridPoint a, GridPoint b, std::vector<int>& out) const;

  double origin_;
  double side_;
  int count_;
  std::vector<std::vector<int>> cells_;
  std::vector<std::vector<int>> filedIn_;  // by line: the cells it is filed in
  std::vector<uint32_t> seen_;             // by line: the last query that visited it
  uint32_t stamp_ = 0;
  std::vector<int> along_;
};
