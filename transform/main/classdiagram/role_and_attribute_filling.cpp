/*
 * Writes texts derived from a class into other fields. One path starts at a class's name
 * compartment, goes to its element and over the lines at that element, and sets a role field on
 * each association. The other starts at the active object, finds the node of its class in the same
 * diagram by name, gathers own and inherited attribute names and writes them into the object.
 * Lookups come before the write on the object's path, so a failed one leaves the field untouched,
 * whereas the lines are written one by one as they are met.
 */
#include "classdiagram/role_and_attribute_filling.h"

#include "classdiagram/compartment_lookups.h"
#include "classdiagram/inherited_attributes.h"
#include "classdiagram/property_tabs.h"
#include "editors/compartment_by_id.h"
#include "elements/compartment_values.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

const char* const kLineBreak = "\r\n";

// Sets the first "Role for" field of the line whose row lies on the tab; false when a
// compartment without type, or a "Role for" type without row or tab, is met first.
bool setRoleField(const T7_Var_2& line, const std::string& tab, const std::string& text) {
  // True means that nothing was malformed, not that something was written: a line without
  // compartments, or without a role field on this tab, gives true as well.
  T7_Var_2 compartment(nm(cls::Compartment));
  T7_Var_2 compartType(nm(cls::CompartType));
  if (!compartment.setFirstByRelation(line, nm(role::Element_compartment))) return true;
  do {
    if (!compartType.setFirstByRelation(compartment, nm(role::Compartment_compartType))) return false;
    // Other fields are passed over before their tab is read, so a missing row or tab counts as an
    // error for a "Role for" type alone.
    if (compartType.getAttrString(nm(attr::CompartType_id)) != "Role for") continue;
    std::string caption;
    if (!readTabCaption(compartType, caption)) return false;
    if (caption != tab) continue;
    T7_Func_set_compartment_value(T7_Var_2(compartment), text);
    return true;
  } while (compartment.next());
  return true;
}

// Walks the lines linked to the element along the role and skips those that are not associations.
// The first malformed line ends the walk; lines handled before it keep their new text, and lines
// after it keep their old one.
bool setRoleFields(const T7_Var_2& element, const std::string& role, const std::string& tab, const std::string& text) {
  T7_Var_2 line(nm(cls::Edge));
  T7_Var_2 edgeType(nm(cls::ElemType));
  if (!line.setFirstByRelation(element, role)) return true;
  do {
    if (!edgeType.setFirstByRelation(line, nm(role::Element_elemType))) return false;
    if (edgeType.getAttrString(nm(attr::ElemType_id)) != "Association") continue;
    if (!setRoleField(line, tab, text)) return false;
  } while (line.next());
  return true;
}

// The object's class node in the object's diagram, null when there is none; each missing field
// on the way is reported by its lookup.
T7_Var_2 classNodeOf(const T7_Var_2& object, const T7_Var_2& diagram) {
  T7_Var_2 classNode(nm(cls::Element));
  const T7_Var_2 name = T7_Func_get_compartment_by_id(T7_Var_2(object), "Name");
  if (name.isNull()) return classNode;
  const T7_Var_2 className = T7_Func_get_subCompart(T7_Var_2(name), "Class name");
  if (className.isNull()) return classNode;
  // The class is matched by the text of its "Name" within this one diagram, so a class drawn
  // elsewhere is not found here.
  classNode.assign(T7_Func_get_node_by_compart_id(T7_Var_2(diagram), "Class", "Name",
                                                  className.getAttrString(nm(attr::Compartment_input))));
  return classNode;
}

}  // namespace

