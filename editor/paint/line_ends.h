#pragma once
// The shapes at the ends and in the middle of lines.
#include "plano/objects.h"
#include "plano/painter.h"

// Draws the shape at p for a line arriving from `from` (the neighbouring point or sample).
void DrawLineEnd(GEPainter& painter, const GEShape& shape, PaintPoint p, PaintPoint from);
