// Stand-in until the symbol drawing code arrives: symbols draw nothing and line ends cover no
// area of their own.
#include "model/symbol_drawing.h"
#include "plano/graphical.h"
#include "plano/lines.h"

void GEGraphicalSymbol::Paint(GEPainter&) {}

void GELine::Paint(GEPainter&) {}

bool LineEndArea(const GELine&, bool, GERect&) { return false; }
