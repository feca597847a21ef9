#pragma once
// The value items of the compartment type selected in the element-type dialog's tree, written
// back from its value-item table, and the two items every check-box compartment type starts with.
#include "t7/export.h"

extern "C" {

// "FocusLost" handler: the type's value items and notations made anew from the rows not marked
// deleted. The table is found and every row read before an item goes, so that a table that
// cannot be read leaves the items as they were. A style cell names a style by its caption, as
// the table offers it, else by its id; an empty cell names none.
T7_EXPORT void T7_Func_update_comboBoxTable();
// Gives the type "true" and "false" when it has no value item; deletes the current dialog event.
T7_EXPORT void T7_Func_make_checkBoxTable();

}  // extern "C"
