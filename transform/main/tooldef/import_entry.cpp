// The first two calls of the tool-definition import. The first closes the windows of the two
// diagrams that the import replaces; the second reads the script and, only when it brought a
// tool definition, deletes those diagrams and the element types of the project's own project
// diagram type. The project diagram type is the one that has a diagram: after an import the
// project may also hold diagram types of the same id that a failed script left, without one.
#include <fstream>

#include "elements/commands.h"
#include "entry/project.h"
#include "entry/tool_names.h"
#include "import_export/import_export.h"
#include "tooldef/import.h"
#include "tooldef/import_statements.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

const std::string kProjectDiagramCall = "get_project_diagram_by_id(\"" + std::string(kProjectDiagramType) + "\")";

bool scriptOpens() { return std::ifstream(kExportScript).is_open(); }

// The project diagram and its type, then the type's specification diagram; false when one is
// missing.
bool lookUpOwnDiagrams(TracedCall& call, int32_t line, Named projectDiagram, Named projectType, Named specDiagram) {
  assignResult(call, line, kProjectDiagramCall, projectDiagram,
               [&] { return T7_Func_get_project_diagram_by_id(kProjectDiagramType); });
  return call.first(
             line + 1, "first project_type:GraphDiagramType from project_diagram by graphDiagramType else Failure",
             projectType.cursor, projectType.name, projectDiagram.cursor, nm(role::GraphDiagram_graphDiagramType)) &&
         call.first(line + 2, "first spec_diagram:GraphDiagram from project_type by presentation else Failure",
                    specDiagram.cursor, specDiagram.name, projectType.cursor, nm(role::GraphDiagramType_presentation));
}

// The diagram type that the script brought: the first other type of the id with a diagram,
// which the merge will take; it must bring a specification diagram too.
bool lookUpImportedType(TracedCall& call, int32_t line, Named projectType) {
  T7_Var_2 candidate(nm(cls::GraphDiagramType));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  const Named type{"candidate", candidate};
  if (!firstOfClass(call, line, "first candidate:GraphDiagramType else Failure", type, nm(cls::GraphDiagramType))) {
    return false;
  }
Compare:
  call.statement(line + 1, "label Candidate");
  if (!attrEquals(call, line + 2, type, "id", "\"" + std::string(kProjectDiagramType) + "\"", kProjectDiagramType,
                  "NextCandidate")) {
    goto Next;
  }
  call.statement(line + 3, "pointer candidate != project_type else NextCandidate");
  if (candidate.isEqual(projectType.cursor)) goto Next;
  if (call.first(line + 4, "first diagram:GraphDiagram from candidate by graphDiagram else NextCandidate", diagram,
                 "diagram", candidate, nm(role::GraphDiagramType_graphDiagram))) {
    return call.first(line + 8, "first diagram:GraphDiagram from candidate by presentation else Failure", diagram,
                      "diagram", candidate, nm(role::GraphDiagramType_presentation));
  }
Next:
  call.statement(line + 5, "label NextCandidate");
  if (!call.next(line + 6, candidate, type.name, "Failure")) return false;
  call.statement(line + 7, "goto Candidate");
  goto Compare;
}

// The own project diagram type's element types, one after the other in link order.
void deleteOwnElemTypes(TracedCall& call, int32_t line, Named projectType) {
  T7_Var_2 elemType(nm(cls::ElemType));
  if (!call.first(line, "first elemType:ElemType from project_type by elemType else ElemTypesDeleted", elemType,
                  "elemType", projectType.cursor, nm(role::GraphDiagramType_elemType))) {
    goto Done;
  }
Delete:
  call.statement(line + 1, "label DeleteElemType");
  call.statement(line + 2, "deleteObj elemType");
  elemType.deleteObj();
  if (!call.next(line + 3, elemType, "elemType", "ElemTypesDeleted")) goto Done;
  call.statement(line + 4, "goto DeleteElemType");
  goto Delete;
Done:
  call.statement(line + 5, "label ElemTypesDeleted");
}

}  // namespace

extern "C" {

void T7_Func_setara_import(T7_Var_2&) {
  TracedCall call(TracedCall::Kind::Procedure, "setara_import", 180);
  T7_Var_2 project_diagram(nm(cls::GraphDiagram));
  T7_Var_2 project_type(nm(cls::GraphDiagramType));
  T7_Var_2 spec_diagram(nm(cls::GraphDiagram));
  bool script_opens = false;
  call.statement(186, "setVarF script_opens = file_opens(\"" + std::string(kExportScript) + "\")");
  script_opens = scriptOpens();
  call.boolValue("script_opens", script_opens);
  call.statement(187, "var script_opens == true else NoScript");
  if (!script_opens) goto NoScript;
  if (!lookUpOwnDiagrams(call, 188, {"project_diagram", project_diagram}, {"project_type", project_type},
                         {"spec_diagram", spec_diagram})) {
    goto Failure;
  }
  call.statement(191, "call closeDgrCmd(spec_diagram)");
  T7_Func_closeDgrCmd(T7_Var_2(spec_diagram));
  call.statement(192, "call closeDgrCmd(project_diagram)");
  T7_Func_closeDgrCmd(T7_Var_2(project_diagram));
  call.statement(193, "call execTransfCmd_withoutDiagram(\"delete_default_diagrams\")");
  T7_Func_execTransfCmd_withoutDiagram("delete_default_diagrams");
  call.statement(194, "goto End");
  goto End;
NoScript:
  call.statement(196, "label NoScript");
  showMessage(call, 197, "File not found - " + std::string(kExportScript));
Failure:
  call.statement(198, "label Failure");
  showMessage(call, 199, "Error in setara_import");
End:
  call.statement(200, "label End");
  call.exit(201, "end");
}

void T7_Func_delete_default_diagrams() {
  TracedCall call(TracedCall::Kind::Procedure, "delete_default_diagrams", 203);
  T7_Var_2 project_diagram(nm(cls::GraphDiagram));
  T7_Var_2 project_type(nm(cls::GraphDiagramType));
  T7_Var_2 spec_diagram(nm(cls::GraphDiagram));
  const Named projectType{"project_type", project_type};
  if (!lookUpOwnDiagrams(call, 208, {"project_diagram", project_diagram}, projectType,
                         {"spec_diagram", spec_diagram})) {
    goto Failure;
  }
  // A script that does not read adds nothing; one that reads but lacks parts of a definition
  // leaves what it added, and the project's own definition is deleted only once the script has
  // brought one to replace it.
  call.statement(211, "call import_instances()");
  T7_Func_import_instances();
  if (!lookUpImportedType(call, 212, projectType)) goto Failure;
  // The type is reached from its project diagram: its element types go before the diagram.
  deleteOwnElemTypes(call, 221, projectType);
  call.statement(227, "deleteObj spec_diagram");
  spec_diagram.deleteObj();
  call.statement(228, "deleteObj project_diagram");
  project_diagram.deleteObj();
  call.statement(229, "call execTransfCmd_withoutDiagram(\"import2\")");
  T7_Func_execTransfCmd_withoutDiagram("import2");
  call.statement(230, "goto End");
  goto End;
Failure:
  call.statement(232, "label Failure");
  showMessage(call, 233, "Error in delete_default_diagrams");
End:
  call.statement(234, "label End");
  call.exit(235, "end");
}

void T7_Func_import_instances() {
  TracedCall call(TracedCall::Kind::Procedure, "import_instances", 237);
  call.statement(239, "call import()");
  importExportResult(false);
  call.exit(240, "end");
}

}  // extern "C"
