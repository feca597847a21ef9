#pragma once
// The palette entries of a diagram type as the tool-definition editors read and change them: the
// palette fields' first values, the palette an element belongs to, a palette line by its id, a
// new palette box or line for the element type an element stands for, and the AfterConfigCmd per
// diagram of the type with which the open editors rebuild their palettes. An element type's first
// palette element is the one that counts.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The picture of the active element's palette entry; empty without one.
T7_EXPORT std::string T7_Func_get_palette_element_image();
// The caption and the number of the element type's palette element; empty and 0 without one, 0
// also for a number that is no decimal integer.
T7_EXPORT std::string T7_Func_get_palette_name(t7::T7_Var_2 elemType);
T7_EXPORT int32_t T7_Func_get_palette_nr(t7::T7_Var_2 elemType);
// On a diagram type's own diagram the palette of that type, elsewhere the palette of the type
// of the element type the element stands for; a message and null when not found.
T7_EXPORT t7::T7_Var_2 T7_Func_get_palette(t7::T7_Var_2 element);
// The first palette line, exactly of that class, with the id in the palette of the element's
// type; null without message when none has it.
T7_EXPORT t7::T7_Var_2 T7_Func_get_paletteLine_by_id(t7::T7_Var_2 element, std::string id);
// A new palette box of the element's type (empty id and caption, number 1) in the palette.
T7_EXPORT t7::T7_Var_2 T7_Func_add_paletteBox(t7::T7_Var_2 element, t7::T7_Var_2 palette);
// The element's type attached to the palette line with the name as id, made when there is none;
// its earlier first palette element is detached and stays in the palette. A line made for a type
// that had an entry takes that entry's number and picture; a type's first line has number 1.
T7_EXPORT t7::T7_Var_2 T7_Func_add_paletteLine(t7::T7_Var_2 element, t7::T7_Var_2 palette, std::string name);
// One AfterConfigCmd per diagram of the diagram type whose own diagram holds the element.
T7_EXPORT void T7_Func_update_diagram_palette(t7::T7_Var_2 element);

}  // extern "C"

namespace t7main {

// The editable picture "image" of the active element's palette entry, always shown as a 50 by 50
// square; not yet in a container.
t7::T7_Var_2 newPaletteImage();
// The picture an entry stores for a chosen file: the plain file name after the last folder
// separator; "." and ".." name no file and give the empty text.
std::string pictureFileName(const std::string& path);

}  // namespace t7main
