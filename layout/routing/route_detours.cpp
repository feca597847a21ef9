#include "routing/route_detours.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

#include "routing/route_detour_queue.h"

namespace {

// Grids of more points cost more time than the crossings they spare are worth.
constexpr size_t kMostGridPoints = 120'000;
// Grid lines through the gaps lie at least this many gaps apart.
constexpr int64_t kLineSpacingGaps = 2;

enum : int32_t { kRight = 0, kLeft = 1, kDown = 2, kUp = 3 };
constexpr int32_t kStepX[] = {1, -1, 0, 0};
constexpr int32_t kStepY[] = {0, 0, 1, -1};
// A search state is a grid point and the axis the route reaches it along: turning costs a bend,
// and going back is never cheaper than stopping earlier.
int32_t axisOf(int32_t direction) { return direction / 2; }

int32_t quarterOf(int32_t low, int32_t extent, int32_t quarters) {
  return static_cast<int32_t>(low + int64_t{extent} * quarters / 4);
}

// Lines along one axis: the lines on which the route may leave or enter its boxes, which `lines`
// holds already, and lines midway between neighbouring box edges, so that they run through the
// gaps; of these, none nearer than `spacing` to a line kept before it. Where boxes of many rows
// or columns overlap along the axis their edges lie a few units apart: a line through each gap
// would multiply the grid's points and the search's time, and spare next to no crossing.
void gridLines(std::vector<int32_t>& edges, std::vector<int32_t>& lines, int64_t spacing) {
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::sort(lines.begin(), lines.end());
  const auto ports = static_cast<std::ptrdiff_t>(lines.size());
  int64_t last = std::numeric_limits<int64_t>::min() / 2;
  for (size_t k = 1; k < edges.size(); ++k) {
    const int64_t width = int64_t{edges[k]} - edges[k - 1];
    if (width < 2) continue;
    const int64_t middle = edges[k - 1] + width / 2;
    if (middle - last < spacing) continue;
    const auto port = std::lower_bound(lines.begin(), lines.begin() + ports, middle - spacing + 1);
    if (port != lines.begin() + ports && *port < middle + spacing) continue;
    lines.push_back(static_cast<int32_t>(middle));
    last = middle;
  }
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
}

// Where a route leaves a box: the point on its side and the first grid point beyond it.
struct Port {
  GPoint at;
  int32_t column, row, outward;
};

}  // namespace

// What the searches of one finder share. Every buffer keeps its size from search to search, and
// an entry counts only while it carries the present search's stamp: a search clears nothing that
// the one before it left.
struct DetourMemory {
  static constexpr int64_t kUnreached = std::numeric_limits<int64_t>::max();
  // By grid point: closed to the route, the routes met on the edge to its right and on the edge
  // below it, the end port it is the first grid point of, and for its two states the least cost
  // known and the state it was reached from. What a step reads of a point lies together.
  struct PointMarks {
    uint32_t stamp = 0;
    bool blocked = false;
    int32_t toRight = 0, toBelow = 0, endAt = -1;
    int32_t previous[2] = {-1, -1};
    int32_t met[2] = {0, 0};  // by state: the other routes met on the way there
    int64_t cost[2] = {kUnreached, kUnreached};
  };

  void Begin(size_t gridPoints) {
    if (++stamp == 0) {
      points.assign(points.size(), {});
      stamp = 1;
    }
    if (points.size() < gridPoints) points.resize(std::max(gridPoints, 2 * points.size()));
    open.Clear();
  }

