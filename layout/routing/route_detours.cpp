#include "routing/route_detours.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

namespace {

// Grids of more points cost more time than the crossings they spare are worth.
constexpr size_t kMostGridPoints = 120'000;

enum : int32_t { kRight = 0, kLeft = 1, kDown = 2, kUp = 3 };
constexpr int32_t kStepX[] = {1, -1, 0, 0};
constexpr int32_t kStepY[] = {0, 0, 1, -1};
// A search state is a grid point and the axis the route reaches it along: turning costs a bend,
// and going back is never cheaper than stopping earlier.
int32_t axisOf(int32_t direction) { return direction / 2; }

int32_t quarterOf(int32_t low, int32_t extent, int32_t quarters) {
  return static_cast<int32_t>(low + int64_t{extent} * quarters / 4);
}

// Lines along one axis: midway between neighbouring box edges, so that they run through the gaps,
// and the lines on which the route may leave or enter its boxes.
std::vector<int32_t> gridLines(std::vector<int32_t> edges, std::vector<int32_t> lines) {
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  for (size_t k = 1; k < edges.size(); ++k) {
    const int64_t width = int64_t{edges[k]} - edges[k - 1];
    if (width >= 2) lines.push_back(static_cast<int32_t>(edges[k - 1] + width / 2));
  }
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  return lines;
}

// Where a route leaves a box: the point on its side and the first grid point beyond it.
struct Port {
  GPoint at;
  int32_t column, row, outward;
};

class DetourGrid {
 public:
  DetourGrid(const DetourScene& scene, int64_t& work) : scene_(scene), work_(work) {
    // The area's sides count as edges: a route may pass the outermost boxes.
    std::vector<int32_t> xEdges{scene.area.x, scene.area.Right()}, yEdges{scene.area.y, scene.area.Bottom()};
    std::vector<int32_t> xEnds, yEnds;
    for (const GRectangle& r : scene.boxes) {
      xEdges.insert(xEdges.end(), {r.x, r.Right()});
      yEdges.insert(yEdges.end(), {r.y, r.Bottom()});
    }
    for (const GRectangle* r : {&scene.from, &scene.to}) {
      for (int32_t q = 1; q <= 3; ++q) {
        xEnds.push_back(quarterOf(r->x, r->l, q));
        yEnds.push_back(quarterOf(r->y, r->h, q));
      }
    }
    columns_ = gridLines(std::move(xEdges), std::move(xEnds));
    rows_ = gridLines(std::move(yEdges), std::move(yEnds));
  }

  std::vector<GPoint> Search() {
    if (columns_.size() * rows_.size() > kMostGridPoints) return {};
    Block();
    Weigh();
    return Walk();
  }

 private:
  size_t Index(int32_t column, int32_t row) const { return static_cast<size_t>(row) * columns_.size() + column; }
  int32_t Width() const { return static_cast<int32_t>(columns_.size()); }
  int32_t Height() const { return static_cast<int32_t>(rows_.size()); }

  static std::pair<int32_t, int32_t> Within(const std::vector<int32_t>& lines, int64_t low, int64_t high) {
    const auto first = std::lower_bound(lines.begin(), lines.end(), low);
    const auto last = std::upper_bound(lines.begin(), lines.end(), high);
    return {static_cast<int32_t>(first - lines.begin()), static_cast<int32_t>(last - lines.begin())};
  }

  // Grid points on or inside a box are closed to the route.
  void Block() {
    blocked_.assign(columns_.size() * rows_.size(), 0);
    for (const GRectangle& r : scene_.boxes) {
      const auto [c0, c1] = Within(columns_, r.x, r.Right());
      const auto [r0, r1] = Within(rows_, r.y, r.Bottom());
      for (int32_t row = r0; row < r1; ++row) {
        for (int32_t column = c0; column < c1; ++column) blocked_[Index(column, row)] = 1;
      }
    }
  }

  // Each grid edge counts the other routes that cross it or run along it.
  void Weigh() {
    toRight_.assign(columns_.size() * rows_.size(), 0);
    toBelow_.assign(columns_.size() * rows_.size(), 0);
    for (const auto& [a, b] : scene_.others) {
      if (a.x == b.x && a.y != b.y) {
        Across(a.x, std::min(a.y, b.y), std::max(a.y, b.y), columns_, rows_, toRight_, toBelow_, true);
      } else if (a.y == b.y && a.x != b.x) {
        Across(a.y, std::min(a.x, b.x), std::max(a.x, b.x), rows_, columns_, toBelow_, toRight_, false);
      }
    }
  }

