// The flow placement in any of the four path directions: the problem is turned so that it runs
// downward and the result is turned back. Both turns are their own inverse, so the support
// points that the placement leaves alone come back unchanged.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "layered/layered_layout.h"

namespace {

bool crosswise(uint8_t direction) { return direction == 4 || direction == 8; }
bool mirrored(uint8_t direction) { return direction == 1 || direction == 4; }

void transpose(std::vector<GRectangle>& rects, std::vector<GPoint>& points, std::vector<int32_t>& flags) {
  for (GRectangle& r : rects) r = {r.y, r.x, r.h, r.l};
  for (GPoint& p : points) std::swap(p.x, p.y);
  for (int32_t& f : flags) {
    if (f == 0 || f == 1) f = 1 - f;
  }
}

void mirror(std::vector<GRectangle>& rects, std::vector<GPoint>& points) {
  for (GRectangle& r : rects) {
    r.x = -r.x - r.l;
    r.y = -r.y - r.h;
  }
  for (GPoint& p : points) p = {-p.x, -p.y};
}

}  // namespace

void OrientedFlowPlace(int32_t delta, int32_t n, int32_t s, int32_t m, GRectangle* rects, GPoint* points,
                       int32_t* flags, int32_t* edges, uint8_t direction) {
  if (n <= 0 || s < 0) {
    FlowPlace(delta, n, s, m, rects, points, flags, edges);
    return;
  }
  std::vector<GRectangle> r(rects, rects + n);
  std::vector<GPoint> p(points, points + s);
  std::vector<int32_t> f(flags, flags + s);
  if (mirrored(direction)) mirror(r, p);
  if (crosswise(direction)) transpose(r, p, f);
  FlowPlace(delta, n, s, m, r.data(), p.data(), f.data(), edges);
  if (crosswise(direction)) transpose(r, p, f);
  if (mirrored(direction)) mirror(r, p);
  std::copy(r.begin(), r.end(), rects);
  std::copy(p.begin(), p.end(), points);
}