  PointMarks& Point(size_t index) {
    PointMarks& marks = points[index];
    if (marks.stamp != stamp) {
      marks = {};
      marks.stamp = stamp;
    }
    return marks;
  }
  const PointMarks& SeenPoint(size_t index) const {
    static const PointMarks kUnmarked;
    return points[index].stamp == stamp ? points[index] : kUnmarked;
  }
  int64_t Cost(size_t state) const { return SeenPoint(state / 2).cost[state % 2]; }
  int32_t Previous(size_t state) const { return points[state / 2].previous[state % 2]; }
  int32_t Met(size_t state) const { return points[state / 2].met[state % 2]; }
  void Reach(size_t state, int64_t cost, int32_t met, int32_t previous) {
    PointMarks& marks = Point(state / 2);
    marks.cost[state % 2] = cost;
    marks.met[state % 2] = met;
    marks.previous[state % 2] = previous;
  }

  std::vector<int32_t> xEdges, yEdges, columns, rows;
  std::vector<PointMarks> points;
  DetourQueue open;
  uint32_t stamp = 0;
};

namespace {

class DetourGrid {
 public:
  DetourGrid(const DetourScene& scene, int64_t& work, DetourMemory& memory)
      : scene_(scene), work_(work), memory_(memory), columns_(memory.columns), rows_(memory.rows) {
    // The area's sides count as edges: a route may pass the outermost boxes.
    std::vector<int32_t>& xEdges = memory.xEdges;
    std::vector<int32_t>& yEdges = memory.yEdges;
    xEdges.assign({scene.area.x, scene.area.Right()});
    yEdges.assign({scene.area.y, scene.area.Bottom()});
    columns_.clear();
    rows_.clear();
    for (const GRectangle& r : scene.boxes) {
      xEdges.insert(xEdges.end(), {r.x, r.Right()});
      yEdges.insert(yEdges.end(), {r.y, r.Bottom()});
    }
    for (const GRectangle* r : {&scene.from, &scene.to}) {
      for (int32_t q = 1; q <= 3; ++q) {
        columns_.push_back(quarterOf(r->x, r->l, q));
        rows_.push_back(quarterOf(r->y, r->h, q));
      }
    }
    const int64_t spacing = kLineSpacingGaps * std::max<int64_t>(scene.gap, 1);
    gridLines(xEdges, columns_, spacing);
    gridLines(yEdges, rows_, spacing);
  }

  std::vector<GPoint> Search() {
    const size_t gridPoints = columns_.size() * rows_.size();
    if (gridPoints > kMostGridPoints) return {};
    // Laying the grid out costs a state per box and segment of the scene and per grid point it
    // marks: the work counts it.
    work_ -= static_cast<int64_t>(scene_.boxes.size() + scene_.others.size());
    if (work_ <= 0) return {};
    memory_.Begin(gridPoints);
    Block();
    Weigh();
    if (work_ <= 0) return {};
    return Walk();
  }

 private:
  size_t Index(int32_t column, int32_t row) const { return static_cast<size_t>(row) * columns_.size() + column; }
  int32_t Width() const { return static_cast<int32_t>(columns_.size()); }
  int32_t Height() const { return static_cast<int32_t>(rows_.size()); }
  bool Blocked(int32_t column, int32_t row) const { return memory_.SeenPoint(Index(column, row)).blocked; }

  static std::pair<int32_t, int32_t> Within(const std::vector<int32_t>& lines, int64_t low, int64_t high) {
    const auto first = std::lower_bound(lines.begin(), lines.end(), low);
    const auto last = std::upper_bound(lines.begin(), lines.end(), high);
    return {static_cast<int32_t>(first - lines.begin()), static_cast<int32_t>(last - lines.begin())};
  }

  // Grid points on or inside a box are closed to the route.
  void Block() {
    for (const GRectangle& r : scene_.boxes) {
      const auto [c0, c1] = Within(columns_, r.x, r.Right());
      const auto [r0, r1] = Within(rows_, r.y, r.Bottom());
      work_ -= int64_t{r1 - r0} * std::max(c1 - c0, 0);
      for (int32_t row = r0; row < r1; ++row) {
        for (int32_t column = c0; column < c1; ++column) memory_.Point(Index(column, row)).blocked = true;
      }
    }
  }

