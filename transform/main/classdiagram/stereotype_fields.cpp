/*
 * Gives null-tolerant access to the fields of a stereotype definition, so that callers can chain a
 * lookup with readInput and test once.
 */
#include "classdiagram/stereotype_fields.h"

#include "classdiagram/compartment_lookups.h"
#include "entry/tool_names.h"
#include "tooldef/compartment_lookup.h"

namespace t7main {

using t7::T7_Var_2;

T7_Var_2 stereotypeField(const T7_Var_2& element, const std::string& id) {
  T7_Var_2 field(nm(cls::Compartment));
  field.assign(T7_Func_get_compartment_from_element_by_id(T7_Var_2(element), id));
  return field;
}

T7_Var_2 baseSubField(const T7_Var_2& element, const std::string& id) {
  const T7_Var_2 base = stereotypeField(element, "Base type");
  T7_Var_2 field(nm(cls::Compartment));
  if (!base.isNull()) field.assign(T7_Func_get_subCompart(T7_Var_2(base), id));
  return field;
}

bool readInput(const T7_Var_2& field, std::string& input) {
  if (field.isNull()) return false;
  // An existing but empty field gives true with an empty text, which keeps it distinct from a
  // missing field; on false, input is left unchanged.
  input = field.getAttrString(nm(attr::Compartment_input));
  return true;
}

}  // namespace t7main
