#pragma once
// The lists of the Define Views dialog: "classes" lists the project's element types, "styles"
// the stereotype values of the one chosen there; "allViews" is read by the buttons. The
// dialog's "Close" ends the views window's state.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

namespace t7main {

// A new item of the value, last in the list box.
void appendListItem(t7::T7_Var_2& lb, const std::string& value);

}  // namespace t7main

extern "C" {

// The captions of the project's element types in the walk's order, each once, empty ones left
// out; appended to the list's items.
T7_EXPORT void T7_Func_fillWithTypes(t7::T7_Var_2 lb);
// The first CurrentDgrPointer's diagram; null without either.
T7_EXPORT t7::T7_Var_2 T7_Func_getCurrentDiagram();
T7_EXPORT void T7_Func_closeViews();
// Deletes every item of the list; what is shown changes with the list's next "Refresh".
T7_EXPORT void T7_Func_clearListBox(t7::T7_Var_2 lb);
T7_EXPORT void T7_Func_allViewsClick();
// "styles" gets the stereotype values of the first element type bearing the chosen caption, from
// its first stereotype compartment type, and is redrawn in every case.
T7_EXPORT void T7_Func_classesClick();

}  // extern "C"
