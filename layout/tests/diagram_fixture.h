#pragma once
// A layout diagram owned by the test, in the mode the test asks for.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "darvik/darvik.h"

struct DiagramDeleter {
  void operator()(GDiagram* d) const { DelDiagram(d); }
};
using DiagramPtr = std::unique_ptr<GDiagram, DiagramDeleter>;

inline DiagramPtr makeDiagram(layoutMode mode, int delta = 10, int smallMove = 100) {
  DiagramPtr d(CreDiagram(delta, smallMove, 2));
  d->SetLayoutStyle_noUpdate(mode);
  return d;
}

inline std::vector<GPoint> pointsOf(GPath* path) {
  return std::vector<GPoint>(path->GetPoint(), path->GetPoint() + path->GetPointCount());
}

inline std::vector<GPath*> addPaths(GDiagram& d, GBaseNode* from, GBaseNode* to, int count, pathtype type) {
  std::vector<GPath*> paths;
  for (int i = 0; i < count; ++i) {
    paths.push_back(d.addPath_D(from, to));
    d.SetPathType(paths.back(), type);
  }
  return paths;
}

// Runs the action and checks that it reports the given message.
template <typename Action>
void expectLayoutError(Action action, const char* message) {
  try {
    action();
    ADD_FAILURE() << "expected the exception \"" << message << "\"";
  } catch (const GLayoutError& e) {
    EXPECT_STREQ(e.what(), message);
  }
}

// Two 40 x 40 nodes on one line, the second at x = secondX, and a path from the first to it.
struct TwoNodes {
  explicit TwoNodes(layoutMode mode, int32_t secondX = 100)
      : d(makeDiagram(mode)),
        a(d->AddNodeXY_D(0, 0, 40, 40)),
        b(d->AddNodeXY_D(secondX, 0, secondX + 40, 40)),
        path(d->addPath_D(a, b)) {}

  DiagramPtr d;
  GNode* a;
  GNode* b;
  GPath* path;
};

// A path from a support at (100, 20) down 40, right to x = 220 and down into a node at
// {200, 200, 40, 40}.
inline GPath* pathFromASupport(GDiagram& d) {
  GSupport* s = d.AddSupportXY_D(100, 20, orientations::any, direction::any, direction::any);
  GPath* path = d.addPath_D(s, d.AddNodeXY_D(200, 200, 240, 240));
  std::vector<GPoint> points{{100, 20}, {100, 60}, {220, 60}, {220, 200}};
  d.SetPathPoint_D(path, points.data(), 4);
  return path;
}
