#pragma once
// The palette fields of "Box Properties" and of the Diagram Properties form: "Palette Element Nr",
// "Palette Element Name" and "Icon Path" of the edited element's palette entry. A node type's
// entry is the palette box its element defines, made at the first edit; an edge type's is its
// first palette element, a palette line that several edge types may share by id. Each edit
// rebuilds the palettes of the open diagrams of the type. A number that is no decimal integer,
// the empty text too, is reported and changes nothing; a picture is stored as a plain file name.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_update_paletteBox_nr();
T7_EXPORT void T7_Func_update_paletteBox_name();
T7_EXPORT void T7_Func_update_paletteBox_icon();
T7_EXPORT void T7_Func_update_paletteLine_nr();
// The type is attached to the line whose id is the chosen caption, a new one for a new text;
// the combo box then lists the palette's lines again.
T7_EXPORT void T7_Func_update_paletteLine_name();
T7_EXPORT void T7_Func_update_paletteLine_icon();

}  // extern "C"