  // Each grid edge counts the other routes that cross it or run along it.
  void Weigh() {
    for (const auto& [a, b] : scene_.others) {
      if (a.x == b.x && a.y != b.y) {
        Across(a.x, std::min(a.y, b.y), std::max(a.y, b.y), columns_, rows_, true);
      } else if (a.y == b.y && a.x != b.x) {
        Across(a.y, std::min(a.x, b.x), std::max(a.x, b.x), rows_, columns_, false);
      }
    }
  }

  // The count of the edge from a grid point along the first axis (of a vertical segment: to the
  // right), or along the second.
  int32_t& EdgeCount(size_t point, bool vertical, bool alongFirst) {
    DetourMemory::PointMarks& marks = memory_.Point(point);
    return vertical == alongFirst ? marks.toRight : marks.toBelow;
  }

  // A segment at `at` on the first axis from `low` to `high` on the second: it crosses the edges
  // along the first axis that pass `at` on the lines strictly between its ends, and lies along
  // the edges of a line at `at` that it shares a stretch with.
  void Across(int32_t at, int32_t low, int32_t high, const std::vector<int32_t>& first,
              const std::vector<int32_t>& second, bool vertical) {
    const auto [s0, s1] = Within(second, int64_t{low} + 1, int64_t{high} - 1);
    const auto line = std::lower_bound(first.begin(), first.end(), at);
    const auto k = static_cast<int32_t>(line - first.begin());
    auto index = [this, vertical](int32_t f, int32_t s) { return vertical ? Index(f, s) : Index(s, f); };
    const bool onLine = line != first.end() && *line == at;
    work_ -= std::max(s1 - s0, 0);
    for (int32_t s = s0; s < s1; ++s) {
      if (k > 0) ++EdgeCount(index(k - 1, s), vertical, true);
      if (onLine && k + 1 < static_cast<int32_t>(first.size())) ++EdgeCount(index(k, s), vertical, true);
    }
    if (!onLine) return;
    // The edges from line s to line s + 1 that end beyond `low` and start before `high`.
    for (int32_t s = std::max(s0 - 1, 0); s < s1 && s + 1 < static_cast<int32_t>(second.size()); ++s) {
      ++EdgeCount(index(k, s), vertical, false);
    }
  }

