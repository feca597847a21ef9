/*
 * Collects class names for selection lists and tests an element's type by id. Both list functions
 * leave the reading of one diagram to classNamesOfDiagram and differ in where the diagram comes
 * from: the active element's own diagram, or the ones a given element opens.
 */
#include "classdiagram/class_name_lists.h"

#include "classdiagram/node_names.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

std::string T7_Func_class_names_for_object(T7_Var_2 compartment) {
  auto trace = TracedProcedure::function("class_names_for_object", {{"compartment", compartment}});
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  trace.step(1, "start with no names");
  trace.step(2, "take the active element's diagram");
  if (!diagram.setFirstByRelation(T7_Func_get_active_element(), nm(role::Element_graphDiagram))) {
    T7_Func_showMsg("Error in class_names_for_object");
    return {};
  }
  trace.step(3, "the name of each class box of the diagram");
  std::string names = classNamesOfDiagram(diagram, "class_names_for_object");
  trace.step(4, "return the names");
  return names;
}

std::string T7_Func_get_class_names(T7_Var_2 element) {
  auto trace = TracedProcedure::function("get_class_names", {{"element", element}});
  std::string names;
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  trace.step(1, "start with no names");
  // An element that opens no diagram gives the empty text without a message, unlike a missing
  // diagram in class_names_for_object.
  if (diagram.setFirstByRelation(element, nm(role::Element_target))) {
    do {
      trace.step(2, "the name of each class box of a diagram it opens");
      // Each name already ends with "$", so plain appending is enough: "A$B$" and "C$" make
      // "A$B$C$".
      names += classNamesOfDiagram(diagram, "get_class_names");
    } while (diagram.next());
  }
  trace.step(3, "return the names");
  return names;
}

bool T7_Func_check_node_type(T7_Var_2 tmp_element, std::string id) {
  auto trace = TracedProcedure::function("check_node_type", {{"tmp_element", tmp_element}, {"id", id}});
  T7_Var_2 elemType(nm(cls::ElemType));
  trace.step(1, "take the element's type");
  // False thus means either another id or no type; only the second shows a message.
  if (!elemType.setFirstByRelation(tmp_element, nm(role::Element_elemType))) {
    T7_Func_showMsg("Error in check_node_type");
    return false;
  }
  trace.step(2, "compare its id with \"" + id + "\"");
  return elemType.getAttrString(nm(attr::ElemType_id)) == id;
}

}  // extern "C"
