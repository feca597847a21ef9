#pragma once
// A Graphviz program run on a graph of fixed-size boxes (40 x 30 points), its drawing read back
// from the plain output: node centres and each edge as the curve its control points describe,
// followed in short straight pieces.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace graphviz_drawing {

struct Point {
  double x = 0, y = 0;
};

struct Drawing {
  bool ok = false;
  std::map<std::string, Point> nodes;
  std::vector<std::vector<Point>> edges;
};

// An edge's control points are those of cubic Bezier pieces, each beginning where the last one
// ended. Where a curve bends, the polygon of its control points lies off the curve and crosses
// other edges the curve never meets; followed in this many pieces, the count settles within a
// fraction of a percent.
constexpr int kPiecesPerCurve = 24;

inline std::vector<Point> followCurve(const std::vector<Point>& control) {
  if (control.size() % 3 != 1) return control;
  std::vector<Point> points{control.front()};
  for (size_t i = 3; i < control.size(); i += 3) {
    const Point a = control[i - 3], b = control[i - 2], c = control[i - 1], d = control[i];
    for (int k = 1; k <= kPiecesPerCurve; ++k) {
      const double t = static_cast<double>(k) / kPiecesPerCurve, u = 1 - t;
      const double wa = u * u * u, wb = 3 * u * u * t, wc = 3 * u * t * t, wd = t * t * t;
      points.push_back({wa * a.x + wb * b.x + wc * c.x + wd * d.x, wa * a.y + wb * b.y + wc * c.y + wd * d.y});
    }
  }
  return points;
}

inline Drawing run(const std::string& program, int32_t n, const std::vector<std::pair<int32_t, int32_t>>& edges,
                   bool directed, const std::string& file) {
  {
    std::ofstream out(file);
    out << (directed ? "digraph" : "graph") << " G {\n"
        << "node [shape=box, fixedsize=true, width=0.5556, height=0.4167, label=\"\"];\n";
    for (int32_t v = 0; v < n; ++v) out << v << ";\n";
    for (auto [a, b] : edges) out << a << (directed ? " -> " : " -- ") << b << ";\n";
    out << "}\n";
  }
  Drawing drawing;
  // A program that cannot keep lines round touching boxes says so and draws them straight.
  const std::string command = program + " -Tplain " + file + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return drawing;
  std::string text;
  char buffer[4096];
  while (size_t got = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, got);
  drawing.ok = pclose(pipe) == 0;
  std::remove(file.c_str());
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    if (kind == "node") {
      std::string name;
      Point p;
      in >> name >> p.x >> p.y;
      drawing.nodes[name] = {p.x * 72, p.y * 72};
    } else if (kind == "edge") {
      std::string tail, head;
      int count = 0;
      in >> tail >> head >> count;
      std::vector<Point> points(count);
      for (Point& p : points) {
        in >> p.x >> p.y;
        p.x *= 72;
        p.y *= 72;
      }
      if (count > 0) drawing.edges.push_back(followCurve(points));
    }
  }
  return drawing;
}

inline int32_t rows(const Drawing& d) {
  std::set<int64_t> ys;
  for (const auto& [name, p] : d.nodes) ys.insert(static_cast<int64_t>(p.y * 10 + 0.5));
  return static_cast<int32_t>(ys.size());
}

inline int side(Point a, Point b, Point c) {
  const double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  return (cross > 1e-9) - (cross < -1e-9);
}

struct Bounds {
  double left, top, right, bottom;
  bool Meets(const Bounds& o) const { return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom; }
};

inline Bounds spanOf(Point a, Point b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

inline Bounds boundsOf(const std::vector<Point>& points) {
  Bounds b{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Point& p : points) b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x), std::max(b.bottom, p.y)};
  return b;
}

// Points where two edges cross strictly inside a piece of each.
inline int32_t crossings(const Drawing& d) {
  std::vector<Bounds> bounds;
  for (const auto& edge : d.edges) bounds.push_back(boundsOf(edge));
  int32_t count = 0;
  for (size_t e = 0; e < d.edges.size(); ++e) {
    for (size_t f = e + 1; f < d.edges.size(); ++f) {
      if (!bounds[e].Meets(bounds[f])) continue;
      const auto& p = d.edges[e];
      const auto& q = d.edges[f];
      for (size_t i = 1; i < p.size(); ++i) {
        const Bounds piece = spanOf(p[i - 1], p[i]);
        for (size_t j = 1; j < q.size(); ++j) {
          if (!piece.Meets(spanOf(q[j - 1], q[j]))) continue;
          if (side(p[i - 1], p[i], q[j - 1]) * side(p[i - 1], p[i], q[j]) < 0 &&
              side(q[j - 1], q[j], p[i - 1]) * side(q[j - 1], q[j], p[i]) < 0) {
            ++count;
          }
        }
      }
    }
  }
  return count;
}

}  // namespace graphviz_drawing
