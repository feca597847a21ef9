/*
 * Goes from a compartment to its type, from the type to its property rows, and from each of these
 * to the rows generated from it. A generated row counts only if climbing its containers leads to
 * the given form, which tells apart the rows that one type has in several forms. A failed lookup
 * gives a null cursor, so callers must test the result.
 */
#include "forms/form_lookups.h"

#include "elements/model_accessors.h"
#include "entry/tool_names.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The first of the property row's generated rows that lies inside the form; null when none.
T7_Var_2 rowInForm(const T7_Var_2& propertyRow, const T7_Var_2& form) {
  T7_Var_2 row(nm(cls::D_Component));
  if (!row.setFirstByRelation(propertyRow, nm(role::PropertyRow_component))) return row;
  do {
    if (T7_Func_is_subcomponent_of(T7_Var_2(row), T7_Var_2(form))) return row;
  } while (row.next());
  return row;
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_get_d_form_component_corresponding_to_compartment(T7_Var_2 form, T7_Var_2 compartment) {
  const T7_Var_2 compartType = T7_Func_get_compartment_compartType(compartment);
  if (compartType.isNull()) return T7_Var_2(nm(cls::D_Component));
  return T7_Func_get_d_form_component_corresponding_to_compartType(form, compartType);
}

T7_Var_2 T7_Func_get_d_form_component_corresponding_to_compartType(T7_Var_2 form, T7_Var_2 compartType) {
  T7_Var_2 propertyRow(nm(cls::PropertyRow));
  if (propertyRow.setFirstByRelation(compartType, nm(role::CompartType_propertyRow))) {
    // A property row with no generated row in this form does not end the search; the type's next
    // one is tried.
    do {
      T7_Var_2 row = rowInForm(propertyRow, form);
      if (!row.isNull()) return row;
    } while (propertyRow.next());
  }
  return T7_Var_2(nm(cls::D_Component));
}

// Climbs one container per call and gives false at a component that has none. The comparison
// starts with the parent, so a component does not count as lying inside itself.
bool T7_Func_is_subcomponent_of(T7_Var_2 component, T7_Var_2 container) {
  T7_Var_2 parent(nm(cls::D_Container));
  if (!parent.setFirstByRelation(component, nm(role::D_Component_container))) return false;
  if (parent.isEqual(container)) return true;
  return T7_Func_is_subcomponent_of(T7_Var_2(parent), container);
}

// The property row comes first because its kind, such as "InputRow", is what form filling chooses
// the value procedure by.
std::string T7_Func_get_d_component_type(T7_Var_2 component) {
  T7_Var_2 propertyRow(nm(cls::PropertyRow));
  if (propertyRow.setFirstByRelation(component, nm(role::D_Component_propertyElement))) {
    return propertyRow.getAttrString(nm(attr::PropertyRow_rowType));
  }
  return component.getAttrString(nm(attr::D_Component_type));
}

}  // extern "C"
