// Stand-in for emptying a diagram until the view switching brings the real one: the diagram's
// first element goes by the default deletion until none is left.
#include "elements/element_deletion.h"
#include "entry/tool_names.h"
#include "views/project_diagram_restoration.h"

using namespace t7main;

extern "C" {

void T7_Func_deleteAllElementsFromDiagram(t7::T7_Var_2 diagram) {
  t7::T7_Var_2 element(nm(cls::Element));
  while (element.setFirstByRelation(diagram, nm(role::GraphDiagram_element))) T7_Func_default_delete_element(element);
}

}  // extern "C"
