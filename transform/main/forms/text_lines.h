#pragma once
// The lines of a multi-line text box written back: each line is a compartment of the box's
// repeated type under the box's generator root. The box marks the lines added, changed and
// removed since it last loaded them; a removed line deletes its compartment, an added one makes
// one, a changed one sets its value, and the compartments follow the order of the lines.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_update_compartment_value_from_multiLineTextBox(t7::T7_Var_2 box);
// The empty line the box adds below the last: it gets no compartment.
T7_EXPORT bool T7_Func_is_auto_inserted_text_line(t7::T7_Var_2 line);
// A new compartment of the box's type under its generator root, holding the line's text and
// linked to the line; null, and nothing made, when the box has no generator root.
T7_EXPORT t7::T7_Var_2 T7_Func_create_compartment_corresponding_to_d_textLine(t7::T7_Var_2 line);
// The line's compartment moved to the end of its owner's compartments.
T7_EXPORT void T7_Func_reconnect_compartment_to_parent_from_d_textLine(t7::T7_Var_2 line);

}  // extern "C"
