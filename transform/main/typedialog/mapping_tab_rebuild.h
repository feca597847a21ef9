#pragma once
// The element-type dialog's "Mapping" tab rebuilt for the type selected in its tree: the tables
// of its mappings to objects, to links and to attributes.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The tab is the one made right after the dialog's first tab; each table finds the selected
// type itself, so the node is not consulted. Null, with a message, when no tab follows.
T7_EXPORT t7::T7_Var_2 T7_Func_make_mapping_tab(t7::T7_Var_2 treeNode);
// Changes nothing; named by no handler.
T7_EXPORT void T7_Func_clear_tab(t7::T7_Var_2 tab);

}  // extern "C"
