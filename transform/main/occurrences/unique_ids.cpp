/*
 * Gives a copied element an identifier that is free among the definitions of its type. The text is
 * worked out completely before it is written, because the search starts from the identifier still
 * stored in the element.
 */
#include "occurrences/unique_ids.h"

#include <cstdint>
#include <string>

#include "elements/compartment_values.h"
#include "elements/model_accessors.h"
#include "occurrences/identifiers.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

void T7_Func_set_unique_id(T7_Var_2& element) {
  const std::string identifier = T7_Func_generate_unique_id_default(T7_Var_2(element));
  const T7_Var_2 compartment = T7_Func_get_id_compartment(T7_Var_2(element));
  if (!compartment.isNull()) T7_Func_set_compartment_value(T7_Var_2(compartment), identifier);
}

std::string T7_Func_generate_unique_id_default(T7_Var_2 element) {
  const std::string copied = T7_Func_get_occurrence_id(T7_Var_2(element));
  // Without an identifying compartment the copy cannot carry another identifier.
  if (T7_Func_get_id_compartment(T7_Var_2(element)).isNull()) return copied;
  const T7_Var_2 elemType = T7_Func_get_elemType(element);
  std::string candidate = copied;
  // The copied text itself is tried first and kept if free. With "A" and "A copy 1" defined, the
  // result is "A copy 2".
  for (int32_t counter = 1; !definitionWithIdentifier(elemType, candidate).isNull(); ++counter) {
    candidate = copied + " copy " + std::to_string(counter);
  }
  return candidate;
}

}  // extern "C"
