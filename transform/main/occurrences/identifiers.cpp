/*
 * Matches elements to definitions by the text of an identifying compartment. The identifier is
 * read off the first compartment whose type points at an element type, and a scan of the type's
 * own elements then looks for a definition with equal text. Links already drawn between
 * occurrences and definitions are read separately, by role, so a match by text does not imply a
 * link. Nothing here changes the model.
 */
#include "occurrences/identifiers.h"

#include "elements/compartment_tree.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"

using namespace t7main;
using t7::T7_Var_2;

namespace t7main {

// A definition without an identifying compartment has the empty identifier, as an occurrence
// without one has.
T7_Var_2 definitionWithIdentifier(const T7_Var_2& elemType, const std::string& identifier) {
  T7_Var_2 element(nm(cls::Element));
  if (!element.setFirstByRelation(elemType, nm(role::ElemType_element))) return element;
  do {
    // The flag is tested first, so the compartments of plain occurrences are not walked at all.
    if (element.getAttrBool(nm(attr::Element_is_definition)) &&
        T7_Func_get_occurrence_id(T7_Var_2(element)) == identifier) {
      return element;
    }
  } while (element.next());
  // The failed step has left the cursor null, which callers test to learn that the identifier is
  // free.
  return element;
}

}  // namespace t7main

extern "C" {

T7_Var_2 T7_Func_get_id_compartment(T7_Var_2 element) {
  T7_Var_2 compartment(nm(cls::Compartment));
  if (!compartment.setFirstByRelation(element, nm(role::Element_compartment))) return compartment;
  do {
    if (T7_Func_is_id_compartment(T7_Var_2(compartment))) return compartment;
  } while (compartment.next());
  return compartment;
}

// The type identifies elements when it has a link to an element type through the target role; no
// flag or name is consulted.
bool T7_Func_is_id_compartment(T7_Var_2 compartment) {
  T7_Var_2 identified(nm(cls::ElemType));
  return identified.setFirstByRelation(T7_Func_get_compartment_compartType(compartment), nm(role::CompartType_target));
}

// Climbs to the root compartment first, so a part nested at any depth inside the identifying
// compartment counts as well.
bool T7_Func_is_id_compartment_or_sub(T7_Var_2 compartment) {
  return T7_Func_is_id_compartment(T7_Func_get_compartment_root_compartment(compartment));
}

std::string T7_Func_get_occurrence_id(T7_Var_2 element) {
  const T7_Var_2 compartment = T7_Func_get_id_compartment(element);
  // Empty text also results from an identifying compartment with an empty value. A caller that
  // must tell the two apart has to ask for the compartment itself.
  if (compartment.isNull()) return {};
  return compartment.getAttrString(nm(attr::Compartment_value));
}

// The scan does not leave out the element passed in, so a definition can get itself back.
T7_Var_2 T7_Func_get_global_potential_occurence_definition(T7_Var_2 element) {
  return definitionWithIdentifier(T7_Func_get_elemType(T7_Var_2(element)), T7_Func_get_occurrence_id(element));
}

T7_Var_2 T7_Func_get_potentional_occurrence_definition(T7_Var_2 element) {
  return T7_Func_get_global_potential_occurence_definition(element);
}

bool T7_Func_element_with_occurrences(T7_Var_2 element) {
  return T7_Func_get_elemType_attr_bool_value(T7_Func_get_elemType(element), nm(attr::ElemType_has_occurrences));
}

bool T7_Func_is_occurrence_compartment(T7_Var_2 compartment) {
  const T7_Var_2 compartType = T7_Func_get_compartment_compartType(compartment);
  if (compartType.isNull()) return false;
  return compartType.getAttrBool(nm(attr::CompartType_is_occurrence_compartment));
}

bool T7_Func_has_occurrences(T7_Var_2 element) {
  T7_Var_2 occurrence(nm(cls::Element));
  return occurrence.setFirstByRelation(element, nm(role::Element_occurrence));
}

T7_Var_2 T7_Func_get_element_definition(T7_Var_2 element) {
  T7_Var_2 definition(nm(cls::Element));
  definition.setFirstByRelation(element, nm(role::Element_definition));
  return definition;
}

T7_Var_2 T7_Func_get_compartment_definition(T7_Var_2 compartment) {
  T7_Var_2 definition(nm(cls::Compartment));
  definition.setFirstByRelation(compartment, nm(role::Compartment_definition));
  return definition;
}

}  // extern "C"
