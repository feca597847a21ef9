/*
 * Makes a node on the current diagram from a NewBoxEvent, whose palette box leads to the element
 * type; with either missing, no node is made.
 */
#include "elements/element_creation.h"
#include "elements/log_and_events.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "events/element_events.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" void T7_Func_NewBox() {
  // Declared before the first goto, because C++ forbids jumping forward past their initialization.
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 event(nm(cls::NewBoxEvent));
  T7_Var_2 paletteBox(nm(cls::PaletteBox));
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 container(nm(cls::Node));
  diagram.assign(T7_Func_get_current_diagram());
  if (!event.setFirstToRoot(nm(cls::NewBoxEvent))) goto DeleteEvent;
  if (!paletteBox.setFirstByRelation(event, nm(role::NewBoxEvent_paletteBox))) goto DeleteEvent;
  if (!elemType.setFirstByRelation(paletteBox, nm(role::PaletteElement_elemType))) goto DeleteEvent;
  // Drawn on empty space, the box has no container.
  container.setFirstByRelation(event, nm(role::NewBoxEvent_node));
  T7_Func_add_node(T7_Var_2(diagram), T7_Var_2(container), T7_Var_2(elemType));
DeleteEvent:
  // Reached on every path, even when no NewBoxEvent was found.
  T7_Func_delete_event();
}
