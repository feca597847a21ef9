#pragma once
// Painting of symbols through a GEPainter: the shapes with their pictures and compartments, the
// simplified drawing of the overview and the page preview, and the frames of compartments.
#include <cstdint>

#include "plano/export.h"

class GEAbstractBox;
class GEBox;
class GECompartment;
class GELine;
class GEPainter;
class GEShape;

// One box, pin or free comment within the painter's clip rectangle.
PLANO_API void PaintBoxSymbol(GEAbstractBox& symbol, GEPainter& painter);
// The box, its pins and, recursively, the boxes it contains (these also when it is hidden).
PLANO_API void PaintBoxWithContents(GEBox& box, GEPainter& painter);
// The shapes alone in lightened role pens, contained boxes included, pins left out.
PLANO_API void PaintBoxSimplified(GEBox& box, GEPainter& painter);
PLANO_API void PaintCompartment(GECompartment& compartment, GEPainter& painter);
// A grey frame with a frame in the role colour around it; nothing for a compartment of no width.
PLANO_API void DrawCompartmentFrame(GECompartment& compartment, GEPainter& painter, int32_t role);

// One line within the painter's clip rectangle: its polyline or spline, dashes, rounded bends,
// end and middle shapes, and its compartments.
PLANO_API void PaintLine(GELine& line, GEPainter& painter);
// The polyline alone in a lightened role pen.
PLANO_API void PaintLineSimplified(GELine& line, GEPainter& painter);
// How far a line-end shape reaches from the end point.
PLANO_API int32_t LineEndExtent(const GEShape& shape);

// What a diagram point hits on a line; the index is that of the point, segment, compartment or
// spline sample hit.
enum GELineHit : int32_t {
  kHitNothing = 0,
  kHitFirstPoint = 1,
  kHitLastPoint = 2,
  kHitInnerPoint = 3,
  kHitSegment = 4,
  kHitCompartment = 5,
  kHitSplineCurve = 7,
  kHitFirstPointAtFork = 8,
  kHitLastPointAtFork = 9,
};
PLANO_API int32_t LineHitTest(GELine& line, int32_t x, int32_t y, bool compartmentsFirst, int32_t& index);
// kHitSegment when the point lies near the polyline (or the spline's samples), else kHitNothing.
PLANO_API int32_t LineNearPoint(GELine& line, int32_t x, int32_t y);
