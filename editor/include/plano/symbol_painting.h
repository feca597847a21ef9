#pragma once
// Painting of symbols through a GEPainter: the shapes with their pictures and compartments, the
// simplified drawing of the overview and the page preview, and the frames of compartments.
#include <cstdint>

#include "plano/export.h"

class GEAbstractBox;
class GEBox;
class GECompartment;
class GEPainter;

// One box, pin or free comment within the painter's clip rectangle.
PLANO_API void PaintBoxSymbol(GEAbstractBox& symbol, GEPainter& painter);
// The box, its pins and, recursively, the boxes it contains (these also when it is hidden).
PLANO_API void PaintBoxWithContents(GEBox& box, GEPainter& painter);
// The shapes alone in lightened role pens, contained boxes included, pins left out.
PLANO_API void PaintBoxSimplified(GEBox& box, GEPainter& painter);
PLANO_API void PaintCompartment(GECompartment& compartment, GEPainter& painter);
// A grey frame with a frame in the role colour around it; nothing for a compartment of no width.
PLANO_API void DrawCompartmentFrame(GECompartment& compartment, GEPainter& painter, int32_t role);
