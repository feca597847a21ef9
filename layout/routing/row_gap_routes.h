#pragma once
// Routes of the flow style's long paths: straight down through the gaps the placement kept for
// them in the rows they pass, stepping sideways in the channels between the rows. The placement
// ordered those gaps to cross few other paths; a route searched from end to end would not keep
// to them. A path keeps its line from row to row wherever its gap leaves room, and the sideways
// runs of one channel share its tracks: runs that do not come near each other lie on one track,
// and of two that do, the one that crosses less above the other lies above it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "darvik/values.h"

class GBaseNode;
class GDiagram;
class GPath;
struct GRowGap;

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

  // A channel between two rows that the courses step through, and how many tracks their
  // sideways runs take there.
  struct Channel {
    int32_t top;     // the lowest bottom of the row above
    int32_t bottom;  // the top of the row below
    int32_t tracks;
  };
  std::vector<Channel> Channels() const;

 private:
  struct Gate {
    int32_t x;
    int32_t top;  // of the row passed
  };
  // A path's way through the rows it passes, from its upper end down.
  struct Passage {
    const GPath* path;
    GRectangle upper;
    GRectangle lower;
    std::vector<const GRowGap*> gaps;
    std::vector<Gate> gates;
  };
  // A sideways run: point `at` of the path's course and the next one.
  struct Run {
    const GPath* path;
    size_t at;
    int32_t upperX;
    int32_t lowerX;
  };
  using Between = std::pair<int32_t, int32_t>;  // a channel's top and bottom

  std::vector<Passage> Passages() const;
  void KeepLinesStraight(std::vector<Passage>& passages) const;
  // The course from the upper end down, its runs in the channels' middles; empty when it has none.
  std::vector<GPoint> Course(const Passage& passage, std::map<Between, std::vector<Run>>& runs) const;
  void LayTracks(Between channel, const std::vector<Run>& runs);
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
  // Per path that may take one, its course from the upper end down.
  std::unordered_map<const GPath*, std::vector<GPoint>> courses_;
  std::map<Between, int32_t> tracks_;
};
