#pragma once
// An open property form kept showing compartments while they are replaced: the text lines of
// a multi-line text box, one per repeated compartment, and the two-column list of tagged
// values. With no form open, each leaves the form side alone.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// A line for the compartment in the box of the first row generated for its type; that row, or
// null when no form shows the type.
T7_EXPORT t7::T7_Var_2 T7_Func_add_d_textLine_corresponding_to_compartment(t7::T7_Var_2 compartment);
// The compartment's line removed; the box that held it, or null.
T7_EXPORT t7::T7_Var_2 T7_Func_remove_d_textLine_corresponding_to_compartment(t7::T7_Var_2 compartment);
// Every line of the box removed and the box refreshed; nothing for a null box.
T7_EXPORT void T7_Func_remove_all_textLines_from_multiLineTextBox(t7::T7_Var_2 box);
T7_EXPORT void T7_Func_delete_textLine(t7::T7_Var_2 line);
// The tagged values of the stereotype the compartment has just chosen replace the old ones,
// typed values and all, in the model and in the form that shows them.
T7_EXPORT void T7_Func_update_tags(t7::T7_Var_2 stereotypeCompartment);
// Among the element's compartments first, then among the compartment's siblings; null if none.
T7_EXPORT t7::T7_Var_2 T7_Func_get_tagged_values_compartment(t7::T7_Var_2 stereotypeCompartment);
// A caption and an input field per tagged value, in the container's label and tag columns.
T7_EXPORT void T7_Func_add_tagged_values_from_compartment(t7::T7_Var_2 container, t7::T7_Var_2 tagsCompartment);
T7_EXPORT void T7_Func_delete_tag_container_components(t7::T7_Var_2 container);

}  // extern "C"
