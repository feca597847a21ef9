#pragma once
// The export of chosen classes and instances as a transformation script, its import, the
// system representation and the diagram type export. The "Specific Export" dialog lives in
// the repository: its handlers keep no state and find its controls again by their ids and
// captions; what the user chooses lives in ExportItem objects, one per chosen class, holding
// the class name and the instance list of the chosen instances. An instance is numbered by its
// position among the objects of exactly its class; an instance list holds such numbers in
// ascending order, joined by "," without blanks.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

namespace t7main {

// The class of the export choice, made in the project's metamodel when missing.
inline constexpr const char* kExportItem = "ExportItem";
inline constexpr const char* kExportItemClassName = "className";
inline constexpr const char* kExportItemInstances = "instances";
// The file that the exports write and the imports read, in the current folder.
inline constexpr const char* kExportResult = "ExportResult.txt";

// The import of the file, read whole first; a user's import is told how many objects came in,
// one that is a step of a longer procedure is not.
void importExportResult(bool tellObjects);

}  // namespace t7main

extern "C" {

// Lookups of the export.
T7_EXPORT int32_t T7_Func_getInstancesCount(std::string className);
T7_EXPORT std::string T7_Func_getInstancesList(int32_t count);
T7_EXPORT t7::T7_Var_2 T7_Func_getExportItemByClassName(std::string className);
T7_EXPORT t7::T7_Var_2 T7_Func_getCheckBoxByCaption(std::string s);
T7_EXPORT bool T7_Func_containsItem(t7::T7_Var_2 lb, std::string s);
// "<attribute>=<value>;" for every attribute of the class, inherited ones included.
T7_EXPORT std::string T7_Func_getAttributesList(std::string className, t7::T7_Var_2 p);
// The first number of the list, which loses it with its comma; "-1" once the list is empty.
T7_EXPORT std::string T7_Func_getNextIndex(std::string& s);

// The "Specific Export" dialog, run from a pop-up item with the active element, which it does
// not read.
T7_EXPORT void T7_Func_specific_export(t7::T7_Var_2& element);
T7_EXPORT void T7_Func_fillWithClasses(t7::T7_Var_2 lb);

// Its handlers, called by name by the dialog engine.
T7_EXPORT void T7_Func_allClassesClick();
T7_EXPORT void T7_Func_forwardClick();
T7_EXPORT void T7_Func_backClick();
T7_EXPORT void T7_Func_selectedClassesClick();
T7_EXPORT void T7_Func_instancesClick();
T7_EXPORT void T7_Func_cbAllClick();
T7_EXPORT void T7_Func_doExport();
// Named by the arrow buttons; they do nothing.
T7_EXPORT void T7_Func_ExportForward();
T7_EXPORT void T7_Func_ExportBack();
T7_EXPORT void T7_Func_formClose();
T7_EXPORT void T7_Func_moveSelectedItemsBetweenListBoxes(t7::T7_Var_2 lb, t7::T7_Var_2 lb1);
T7_EXPORT void T7_Func_addInstances(t7::T7_Var_2 lb, std::string className);

// The import of "ExportResult.txt": the whole script is checked first, and a script that does
// not read adds nothing. Run by name from a pop-up item with the active element, which it does
// not read.
T7_EXPORT void T7_Func_import(t7::T7_Var_2& element);
T7_EXPORT void T7_Func_deleteAllInstances();
T7_EXPORT void T7_Func_deleteDiagramWithSurroundings(t7::T7_Var_2 gdt);
T7_EXPORT void T7_Func_deleteNeedlessDiagrams();

// The system representation: the project's content replaced by the script, over three calls
// chained through the command chain.
T7_EXPORT void T7_Func_makeSystemRep();
T7_EXPORT void T7_Func_continueMakingSystemRep();
T7_EXPORT void T7_Func_finishMakingSystemRep();
T7_EXPORT void T7_Func_makeProjectDgrFromSystemDgr();
T7_EXPORT void T7_Func_printCommands();

// The "Diagram Type Export" dialog.
T7_EXPORT void T7_Func_exportDgrTypes();
T7_EXPORT void T7_Func_fillWithDgrTypes(t7::T7_Var_2 lb);
T7_EXPORT void T7_Func_doDgrTypeExport();
T7_EXPORT std::string T7_Func_collectElemTypes(t7::T7_Var_2 c);

}  // extern "C"
