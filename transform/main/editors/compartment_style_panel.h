#pragma once
// The attribute panel of the "Compartment Style" form: a row per attribute of the style
// selected in the style tree, each stored as its field is left; the name follows each key.
#include "t7/export.h"

extern "C" {

// "TreeNodeSelect" of the style tree: the rows of the newly selected style.
T7_EXPORT void T7_Func_selected_compartStyle_treeNode_change();
// "FocusLost" of an attribute field. A number field keeps its stored value when the text is
// no whole number, says so and shows the stored value again.
T7_EXPORT void T7_Func_update_compartStyle();
// "Change" of the name field: the style's caption and id and the node's text.
T7_EXPORT void T7_Func_update_style_id_caption();

}  // extern "C"