  // A segment at `at` on the first axis from `low` to `high` on the second: it crosses the edges
  // along the first axis that pass `at` on the lines strictly between its ends, and lies along
  // the edges of a line at `at` that it shares a stretch with.
  void Across(int32_t at, int32_t low, int32_t high, const std::vector<int32_t>& first,
              const std::vector<int32_t>& second, std::vector<int32_t>& alongFirst, std::vector<int32_t>& alongSecond,
              bool vertical) {
    const auto [s0, s1] = Within(second, int64_t{low} + 1, int64_t{high} - 1);
    const auto line = std::lower_bound(first.begin(), first.end(), at);
    const auto k = static_cast<int32_t>(line - first.begin());
    auto index = [this, vertical](int32_t f, int32_t s) { return vertical ? Index(f, s) : Index(s, f); };
    const bool onLine = line != first.end() && *line == at;
    for (int32_t s = s0; s < s1; ++s) {
      if (k > 0) ++alongFirst[index(k - 1, s)];
      if (onLine && k + 1 < static_cast<int32_t>(first.size())) ++alongFirst[index(k, s)];
    }
    if (!onLine) return;
    const auto [t0, t1] = Within(second, std::numeric_limits<int32_t>::min(), int64_t{high} - 1);
    for (int32_t s = std::max(t0, 0); s < t1; ++s) {
      if (s + 1 < static_cast<int32_t>(second.size()) && second[static_cast<size_t>(s) + 1] > low) {
        ++alongSecond[index(k, s)];
      }
    }
  }

  std::vector<Port> PortsOf(const GRectangle& r) const {
    std::vector<Port> ports;
    auto add = [&](GPoint at, int32_t column, int32_t row, int32_t outward) {
      if (column < 0 || row < 0 || column >= Width() || row >= Height()) return;
      if (!blocked_[Index(column, row)]) ports.push_back({at, column, row, outward});
    };
    auto indexOf = [](const std::vector<int32_t>& lines, int32_t v) {
      return static_cast<int32_t>(std::lower_bound(lines.begin(), lines.end(), v) - lines.begin());
    };
    for (int32_t q = 1; q <= 3; ++q) {
      const int32_t x = quarterOf(r.x, r.l, q), y = quarterOf(r.y, r.h, q);
      const int32_t column = indexOf(columns_, x), row = indexOf(rows_, y);
      add({x, r.y}, column, indexOf(rows_, r.y) - 1, kUp);
      add({x, r.Bottom()}, column, indexOf(rows_, r.Bottom() + 1), kDown);
      add({r.x, y}, indexOf(columns_, r.x) - 1, row, kLeft);
      add({r.Right(), y}, indexOf(columns_, r.Right() + 1), row, kRight);
    }
    return ports;
  }

  GPoint PointAt(int32_t column, int32_t row) const {
    return {columns_[static_cast<size_t>(column)], rows_[static_cast<size_t>(row)]};
  }

  // No route from the grid point to the second box is shorter: its cost never falls below this.
  int64_t Remaining(int32_t column, int32_t row) const {
    const GPoint p = PointAt(column, row);
    const GRectangle& r = scene_.to;
    const int64_t dx = std::max<int64_t>({int64_t{r.x} - p.x, 0, int64_t{p.x} - r.Right()});
    const int64_t dy = std::max<int64_t>({int64_t{r.y} - p.y, 0, int64_t{p.y} - r.Bottom()});
    return dx + dy;
  }

  static int64_t Distance(GPoint a, GPoint b) { return std::llabs(int64_t{a.x} - b.x) + std::llabs(int64_t{a.y} - b.y); }

  int32_t EdgeCount(int32_t column, int32_t row, int32_t direction) const {
    switch (direction) {
      case kRight: return toRight_[Index(column, row)];
      case kLeft: return toRight_[Index(column - 1, row)];
      case kDown: return toBelow_[Index(column, row)];
      default: return toBelow_[Index(column, row - 1)];
    }
  }

