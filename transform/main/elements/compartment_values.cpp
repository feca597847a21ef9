// Setting a compartment's value and everything that follows from it, in a fixed order: the
// choice item, the input, the spread into sub-compartments and parents, the blocking, the
// type's hooks, the occurrences and the dialog field.
#include "elements/compartment_values.h"

#include "elements/blocking.h"
#include "elements/choice_items.h"
#include "elements/compartment_tree.h"
#include "elements/model_accessors.h"
#include "elements/property_side.h"
#include "elements/type_hooks.h"
#include "entry/tool_names.h"
#include "occurrences/definition_compartments.h"
#include "occurrences/definitions.h"
#include "occurrences/identifiers.h"
#include "t7/stringprocessing.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

const char* const kDown = "down";
const char* const kUp = "up";
// The default decomposition builds its list with this same character, so the two have to change
// together.
const char* const kListSeparator = "$";

std::string valueOf(const T7_Var_2& compartment) { return compartment.getAttrString(nm(attr::Compartment_value)); }

T7_Var_2 typeOf(const T7_Var_2& compartment) { return T7_Func_get_compartment_compartType(T7_Var_2(compartment)); }

// Each parent whose value changes composes its own parent in turn, so the change climbs until a
// value stays the same or the root is reached.
void composeParent(const T7_Var_2& compartment) {
  T7_Var_2 parent(nm(cls::Compartment));
  if (parent.setFirstByRelation(compartment, nm(role::Compartment_parentCompartment))) T7_Func_compose(parent, kUp);
}

}  // namespace

