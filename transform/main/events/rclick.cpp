// A right click: the clicked element's type names its pop-up menu; on empty space the diagram
// type names one menu for a selection and one for none.
#include "elements/commands.h"
#include "entry/tool_names.h"
#include "events/click_events.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

void queueMenu(const T7_Var_2& menu) {
  if (!menu.isNull()) T7_Func_popUpCmd(T7_Var_2(menu));
}

// The error text, or empty once the menu, if the type has one, is queued.
std::string queueElementMenu(const T7_Var_2& element) {
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 menu(nm(cls::PopUpDiagram));
  if (!elemType.setFirstByRelation(element, nm(role::Element_elemType))) return "RClick Error, NoSuchElemTypeError.";
  menu.setFirstByRelation(elemType, nm(role::ElemType_popUpDiagram));
  queueMenu(menu);
  return {};
}

std::string queueEmptySpaceMenu() {
  T7_Var_2 pointer(nm(cls::CurrentDgrPointer));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  T7_Var_2 collection(nm(cls::Collection));
  T7_Var_2 selected(nm(cls::Element));
  T7_Var_2 menu(nm(cls::PopUpDiagram));
  if (!pointer.setFirstToRoot(nm(cls::CurrentDgrPointer))) return "RClick Error, NoCurrentDgrPointerError.";
  if (!diagram.setFirstByRelation(pointer, nm(role::CurrentDgrPointer_graphDiagram))) {
    return "RClick Error, NoActiveGraphDiagramError.";
  }
  if (!diagramType.setFirstByRelation(diagram, nm(role::GraphDiagram_graphDiagramType))) {
    return "RClick Error, NoSuchGraphDiagramTypeError.";
  }
  if (!collection.setFirstByRelation(diagram, nm(role::GraphDiagram_collection))) {
    return "RClick Error, NoCollectionError.";
  }
  const bool anySelected = selected.setFirstByRelation(collection, nm(role::Collection_element));
  const toolmm::Name& menuRole =
      anySelected ? role::GraphDiagramType_RClickCollection : role::GraphDiagramType_RClickEmpty;
  menu.setFirstByRelation(diagramType, nm(menuRole));
  queueMenu(menu);
  return {};
}

std::string queueMenuFor(const T7_Var_2& event) {
  T7_Var_2 element(nm(cls::Element));
  if (element.setFirstByRelation(event, nm(role::RClickEvent_element))) return queueElementMenu(element);
  return queueEmptySpaceMenu();
}

}  // namespace

extern "C" void T7_Func_RClick() {
  T7_Var_2 event(nm(cls::RClickEvent));
  const std::string error =
      event.setFirstToRoot(nm(cls::RClickEvent)) ? queueMenuFor(event) : "RClick Error, NoEventError.";
  if (!error.empty()) T7_Func_showMsg(error);
  // The event goes only after the message box is closed.
  if (event.setFirstToRoot(nm(cls::RClickEvent))) event.deleteObj();
}
