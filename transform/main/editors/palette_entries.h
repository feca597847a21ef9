#pragma once
// Palette entries drawn on a diagram type's own diagram: a "paletteBox" or "paletteLine" box
// makes a palette box or line in the type's palette, tied to it both ways, and its compartments
// "Name", "Nr" and "IconPath" give the entry's id and caption, number and picture. Tool data
// names these procedures; each rebuilds the palettes of the type's open diagrams.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_newBox_paletteBox_diagramType(t7::T7_Var_2& element);
T7_EXPORT void T7_Func_newBox_paletteLine_diagramType(t7::T7_Var_2& element);
// Every compartment is found and the number read before the entry changes: a missing one or a
// number that is no decimal integer is reported and the entry stays as it was.
T7_EXPORT void T7_Func_update_paletteElement_diagramType(t7::T7_Var_2& element);

}  // extern "C"
