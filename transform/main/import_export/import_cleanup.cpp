// The import of "ExportResult.txt" into the repository, the emptying of the repository and the
// clean-up of the default tool definition's diagram types, which leaves them in place.
#include "elements/line_rings.h"
#include "entry/tool_names.h"
#include "entry/traced_call.h"
#include "import_export/export_file.h"
#include "import_export/import_export.h"
#include "t7/message_natives.h"
#include "t7/mm_elem_iter.h"
#include "t7/script_natives.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

void T7_Func_import(T7_Var_2&) { t7main::importExportResult(true); }

}  // extern "C"

namespace t7main {

void importExportResult(bool tellObjects) {
  TracedCall call(TracedCall::Kind::Procedure, "import", 1);
  // A script from anywhere is read as a whole first: one that does not read adds nothing.
  call.statement(2, "setVarF fault = check_script_file(\"" + std::string(kExportResult) + "\")");
  const std::string fault = T7_Func_check_script_file(kExportResult);
  call.textValue("fault", fault);
  call.statement(3, "var fault == \"\" else Fault");
  if (fault.empty()) {
    call.statement(4, "call import_metamodel_and_data(\"" + std::string(kExportResult) + "\")");
    const int32_t made = T7_Func_import_metamodel_and_data(kExportResult);
    if (tellObjects) {
      T7_Func_showMsg("Imported " + export_file::objectsText(made) + " from \"" + export_file::fullName() + "\".");
    }
    LeaveOutLinesClosingRings();
  } else {
    call.statement(6, "call showMsg(fault)");
    T7_Func_showMsg(fault);
  }
  call.exit(7, "end");
}

}  // namespace t7main

extern "C" {

void T7_Func_deleteAllInstances() {
  TracedCall call(TracedCall::Kind::Procedure, "deleteAllInstances", 9);
  std::string className;
  t7::MMElemIter& metamodel = t7::MMElemIter::instance();
  for (bool more = metamodel.firstClass(className); more; more = metamodel.nextClass(className)) {
    T7_Var_2 object;
    while (object.setFirstToRoot(className)) object.deleteObj();
  }
  call.exit(24, "end");
}

void T7_Func_deleteDiagramWithSurroundings(T7_Var_2 gdt) {
  TracedCall call(TracedCall::Kind::Procedure, "deleteDiagramWithSurroundings", 26);
  call.parameter("gdt", gdt);
  call.exit(27, "end");
}

void T7_Func_deleteNeedlessDiagrams() {
  TracedCall call(TracedCall::Kind::Procedure, "deleteNeedlessDiagrams", 29);
  T7_Var_2 type(nm(cls::GraphDiagramType));
  if (type.setFirstToRoot(nm(cls::GraphDiagramType))) {
    do {
      const std::string id = type.getAttrString(nm(attr::GraphDiagramType_id));
      if (id == "specificationDgr" || id == "projectDiagram" || id == "diagramTypeDiagram") {
        T7_Func_deleteDiagramWithSurroundings(T7_Var_2(type));
      }
    } while (type.next());
  }
  call.exit(45, "end");
}

}  // extern "C"
