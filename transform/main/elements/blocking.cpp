// Blocking of the compartments that a changed compartment's type names.
#include "elements/blocking.h"

#include <string>

#include "elements/compartment_tree.h"
#include "elements/model_accessors.h"
#include "elements/property_side.h"
#include "elements/type_hooks.h"
#include "entry/tool_names.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Writes the flag before the property is updated, so the update can show the new state, then
// recurses into the sub-compartments. A compartment without any ends the recursion.
void setBlocked(T7_Var_2& compartment, bool blocked) {
  compartment.setAttrBool(nm(attr::Compartment_isBlocked), blocked);
  T7_Func_update_property_from_compartment(T7_Var_2(compartment));
  T7_Var_2 sub(nm(cls::Compartment));
  if (!sub.setFirstByRelation(compartment, nm(role::Compartment_subCompartment))) return;
  do {
    setBlocked(sub, blocked);
  } while (sub.next());
}

}  // namespace

extern "C" {

void T7_Func_set_blocked_status_to_dependant(T7_Var_2 compartment) {
  if (!compartment.isTypeOf(nm(cls::Compartment))) return;
  const T7_Var_2 type = T7_Func_get_compartment_compartType(T7_Var_2(compartment));
  // A type that names no deciding procedure blocks nothing, and its dependants are left as they
  // are.
  if (type.getAttrString(nm(attr::CompartType_procBlockingFieldEntered)).empty()) return;
  // The yes or no of the type's own procedure picks the handler: true sets the flag through
  // enable_block, false clears it through disable_block.
  const bool blocks = T7_Func_call_compartment_proc_thru_type_returning_boolean(
      compartment, nm(attr::CompartType_procBlockingFieldEntered));
  const T7_Var_2 element = T7_Func_get_compartment_parent_element(compartment);
  const std::string procedure = blocks ? "enable_block" : "disable_block";
  T7_Var_2 blocked(nm(cls::CompartType));
  if (!blocked.setFirstByRelation(type, nm(role::CompartType_blocking))) return;
  do {
    // The search starts at the element, not at the changed compartment, so blocked fields may sit
    // elsewhere in the element's tree.
    T7_Func_for_each_subcompartment_with_type_do_proc(element, blocked, procedure);
  } while (blocked.next());
}

void T7_Func_enable_block(T7_Var_2& compartment) { setBlocked(compartment, true); }

void T7_Func_disable_block(T7_Var_2& compartment) { setBlocked(compartment, false); }

}  // extern "C"
