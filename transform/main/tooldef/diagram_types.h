#pragma once
// A "diagramType" box on the specification diagram stands for a diagram type of the tool being
// defined: its creation makes the diagram type with the diagram on which its element types are
// drawn, and on the project diagram's side a seed node type with its palette entry, pop-up
// menu, name compartment, property form and style. Tool data names these procedures, and the
// library runs them by name with a cursor on the element.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_create_diagramType(t7::T7_Var_2& element);
// Renames the box's diagram type, seed node type and palette entry after the box's name, and
// takes the palette entry's picture from its icon path. No default tool data names it.
T7_EXPORT void T7_Func_update_diagramType(t7::T7_Var_2& element);
// The file name at the end of a path with "\" or "/" separators; for a path ending in a
// separator, the last folder's name.
T7_EXPORT std::string T7_Func_get_icon_name(std::string path);

}  // extern "C"

namespace t7main {

// The texts a new diagram type and its seed node type start with, until the box is renamed.
inline constexpr const char* kNewDiagramTypeId = "NewGraphDiagram";
inline constexpr const char* kNewSeedTypeId = "NewDiagram";
inline constexpr const char* kNewSeedPaletteCaption = "my new diagram";

}  // namespace t7main
