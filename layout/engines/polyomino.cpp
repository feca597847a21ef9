// A laid-out component as the cells its drawing covers, widened by the gap on every side, with
// its holes filled so that nothing can be packed inside a ring of nodes.
#include <algorithm>
#include <cmath>

#include "darvik/diagram.h"
#include "engines/cell_grid.h"
#include "engines/packing.h"

namespace {

// Turns a laid-out diagram into grid cells and writes the covered ones into a pmino.
// PolyMinoRepresentation marks the boxes of nodes, supports and labels and the segments of the
// valid paths in one CoverGrid. Only then are the holes filled, because the flood from the border
// has to meet the finished outline; the covered cells are listed last. The outside mark tells the
// flooded cells from the enclosed ones.
enum : uint8_t { kEmpty = 0, kCovered = 1, kOutside = 2 };

class CoverGrid {
 public:
  // The extra column and row hold what the division cuts off: a width of 25 with cells of 10 gives
  // 3 columns, and a box ending at 25 rounds up to exactly 3.
  CoverGrid(int32_t width, int32_t height, int32_t cellWidth, int32_t cellHeight)
      : grid_(width / cellWidth + 1, height / cellHeight + 1), cw_(cellWidth), ch_(cellHeight) {}

  void MarkBox(int32_t x, int32_t y, int32_t w, int32_t h);
  // Takes cell indices, not the drawing units of MarkBox, so the caller divides by the cell size
  // first.
  void MarkLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void FillHoles();
  void ListCells(pmino& p) const;

 private:
  void Flood(int32_t x, int32_t y);

  CellGrid grid_;
  int32_t cw_;
  int32_t ch_;
};

// A partly touched cell counts as covered: with cells of 10, x 15 and w 10 mark columns 1 and 2.
void CoverGrid::MarkBox(int32_t x, int32_t y, int32_t w, int32_t h) {
  const int32_t lastColumn = std::min((x + w + cw_ - 1) / cw_, grid_.Width());
  const int32_t lastRow = std::min((y + h + ch_ - 1) / ch_, grid_.Height());
  for (int32_t r = std::max(y / ch_, 0); r < lastRow; ++r) {
    for (int32_t c = std::max(x / cw_, 0); c < lastColumn; ++c) grid_.At(c, r) = kCovered;
  }
}

// Consecutive cells of the line share an edge.
void CoverGrid::MarkLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  auto rounded = [](float v) { return static_cast<int32_t>(v + 0.5f); };
  const bool alongX = std::abs(x2 - x1) > std::abs(y2 - y1);
  // Major and minor coordinates, from the end with the smaller major coordinate.
  int32_t a1 = alongX ? x1 : y1, b1 = alongX ? y1 : x1, a2 = alongX ? x2 : y2, b2 = alongX ? y2 : x2;
  if (a1 > a2) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  auto mark = [&](int32_t a, int32_t b) { alongX ? grid_.Set(a, b, kCovered) : grid_.Set(b, a, kCovered); };
  mark(a1, b1);
  if (a1 == a2) return;
  // The slope is at most 1 in size, so marking both the previous and the current minor coordinate
  // leaves no diagonal step: from (0,0) to (3,2), a = 1 marks (1,0) and (1,1).
  const float slope = static_cast<float>(b2 - b1) / static_cast<float>(a2 - a1);
  float previous = static_cast<float>(b1);
  for (int32_t a = a1 + 1; a <= a2; ++a) {
    // The last step takes b2 itself, so that summed rounding errors cannot miss the end cell.
    const float current = a == a2 ? static_cast<float>(b2) : previous + slope;
    mark(a, rounded(previous));
    mark(a, rounded(current));
    previous = current;
  }
}

void CoverGrid::Flood(int32_t x, int32_t y) {
  std::vector<std::pair<int32_t, int32_t>> stack{{x, y}};
  while (!stack.empty()) {
    const auto [cx, cy] = stack.back();
    stack.pop_back();
    // A cell may be on the stack several times; once marked, its later copies are dropped here.
    if (!grid_.Inside(cx, cy) || grid_.At(cx, cy) != kEmpty) continue;
    grid_.At(cx, cy) = kOutside;
    stack.insert(stack.end(), {{cx - 1, cy}, {cx + 1, cy}, {cx, cy - 1}, {cx, cy + 1}});
  }
}

// An empty cell that the flood cannot reach through shared edges is enclosed, even where the
// covered cells round it touch only at corners.
void CoverGrid::FillHoles() {
  const int32_t w = grid_.Width(), h = grid_.Height();
  for (int32_t r = 0; r < h; ++r) {
    Flood(0, r);
    Flood(w - 1, r);
  }
  for (int32_t c = 1; c < w; ++c) {
    Flood(c, 0);
    Flood(c, h - 1);
  }
  for (int32_t r = 0; r < h; ++r) {
    for (int32_t c = 0; c < w; ++c) {
      if (grid_.At(c, r) == kEmpty) grid_.At(c, r) = kCovered;
    }
  }
}

void CoverGrid::ListCells(pmino& p) const {
  p.cells.clear();
  for (int32_t r = 0; r < grid_.Height(); ++r) {
    for (int32_t c = 0; c < grid_.Width(); ++c) {
      if (grid_.At(c, r) == kCovered) p.cells.insert(p.cells.end(), {c, r});
    }
  }
  p.count = static_cast<int32_t>(p.cells.size() / 2);
}

}  // namespace

void GDiagram::PolyMinoRepresentation(pmino* p, int32_t cellWidth, int32_t cellHeight) {
  const int32_t g = 2 * delta;
  const GRectangle b = boundingRect;
  cellWidth = std::max(cellWidth, 1);
  cellHeight = std::max(cellHeight, 1);
  CoverGrid cover(b.l + g, b.h + g, cellWidth, cellHeight);
  for (TmyCollection* list : {nodes, supports, labelList}) {
    for (int32_t i = 0; i < list->Count(); ++i) {
      const GRectangle r = list->Get(i)->BoundingRect();
      // The corner stays and only the size grows by twice delta, which widens the box by delta on
      // every side in coordinates shifted by delta.
      cover.MarkBox(r.x - b.x, r.y - b.y, r.l + g, r.h + g);
    }
  }
  for (int32_t i = 0; i < pathList->Count(); ++i) {
    auto* path = static_cast<GPath*>(pathList->Get(i));
    if (path->invalid != 0) continue;
    for (size_t k = 0; k + 1 < path->points.size(); ++k) {
      const GPoint s = path->points[k], e = path->points[k + 1];
      if (path->shape == pathtype::rectilinear) {
        cover.MarkBox(std::min(s.x, e.x) - b.x, std::min(s.y, e.y) - b.y, std::abs(e.x - s.x) + g,
                      std::abs(e.y - s.y) + g);
      } else {
        cover.MarkLine((s.x - b.x) / cellWidth, (s.y - b.y) / cellHeight, (e.x - b.x) / cellWidth,
                       (e.y - b.y) / cellHeight);
      }
    }
  }
  cover.FillHoles();
  cover.ListCells(*p);
}
