#pragma once
// Routes of the flow style's long paths: straight down through the gaps the placement kept for
// them in the rows they pass, stepping sideways in the channels between the rows. The placement
// ordered those gaps to cross few other paths; a route searched from end to end would not keep
// to them.
#include <cstdint>
#include <map>
#include <vector>

#include "darvik/values.h"

class GBaseNode;
class GDiagram;
class GPath;

class RowGapRoutes {
 public:
  // Takes the diagram as it stands, its lengths doubled for routing.
  explicit RowGapRoutes(const GDiagram& d);
  // Whether the diagram's rows and objects allow such routes at all.
  bool Usable() const { return usable_; }
  // Gives the path its route through its row gaps; false, the path untouched, when it has none,
  // when its ends are to be met elsewhere than on the sides facing the rows, or when the course
  // would meet another object.
  bool Route(GPath& path) const;

 private:
  std::vector<GPoint> Course(const GPath& path, const GRectangle& upper, const GRectangle& lower) const;
  bool Clear(const std::vector<GPoint>& course, const GPath& path) const;

  const GDiagram& d_;
  bool usable_ = true;
  // Per row top, the lowest bottom of the row's nodes.
  std::map<int32_t, int32_t> rowBottom_;
  struct Obstacle {
    GRectangle rect;
    const GBaseNode* object;
  };
  // Every node and support, once by left and once by top, to find those near a segment.
  std::vector<Obstacle> byLeft_;
  std::vector<Obstacle> byTop_;
  int32_t widest_ = 0;
  int32_t tallest_ = 0;
};
