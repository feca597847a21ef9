/*
 * Holds separate amendments to a tool definition: pop-up items, links between types, allowed line
 * pairs, a compartment style and a clean-up of dialog event sources. They share small helpers that
 * find an object by an attribute's text or build a pop-up item, and most give up quietly when what
 * they start from is not found. One procedure also reports its steps to a call trace, so its
 * control flow follows the numbered statements. The procedures do not depend on each other's
 * results, apart from the pair builder that the line-pair procedure calls three times.
 */
#include "navigation/tooldef_amendments.h"

#include "elements/model_accessors.h"
#include "entry/project.h"
#include "entry/tool_names.h"
#include "entry/traced_call.h"
#include "tooldef/import.h"
#include "tooldef/import_statements.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The first object of the class, in repository order, whose attribute is the text; null when none.
T7_Var_2 firstWith(const toolmm::Name& className, const toolmm::Name& attribute, const std::string& text) {
  T7_Var_2 object(nm(className));
  if (!object.setFirstToRoot(nm(className))) return object;
  do {
    if (object.getAttrString(nm(attribute)) == text) return object;
  } while (object.next());
  return T7_Var_2(nm(className));
}

// Fields are given in this order in the braces at the calls; {"Paste", "Paste", nullptr, "paste"}
// has id and caption alike, no number, and the procedure "paste".
struct PopUpItem {
  const char* id;
  const char* caption;
  const char* number;  // none when null
  const char* procedure;
};

void addItem(T7_Var_2 popUp, const PopUpItem& shown) {
  T7_Var_2 item(nm(cls::PopUpElement));
  item.addObj(nm(cls::PopUpElement));
  item.setAttrString(nm(attr::PopUpElement_id), shown.id);
  item.setAttrString(nm(attr::PopUpElement_caption), shown.caption);
  item.setAttrBool(nm(attr::PopUpElement_visibility), true);
  // A null number must not reach setAttrString as text, so the attribute is left unset for such
  // items.
  if (shown.number) item.setAttrString(nm(attr::PopUpElement_nr), shown.number);
  item.setAttrString(nm(attr::PopUpElement_procedure_name), shown.procedure);
  popUp.addLink(item, nm(role::PopUpDiagram_popUpElement));
}

// The diagram type's first pop-up along the role, made with the id when it has none.
T7_Var_2 popUpOf(T7_Var_2& diagramType, const toolmm::Name& menuRole, const char* newId) {
  // The new id is used only when a pop-up has to be made. One that exists keeps its own id, and
  // the caller's items are added to it.
  T7_Var_2 popUp(nm(cls::PopUpDiagram));
  if (popUp.setFirstByRelation(diagramType, nm(menuRole))) return popUp;
  popUp.addObj(nm(cls::PopUpDiagram));
  popUp.setAttrString(nm(attr::PopUpDiagram_id), newId);
  diagramType.addLink(popUp, nm(menuRole));
  return popUp;
}

}  // namespace

