/*
 * Walks an element's compartments and compares the id of each one's type, reporting a miss to the
 * user.
 */
#include "editors/compartment_by_id.h"

#include "entry/tool_names.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_get_compartment_by_id(T7_Var_2 element, std::string id) {
  T7_Var_2 compartment(nm(cls::Compartment));
  T7_Var_2 compartType(nm(cls::CompartType));
  for (bool more = compartment.setFirstByRelation(element, nm(role::Element_compartment)); more;
       more = compartment.next()) {
    if (!compartType.setFirstByRelation(compartment, nm(role::Compartment_compartType))) break;
    if (compartType.getAttrString(nm(attr::CompartType_id)) == id) return compartment;
  }
  T7_Func_showMsg("Error in get_compartment_by_id!");
  // After the break above, the cursor still stands on the compartment without a type; clearing it
  // keeps that one from being returned as a match.
  compartment.setNull();
  return compartment;
}

}  // extern "C"
