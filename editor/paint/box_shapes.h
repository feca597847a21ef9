#pragma once
// The outline shapes of boxes, pins and free comments, drawn with the pen and brush selected.
#include "plano/objects.h"
#include "plano/painter.h"

// Draws the shape of the given code and style into the rectangle (diagram units).
void DrawBoxShape(GEPainter& painter, const GEShape& shape, GERect rect);
