#pragma once
// The steps after a diagram was read, shared by the binary and the text format.
#include "darvik/values.h"

class GEDiagram;

// The layout library's mode that the diagram's LayoutType and Layout ask for.
layoutMode LayoutModeOf(const GEDiagram& diagram);
// Keeps the read geometry: refreshes in manual mode, then sets the mode without re-placing.
void RefreshKeepingGeometry(GEDiagram& diagram);
