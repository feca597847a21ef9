#pragma once
// Making, renaming and deleting views from the Define Views dialog. A view is known by its
// caption alone, so a name must be non-empty and no other view's; a view in force on a diagram
// keeps that diagram's earlier styles and is not deleted. After a change the list "allViews"
// shows every view again, none selected.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The click handlers of "Delete View" and "Rename View", and of OK in the name-input form.
T7_EXPORT void T7_Func_deleteView();
T7_EXPORT void T7_Func_renameView();
T7_EXPORT void T7_Func_ExistingFormToRename();
T7_EXPORT void T7_Func_NewFormToCreate();
T7_EXPORT void T7_Func_deleteCompartViews(t7::T7_Var_2 v);
// The first input field, in the walk over the class, whose id equals the text; null when none.
T7_EXPORT t7::T7_Var_2 T7_Func_getInputFieldById(std::string id);

}  // extern "C"
