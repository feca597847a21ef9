#pragma once
// Polylines routed as rectilinear lines while the boxes are laid in rows and columns.
#include <vector>

class GDiagram;
class GPath;

// While it lives, the diagram's polylines are routed as its rectilinear lines are, each on a track
// of its own between the rows that the normalisation gives room; drawn straight from box to box
// they would cross the narrow gaps between rows flat along the boxes. A polyline keeps its type
// and may be bent freely afterwards.
class PolylinesOnTracks {
 public:
  PolylinesOnTracks(GDiagram& diagram, bool active);
  PolylinesOnTracks(const PolylinesOnTracks&) = delete;
  PolylinesOnTracks& operator=(const PolylinesOnTracks&) = delete;
  ~PolylinesOnTracks();

 private:
  std::vector<GPath*> switched_;
};
