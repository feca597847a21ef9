/*
 * Computes where a connecting line meets the border of a box. A shape code and the box's bounds
 * give a closed outline of points, some of whose edges are marked as arcs, and CalcNewEndpoint
 * cuts the line with that outline. Coordinates grow to the right and downwards. A shape code
 * without an outline gives an empty one, and the line's end then stays where it was.
 */
#include "plano/box_outline.h"

#include <algorithm>
#include <initializer_list>

#include "darvik/diagram.h"
#include "plano/boxes.h"

namespace {

// An outline of straight edges, or of the given arcs.
BoxOutlinePoints Outline(std::initializer_list<GPoint> points, std::initializer_list<int> arcEdges = {}) {
  // The three lists run in parallel. Entry i of arcs describes the edge from point i to the next,
  // with the last edge returning to point 0; -1 marks an arc and 0 a straight edge. Arc indices
  // are not checked and must be below the number of points.
  BoxOutlinePoints outline;
  for (const GPoint& p : points) {
    outline.xs.push_back(p.x);
    outline.ys.push_back(p.y);
    outline.arcs.push_back(0);
  }
  for (const int edge : arcEdges) outline.arcs[edge] = -1;
  return outline;
}

BoxOutlinePoints Ellipse(int32_t L, int32_t T, int32_t R, int32_t B) {
  const int32_t hw = (R - L) >> 1, hh = (B - T) >> 1;
  // Four quarter arcs joining the middles of the sides, starting on the left.
  return Outline({{L, T + hh}, {L + hw, T}, {R, T + hh}, {L + hw, B}}, {0, 1, 2, 3});
}

// A cylinder standing upright with caps `c` high.
BoxOutlinePoints StandingCapsule(int32_t L, int32_t T, int32_t R, int32_t B, int32_t c) {
  const int32_t hw = (R - L) >> 1;
  // Edges 2 and 5 are the straight sides; two arcs form each cap.
  return Outline({{L, T + c}, {L + hw, T}, {R, T + c}, {R, B - c}, {L + hw, B}, {L, B - c}}, {0, 1, 3, 4});
}

// A cylinder lying down with caps `c` wide.
BoxOutlinePoints LyingCapsule(int32_t L, int32_t T, int32_t R, int32_t B, int32_t c) {
  const int32_t hh = (B - T) >> 1;
  return Outline({{L, T + hh}, {L + c, T}, {R - c, T}, {R, T + hh}, {R - c, B}, {L + c, B}}, {0, 2, 3, 5});
}

BoxOutlinePoints ActivityOutline(int32_t L, int32_t T, int32_t R, int32_t B) {
  // Half the width less half the height picks the form. A box of 100 by 40 gives 30 and lies down
  // with caps of 20, 40 by 100 gives -30 and stands, and 42 by 40 gives 1 and counts as an
  // ellipse.
  const int32_t d = (R - L) / 2 - (B - T) / 2;
  if (d < -2) return StandingCapsule(L, T, R, B, (R - L) / 2);
  if (d > 2) return LyingCapsule(L, T, R, B, (B - T) / 2);
  return Ellipse(L, T, R, B);
}

BoxOutlinePoints ComponentOutline(int32_t L, int32_t T, int32_t R, int32_t B) {
  // The left side carries two lugs, each two eighths of the height: at a height of 80 they span 20
  // to 40 and 50 to 70 below the top, and stick out 8 to the left of the body.
  const int32_t s = (B - T) / 8;
  const int32_t body = L + 8;
  return Outline({{body, T}, {R, T}, {R, B}, {body, B},
                  {body, T + 7 * s}, {L, T + 7 * s}, {L, T + 5 * s}, {body, T + 5 * s},
                  {body, T + 4 * s}, {L, T + 4 * s}, {L, T + 2 * s}, {body, T + 2 * s}});
}

}  // namespace

BoxOutlinePoints BoxOutline(int32_t shapeCode, int32_t L, int32_t T, int32_t R, int32_t B) {
  const int32_t hw = (R - L) >> 1, hh = (B - T) >> 1;
  switch (shapeCode) {
    case 3: return Outline({{L, B}, {L + 10, T}, {R, T}, {R - 10, B}});
    case 4: return Outline({{L, B}, {L + 8, T + hh}, {L, T}, {R - 8, T}, {R, T + hh}, {R - 8, B}});
    case 5: return Ellipse(L, T, R, B);
    case 6: return Outline({{L + 8, B}, {L, T + hh}, {L + 8, T}, {R - 8, T}, {R, T + hh}, {R - 8, B}});
    case 7: return Outline({{L, B}, {L + 14, T}, {R - 14, T}, {R, B}});
    case 8: return Outline({{L + 14, B}, {L, T}, {R, T}, {R - 14, B}});
    case 9: return Outline({{L, T + hh}, {L + hw, T}, {R, T + hh}, {L + hw, B}});
    case 10: return Outline({{L, B}, {L + hw, T}, {R, B}});
    case 12: return Outline({{L, T}, {R, T}, {R, B}, {L, B}, {L + 8, T + hh}});
    case 13: return Outline({{L, T}, {R - 8, T}, {R, T + hh}, {R - 8, B}, {L, B}});
    case 16: {
      // The tab takes half the width but at most 30: 20 for a width of 40, 30 for 200.
      const int32_t tab = std::min((R - L) / 2, 30);
      return Outline({{L, T}, {L + tab, T}, {L + tab, T + 8}, {R, T + 8}, {R, B}, {L, B}});
    }
    case 17: return ActivityOutline(L, T, R, B);
    case 18: return Outline({{L, T + 14}, {R - 28, T + 14}, {R - 28, T}, {R, T + hh}, {R - 28, B}, {R - 28, B - 14}, {L, B - 14}});
    case 19: return Outline({{L, T + hh - 2}, {R, T + hh - 2}, {R, T + hh + 2}, {L, T + hh + 2}});
    case 20: return ComponentOutline(L, T, R, B);
    case 21: return StandingCapsule(L, T, R, B, (B - T) / 16);
    case 22: return LyingCapsule(L, T, R, B, (R - L) / 16);
    case 23: return Outline({{L + hw - 2, T}, {L + hw + 2, T}, {L + hw + 2, B}, {L + hw - 2, B}});
    case 24: {
      // Leaves a waist about an eighth of the width: at 160, e is 80 - 10 = 70, so the waist is 20
      // wide.
      const int32_t e = (R - L) / 2 - (R - L) / 16;
      return Outline({{L + e, T + hh}, {L, T}, {R, T}, {R - e, T + hh}, {R, B}, {L, B}});
    }
    // Tells OutlinePoint that there is no outline to cut with.
    default: return {};
  }
}

GPoint OutlinePoint(const GEAbstractBox& symbol, GPoint end, GPoint neighbour) {
  // Equal points give no direction in which to look for a crossing.
  if (end == neighbour) return end;
  BoxOutlinePoints outline = BoxOutline(symbol.GetShape().GetShapeCode(), symbol.X, symbol.Y,
                                        symbol.X + symbol.Width, symbol.Y + symbol.Height);
  if (outline.xs.empty()) return end;
  // Starts as the given end, so that point is the result if the call writes no crossing.
  GPoint crossing = end;
  CalcNewEndpoint(int(outline.xs.size()), outline.xs.data(), outline.ys.data(), outline.arcs.data(), end.x, end.y,
                  neighbour.x, neighbour.y, &crossing.x, &crossing.y);
  return crossing;
}
