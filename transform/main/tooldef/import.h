#pragma once
// The import of a tool definition that another project exported as a transformation script.
// It runs as three transformation calls chained through the command chain: setara_import asks
// for the windows of the project's specification and project diagrams to be closed,
// delete_default_diagrams reads the script and replaces those two diagrams, and import2 puts
// the imported definition in the place of the project's own. Every procedure here writes the
// statement trace.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

namespace t7main {

// The script that the import reads from the current folder.
inline constexpr const char* kExportScript = "ExportResult.txt";
// The identifier of the name compartment type of an element type.
inline constexpr const char* kNameCompartType = "VQ#Name";

}  // namespace t7main

extern "C" {

// Run by name from a pop-up item with the active element, which it does not read.
T7_EXPORT void T7_Func_setara_import(t7::T7_Var_2& element);
T7_EXPORT void T7_Func_delete_default_diagrams();
T7_EXPORT void T7_Func_import_instances();
T7_EXPORT void T7_Func_import2();

// Gives the project's own project diagram type the imported one's palette, element types,
// specification diagram and project diagram, and deletes the emptied imported type; answers
// the project's own type.
T7_EXPORT t7::T7_Var_2 T7_Func_change_project_diagram();

// The name compartment of the element is given the name compartment type of the element type
// and that type's style.
T7_EXPORT void T7_Func_link_compartType(t7::T7_Var_2 elemType, t7::T7_Var_2 element);

// Look-ups by the exact text of the attribute id; a null cursor when nothing matches.
T7_EXPORT t7::T7_Var_2 T7_Func_get_compartType_by_id(t7::T7_Var_2 elemType, std::string id);
T7_EXPORT t7::T7_Var_2 T7_Func_get_elemType_by_id(t7::T7_Var_2 graphDiagramType, std::string elemType_id);
T7_EXPORT t7::T7_Var_2 T7_Func_get_graphDiagram_type_by_id(std::string id);
// The first diagram type of the id without a diagram, and the first diagram of the first
// diagram type of the id that has one.
T7_EXPORT t7::T7_Var_2 T7_Func_get_project_diagram_type_by_id(std::string id);
T7_EXPORT t7::T7_Var_2 T7_Func_get_project_diagram_by_id(std::string id);

}  // extern "C"
