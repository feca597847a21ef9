#pragma once
// What the object model needs of the symbol drawing code beyond painting itself.
#include "plano/lines.h"

// The area that the start (or end) shape of a line covers; false when it covers none.
bool LineEndArea(const GELine& line, bool atStart, GERect& area);
