#pragma once
// Labels of rectilinear paths outside manual mode: each goes into a free region beside one of
// its path's segments. The working records live for one call.
#include <cstdint>
#include <vector>

#include "darvik/objects.h"

class GDiagram;

namespace labels {

struct Box {
  int32_t x1 = 0;
  int32_t y1 = 0;
  int32_t x2 = 0;
  int32_t y2 = 0;
};

// A free stretch beside a segment. Side 0 is left of a vertical segment or above a horizontal
// one, side 1 right of it or below.
struct FreeRegion {
  Box box;
  int32_t side = 0;
  bool operator==(const FreeRegion& o) const {
    return box.x1 == o.box.x1 && box.y1 == o.box.y1 && box.x2 == o.box.x2 && box.y2 == o.box.y2 && side == o.side;
  }
};

struct UsedSegment {
  GPoint a;
  GPoint b;
  double arcStart = 0;  // arc length of the path at a
  std::vector<FreeRegion> regions;
  bool Vertical() const { return a.x == b.x; }
};

struct PathRecord {
  GPath* path = nullptr;
  int32_t leftOut = 0;  // segments left out at the start
  std::vector<UsedSegment> segments;
  double length = 0;
};

struct LabelRecord {
  GLabel* label = nullptr;
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = 0;
  int32_t h = 0;
  int32_t path = 0;
  int32_t segment = 0;  // among the used segments
  uint8_t bits = 0;
  bool needsPlace = true;
  bool anchorFar = false;  // a start or end label whose path end is the larger coordinate
};

struct RectilinearLayout {
  std::vector<Box> obstacles;
  std::vector<PathRecord> paths;
  std::vector<LabelRecord> labels;
};

// Whether a routed rectilinear path carries a label within the sweeps' limits.
bool HasRectilinearLabels(const GDiagram& diagram);
// Obstacles, path records with their used segments, and a record per label (a placed label
// moved by (-1, -1), every label grown by a margin of one unit on each side).
RectilinearLayout CollectRectilinearLayout(const GDiagram& diagram);
// The four plane sweeps that fill the regions of every used segment.
void FindFreeRegions(RectilinearLayout& layout, int32_t delta);
// Start and end labels, kept labels, then the rest by size into their best regions.
void PlaceInRegions(RectilinearLayout& layout, int32_t delta);
// Writes the records into the labels, anchored at the edges that must stay on their segments.
void WriteAnchored(const RectilinearLayout& layout, int32_t delta);
// Back to positive sizes without the margin, once the normalisation has moved the labels.
void ReleaseAnchors(const RectilinearLayout& layout);

}  // namespace labels
