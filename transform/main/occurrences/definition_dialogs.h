#pragma once
// The pop-up procedures that act on every occurrence of the active element's definition: a
// confirmation before all are deleted, and a new identifier for all. Each shows its form
// modally and deletes it afterwards; the buttons call back by procedure name.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Pop-up procedures, given the address of a cursor on the active element.
T7_EXPORT void T7_Func_delete_definition(t7::T7_Var_2& activeElement);
T7_EXPORT void T7_Func_rename_all_occurrences(t7::T7_Var_2& element);

T7_EXPORT t7::T7_Var_2 T7_Func_generate_deep_delete_confirm_form();
T7_EXPORT t7::T7_Var_2 T7_Func_generate_occurrence_rename_form(std::string identifier);

// Button procedures, run by the dialog engine with the click's event.
T7_EXPORT void T7_Func_proceed_delete_all_occurrences();
// An empty name is refused and the form stays open; the name unchanged closes it.
T7_EXPORT void T7_Func_rename_occurrences();

}  // extern "C"
