// Stand-in until the line drawing code arrives: lines draw no marks and line ends cover no area
// of their own.
#include "model/symbol_drawing.h"
#include "plano/lines.h"

void GELine::Paint(GEPainter&) {}

bool LineEndArea(const GELine&, bool, GERect&) { return false; }
