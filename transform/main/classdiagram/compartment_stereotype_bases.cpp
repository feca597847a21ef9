/*
 * Follows the text fields of an element that defines a compartment stereotype to the types they
 * name, and builds delimiter-ended item lists from such types. readBaseElemName starts both
 * lookups that take a compartment: it climbs to the owning element, reads a field and cuts the
 * name out of it. One of them goes on to the base compartment type's "Stereotype", the other picks
 * a list by the base's name. The two list builders take an element type directly and gather in the
 * order their walks deliver.
 */
#include "classdiagram/compartment_stereotype_bases.h"

#include "classdiagram/adornment_cut.h"
#include "classdiagram/compartment_climbing.h"
#include "classdiagram/property_tabs.h"
#include "classdiagram/stereotype_base_lookups.h"
#include "classdiagram/stereotype_fields.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "tooldef/import.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The base element type's name in the fields of the compartment's element; false when a field
// is missing.
bool readBaseElemName(const T7_Var_2& compart, T7_Var_2& element, std::string& name) {
  // element is an output too: T7_Func_get_compart_stereotype_base reads a second field from it
  // after this call.
  element.assign(T7_Func_get_element_from_compartment(T7_Var_2(compart)));
  if (!readInput(baseSubField(element, "Base element type"), name)) return false;
  // Four leading characters are cut off, so a field of four characters followed by Class gives
  // "Class", the form that the comparisons and the element type lookup need.
  name = T7_Func_get_id(name, 4, 1);
  return true;
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_get_compart_stereotype_base(T7_Var_2 compart) {
  auto trace = TracedProcedure::function("get_compart_stereotype_base", {{"compart", compart}});
  T7_Var_2 stereotypes(nm(cls::CompartType));
  T7_Var_2 element(nm(cls::Element));
  std::string baseElemName;
  trace.step(1, "take the compartment's element");
  trace.step(2, "take its \"Base type\"");
  trace.step(3, "cut the base element type's name out of its \"Base element type\"");
  // Steps 1 to 3 are traced before this call because the helper does all three at once.
  // stereotypes has not been assigned yet, so leaving here gives null.
  if (!readBaseElemName(compart, element, baseElemName)) return stereotypes;
  trace.step(4, "find the element type \"" + baseElemName + "\"");
  const T7_Var_2 elemType = T7_Func_get_elemType_nameForStereotype(baseElemName);
  std::string baseCompartId;
  trace.step(5, "cut the compartment type's id out of its \"Base compartment type\"");
  if (!readInput(baseSubField(element, "Base compartment type"), baseCompartId)) return stereotypes;
  const std::string compartTypeId = T7_Func_get_id(baseCompartId, 0, 2);
  trace.step(6, "find its compartment type \"" + compartTypeId + "\"");
  const T7_Var_2 base = T7_Func_get_compartType_by_id(T7_Var_2(elemType), compartTypeId);
  trace.step(7, "return the compartment type's \"Stereotype\"");
  stereotypes.assign(T7_Func_get_subCompartType(T7_Var_2(base), "Stereotype"));
  return stereotypes;
}

std::string T7_Func_get_base_compartment_type(T7_Var_2 compart) {
  auto trace = TracedProcedure::function("get_base_compartment_type", {{"compart", compart}});
  T7_Var_2 element(nm(cls::Element));
  std::string baseElemName;
  trace.step(1, "read the base element type's name");
  if (!readBaseElemName(compart, element, baseElemName)) return {};
  if (baseElemName == "Class") {
    trace.step(2, "a class: its stereotypable compartment types");
    // The "$" ends each item, so ids A and B come out as "A$B$"; the fixed text for an association
    // keeps the same form.
    return T7_Func_get_class_attributes(T7_Func_get_elemType_nameForStereotype("Class"), "$");
  }
  if (baseElemName == "Association") {
    trace.step(3, "an association: its role name");
    return "Role name$";
  }
  trace.step(4, "no base: the empty text");
  return {};
}

std::string T7_Func_get_class_attributes(T7_Var_2 elemType, std::string delimiter) {
  auto trace = TracedProcedure::function("get_class_attributes", {{"elemType", elemType}, {"delimiter", delimiter}});
  std::string ids;
  T7_Var_2 compartType(nm(cls::CompartType));
  trace.step(1, "start with no ids");
  trace.step(2, "the id of each stereotypable compartment type");
  // Without linked compartment types the loop is not entered and the result stays empty.
  if (compartType.setFirstByRelation(elemType, nm(role::ElemType_compartType))) {
    do {
      if (compartType.getAttrBool(nm(attr::CompartType_isStereotypable))) {
        ids += compartType.getAttrString(nm(attr::CompartType_id)) + delimiter;
      }
    } while (compartType.next());
  }
  trace.step(3, "return the ids");
  return ids;
}

std::string T7_Func_get_assoc_roles(T7_Var_2 elemType, std::string delimiter) {
  auto trace = TracedProcedure::function("get_assoc_roles", {{"elemType", elemType}, {"delimiter", delimiter}});
  std::string names;
  trace.step(1, "start with no names");
  trace.step(2, "the stereotype names of each role compartment type on the tab \"Start\" or \"End\"");
  // The callback appends to names by reference, so whatever was gathered before the walk stops
  // early is still returned.
  forEachRoleStereotypeType(elemType, "get_assoc_roles", [&](const T7_Var_2& compartType) {
    names += T7_Func_get_stereotype_names(T7_Var_2(compartType), delimiter);
  });
  trace.step(3, "return the names");
  return names;
}

}  // extern "C"
