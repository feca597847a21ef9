// The default composition and decomposition of a compartment as fields joined by its type's
// delimiter. Called by name with a reference to the compartment.
#include <string>
#include <vector>

#include "elements/compartment_values.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "t7/stringprocessing.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

std::string delimiterOf(const T7_Var_2& compartment) {
  return T7_Func_get_compartment_compartType(T7_Var_2(compartment)).getAttrString(nm(attr::CompartType_concatStyle));
}

std::string prefixOf(const T7_Var_2& compartment) {
  return T7_Func_get_compartment_compartType(T7_Var_2(compartment))
      .getAttrString(nm(attr::CompartType_adornmentPrefix));
}

std::string joinedAsList(const std::vector<std::string>& pieces) {
  std::string list;
  for (const std::string& piece : pieces) list += piece + "$";
  return T7_Func_drop_last_n_from_string(1, list);
}

}  // namespace

extern "C" {

std::string T7_Func_append_with_delimiter_ignoring_empty_strings(std::string acc, std::string s,
                                                                 std::string delimiter) {
  if (s.empty()) return acc;
  if (acc.empty()) return s;
  return acc + delimiter + s;
}

std::string T7_Func_default_compose(T7_Var_2& compartment) {
  const std::string delimiter = delimiterOf(compartment);
  T7_Var_2 sub(nm(cls::Compartment));
  std::string result;
  if (!sub.setFirstByRelation(compartment, nm(role::Compartment_subCompartment))) {
    return compartment.getAttrString(nm(attr::Compartment_value));
  }
  do {
    result = T7_Func_append_with_delimiter_ignoring_empty_strings(
        result, sub.getAttrString(nm(attr::Compartment_input)), delimiter);
  } while (sub.next());
  return result;
}

std::string T7_Func_default_decompose(T7_Var_2& compartment) {
  std::string rest = compartment.getAttrString(nm(attr::Compartment_value));
  const std::string delimiter = delimiterOf(compartment);
  T7_Var_2 sub(nm(cls::Compartment));
  std::vector<std::string> pieces;
  int lastTaken = -1;
  if (!sub.setFirstByRelation(compartment, nm(role::Compartment_subCompartment))) return {};
  do {
    if (T7_Func_is_substring_of(prefixOf(sub), rest)) {
      lastTaken = static_cast<int>(pieces.size());
      pieces.push_back(T7_Func_string_iterator(rest, delimiter));
    } else {
      pieces.push_back({});
    }
  } while (sub.next());
  // Fields beyond the last sub-compartment stay with the last one that took a field, so that
  // composing again gives the value back.
  if (!rest.empty() && lastTaken >= 0) pieces[lastTaken] += delimiter + rest;
  return joinedAsList(pieces);
}

}  // extern "C"
