// Stand-in of the palette editors' compartment lookup: the element's first own compartment
// whose type has the id; none, with its message, otherwise.
#include "editors/compartment_by_id.h"

#include "entry/tool_names.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_get_compartment_by_id(T7_Var_2 element, std::string id) {
  T7_Var_2 compartment(nm(cls::Compartment));
  T7_Var_2 compartType(nm(cls::CompartType));
  if (compartment.setFirstByRelation(element, nm(role::Element_compartment))) {
    do {
      if (!compartType.setFirstByRelation(compartment, nm(role::Compartment_compartType))) break;
      if (compartType.getAttrString(nm(attr::CompartType_id)) == id) return compartment;
    } while (compartment.next());
  }
  T7_Func_showMsg("Error in get_compartment_by_id!");
  return T7_Var_2(nm(cls::Compartment));
}

}  // extern "C"
