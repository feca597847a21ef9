// The deletion of the selected elements of a diagram, and of the diagram an element stands for
// together with that element.
#include "elements/commands.h"
#include "elements/deferred_steps.h"
#include "elements/element_deletion.h"
#include "elements/log_and_events.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "events/element_events.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

// Each path leads to the event's deletion at the end: a missing diagram jumps straight there,
// while an empty selection skips only the loop and still sends the diagram its OkCmd.
void T7_Func_DeleteCollection() {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 collection(nm(cls::Collection));
  T7_Var_2 element(nm(cls::Element));
  diagram.assign(T7_Func_get_current_diagram());
  // Without a diagram there is nothing to delete and nothing for the editor to reconcile.
  if (diagram.isNull()) goto DeleteEvent;
  collection.assign(T7_Func_get_collection_of(T7_Var_2(diagram)));
  if (!element.setFirstByRelation(collection, nm(role::Collection_element))) goto Reconcile;
  do {
    T7_Func_delete_element(T7_Var_2(element));
  } while (element.next());
Reconcile:
  T7_Func_okCmd_graphDiagram(T7_Var_2(diagram));
DeleteEvent:
  T7_Func_delete_event();
}

void T7_Func_delete(T7_Var_2 /*element*/) { T7_Func_DeleteCollection(); }

// First of two steps, and it deletes nothing itself. It works on the active element, not on its
// argument, and stops without a command when the element has no diagram or no target.
void T7_Func_delete_diagram(T7_Var_2 /*element*/) {
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 target(nm(cls::GraphDiagram));
  element.assign(T7_Func_get_active_element());
  if (!diagram.setFirstByRelation(element, nm(role::Element_graphDiagram))) return;
  if (!target.setFirstByRelation(element, nm(role::Element_target))) return;
  // The close command goes out ahead of the finishing step, because that step deletes the target
  // diagram.
  T7_Func_closeDgrCmd(T7_Var_2(target));
  T7_Func_execTransfCmd_with_element("delete_diagram_finish", T7_Var_2(diagram), T7_Var_2(element));
}

// Second step, working on the element handed over with the command. An element whose target is
// already gone is still deleted.
void T7_Func_delete_diagram_finish() {
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 target(nm(cls::GraphDiagram));
  T7_Var_2 shown(nm(cls::Element));
  element.assign(T7_Func_get_deferred_step_element());
  if (element.isNull()) return;
  if (diagram.setFirstByRelation(element, nm(role::Element_graphDiagram)))
    T7_Func_okCmd_graphDiagram(T7_Var_2(diagram));
  if (!target.setFirstByRelation(element, nm(role::Element_target))) goto DeleteElement;
  // The contents go before the target, since they are found through its link.
  if (shown.setFirstByRelation(target, nm(role::GraphDiagram_element))) {
    do {
      T7_Func_delete_element(T7_Var_2(shown));
    } while (shown.next());
  }
  target.deleteObj();
DeleteElement:
  // The element goes last because both diagrams are reached from it.
  T7_Func_delete_element(T7_Var_2(element));
}

}  // extern "C"
