/*
 * Turns the first NewLineEvent into an edge on the current diagram, of a type that the event's
 * palette line offers for the start and end drawn.
 */
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "events/edge_rules.h"
#include "events/element_events.h"

using namespace t7main;
using t7::T7_Var_2;

// Deletes its own event, not merely the first one.
extern "C" void T7_Func_NewLine() {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 event(nm(cls::NewLineEvent));
  T7_Var_2 start(nm(cls::Element));
  T7_Var_2 end(nm(cls::Element));
  T7_Var_2 paletteLine(nm(cls::PaletteLine));
  T7_Var_2 edgeType(nm(cls::EdgeType));
  diagram.assign(T7_Func_get_current_diagram());
  // Returns instead of jumping to DeleteEvent, which deletes through this handle and so needs a
  // found event.
  if (!event.setFirstToRoot(nm(cls::NewLineEvent))) return;
  if (!start.setFirstByRelation(event, nm(role::NewLineEvent_start))) goto DeleteEvent;
  if (!end.setFirstByRelation(event, nm(role::NewLineEvent_end))) goto DeleteEvent;
  if (!paletteLine.setFirstByRelation(event, nm(role::NewLineEvent_paletteLine))) goto DeleteEvent;
  edgeType.assign(T7_Func_get_valid_edgeType(T7_Var_2(paletteLine), T7_Var_2(start), T7_Var_2(end)));
  // No type fits this pair, so no edge is made, but the event still goes.
  if (edgeType.isNull()) goto DeleteEvent;
  T7_Func_add_edge(T7_Var_2(diagram), T7_Var_2(edgeType), T7_Var_2(start), T7_Var_2(end));
DeleteEvent:
  event.deleteObj();
}
