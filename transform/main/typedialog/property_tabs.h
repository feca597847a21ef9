#pragma once
// The "Tab" choice on a compartment type's tab of the element-type dialog: the named tab of the
// generated property form on which the compartment type's row stands, or the form's main page.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// "Change": a list item that names a tab of the form links the row to that tab.
T7_EXPORT void T7_Func_select_propertyTab();
// "FocusLost": the typed caption's tab, made with a list item when the form has none, takes the
// row from the main page; an empty text puts the row back on its tab's form's main page.
T7_EXPORT void T7_Func_add_propertyTab();

}  // extern "C"
