/*
 * Finds the element that a compartment belongs to, climbing the parent links when the compartment
 * has no element link itself.
 */
#include "classdiagram/compartment_climbing.h"

#include <vector>

#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

bool climbed(const std::vector<int32_t>& chain, const T7_Var_2& compartment) {
  for (int32_t object : chain) {
    if (object == compartment.getCurrentObjID()) return true;
  }
  return false;
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_get_element_from_compartment(T7_Var_2 compart) {
  auto trace = TracedProcedure::function("get_element_from_compartment", {{"compart", compart}});
  T7_Var_2 element(nm(cls::Element));
  if (element.setFirstByRelation(compart, nm(role::Compartment_element))) return element;
  // A sub-compartment has no direct link, so its topmost ancestor is asked instead.
  if (element.setFirstByRelation(T7_Func_get_compart_parent(T7_Var_2(compart)), nm(role::Compartment_element))) {
    return element;
  }
  T7_Func_showMsg("Error in get_element_from_compartment");
  return element;
}

// A compartment without a parent is its own answer. The chain of visited objects stops a loop:
// with a under b, b under c and c under b, the climb returns c.
T7_Var_2 T7_Func_get_compart_parent(T7_Var_2 compart) {
  auto trace = TracedProcedure::function("get_compart_parent", {{"compart", compart}});
  T7_Var_2 top(nm(cls::Compartment));
  top.assign(compart);
  std::vector<int32_t> chain;
  T7_Var_2 parent(nm(cls::Compartment));
  while (!top.isNull() && parent.setFirstByRelation(top, nm(role::Compartment_parentCompartment))) {
    chain.push_back(top.getCurrentObjID());
    if (climbed(chain, parent)) return top;
    top.assign(parent);
  }
  return top;
}

}  // extern "C"
