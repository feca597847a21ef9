/*
 * Walks an element's compartments until one has a type with the wanted id, and reads the input
 * text of the one found. The text function does no searching itself: it hands its arguments to the
 * lookup and reads from whatever cursor comes back.
 */
#include "tooldef/compartment_lookup.h"

#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_get_compartment_from_element_by_id(T7_Var_2 element, std::string id) {
  T7_Var_2 compartment(nm(cls::Compartment));
  T7_Var_2 compartType(nm(cls::CompartType));
  // An element without compartments gives the null cursor quietly; the message is kept for a
  // compartment that lacks its type.
  if (!compartment.setFirstByRelation(element, nm(role::Element_compartment))) return compartment;
  do {
    if (!compartType.setFirstByRelation(compartment, nm(role::Compartment_compartType))) {
      T7_Func_showMsg("Error in get_compartment_from_element_by_id");
      // Callers write what they get: the untyped compartment is not the one asked for.
      return T7_Var_2(nm(cls::Compartment));
    }
    if (compartType.getAttrString(nm(attr::CompartType_id)) == id) return compartment;
  } while (compartment.next());
  // The walk has run off its end here, so the cursor returned is null.
  return compartment;
}

std::string T7_Func_get_element_class_name(T7_Var_2 element, std::string id) {
  auto trace = TracedProcedure::function("get_element_class_name", {{"element", element}, {"id", id}});
  T7_Var_2 compartment(nm(cls::Compartment));
  trace.step(1, "take its own compartment \"" + id + "\"");
  compartment.assign(T7_Func_get_compartment_from_element_by_id(T7_Var_2(element), id));
  trace.step(2, "return its input");
  return compartment.getAttrString(nm(attr::Compartment_input));
}

}  // extern "C"
