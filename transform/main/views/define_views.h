#pragma once
// The Define Views dialog: the project's views, its element types and the stereotype values of
// the one chosen, with the buttons that make, rename and delete views and styles and start the
// edit of their styles.
#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Builds the dialog and queues its modal showing; the "Close" button closes and deletes it.
T7_EXPORT void T7_Func_defineViews();
// One item per view, in the walk's order, in place of the list's items; a null list gets none.
// The caller of a shown list queues its "Refresh".
T7_EXPORT void T7_Func_fillWithViews(t7::T7_Var_2 lb);

}  // extern "C"
