#pragma once
// A Graphviz program run on a graph of fixed-size boxes (40 x 30 points), its drawing read back
// from the plain output: node centres and each edge as the polyline through its control points.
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
  const std::string command = program + " -Tplain " + file;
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
      drawing.edges.push_back(std::move(points));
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

// Points where two edges' polylines cross strictly inside a segment of each.
inline int32_t crossings(const Drawing& d) {
  int32_t count = 0;
  for (size_t e = 0; e < d.edges.size(); ++e) {
    for (size_t f = e + 1; f < d.edges.size(); ++f) {
      const auto& p = d.edges[e];
      const auto& q = d.edges[f];
      for (size_t i = 1; i < p.size(); ++i) {
        for (size_t j = 1; j < q.size(); ++j) {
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