extern "C" {

void T7_Func_addPopUpItem() {
  // The pop-up is found by its id in the whole repository and is never made here.
  const T7_Var_2 popUp = firstWith(cls::PopUpDiagram, attr::PopUpDiagram_id, "generated_popUp_forAssessmentDgrStub");
  if (popUp.isNull()) return;
  addItem(popUp, {"deleteDiagram", "Delete Diagram", "2", "delete_diagram"});
}

void T7_Func_addDgrTypePopUp() {
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  diagramType.assign(T7_Func_get_graphDiagramType_by_id("AssessmentDgrType"));
  if (diagramType.isNull()) return;
  // Each role has its own pop-up, so Paste goes to the one for RClickEmpty and Copy to the one for
  // RClickCollection.
  addItem(popUpOf(diagramType, role::GraphDiagramType_RClickEmpty, "assessment_empty"),
          {"Paste", "Paste", nullptr, "paste"});
  addItem(popUpOf(diagramType, role::GraphDiagramType_RClickCollection, "assessment_collection"),
          {"Copy", "Copy", nullptr, "copy"});
}

void T7_Func_addContainerLink() {
  T7_Var_2 classType = firstWith(cls::NodeType, attr::ElemType_id, "Class");
  if (classType.isNull()) return;
  // The type is linked to itself, so it is both the owner and the target of its containerType
  // role.
  classType.addLink(classType, nm(role::NodeType_containerType));
}

void T7_Func_addPresentationLink() {
  TracedCall call(TracedCall::Kind::Procedure, "addPresentationLink", 1);
  // All variables stand before the first goto, because C++ forbids a jump forward past an
  // initialised variable in the same scope.
  T7_Var_2 spec_type(nm(cls::GraphDiagramType));
  T7_Var_2 spec_diagram(nm(cls::GraphDiagram));
  T7_Var_2 project_type(nm(cls::GraphDiagramType));
  assignResult(call, 2, "get_graphDiagramType_by_id(\"specificationDgr\")", {"spec_type", spec_type},
               [] { return T7_Func_get_graphDiagramType_by_id("specificationDgr"); });
  if (!call.first(3, "first spec_diagram:GraphDiagram from spec_type by graphDiagram else End", spec_diagram,
                  "spec_diagram", spec_type, nm(role::GraphDiagramType_graphDiagram))) {
    // Both failures jump to End rather than return, so the trace still gets its closing steps.
    // Without a specification diagram the numbers reported run 2, 3, 7, 8; on the full path they
    // run from 2 to 8.
    goto End;
  }
  assignResult(call, 4, "get_graphDiagramType_by_id(\"projectDiagram\")", {"project_type", project_type},
               [] { return T7_Func_get_graphDiagramType_by_id(kProjectDiagramType); });
  call.statement(5, "var project_type <> null else End");
  if (project_type.isNull()) goto End;
  addLink(call, 6, {"project_type", project_type}, nm(role::GraphDiagramType_presentation),
          {"spec_diagram", spec_diagram});
End:
  call.statement(7, "label End");
  call.exit(8, "end");
}

// The diagram type has no role "source": the runtime reports the link it cannot make.
void T7_Func_addSourceTargetLink() {
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  T7_Var_2 elemType(nm(cls::ElemType));
  diagramType.assign(T7_Func_get_graphDiagramType_by_id("AssessmentDgrType"));
  // Only the first element type that has the assessment type as its navigation target is taken.
  if (!elemType.setFirstByRelation(diagramType, nm(role::GraphDiagramType_navigation_source))) return;
  diagramType.addLink(elemType, "source");
}

void T7_Func_addLinePairs() {
  const T7_Var_2 lineType = firstWith(cls::ElemType, attr::ElemType_id, "line");
  if (lineType.isNull()) return;
  // The pair ids read as line type, start and end: "line-box/line" belongs to the call whose start
  // is "box" and whose end is "line".
  T7_Func_add_pair(lineType, "line", "line", "line-line/line");
  T7_Func_add_pair(lineType, "box", "line", "line-box/line");
  T7_Func_add_pair(lineType, "line", "box", "line-line/box");
}

// Both ends are looked up by id within the diagram type that owns the edge type, so equal ids in
// other diagram types do not interfere. The pair id is stored as given and is not derived from the
// ends.
void T7_Func_add_pair(T7_Var_2 edgeType, std::string startId, std::string endId, std::string pairId) {
  const T7_Var_2 diagramType = T7_Func_get_elemType_graphDiagramType(T7_Var_2(edgeType));
  const T7_Var_2 startType = T7_Func_get_elemType_by_id(diagramType, startId);
  const T7_Var_2 endType = T7_Func_get_elemType_by_id(diagramType, endId);
  T7_Var_2 pair(nm(cls::Pair));
  pair.addObj(nm(cls::Pair));
  pair.setAttrString(nm(attr::Pair_id), pairId);
  edgeType.addLink(pair, nm(role::EdgeType_pair));
  pair.addLink(startType, nm(role::Pair_start));
  pair.addLink(endType, nm(role::Pair_end));
}

void T7_Func_changeCompartStyle() {
  const T7_Var_2 diagram = firstWith(cls::GraphDiagram, attr::GraphDiagram_caption, "qqq");
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 compartment(nm(cls::Compartment));
  T7_Var_2 style(nm(cls::CompartStyle));
  // Each step follows the first link of the one before, so a single compartment is changed: the
  // first one of the diagram's first element.
  if (!element.setFirstByRelation(diagram, nm(role::GraphDiagram_element))) return;
  if (!compartment.setFirstByRelation(element, nm(role::Element_compartment))) return;
  if (!style.setFirstByRelation(compartment, nm(role::Compartment_compartStyle))) return;
  // The old style link is removed first so that the compartment does not end up with two styles.
  // Only the link goes; the style object stays for other compartments.
  compartment.deleteLink(style, nm(role::Compartment_compartStyle));
  const T7_Var_2 italic = firstWith(cls::CompartStyle, attr::CompartStyle_id, "ItalicName");
  if (!italic.isNull()) compartment.addLink(italic, nm(role::Compartment_compartStyle));
}

void T7_Func_clearDEventSource() {
  T7_Var_2 source(nm(cls::D_EventSource));
  // A deletion the repository refuses ends the clean-up rather than trying it for ever.
  while (source.setFirstToRoot(nm(cls::D_EventSource)) && source.deleteObj()) {
  }
}

}  // extern "C"
