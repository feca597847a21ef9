// The last call of the tool-definition import: the imported project diagram type is merged
// into the project's own, the imported specification diagram and the diagram-type diagrams its
// boxes lead to become diagrams of the project's own diagram types, their elements are typed by
// the project's own element types of the same id, and element types that no diagram type holds
// any more are deleted.
#include <array>
#include <deque>

#include "entry/tool_names.h"
#include "tooldef/import.h"
#include "tooldef/import_statements.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The element types of a diagram-type diagram that the import matches, in the order in which
// an element's type is tested, and the order in which they are looked up.
constexpr std::array<const char*, 12> kTestOrder = {"box",    "line",        "elemStyle_type", "styleLine",
                                                    "domain", "subStyle",    "substyle_line",  "stereotype",
                                                    "class",  "association", "composition",    "generalization"};
constexpr std::array<size_t, 12> kLookUpOrder = {0, 1, 8, 2, 4, 3, 5, 6, 7, 9, 10, 11};
constexpr size_t kBox = 0;
// The statement lines of one test of the table.
constexpr int32_t kLinesPerTest = 5;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The project's own definition that the imported diagrams are attached to.
struct OwnDefinition {
  T7_Var_2 specType{nm(cls::GraphDiagramType)};
  T7_Var_2 diagramType{nm(cls::ElemType)};
  T7_Var_2 diagramLine{nm(cls::ElemType)};
  T7_Var_2 dtdType{nm(cls::GraphDiagramType)};
  std::deque<T7_Var_2> boxTypes;  // by kTestOrder

  Named boxType(size_t index) { return {kTestOrder[index], boxTypes[index]}; }
};

void lookUpElemType(TracedCall& call, int32_t line, Named type, Named diagramType, const std::string& id) {
  assignResult(call, line, "get_elemType_by_id(" + diagramType.name + ", " + quoted(id) + ")", type,
               [&] { return T7_Func_get_elemType_by_id(diagramType.cursor, id); });
}

void lookUpOwnDefinition(TracedCall& call, int32_t line, OwnDefinition& own) {
  const Named dtdType{"dtd_type", own.dtdType};
  assignResult(call, line, "get_graphDiagram_type_by_id(\"diagramTypeDiagram\")", dtdType,
               [&] { return T7_Func_get_graphDiagram_type_by_id("diagramTypeDiagram"); });
  for (size_t index = 0; index < kTestOrder.size(); ++index) own.boxTypes.emplace_back(nm(cls::ElemType));
  for (size_t step = 0; step < kLookUpOrder.size(); ++step) {
    const size_t index = kLookUpOrder[step];
    lookUpElemType(call, line + 1 + static_cast<int32_t>(step), own.boxType(index), dtdType, kTestOrder[index]);
  }
  const Named specType{"spec_type", own.specType};
  assignResult(call, line + 13, "get_graphDiagram_type_by_id(\"specificationDgr\")", specType,
               [&] { return T7_Func_get_graphDiagram_type_by_id("specificationDgr"); });
  lookUpElemType(call, line + 14, {"diagramType", own.diagramType}, specType, "diagramType");
  lookUpElemType(call, line + 15, {"diagramLine", own.diagramLine}, specType, "diagramLine");
}

// The element's imported type is unlinked; answers its id, or false when the element has none.
bool unlinkImportedType(TracedCall& call, int32_t line, Named element, const std::string& missingLabel,
                        std::string& type_id) {
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 imported_type(nm(cls::ElemType));
  const Named imported{"imported_type", imported_type};
  if (!call.first(line, "first elemType:ElemType from " + element.name + " by elemType else " + missingLabel, elemType,
                  "elemType", element.cursor, nm(role::Element_elemType))) {
    return false;
  }
  // Held apart from the element, whose link to it goes now.
  assignPointer(call, line + 1, imported, {"elemType", elemType});
  call.statement(line + 2, "deleteLink " + element.name + ".elemType.imported_type");
  element.cursor.deleteLink(imported_type, nm(role::Element_elemType));
  call.statement(line + 3, "setVar type_id = imported_type.id");
  type_id = imported_type.getAttrString(nm(attr::ElemType_id));
  call.textValue("type_id", type_id);
  return true;
}

// An element of a diagram-type diagram typed by the own type of the same id; an id outside the
// table leaves it without type.
void retypeDiagramTypeElement(TracedCall& call, int32_t line, Named element, OwnDefinition& own,
                              const std::string& type_id) {
  const std::string typed = "addLink " + element.name + ".elemType.";
  for (size_t index = 0; index < kTestOrder.size(); ++index) {
    const int32_t at = line + kLinesPerTest * static_cast<int32_t>(index);
    const std::string next = index + 1 < kTestOrder.size() ? "Test" + std::to_string(index + 2) : "NextDiagramElement";
    call.statement(at, "label Test" + std::to_string(index + 1));
    call.statement(at + 1, "var type_id == " + quoted(kTestOrder[index]) + " else " + next);
    if (type_id != kTestOrder[index]) continue;
    if (index == kBox) {
      call.statement(at + 2, "call link_compartType(box, " + element.name + ")");
      T7_Func_link_compartType(own.boxTypes[kBox], element.cursor);
    }
    addLink(call, at + 3, element, nm(role::Element_elemType), own.boxType(index));
    call.statement(at + 4, "goto NextDiagramElement");
    return;
  }
}

