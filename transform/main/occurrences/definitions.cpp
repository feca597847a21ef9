#include "occurrences/definitions.h"

#include "elements/commands.h"
#include "elements/compartment_values.h"
#include "elements/element_deletion.h"
#include "elements/feature_copy.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "occurrences/connection.h"
#include "occurrences/identifiers.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

void T7_Func_define(T7_Var_2 element) {
  T7_Var_2 occurrence(nm(cls::Element));
  T7_Var_2 definition(nm(cls::Element));
  if (!T7_Func_element_with_occurrences(T7_Var_2(element))) return;
  // Held by itself: connecting relinks the element's compartments, which may be how it was reached.
  occurrence.assign(element);
  definition.assign(T7_Func_get_global_potential_occurence_definition(T7_Var_2(occurrence)));
  if (definition.isNull()) definition.assign(T7_Func_create_definition_from_occurrence(T7_Var_2(occurrence)));
  T7_Func_connect_occurrence_to_definition(occurrence, definition, nm(role::Element_compartment));
}

T7_Var_2 T7_Func_create_definition_from_occurrence(T7_Var_2 element) {
  T7_Var_2 definition;
  definition.addObj(T7_Func_get_instance_type(element));
  T7_Func_copy_element_features_from_to(T7_Var_2(element), T7_Var_2(definition));
  definition.setAttrBool(nm(attr::Element_is_definition), true);
  return definition;
}

void T7_Func_disconnect_occurrence_from_definition(T7_Var_2 element) {
  T7_Var_2 compartment(nm(cls::Compartment));
  T7_Var_2 definition(nm(cls::Element));
  if (element.getAttrBool(nm(attr::Element_is_definition))) return;
  // Held by itself, not through the link about to go.
  definition.assign(T7_Func_get_element_definition(T7_Var_2(element)));
  if (definition.isNull()) return;
  element.deleteLink(definition, nm(role::Element_definition));
  if (compartment.setFirstByRelation(element, nm(role::Element_compartment))) {
    do {
      T7_Func_disconnect_compartment_from_definition(T7_Var_2(compartment));
    } while (compartment.next());
  }
  if (!T7_Func_has_occurrences(T7_Var_2(definition))) T7_Func_delete_element(definition);
}

void T7_Func_disconnect_compartment_from_definition(T7_Var_2 compartment) {
  T7_Var_2 sub(nm(cls::Compartment));
  const T7_Var_2 definition = T7_Func_get_compartment_definition(T7_Var_2(compartment));
  if (definition.isNull()) return;
  compartment.deleteLink(definition, nm(role::Compartment_definition));
  if (!sub.setFirstByRelation(compartment, nm(role::Compartment_subCompartment))) return;
  do {
    T7_Func_disconnect_compartment_from_definition(T7_Var_2(sub));
  } while (sub.next());
}

void T7_Func_redefine(T7_Var_2 element) {
  T7_Func_disconnect_occurrence_from_definition(T7_Var_2(element));
  T7_Func_define(element);
}

void T7_Func_delete_definition_with_occurrences(T7_Var_2& element) {
  T7_Var_2 occurrence(nm(cls::Element));
  T7_Var_2 deleted(nm(cls::Element));
  // The deletion of the last occurrence deletes the definition, which ends the walk.
  if (!occurrence.setFirstByRelation(T7_Func_get_element_definition(T7_Var_2(element)), nm(role::Element_occurrence))) {
    return;
  }
  do {
    // Held by itself: the deletion first takes the occurrence from the list walked here.
    deleted.assign(occurrence);
    T7_Func_okCmd(T7_Var_2(deleted));
    T7_Func_delete_element(T7_Var_2(deleted));
  } while (occurrence.next());
}

void T7_Func_rename_definition(T7_Var_2 element, std::string identifier) {
  T7_Var_2 occurrence(nm(cls::Element));
  T7_Var_2 compartment(nm(cls::Compartment));
  // Occurrences given their own identifier again would rejoin the definition at the end of the
  // walk, and the walk would never end.
  if (T7_Func_get_occurrence_id(T7_Var_2(element)) == identifier) return;
  if (!occurrence.setFirstByRelation(T7_Func_get_element_definition(T7_Var_2(element)), nm(role::Element_occurrence))) {
    return;
  }
  do {
    compartment.assign(T7_Func_get_id_compartment(T7_Var_2(occurrence)));
    if (compartment.isNull()) continue;
    T7_Func_okCmd(T7_Var_2(occurrence));
    T7_Func_set_compartment_value(T7_Var_2(compartment), identifier);
  } while (occurrence.next());
}

}  // extern "C"
