#pragma once
// Reading and writing geometry along the pass axis (position, length) and across it (cross,
// height), so that one piece of code treats both axes.
#include <cstdint>

#include "darvik/values.h"

struct PassAxis {
  bool vertical;

  int32_t Pos(const GRectangle& r) const { return vertical ? r.y : r.x; }
  int32_t Cross(const GRectangle& r) const { return vertical ? r.x : r.y; }
  int32_t Length(const GRectangle& r) const { return vertical ? r.h : r.l; }
  int32_t Height(const GRectangle& r) const { return vertical ? r.l : r.h; }
  void PutPos(GRectangle& r, int32_t v) const { (vertical ? r.y : r.x) = v; }
  void PutLength(GRectangle& r, int32_t v) const { (vertical ? r.h : r.l) = v; }
  int32_t Pos(const GPoint& p) const { return vertical ? p.y : p.x; }
  int32_t Cross(const GPoint& p) const { return vertical ? p.x : p.y; }
  void PutPos(GPoint& p, int32_t v) const { (vertical ? p.y : p.x) = v; }
};
