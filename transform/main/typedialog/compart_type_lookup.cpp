/*
 * Finds a compartment type by walking an element type's links and comparing ids; the first match
 * ends the walk.
 */
#include "typedialog/compart_type_lookup.h"

#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_get_compartment_compartType_from_elemType_by_id(T7_Var_2 elemType, std::string id) {
  auto trace = TracedProcedure::function(
      "get_compartment_compartType_from_elemType_by_id", {{"elemType", elemType}, {"id", id}});
  T7_Var_2 compartType(nm(cls::CompartType));
  trace.step(1, "the first compartment type of the id");
  if (compartType.setFirstByRelation(elemType, nm(role::ElemType_compartType))) {
    do {
      if (compartType.getAttrString(nm(attr::CompartType_id)) == id) return compartType;
    } while (compartType.next());
  }
  trace.step(2, "show the error");
  T7_Func_showMsg("Error in get_compartment_compartType_from_elemType_by_id");
  // A fresh variable is returned because the one above served the walk; callers can thus tell a
  // miss by testing for null.
  return T7_Var_2(nm(cls::CompartType));
}

}  // extern "C"