  // The cheapest way over the grid from a port of the first box to a port of the second.
  std::vector<GPoint> Walk() {
    const std::vector<Port> starts = PortsOf(scene_.from), ends = PortsOf(scene_.to);
    if (starts.empty() || ends.empty()) return {};
    const size_t states = columns_.size() * rows_.size() * 2;
    const int64_t bend = 2 * int64_t{scene_.gap};
    std::vector<int64_t> cost(states, std::numeric_limits<int64_t>::max());
    std::vector<int32_t> previous(states, -1);
    std::vector<int32_t> endAt(columns_.size() * rows_.size(), -1);
    for (size_t k = 0; k < ends.size(); ++k) endAt[Index(ends[k].column, ends[k].row)] = static_cast<int32_t>(k);
    using Entry = std::pair<int64_t, int32_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    for (const Port& p : starts) {
      const auto state = static_cast<int32_t>(Index(p.column, p.row) * 2 + axisOf(p.outward));
      const int64_t c = Distance(p.at, PointAt(p.column, p.row));
      if (c < cost[static_cast<size_t>(state)]) {
        cost[static_cast<size_t>(state)] = c;
        open.push({c + Remaining(p.column, p.row), state});
      }
    }
    int64_t best = std::numeric_limits<int64_t>::max();
    int32_t bestState = -1, bestEnd = -1;
    while (!open.empty()) {
      const auto [least, state] = open.top();
      open.pop();
      if (--work_ <= 0) return {};
      if (least >= best) break;
      const int32_t point = state / 2, axis = state % 2;
      const int32_t column = point % Width(), row = point / Width();
      const int64_t c = cost[static_cast<size_t>(state)];
      if (least > c + Remaining(column, row)) continue;
      if (const int32_t e = endAt[static_cast<size_t>(point)]; e >= 0) {
        const Port& p = ends[static_cast<size_t>(e)];
        // Along the port's axis the route can only have come toward the box: the grid point
        // on the box's side of the port lies in the box.
        const int64_t total = c + Distance(p.at, PointAt(column, row)) + (axis == axisOf(p.outward) ? 0 : bend);
        if (total < best) {
          best = total;
          bestState = state;
          bestEnd = e;
        }
      }
      for (int32_t next = 0; next < 4; ++next) {
        const int32_t nc = column + kStepX[next], nr = row + kStepY[next];
        if (nc < 0 || nr < 0 || nc >= Width() || nr >= Height() || blocked_[Index(nc, nr)]) continue;
        const int64_t step = c + Distance(PointAt(column, row), PointAt(nc, nr)) +
                             scene_.crossingLength * EdgeCount(column, row, next) + (axisOf(next) == axis ? 0 : bend);
        const auto to = static_cast<size_t>(Index(nc, nr) * 2 + axisOf(next));
        const int64_t estimate = step + Remaining(nc, nr);
        if (step < cost[to] && estimate < best) {
          cost[to] = step;
          previous[to] = state;
          open.push({estimate, static_cast<int32_t>(to)});
        }
      }
    }
    if (bestState < 0) return {};
    return Trace(previous, bestState, ends[static_cast<size_t>(bestEnd)].at, starts);
  }

  std::vector<GPoint> Trace(const std::vector<int32_t>& previous, int32_t state, GPoint end,
                            const std::vector<Port>& starts) const {
    std::vector<GPoint> points{end};
    int32_t last = state;
    for (int32_t s = state; s >= 0; s = previous[static_cast<size_t>(s)]) {
      const int32_t point = s / 2;
      points.push_back(PointAt(point % Width(), point / Width()));
      last = s;
    }
    const int32_t first = last / 2;
    for (const Port& p : starts) {
      if (static_cast<int32_t>(Index(p.column, p.row)) == first && axisOf(p.outward) == last % 2) points.push_back(p.at);
    }
    std::reverse(points.begin(), points.end());
    return Straightened(points);
  }

  // Without the points that lie on a straight run.
  static std::vector<GPoint> Straightened(const std::vector<GPoint>& points) {
    std::vector<GPoint> kept;
    for (const GPoint& p : points) {
      if (!kept.empty() && kept.back() == p) continue;
      if (kept.size() >= 2) {
        const GPoint a = kept[kept.size() - 2], b = kept.back();
        if ((a.x == b.x && b.x == p.x) || (a.y == b.y && b.y == p.y)) kept.pop_back();
      }
      kept.push_back(p);
    }
    return kept;
  }

  const DetourScene& scene_;
  int64_t& work_;  // grid states the search may still take from the queue
  std::vector<int32_t> columns_, rows_;
  std::vector<char> blocked_;   // by grid point
  std::vector<int32_t> toRight_;  // by grid point: the routes met on the edge to its right
  std::vector<int32_t> toBelow_;  // by grid point: the routes met on the edge below it
};

}  // namespace

std::vector<GPoint> FindDetour(const DetourScene& scene, int64_t& work) { return DetourGrid(scene, work).Search(); }
