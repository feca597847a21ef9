/*
 * Carries out commands on the figures of a profile diagram: a command starts from one figure and
 * follows its links to the style, type or diagram it needs, and a missing link often ends it
 * early. The two style commands set a number in the views window state before they queue the style
 * dialog, because the dialog's OK goes by that number. Making an edge stereotype is guarded by a
 * shared flag, which keeps the command from starting again while it creates its own box and line.
 */
#include "profiles/profile_diagram_elements.h"

#include "elements/commands.h"
#include "elements/element_creation.h"
#include "elements/element_deletion.h"
#include "elements/model_accessors.h"
#include "elements/views_window_state.h"
#include "entry/flags.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "stereotypes/style_copies.h"
#include "tooldef/delete_specification.h"
#include "views/project_diagram_restoration.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The numbers tell the dialog's OK where the chosen style belongs: 3 for the style of the whole
// figure, 4 for that of its example text.
constexpr int32_t kElementStereotypeStyle = 3;
constexpr int32_t kCompartmentStereotypeStyle = 4;

// A copy of a node or an edge style; null for any other style.
T7_Var_2 copyOf(const T7_Var_2& style) {
  // Node and edge styles have separate copying procedures. The cursor returned for the rest stands
  // on no object, which setElemStyle tests before it touches the element.
  if (style.isTypeOf(nm(cls::NodeStyle))) return T7_Func_copyNodeStyle(T7_Var_2(style));
  if (style.isTypeOf(nm(cls::EdgeStyle))) return T7_Func_copyEdgeStyle(T7_Var_2(style));
  return T7_Var_2(nm(cls::ElemStyle));
}

// Makes the second box of the edge stereotype and the line to it; false when a part is missing.
bool completeEdgeStereotype(TracedProcedure& trace, const T7_Var_2& startNode) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 nodeType(nm(cls::ElemType));
  T7_Var_2 lineType(nm(cls::ElemType));
  T7_Var_2 endNode(nm(cls::Node));
  trace.step(3, "take the box's diagram");
  // The start box supplies both the diagram and the node type. They are looked up before anything
  // is created, so a failure in either leaves the diagram as it was.
  if (!diagram.setFirstByRelation(startNode, nm(role::Element_graphDiagram))) return false;
  trace.step(4, "take its node type");
  if (!nodeType.setFirstByRelation(startNode, nm(role::Element_elemType)) || !nodeType.isTypeOf(nm(cls::NodeType))) {
    return false;
  }
  trace.step(5, "create the second box");
  endNode.assign(T7_Func_create_node(T7_Var_2(diagram), T7_Var_2(nm(cls::Node)), T7_Var_2(nodeType)));
  trace.step(6, "find the line type \"EdgeStereotypeLine\"");
  // The id is searched among the element types of this diagram's type, and a match that is not an
  // edge type counts as missing.
  lineType.assign(T7_Func_getElemTypeById(T7_Var_2(diagram), "EdgeStereotypeLine"));
  if (lineType.isNull() || !lineType.isTypeOf(nm(cls::EdgeType))) return false;
  trace.step(7, "create the line between the boxes");
  T7_Func_create_edge(T7_Var_2(diagram), T7_Var_2(lineType), T7_Var_2(startNode), T7_Var_2(endNode));
  trace.step(8, "queue the diagram's OkCmd");
  // Queued only when the second box and the line both exist; the early returns above queue
  // nothing.
  T7_Func_okCmd_graphDiagram(T7_Var_2(diagram));
  return true;
}

}  // namespace

