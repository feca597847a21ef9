/*
 * Reads node names and joins those of a diagram's class boxes into one "$"-ended list.
 * findNodeName does the lookup, readNodeName adds the message, and classNamesOfDiagram filters
 * with isClassBox first, so nodes of other types cause no message about a missing name.
 */
#include "classdiagram/node_names.h"

#include "classdiagram/class_name_lists.h"
#include "entry/tool_names.h"
#include "t7/message_natives.h"
#include "tooldef/compartment_lookup.h"

namespace t7main {

using t7::T7_Var_2;

bool findNodeName(const T7_Var_2& node, std::string& name) {
  T7_Var_2 compartment(nm(cls::Compartment));
  compartment.assign(T7_Func_get_compartment_from_element_by_id(T7_Var_2(node), "Name"));
  if (compartment.isNull()) return false;
  // The input may be empty and still count as found; false stands for a missing compartment alone.
  name = compartment.getAttrString(nm(attr::Compartment_input));
  return true;
}

bool readNodeName(const T7_Var_2& node, const std::string& procedure, std::string& name) {
  if (findNodeName(node, name)) return true;
  T7_Func_showMsg("Error in " + procedure);
  return false;
}

bool isClassBox(const T7_Var_2& element) {
  return element.isTypeOf(nm(cls::Node)) && T7_Func_check_node_type(T7_Var_2(element), "Class");
}

std::string classNamesOfDiagram(const T7_Var_2& diagram, const std::string& procedure) {
  std::string names;
  T7_Var_2 element(nm(cls::Element));
  if (!element.setFirstByRelation(diagram, nm(role::GraphDiagram_element))) return names;
  do {
    std::string name;
    // A box with an empty name is dropped without a message; boxes named A and B give "A$B$".
    if (isClassBox(element) && readNodeName(element, procedure, name) && !name.empty()) names += name + "$";
  } while (element.next());
  return names;
}

}  // namespace t7main
