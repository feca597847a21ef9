// The look-ups by identifier. Identifiers are compared as exact text. The two project look-ups
// tell apart the diagram types that share an identifier while a tool definition is imported:
// the project's own one, whose diagrams the import has deleted, and the imported one, which
// brought the imported project diagram.
#include "entry/tool_names.h"
#include "tooldef/import.h"
#include "tooldef/import_statements.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// From "label Compare" on the given line: the walk goes on to the first object whose id is the
// text; false, with the cursor null, when the walk ends first (then "else <endLabel>").
bool seekId(TracedCall& call, int32_t line, Named variable, const std::string& idName, const std::string& id,
            const std::string& endLabel) {
Compare:
  call.statement(line, "label Compare");
  if (attrEquals(call, line + 1, variable, "id", idName, id, "Next")) {
    call.statement(line + 2, "goto Found");
    return true;
  }
  call.statement(line + 3, "label Next");
  if (!call.next(line + 4, variable.cursor, variable.name, endLabel)) return false;
  call.statement(line + 5, "goto Compare");
  goto Compare;
}

// The first object reached from `owner` by `role` whose id is the text; the message when the
// walk finds no object at all, and also when it finds no match if `messageWhenNoMatch` is set.
T7_Var_2 firstPartnerWithId(TracedCall& call, int32_t line, Named owner, const toolmm::Name& role,
                            const toolmm::Name& partnerClass, const std::string& idName, const std::string& id,
                            const std::string& message, bool messageWhenNoMatch) {
  const std::string variable = std::string(role.text);
  T7_Var_2 partner(nm(partnerClass));
  if (!call.first(
          line,
          "first " + variable + ":" + nm(partnerClass) + " from " + owner.name + " by " + variable + " else NotFound",
          partner, variable, owner.cursor, nm(role))) {
    goto NotFound;
  }
  if (seekId(call, line + 1, {variable, partner}, idName, id, messageWhenNoMatch ? "NotFound" : "Found")) goto Found;
  if (!messageWhenNoMatch) goto Found;
  call.statement(line + 7, "goto NotFound");
NotFound:
  call.statement(line + 8, "label NotFound");
  showMessage(call, line + 9, message);
Found:
  call.statement(line + 10, "label Found");
  call.exit(line + 11, "return " + variable);
  return partner;
}

// The walk over all diagram types for the first one with the id that has a diagram
// (`withDiagram`) or has none; the diagram cursor holds the found type's first diagram.
bool seekProjectType(TracedCall& call, int32_t line, Named type, Named diagram, const std::string& id,
                     bool withDiagram) {
  if (!firstOfClass(call, line, "first type:GraphDiagramType else NotFound", type, nm(cls::GraphDiagramType))) {
    return false;
  }
Compare:
  call.statement(line + 1, "label Compare");
  if (!attrEquals(call, line + 2, type, "id", "id", id, "Next")) goto Next;
  // The else label takes the walk on when a diagram is wanted, and ends it when none is.
  if (call.first(
          line + 3,
          "first diagram:GraphDiagram from type by graphDiagram else " + std::string(withDiagram ? "Next" : "Found"),
          diagram.cursor, diagram.name, type.cursor, nm(role::GraphDiagramType_graphDiagram)) == withDiagram) {
    if (withDiagram) call.statement(line + 4, "goto Found");
    return true;
  }
  if (!withDiagram) call.statement(line + 4, "goto Next");
Next:
  call.statement(line + 5, "label Next");
  if (!call.next(line + 6, type.cursor, type.name, "NotFound")) return false;
  call.statement(line + 7, "goto Compare");
  goto Compare;
}

// The frame of the two project look-ups around the walk; answers whether a type was found.
bool projectLookUp(TracedCall& call, int32_t line, Named type, Named diagram, const std::string& id, bool withDiagram,
                   const std::string& message) {
  call.textParameter("id", id);
  if (seekProjectType(call, line + 3, type, diagram, id, withDiagram)) {
    call.statement(line + 11, "label Found");
    return true;
  }
  call.statement(line + 12, "label NotFound");
  showMessage(call, line + 13, message);
  return false;
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_get_compartType_by_id(T7_Var_2 elemType, std::string id) {
  TracedCall call(TracedCall::Kind::Function, "get_compartType_by_id", 1);
  call.parameter("elemType", elemType);
  call.textParameter("id", id);
  return firstPartnerWithId(call, 4, {"elemType", elemType}, role::ElemType_compartType, cls::CompartType, "id", id,
                            "Error in get_compartType_by_id", false);
}

T7_Var_2 T7_Func_get_elemType_by_id(T7_Var_2 graphDiagramType, std::string elemType_id) {
  TracedCall call(TracedCall::Kind::Function, "get_elemType_by_id", 17);
  call.parameter("graphDiagramType", graphDiagramType);
  call.textParameter("elemType_id", elemType_id);
  return firstPartnerWithId(call, 20, {"graphDiagramType", graphDiagramType}, role::GraphDiagramType_elemType,
                            cls::ElemType, "elemType_id", elemType_id,
                            "get_elemType_by_id, nav elemType ar id " + elemType_id, true);
}

T7_Var_2 T7_Func_get_graphDiagram_type_by_id(std::string id) {
  TracedCall call(TracedCall::Kind::Function, "get_graphDiagram_type_by_id", 33);
  call.textParameter("id", id);
  T7_Var_2 type(nm(cls::GraphDiagramType));
  if (firstOfClass(call, 36, "first type:GraphDiagramType else NotFound", {"type", type}, nm(cls::GraphDiagramType)) &&
      seekId(call, 37, {"type", type}, "id", id, "NotFound")) {
    goto Found;
  }
  call.statement(43, "label NotFound");
  showMessage(call, 44, "Error in get_graphDiagram_type_by_id");
Found:
  call.statement(45, "label Found");
  call.exit(46, "return type");
  return type;
}

T7_Var_2 T7_Func_get_project_diagram_type_by_id(std::string id) {
  TracedCall call(TracedCall::Kind::Function, "get_project_diagram_type_by_id", 48);
  T7_Var_2 type(nm(cls::GraphDiagramType));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  projectLookUp(call, 48, {"type", type}, {"diagram", diagram}, id, false, "Error in get_project_diagram_type_by_id");
  call.exit(62, "return type");
  return type;
}

T7_Var_2 T7_Func_get_project_diagram_by_id(std::string id) {
  TracedCall call(TracedCall::Kind::Function, "get_project_diagram_by_id", 64);
  T7_Var_2 type(nm(cls::GraphDiagramType));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  // A walk that finds no such type leaves the diagram cursor null.
  projectLookUp(call, 64, {"type", type}, {"diagram", diagram}, id, true, "Error in get_project_diagram_by_id");
  call.exit(78, "return diagram");
  return diagram;
}

}  // extern "C"
