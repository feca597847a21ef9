/*
 * Reads a procedure name from an attribute of a type and runs that procedure by name with the
 * element or compartment at hand. Element types fall back on their supertypes for the name, with a
 * guard against cycles, while compartment types use only their own value. The last procedure
 * applies a given name to matching compartments below an instance, using the tree traversal values
 * to find the children at each level.
 */
#include "elements/type_hooks.h"

#include "elements/model_accessors.h"
#include "elements/supertype_guard.h"
#include "entry/tool_names.h"
#include "elements/tree_traversal.h"
#include "t7/call_by_name.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

const char* const kMainLibrary = "main.dll";

// The tool data holds the bare name: "element_domain_update" becomes
// "T7_Func_element_domain_update".
std::string entryOf(const std::string& procedure) { return "T7_Func_" + procedure; }

std::string firstNonEmptyAlongSupertypes(const T7_Var_2& elemType, const std::string& attrName,
                                         SupertypeGuard& guard) {
  T7_Var_2 super(nm(cls::ElemType));
  const std::string value = elemType.getAttrByObjType(attrName);
  // The type's own value is taken first, so it overrides whatever its supertypes hold.
  if (!value.empty()) return value;
  if (!super.setFirstByRelation(elemType, nm(role::ElemType_supertype))) return {};
  // A refusal means that the supertypes lead back to a type already met; the search then ends with
  // an empty text. The walk follows a single line and never returns to try another branch, so it
  // has no need of leave.
  if (!guard.enter(super)) return {};
  return firstNonEmptyAlongSupertypes(super, attrName, guard);
}

// The compartment type's own value of the hook attribute; empty without a type.
std::string compartmentHook(const T7_Var_2& compartment, const std::string& attrName) {
  T7_Var_2 compartType(nm(cls::CompartType));
  compartType.assign(T7_Func_get_compartment_compartType(T7_Var_2(compartment)));
  if (compartType.isNull()) return {};
  return compartType.getAttrByObjType(attrName);
}

}  // namespace

extern "C" {

std::string T7_Func_get_first_non_empty_attr_value_with_supertypes(T7_Var_2 elemType, std::string attrName) {
  SupertypeGuard guard("get_first_non_empty_attr_value_with_supertypes");
  // The recursion enters supertypes only, so the starting type is entered here. For A with
  // supertype B and B with supertype A, the cycle is then noticed on returning to A, not one step
  // later at B.
  guard.enter(elemType);
  return firstNonEmptyAlongSupertypes(elemType, attrName, guard);
}

void T7_Func_call_elemType_proc_with_supertypes(T7_Var_2 elemType, std::string attrName, T7_Var_2 instance) {
  const std::string procedure = T7_Func_get_first_non_empty_attr_value_with_supertypes(T7_Var_2(elemType), attrName);
  // The procedure gets the instance, even when its name was found on a supertype.
  if (!procedure.empty()) T7_Func_executePointerProcedure(kMainLibrary, entryOf(procedure), instance);
}

void T7_Func_call_element_proc_thru_type(T7_Var_2 element, std::string attrName) {
  T7_Var_2 elemType(nm(cls::ElemType));
  // An element without a type has no hook, so nothing is run.
  if (!elemType.setFirstByRelation(element, nm(role::Element_elemType))) return;
  T7_Func_call_elemType_proc_with_supertypes(T7_Var_2(elemType), attrName, T7_Var_2(element));
}

void T7_Func_call_compartment_proc_thru_type(T7_Var_2 compartment, std::string attrName) {
  const std::string procedure = compartmentHook(compartment, attrName);
  if (!procedure.empty()) T7_Func_executePointerProcedure(kMainLibrary, entryOf(procedure), compartment);
}

std::string T7_Func_call_compartment_proc_thru_type_returning_string(T7_Var_2 compartment, std::string attrName) {
  const std::string procedure = compartmentHook(compartment, attrName);
  // No type and no hook both give an empty text, which looks the same to the caller as a hook that
  // returns one.
  if (procedure.empty()) return {};
  return T7_Func_executePointerProcedureReturningString(kMainLibrary, entryOf(procedure), compartment);
}

bool T7_Func_call_compartment_proc_thru_type_returning_boolean(T7_Var_2 compartment, std::string attrName) {
  const std::string procedure = compartmentHook(compartment, attrName);
  // Without a hook the answer is false, just as when the hook itself says no.
  if (procedure.empty()) return false;
  return T7_Func_executeValidationPointerProcedure(kMainLibrary, entryOf(procedure), compartment);
}

void T7_Func_element_domain_update(T7_Var_2 element) {
  T7_Func_call_element_proc_thru_type(T7_Var_2(element), "procCreateElementDomain");
}

void T7_Func_form_button_press(T7_Var_2 button) {
  T7_Func_executeVoidFunction(kMainLibrary, entryOf(button.getAttrString(nm(attr::D_Button_transf_name))));
}

void T7_Func_for_each_subcompartment_with_type_do_proc(T7_Var_2 instance, T7_Var_2 compartType,
                                                       std::string procName) {
  T7_Var_2 child(nm(cls::Compartment));
  std::string childType;
  std::string childRole;
  // Asked anew at each level, because the role from an element to its compartments differs from
  // the one between compartments.
  T7_Func_set_tree_traversal_values(T7_Var_2(instance), childType, childRole);
  if (!child.setFirstByRelation(instance, childRole)) return;
loop:
  if (T7_Func_get_compartment_compartType(T7_Var_2(child)).isEqual(compartType)) {
    T7_Func_executePointerProcedure(kMainLibrary, entryOf(procName), child);
  } else {
    // Only a child of another type is searched further down, with the same type and procedure
    // name.
    T7_Func_for_each_subcompartment_with_type_do_proc(T7_Var_2(child), T7_Var_2(compartType), procName);
  }
  // The step to the next child comes after the call, so the procedure runs while the walk still
  // stands on its compartment.
  if (child.next()) goto loop;
}

}  // extern "C"
