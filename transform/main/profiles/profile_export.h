#pragma once
// The profile of a tool, its stereotypes with their tag types and styles, written to
// "ProfileExportResult.txt" in the current folder as a transformation script that another
// tool imports. The objects are chosen through the export choices (ExportItem objects), which
// stay behind until the next export; an object is numbered by its position among the objects
// of exactly its class.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

namespace t7main {

inline constexpr const char* kProfileFile = "ProfileExportResult.txt";

}  // namespace t7main

extern "C" {

// Run by name from tool data.
T7_EXPORT void T7_Func_exportProfile();
// "<class>(<instances>)" for every export choice, in the repository's order.
T7_EXPORT std::string T7_Func_getExportString();
// Appends the number to the choice's instance list.
T7_EXPORT void T7_Func_addInstanceNrToExportItem(t7::T7_Var_2 ei, int32_t i);
// The position of the object among the objects of exactly that class; -1 when it is none of them.
T7_EXPORT int32_t T7_Func_getInstanceNr(std::string className, t7::T7_Var_2 p);
// The stereotype's tag types and styles added to the choices of their classes.
T7_EXPORT void T7_Func_addRelatedInstances(t7::T7_Var_2 ci);

}  // extern "C"