// Every element of a diagram-type diagram re-typed; false when one has no element type.
bool retypeDiagramTypeDiagram(TracedCall& call, int32_t line, Named diagram, OwnDefinition& own) {
  T7_Var_2 f(nm(cls::Element));
  const Named element{"f", f};
  const int32_t afterTable = line + 6 + kLinesPerTest * static_cast<int32_t>(kTestOrder.size());
  std::string type_id;
  if (!call.first(line, "first f:Element from " + diagram.name + " by element else DiagramDone", f, element.name,
                  diagram.cursor, nm(role::GraphDiagram_element))) {
    goto Done;
  }
Element:
  call.statement(line + 1, "label DiagramElement");
  if (!unlinkImportedType(call, line + 2, element, "Failure", type_id)) return false;
  retypeDiagramTypeElement(call, line + 6, element, own, type_id);
  call.statement(afterTable, "label NextDiagramElement");
  if (!call.next(afterTable + 1, f, element.name, "DiagramDone")) goto Done;
  call.statement(afterTable + 2, "goto DiagramElement");
  goto Element;
Done:
  call.statement(afterTable + 3, "label DiagramDone");
  return true;
}

// One element of the specification diagram: its type replaced and, for a diagram-type box, the
// diagram it leads to attached and re-typed. False on a failure of the import.
bool retypeSpecificationElement(TracedCall& call, int32_t line, Named element, OwnDefinition& own) {
  T7_Var_2 target_diagram(nm(cls::GraphDiagram));
  const Named target{"target_diagram", target_diagram};
  std::string type_id;
  if (!unlinkImportedType(call, line, element, "NextElement", type_id)) {
    // An element without type is passed over.
    return true;
  }
  call.statement(line + 4, "var type_id == \"diagramType\" else DiagramLine");
  if (type_id == "diagramType") {
    addLink(call, line + 5, element, nm(role::Element_elemType), {"diagramType", own.diagramType});
    call.statement(line + 6, "call link_compartType(diagramType, element)");
    T7_Func_link_compartType(own.diagramType, element.cursor);
  } else {
    call.statement(line + 7, "label DiagramLine");
    call.statement(line + 8, "var type_id == \"diagramLine\" else NextElement");
    if (type_id == "diagramLine") {
      addLink(call, line + 9, element, nm(role::Element_elemType), {"diagramLine", own.diagramLine});
    }
    return true;
  }
  call.statement(line + 10, "type element == Node else NextElement");
  if (!element.cursor.isTypeOf(nm(cls::Node))) return true;
  if (!call.first(line + 11, "first target_diagram:GraphDiagram from element by target else Failure", target_diagram,
                  target.name, element.cursor, nm(role::Element_target))) {
    return false;
  }
  addLink(call, line + 12, {"dtd_type", own.dtdType}, nm(role::GraphDiagramType_graphDiagram), target);
  return retypeDiagramTypeDiagram(call, line + 13, target, own);
}

// Element types that no diagram type holds are deleted, whatever brought them.
void deleteOrphanElemTypes(TracedCall& call, int32_t line) {
  T7_Var_2 any_type(nm(cls::ElemType));
  T7_Var_2 owner(nm(cls::GraphDiagramType));
  if (!firstOfClass(call, line, "first any_type:ElemType else CleanUpDone", {"any_type", any_type},
                    nm(cls::ElemType))) {
    goto Done;
  }
Check:
  call.statement(line + 1, "label CleanUp");
  if (!call.first(line + 2, "first owner:GraphDiagramType from any_type by graphDiagramType else DeleteType", owner,
                  "owner", any_type, nm(role::ElemType_graphDiagramType))) {
    call.statement(line + 3, "label DeleteType");
    call.statement(line + 4, "deleteObj any_type");
    any_type.deleteObj();
  }
  call.statement(line + 5, "label NextType");
  if (!call.next(line + 6, any_type, "any_type", "CleanUpDone")) goto Done;
  call.statement(line + 7, "goto CleanUp");
  goto Check;
Done:
  call.statement(line + 8, "label CleanUpDone");
}

}  // namespace

extern "C" void T7_Func_import2() {
  TracedCall call(TracedCall::Kind::Procedure, "import2", 242);
  OwnDefinition own;
  T7_Var_2 pj_type(nm(cls::GraphDiagramType));
  T7_Var_2 spec_diagram(nm(cls::GraphDiagram));
  T7_Var_2 element(nm(cls::Element));
  const Named specDiagram{"spec_diagram", spec_diagram};
  lookUpOwnDefinition(call, 250, own);
  assignResult(call, 266, "change_project_diagram()", {"pj_type", pj_type},
               [&] { return T7_Func_change_project_diagram(); });
  if (!call.first(267, "first spec_diagram:GraphDiagram from pj_type by presentation else Failure", spec_diagram,
                  specDiagram.name, pj_type, nm(role::GraphDiagramType_presentation))) {
    goto Failure;
  }
  addLink(call, 268, {"spec_type", own.specType}, nm(role::GraphDiagramType_graphDiagram), specDiagram);
  if (!call.first(269, "first element:Element from spec_diagram by element else CleanUp", element, "element",
                  spec_diagram, nm(role::GraphDiagram_element))) {
    goto CleanUp;
  }
Element:
  call.statement(270, "label Element");
  if (!retypeSpecificationElement(call, 271, {"element", element}, own)) goto Failure;
  call.statement(355, "label NextElement");
  if (!call.next(356, element, "element", "CleanUp")) goto CleanUp;
  call.statement(357, "goto Element");
  goto Element;
CleanUp:
  call.statement(359, "label CleanUp");
  deleteOrphanElemTypes(call, 360);
  call.statement(369, "goto End");
  goto End;
Failure:
  call.statement(371, "label Failure");
  showMessage(call, 372, "Error in setara_import2");
End:
  call.statement(373, "label End");
  call.exit(374, "end");
}
