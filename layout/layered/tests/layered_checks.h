#pragma once
// A layered placement problem on plain arrays, as the tests build and run it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "layered/layered_layout.h"

inline constexpr int32_t kDelta = 10;

struct LayeredCase {
  // Adds a node of the given size; returns its number.
  int32_t Node(int32_t width, int32_t height) {
    rects.push_back({0, 0, width, height});
    return static_cast<int32_t>(rects.size()) - 1;
  }
  // Adds a support (flag 0 bar, 1 bus, 2 free) at a marked place; returns its index.
  int32_t Support(int32_t flag) {
    points.push_back({-7777, 8888});
    flags.push_back(flag);
    return static_cast<int32_t>(points.size()) - 1;
  }
  // An edge end standing for the support; numbered after all nodes when the placement runs.
  static int32_t SupportVertex(int32_t support) { return -1 - support; }
  void Edge(int32_t from, int32_t to) {
    edges.push_back(from);
    edges.push_back(to);
  }
  void Flow(PassingGates* gates = nullptr) {
    FlowPlace(kDelta, n(), s(), m(), rects.data(), points.data(), flags.data(), Numbered().data(), gates);
  }
  void Matrix() { MatrixPlace(kDelta, n(), s(), m(), rects.data(), points.data(), flags.data(), Numbered().data()); }
  void Oriented(uint8_t direction) {
    OrientedFlowPlace(kDelta, n(), s(), m(), rects.data(), points.data(), flags.data(), Numbered().data(), direction);
  }
  std::vector<int32_t> Numbered() const {
    std::vector<int32_t> numbered = edges;
    for (int32_t& end : numbered) {
      if (end < 0) end = n() - 1 - end;
    }
    return numbered;
  }

  int32_t n() const { return static_cast<int32_t>(rects.size()); }
  int32_t s() const { return static_cast<int32_t>(points.size()); }
  int32_t m() const { return static_cast<int32_t>(edges.size() / 2); }
  int32_t CentreX(int32_t v) const { return rects[v].x + rects[v].l / 2; }

  std::vector<GRectangle> rects;
  std::vector<GPoint> points;
  std::vector<int32_t> flags;
  std::vector<int32_t> edges;
};

// A source node above a support of the given flag with three targets of different sizes.
struct SupportFan : LayeredCase {
  explicit SupportFan(int32_t flag) {
    source = Node(40, 20);
    for (int32_t size : {30, 50, 40}) targets.push_back(Node(size, size / 2));
    support = Support(flag);
    Edge(source, SupportVertex(support));
    for (int32_t t : targets) Edge(SupportVertex(support), t);
  }
  int32_t source = 0;
  int32_t support = 0;
  std::vector<int32_t> targets;
};

// The placement lands within the solver's tolerance and one unit of rounding.
inline void ExpectAtLeast(int32_t value, int32_t bound) { EXPECT_GE(value, bound - 1); }
