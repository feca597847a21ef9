#pragma once
// Navigation lines on the project diagram: a line from the seed of a diagram holding an element
// to the seed of the diagram the element navigates to.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// A line of the project diagram type's first line type, in that type's first style, and an OkCmd
// for the project diagram; nothing when a seed, the project diagram, the line type or its style is
// missing.
T7_EXPORT void T7_Func_addLineBetweenSeeds(t7::T7_Var_2 start, t7::T7_Var_2 end);
// Deletes the first line, in the start seed's order, that ends at the end seed, whatever its type.
T7_EXPORT void T7_Func_deleteLineBetweenSeeds(t7::T7_Var_2 start, t7::T7_Var_2 end);

}  // extern "C"

namespace t7main {

// The line of addLineBetweenSeeds without the refresh; false when none was stored.
bool storeNavigationLine(const t7::T7_Var_2& start, const t7::T7_Var_2& end);

}  // namespace t7main
