#include "tooldef/seed_diagrams.h"

#include "elements/commands.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "tooldef/compartment_lookup.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

void T7_Func_create_test_dgr(T7_Var_2& element) {
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  elemType.assign(T7_Func_get_elemType(T7_Var_2(element)));
  if (!diagramType.setFirstByRelation(elemType, nm(role::ElemType_target))) return;
  diagram.addObj(nm(cls::GraphDiagram));
  diagram.addLink(diagramType, nm(role::GraphDiagram_graphDiagramType));
  element.addLink(diagram, nm(role::Element_target));
}

// The compartment's own element, not the active one: while a seed is placed, or when the name
// of a seed that is not selected changes, the active element is another.
void T7_Func_update_diagram_caption(T7_Var_2& compartment) {
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  element.assign(T7_Func_get_compartment_element(T7_Var_2(compartment)));
  if (!diagram.setFirstByRelation(element, nm(role::Element_target))) return;
  diagram.setAttrString(nm(attr::GraphDiagram_caption), T7_Func_get_element_class_name(T7_Var_2(element), "Name"));
  T7_Func_updateDgrCmd(T7_Var_2(diagram));
}

}  // extern "C"
