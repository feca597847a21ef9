#pragma once
// The randomised grid placement, the default of containers: nodes on a coarse grid, each moved
// to the free cell nearest the weighted centre of its neighbours, rows and columns compacted by
// the quadratic minimiser, over randomised rounds that keep the best result.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "compaction/vconf.h"
#include "engines/layout_random.h"
#include "funcmin/tgraph.h"

class TGridLay {
 public:
  TGridLay();

  // Writes x and y (top-left corners relative to the layout's origin) of the n nodes. Weights
  // may be null (all 1), negative ones count as 0; the four port arrays (x and y at the first
  // end, x and y at the second, per edge) may be null. With uniform set, sizes only space the
  // final columns and rows. Without it, widths and heights below 2 become 1. Throws
  // GLayoutError, nothing written, on input out of range.
  void Layout(int32_t gap, int32_t n, int32_t m, int32_t* x, int32_t* y, int32_t* w, int32_t* h, int32_t* from,
              int32_t* to, int32_t* weights, int32_t* fromPortX, int32_t* fromPortY, int32_t* toPortX,
              int32_t* toPortY, bool uniform);

 private:
  struct PlacedEdge {
    int32_t a;  // placement indices of the edge's first and second end
    int32_t b;
    int32_t weight;
    int32_t edge;  // the caller's edge number
  };
  struct Cell {
    int32_t x;
    int32_t y;
  };
  struct Area {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
  };

  // Placement of points.
  void InitialPlacement();
  void PriorityOrder(const funcmin::TGraph& graph);
  void Regrid(int32_t scale);
  Cell BestFreeCell(int32_t i);
  bool ProbeRings(int32_t i, int32_t p, int32_t q, Cell& found);
  Cell ScanForFree(Cell from) const;
  // Frees each node in placement order and puts it where `best` says.
  void RelocateEach(Cell (TGridLay::*best)(int32_t));
  void RelocatePoints();
  void RelocatePointsWhileFalling();
  void CompactCells(int32_t axis);
  void TrySwaps(const std::vector<GVconf::Pair>& pairs);
  int64_t Pull(int32_t v, Cell at, int32_t except) const;
  int64_t PointCost() const;
  void Round();
  bool KeepBest();
  void RestoreBest();
  void Refine();
  void PlaceUniform(int32_t* x, int32_t* y) const;

  // Placement of boxes.
  void PlaceBoxes(int32_t* x, int32_t* y);
  void SetPortOffsets(int32_t axis, int32_t unit);
  Area AreasBounds() const;
  void BoxRegrid();
  void TightRegrid();
  Cell BestFreeArea(int32_t i);
  bool AreaFree(int32_t c, int32_t r, int32_t w, int32_t h) const;
  void RelocateAll();
  void RelocateAllWhileFalling();
  void CompactBoxes(int32_t axis);
  double BoxCost() const;
  void KeepBestBoxes();
  void RefineBoxes();

  // The grid.
  int32_t& At(int32_t x, int32_t y) { return cells_[static_cast<size_t>(y) * width_ + x]; }
  int32_t At(int32_t x, int32_t y) const { return cells_[static_cast<size_t>(y) * width_ + x]; }
  void ResetGrid(int32_t width, int32_t height);
  void Occupy(int32_t i, int32_t value);
  std::vector<GVconf::Pair> LinePairs(int32_t axis, bool boxes) const;
  std::vector<double> Solve(int32_t axis, const std::vector<GVconf::Pair>& pairs, bool boxes) const;
  // Repeats the step until the cost stops falling.
  void WhileFalling(const std::function<void()>& step, bool boxes);

  int32_t n_ = 0;
  int32_t m_ = 0;
  int32_t gap_ = 0;
  const int32_t* from_ = nullptr;
  const int32_t* to_ = nullptr;
  const int32_t* weights_ = nullptr;
  const int32_t* ports_[4] = {};
  std::vector<int32_t> width_px_;
  std::vector<int32_t> height_px_;

  int32_t placed_ = 0;
  std::vector<int32_t> px_, py_;  // by placement index
  std::vector<int32_t> order_;    // placement index to node
  std::vector<int32_t> bestX_, bestY_;
  int64_t bestCost_ = 0;
  int32_t stale_ = 0;
  int32_t threshold_ = 0;

  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<int32_t> cells_;

  std::vector<PlacedEdge> edges_;
  funcmin::TGraph placedGraph_;

  bool boxes_ = false;
  std::vector<int32_t> cellW_, cellH_;
  std::vector<double> portA_[2], portB_[2];  // per placed edge and axis, in cells
  std::vector<double> meanPort_[2];          // per node and axis

  LayoutRandom random_;
};