extern "C" {

// A plain compartment spreads its value both ways. An identifying compartment of an occurrence
// takes the value itself, and its element is then redefined, since the identifier may now point to
// another definition. Any other compartment of an occurrence passes the value on to the
// definition.
void T7_Func_set_compartment_value(T7_Var_2 compartment, std::string value) {
  T7_Var_2 definition(nm(cls::Compartment));
  if (!definition.setFirstByRelation(compartment, nm(role::Compartment_definition))) {
    T7_Func_set_compartment_value_helper(compartment, value, "");
  } else if (T7_Func_is_id_compartment_or_sub(compartment)) {
    T7_Func_set_compartment_value_helper(compartment, value, "");
    T7_Func_redefine(T7_Func_get_compartment_parent_element(compartment));
  } else {
    T7_Func_set_definition_compartment_value(definition, value);
  }
}

// An equal value returns before any step, so neither the input is refreshed nor a hook run. This
// test also ends the mutual recursion with composing and decomposing, which is why the new value
// is stored before anything else is called.
void T7_Func_set_compartment_value_helper(T7_Var_2 compartment, std::string value, std::string mode) {
  if (valueOf(compartment) == value) return;
  compartment.setAttrString(nm(attr::Compartment_value), value);
  T7_Func_connect_compartment_to_choiceItem_by_compartment_value(compartment);
  T7_Func_set_compartment_input(compartment);
  // The sub-compartments get "down" and the parents "up", even when the mode is empty, so a
  // sub-compartment filled from here does not compose back into this compartment.
  if (mode == kDown || mode.empty()) T7_Func_decompose(compartment, kDown);
  if (mode == kUp || mode.empty()) composeParent(compartment);
  T7_Func_set_blocked_status_to_dependant(compartment);
  T7_Func_compartment_changed_transformations(compartment);
  T7_Func_update_occurrences_from_definition(compartment);
  // The dialog field comes last, after the steps that can still alter the input.
  T7_Func_update_property_from_compartment(compartment);
}

// Returns what the type's procedure gave, even when that equals the stored value and nothing was
// set. The deletion of a compartment compares this result with the old value to see whether the
// parent was reached.
std::string T7_Func_compose(T7_Var_2 compartment, std::string mode) {
  const std::string value =
      T7_Func_call_compartment_proc_thru_type_returning_string(compartment, nm(attr::CompartType_procCompose));
  T7_Func_set_compartment_value_helper(compartment, value, mode);
  return value;
}

// Pieces and sub-compartments are matched by position: the list "a$b" gives "a" to the first and
// "b" to the second. The iterator takes each piece off the front of the list, so the list must be
// a local copy that may be used up.
void T7_Func_decompose(T7_Var_2 compartment, std::string mode) {
  std::string list =
      T7_Func_call_compartment_proc_thru_type_returning_string(compartment, nm(attr::CompartType_procDecompose));
  T7_Var_2 sub(nm(cls::Compartment));
  if (!sub.setFirstByRelation(compartment, nm(role::Compartment_subCompartment))) return;
loop : {
  std::string part = T7_Func_string_iterator(list, kListSeparator);
  // The choice item lookup is handed just the sub-compartment, so the piece has to stand in its
  // input first. A value found that way replaces the piece.
  sub.setAttrString(nm(attr::Compartment_input), part);
  const std::string itemValue = T7_Func_get_value_thru_choiceItem_notation(sub);
  if (!itemValue.empty()) part = itemValue;
  T7_Func_set_compartment_value_helper(sub, part, mode);
}
  if (sub.next()) goto loop;
}

void T7_Func_set_compartment_input(T7_Var_2 compartment) {
  // An empty value gets no prefix or suffix; otherwise the bare adornments would show, and the
  // default composition would take them for a filled field.
  if (valueOf(compartment).empty()) {
    compartment.setAttrString(nm(attr::Compartment_input), "");
    return;
  }
  T7_Func_add_adornments_to_compartment_input(compartment);
}

// Adornments already present in the value are stripped before they are added, so they are not
// doubled: with prefix "{" and suffix "}" both "x" and "{x}" give "{x}". The result is the adorned
// text, even if a choice item's notation then replaces the input.
std::string T7_Func_add_adornments_to_compartment_input(T7_Var_2 compartment) {
  const T7_Var_2 type = typeOf(compartment);
  compartment.setAttrString(nm(attr::Compartment_input), valueOf(compartment));
  const std::string adorned = type.getAttrString(nm(attr::CompartType_adornmentPrefix)) +
                              T7_Func_input_without_prefix_and_suffix(compartment) +
                              type.getAttrString(nm(attr::CompartType_adornmentSuffix));
  compartment.setAttrString(nm(attr::Compartment_input), adorned);
  T7_Func_set_input_from_choiceItem_notation_if_exists(compartment);
  return adorned;
}

// Works on the input and not on the value, so the caller has to store the text there first.
std::string T7_Func_input_without_prefix_and_suffix(T7_Var_2 compartment) {
  const T7_Var_2 type = typeOf(compartment);
  const std::string input = compartment.getAttrString(nm(attr::Compartment_input));
  return T7_Func_remove_suffix(T7_Func_remove_prefix(input, type.getAttrString(nm(attr::CompartType_adornmentPrefix))),
                               type.getAttrString(nm(attr::CompartType_adornmentSuffix)));
}

// A start procedure named by the type wins over the fixed start value. The compartment must
// already be linked to its type.
std::string T7_Func_get_compartment_input_default_value(T7_Var_2 compartment) {
  const T7_Var_2 type = typeOf(compartment);
  if (type.getAttrString(nm(attr::CompartType_procStartValue)).empty()) {
    return type.getAttrString(nm(attr::CompartType_startValue));
  }
  return T7_Func_call_compartment_proc_thru_type_returning_string(compartment,
                                                                  nm(attr::CompartType_procStartValue));
}

// Reached from the value helper after a real change, when the value and input are stored and the
// spread is done.
void T7_Func_compartment_changed_transformations(T7_Var_2 compartment) {
  T7_Func_forced_values(compartment);
  T7_Func_field_entered(compartment);
  T7_Func_compartment_domain_update(compartment);
}

void T7_Func_compartment_domain_update(T7_Var_2 compartment) {
  T7_Func_call_compartment_proc_thru_type(compartment, nm(attr::CompartType_procUpdateCompartmentDomain));
}

void T7_Func_compartment_created_transformations(T7_Var_2 compartment) { T7_Func_compartment_domain_init(compartment); }

void T7_Func_compartment_domain_init(T7_Var_2 compartment) {
  T7_Func_call_compartment_proc_thru_type(compartment, nm(attr::CompartType_procCreateCompartmentDomain));
}

void T7_Func_compartment_delete_transformations(T7_Var_2 compartment) {
  T7_Func_compartment_domain_delete(compartment);
}

// Runs during deletion when the sub-compartments are already gone but the compartment can still be
// read.
void T7_Func_compartment_domain_delete(T7_Var_2 compartment) {
  T7_Func_call_compartment_proc_thru_type(compartment, nm(attr::CompartType_procDeleteCompartmentDomain));
}

}  // extern "C"
