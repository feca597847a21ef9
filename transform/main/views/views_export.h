#pragma once
// Every view with its compartment views written to "ExportResult.txt" as a transformation script
// that the import of another project of the same tool reads back: the compartment types and
// styles are looked up there by their own and their element types' or element styles' ids.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Reached by name only.
T7_EXPORT void T7_Func_exportViews();
// The statements of the view's compartment views. id holds the view's own number on entry and
// the next number not given on return; vars gets a declaration per number given.
T7_EXPORT std::string T7_Func_getCompartViewsExportString(t7::T7_Var_2 v, int32_t& id, std::string& vars);

}  // extern "C"
