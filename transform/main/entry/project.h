#pragma once
// A created or opened project gets its project diagram and the singletons every later
// transformation needs, and asks for the project diagram's editor.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

namespace t7main {

// The identifier of the diagram type every project has one diagram of.
inline constexpr const char* kProjectDiagramType = "projectDiagram";

}  // namespace t7main

extern "C" {

T7_EXPORT void T7_Func_project_created(t7::T7_Var_2 event);
T7_EXPORT void T7_Func_project_opened();
T7_EXPORT void T7_Func_First(std::string name);
T7_EXPORT void T7_Func_show_project_diagram();
T7_EXPORT void T7_Func_addTypeToProjectDgr(std::string caption);

}  // extern "C"
