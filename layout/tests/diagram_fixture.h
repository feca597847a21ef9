#pragma once
// A layout diagram owned by the test, in the mode the test asks for.
#include <gtest/gtest.h>

#include <memory>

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
