#pragma once
// A route that no plain shape keeps clear of the routes around it may still pass them by: round
// the box where a crossed route ends, or along another gap. This finds such a route on a grid of
// lines through the gaps between the boxes near both ends.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "darvik/values.h"

struct DetourScene {
  GRectangle from, to;                            // the route's boxes
  GRectangle area;                                // where the route may run
  std::vector<GRectangle> boxes;                  // every box in the area, the route's own included
  std::vector<std::pair<GPoint, GPoint>> others;  // the segments of the other routes in the area
  int32_t gap = 10;  // a bend costs twice this length
  // What one crossing of another route is worth in length; running along one costs the same.
  int64_t crossingLength = 0;
  // A detour costing this much or more is of no use: the search ends where its costs reach it.
  int64_t bound = INT64_MAX;
  // Nor is one that meets this many other routes, crossing or running along them: the search
  // goes no farther along a way that met so many.
  int32_t fewerMet = INT32_MAX;
};

struct DetourMemory;

// Finds detours one after another, all in one memory: a grid of up to some hundred thousand
// points, which allocating and clearing for each search would cost more than the search itself.
class DetourFinder {
 public:
  DetourFinder();
  ~DetourFinder();
  DetourFinder(const DetourFinder&) = delete;
  DetourFinder& operator=(const DetourFinder&) = delete;

  // The rectilinear points, from a side of `from` to a side of `to`, of the route with the least
  // length, bends and crossings that the grid holds, its ends at a quarter, half or three quarters
  // of a side; empty when there is none below the scene's bound, the grid is too large to search,
  // or the search would take more than `work` grid states from its queue. `work` drops by those
  // it took.
  std::vector<GPoint> Find(const DetourScene& scene, int64_t& work);

 private:
  std::unique_ptr<DetourMemory> memory_;
};