extern "C" {

void T7_Func_role_for(T7_Var_2 compart) {
  auto trace = TracedProcedure::procedure("role_for", {{"compart", compart}});
  const std::string className = compart.getAttrString(nm(attr::Compartment_input));
  trace.step(1, "take the class name \"" + className + "\"");
  T7_Var_2 element(nm(cls::Element));
  trace.step(2, "take the compartment's element");
  if (!element.setFirstByRelation(compart, nm(role::Compartment_element))) return;
  trace.step(3, "fill the role fields of the lines that start and that end at it");
  // The two calls are independent: an error among the starting lines does not stop the ending
  // ones. An association from the class to itself is met by both calls and gets the same text on
  // its "Start" and its "End" tab.
  T7_Func_role_for_each_edge(T7_Var_2(element), nm(role::Element_eStart), "Start", className);
  T7_Func_role_for_each_edge(T7_Var_2(element), nm(role::Element_eEnd), "End", className);
}

void T7_Func_role_for_each_edge(T7_Var_2 element, std::string role, std::string tab_id, std::string class_name) {
  auto trace = TracedProcedure::procedure(
      "role_for_each_edge", {{"element", element}, {"role", role}, {"tab_id", tab_id}, {"class_name", class_name}});
  trace.step(1, "take the lines along \"" + role + "\"");
  trace.step(4, "set each association's role field on the tab \"" + tab_id + "\"");
  // The prefix is added here, so callers pass the bare class name: Person becomes "Role for
  // Person", and an empty name still writes the prefix.
  if (!setRoleFields(element, role, tab_id, "Role for " + class_name)) {
    trace.step(6, "a line, compartment, row or tab missing: tell the user");
    T7_Func_showMsg("Error in redifines_for_each_edge");
  }
}

// The compartment passed in is just traced; the object to fill is the active element, whichever
// field caused the call.
void T7_Func_fill_object_attribute_field(T7_Var_2 compart) {
  auto trace = TracedProcedure::procedure("fill_object_attribute_field", {{"compart", compart}});
  trace.step(1, "take the active element");
  const T7_Var_2 object = T7_Func_get_active_element();
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  trace.step(2, "take its diagram");
  if (!diagram.setFirstByRelation(object, nm(role::Element_graphDiagram))) return;
  trace.step(5, "find its class node by the class name");
  const T7_Var_2 classNode = classNodeOf(object, diagram);
  if (classNode.isNull()) return;
  trace.step(6, "take the class's own attribute names");
  const std::string own = T7_Func_get_class_attr_names(T7_Var_2(classNode));
  trace.step(7, "take its inherited attribute names");
  const std::string inherited = T7_Func_get_superclass(T7_Var_2(classNode), kLineBreak);
  trace.step(8, "join them");
  // No separator is needed, because each own name already ends with a line break: own names id and
  // name give two finished lines, and the inherited text follows on the next one.
  const std::string names = own + inherited;
  trace.step(9, "set them into the \"Attributes\" field");
  const T7_Var_2 attributes = T7_Func_get_compartment_by_id(T7_Var_2(object), "Attributes");
  // The joined text replaces the field's former value as a whole, so attribute names that the
  // class no longer has disappear from the object.
  if (!attributes.isNull()) T7_Func_set_compartment_value(T7_Var_2(attributes), names);
}

std::string T7_Func_get_class_attr_names(T7_Var_2 class_node) {
  auto trace = TracedProcedure::function("get_class_attr_names", {{"class_node", class_node}});
  std::string names;
  T7_Var_2 compartment(nm(cls::Compartment));
  T7_Var_2 compartType(nm(cls::CompartType));
  trace.step(1, "start with no names");
  trace.step(2, "take the class's compartments");
  if (compartment.setFirstByRelation(class_node, nm(role::Element_compartment))) {
    do {
      if (!compartType.setFirstByRelation(compartment, nm(role::Compartment_compartType))) {
        // A compartment without type ends the walk with a message, but the names gathered so far
        // are still returned, and the caller cannot tell that list from a complete one.
        T7_Func_showMsg("Error in get_class_attr_names");
        return names;
      }
      if (compartType.getAttrString(nm(attr::CompartType_id)) != "Attributes") continue;
      trace.step(3, "the name of an attribute");
      const T7_Var_2 name = T7_Func_get_subCompart(T7_Var_2(compartment), "Name");
      // Each "Attributes" compartment stands for one attribute, whose name is in its "Name" part.
      // One without that part is skipped, while one with an empty name adds a blank line.
      if (!name.isNull()) names += name.getAttrString(nm(attr::Compartment_input)) + kLineBreak;
    } while (compartment.next());
  }
  trace.step(4, "return the names");
  return names;
}

}  // extern "C"
