#pragma once
// The "Name" field of the element-type dialog's tabs: at every change the selected type, its tree
// nodes and its first style take the typed name.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// "Change" of the name field: the text of every node of the type and the attribute that the
// field's id names; for "caption" also the type's id and its style's id and caption. The tree is
// refreshed.
T7_EXPORT void T7_Func_update_treeNode();
// The current event's field's text into the id and caption of the type's first style.
T7_EXPORT void T7_Func_update_style_id_and_caption(t7::T7_Var_2 typeWithMapping);

}  // extern "C"