extern "C" {

void T7_Func_setElemStyle() {
  auto trace = TracedProcedure::procedure("setElemStyle");
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 style(nm(cls::ElemStyle));
  T7_Var_2 copy(nm(cls::ElemStyle));
  trace.step(1, "take the active element and its style");
  element.assign(T7_Func_get_active_element());
  if (!style.setFirstByRelation(element, nm(role::Element_elemStyle))) return;
  trace.step(2, "copy the style");
  copy.assign(copyOf(style));
  // Leaving before the old link is cut lets an element whose style is neither a node nor an edge
  // style keep it, and no dialog is queued.
  if (copy.isNull()) return;
  trace.step(3, "give the element the copy");
  // The old link goes before the new one is added, so the element does not hold two styles and a
  // look-up of its first style finds the copy.
  element.deleteLink(style, nm(role::Element_elemStyle));
  addLinkTraced(element, copy, nm(role::Element_elemStyle));
  trace.step(4, "the style dialog's OK gives the stereotype the element's style");
  T7_Func_setViewsWindowActivity(kElementStereotypeStyle);
  trace.step(5, "queue the style dialog");
  T7_Func_styleDialogCmd(T7_Var_2(element));
}

// Unlike setElemStyle, this makes no copy and leaves the element's style link alone; only the
// number in the window state differs for the dialog.
void T7_Func_setCompartStyle() {
  auto trace = TracedProcedure::procedure("setCompartStyle");
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  trace.step(1, "take the active element");
  element.assign(T7_Func_get_active_element());
  if (element.isNull()) return;
  // The state waits for the dialog's OK only when a dialog is going to open.
  if (diagram.setFirstByRelation(element, nm(role::Element_graphDiagram))) {
    trace.step(2, "the style dialog's OK gives the stereotype the example text's style");
    T7_Func_setViewsWindowActivity(kCompartmentStereotypeStyle);
  }
  trace.step(3, "queue the style dialog");
  T7_Func_styleDialogCmd(T7_Var_2(element));
}

// Walks the linked element types in order and compares whole ids, so among the ids A, B, B a
// search for B stops at the second. A diagram without a type, or a type without the id, gives a
// cursor on no object.
T7_Var_2 T7_Func_getElemTypeById(T7_Var_2 gd, std::string s) {
  auto trace = TracedProcedure::function("getElemTypeById", {{"gd", gd}, {"s", s}});
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  T7_Var_2 elemType(nm(cls::ElemType));
  trace.step(1, "take the diagram's type");
  if (!diagramType.setFirstByRelation(gd, nm(role::GraphDiagram_graphDiagramType))) return elemType;
  trace.step(2, "find its element type \"" + s + "\"");
  if (elemType.setFirstByRelation(diagramType, nm(role::GraphDiagramType_elemType))) {
    do {
      if (elemType.getAttrString(nm(attr::ElemType_id)) == s) return elemType;
    } while (elemType.next());
  }
  trace.step(3, "none");
  return T7_Var_2(nm(cls::ElemType));
}

void T7_Func_makeEdgeStereotype(T7_Var_2 startNode) {
  auto trace = TracedProcedure::procedure("makeEdgeStereotype", {{"startNode", startNode}});
  trace.step(1, "only once in a dispatch");
  if (!elemVar__needToCallIt_) return;
  trace.step(2, "switch the further calls off");
  // The flag must go down before the first object is created. Lowered later, a call coming from
  // the second box's creation would pass the test above and make yet another box.
  elemVar__needToCallIt_ = false;
  // A missing part leaves the switch off, so that later calls of the dispatch do nothing.
  if (!completeEdgeStereotype(trace, startNode)) return;
  trace.step(9, "switch the further calls on again");
  elemVar__needToCallIt_ = true;
}

// Two links of the active element matter here: one leads to the diagram it opens, the other to the
// diagram it lies in. An element that opens no diagram is left alone.
void T7_Func_deleteDiagram() {
  auto trace = TracedProcedure::procedure("deleteDiagram");
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 target(nm(cls::GraphDiagram));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  trace.step(1, "take the active element and the diagram it opens");
  element.assign(T7_Func_get_active_element());
  if (!target.setFirstByRelation(element, nm(role::Element_target))) return;
  // Without a diagram of its own the seed cannot be deleted: the target keeps its elements.
  if (diagram.setFirstByRelation(element, nm(role::Element_graphDiagram))) {
    trace.step(2, "delete the elements of the diagram it opens");
    T7_Func_deleteAllElementsFromDiagram(T7_Var_2(target));
  }
  trace.step(3, "delete the diagram with its seed");
  T7_Func_delete_seed(element);
}

void T7_Func_deleteElement() {
  auto trace = TracedProcedure::procedure("deleteElement");
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  trace.step(1, "take the active element");
  element.assign(T7_Func_get_active_element());
  // The diagram is looked up before the deletion, because the element's own link is the way to it.
  // An element without a diagram skips the command but is still passed on for deletion.
  if (diagram.setFirstByRelation(element, nm(role::Element_graphDiagram))) {
    trace.step(2, "queue its diagram's OkCmd");
    T7_Func_okCmd_graphDiagram(T7_Var_2(diagram));
  }
  trace.step(3, "delete it");
  T7_Func_default_delete_element(element);
}

}  // extern "C"