  std::vector<Port> PortsOf(const GRectangle& r) const {
    std::vector<Port> ports;
    auto add = [&](GPoint at, int32_t column, int32_t row, int32_t outward) {
      if (column < 0 || row < 0 || column >= Width() || row >= Height()) return;
      if (!Blocked(column, row)) ports.push_back({at, column, row, outward});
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
  int64_t Remaining(GPoint p) const {
    const GRectangle& r = scene_.to;
    const int64_t dx = std::max<int64_t>({int64_t{r.x} - p.x, 0, int64_t{p.x} - r.Right()});
    const int64_t dy = std::max<int64_t>({int64_t{r.y} - p.y, 0, int64_t{p.y} - r.Bottom()});
    return dx + dy;
  }

  static int64_t Distance(GPoint a, GPoint b) { return std::llabs(int64_t{a.x} - b.x) + std::llabs(int64_t{a.y} - b.y); }

  int32_t Met(int32_t column, int32_t row, int32_t direction) const {
    switch (direction) {
      case kRight: return memory_.SeenPoint(Index(column, row)).toRight;
      case kLeft: return memory_.SeenPoint(Index(column - 1, row)).toRight;
      case kDown: return memory_.SeenPoint(Index(column, row)).toBelow;
      default: return memory_.SeenPoint(Index(column, row - 1)).toBelow;
    }
  }

  // Costs are never negative.
  void Push(int64_t estimate, size_t state) {
    memory_.open.Push(static_cast<uint64_t>(estimate), static_cast<int32_t>(state));
  }

  // The cheapest way over the grid from a port of the first box to a port of the second.
  std::vector<GPoint> Walk() {
    const std::vector<Port> starts = PortsOf(scene_.from), ends = PortsOf(scene_.to);
    if (starts.empty() || ends.empty()) return {};
    // A cost that fell along a route would let the queue's estimates fall: weights below zero
    // count as none.
    const int64_t bend = 2 * std::max<int64_t>(scene_.gap, 0);
    const int64_t crossing = std::max<int64_t>(scene_.crossingLength, 0);
    for (size_t k = 0; k < ends.size(); ++k) memory_.Point(Index(ends[k].column, ends[k].row)).endAt = static_cast<int32_t>(k);
    for (const Port& p : starts) {
      const size_t state = Index(p.column, p.row) * 2 + axisOf(p.outward);
      const GPoint at = PointAt(p.column, p.row);
      const int64_t c = Distance(p.at, at);
      if (c < memory_.Cost(state)) {
        memory_.Reach(state, c, 0, -1);
        Push(c + Remaining(at), state);
      }
    }
    int64_t best = scene_.bound;
    int32_t bestState = -1, bestEnd = -1;
    while (!memory_.open.Empty()) {
      const auto [estimate, state] = memory_.open.Pop();
      const auto least = static_cast<int64_t>(estimate);
      if (--work_ <= 0) return {};
      if (least >= best) break;
      const int32_t point = state / 2, axis = state % 2;
      const int32_t row = point / Width(), column = point - row * Width();
      const GPoint here = PointAt(column, row);
      const int64_t c = memory_.Cost(static_cast<size_t>(state));
      if (least > c + Remaining(here)) continue;
      if (const int32_t e = memory_.SeenPoint(static_cast<size_t>(point)).endAt; e >= 0) {
        const Port& p = ends[static_cast<size_t>(e)];
        // Along the port's axis the route can only have come toward the box: the grid point
        // on the box's side of the port lies in the box.
        const int64_t total = c + Distance(p.at, here) + (axis == axisOf(p.outward) ? 0 : bend);
        if (total < best) {
          best = total;
          bestState = state;
          bestEnd = e;
        }
      }
      const int32_t metHere = memory_.Met(static_cast<size_t>(state));
      for (int32_t next = 0; next < 4; ++next) {
        const int32_t nc = column + kStepX[next], nr = row + kStepY[next];
        if (nc < 0 || nr < 0 || nc >= Width() || nr >= Height() || Blocked(nc, nr)) continue;
        const int32_t metThere = metHere + Met(column, row, next);
        if (metThere >= scene_.fewerMet) continue;
        const GPoint there = PointAt(nc, nr);
        const int64_t step = c + Distance(here, there) + crossing * (metThere - metHere) +
                             (axisOf(next) == axis ? 0 : bend);
        const size_t to = Index(nc, nr) * 2 + axisOf(next);
        const int64_t estimate = step + Remaining(there);
        if (step < memory_.Cost(to) && estimate < best) {
          memory_.Reach(to, step, metThere, state);
          Push(estimate, to);
        }
      }
    }
    if (bestState < 0) return {};
    return Trace(bestState, ends[static_cast<size_t>(bestEnd)].at, starts);
  }

  std::vector<GPoint> Trace(int32_t state, GPoint end, const std::vector<Port>& starts) const {
    std::vector<GPoint> points{end};
    int32_t last = state;
    for (int32_t s = state; s >= 0; s = memory_.Previous(static_cast<size_t>(s))) {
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
  DetourMemory& memory_;
  std::vector<int32_t>& columns_;
  std::vector<int32_t>& rows_;
};

}  // namespace

DetourFinder::DetourFinder() : memory_(std::make_unique<DetourMemory>()) {}
DetourFinder::~DetourFinder() = default;

std::vector<GPoint> DetourFinder::Find(const DetourScene& scene, int64_t& work) {
  return DetourGrid(scene, work, *memory_).Search();
}
