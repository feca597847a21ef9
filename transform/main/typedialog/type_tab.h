#pragma once
// The element-type dialog's first tab rebuilt for the type selected in its tree: a compartment
// type's own rows here, an element type's by make_elemType_property. Only dialog objects are
// built; the rows' handlers write the edits into the tool definition.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Returns "tab1" in every case. A node without type keeps the tab as it is; a type of another
// class leaves it empty. Both are reported.
T7_EXPORT t7::T7_Var_2 T7_Func_make_type_tab(t7::T7_Var_2 treeNode);
// The first property row of the type of the tree's selected node; empty without one, reported
// when the tree, selection or type is missing.
T7_EXPORT t7::T7_Var_2 T7_Func_get_propertyRow();

}  // extern "C"
