#include "stereotypes/role_texts.h"

#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "navigation/navigation.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The element at one end of the edge that owns the compartment; none for a node's compartment
// or a sub-compartment.
std::string roleFor(const T7_Var_2& compartment, const toolmm::Name& endRole) {
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 end(nm(cls::Element));
  if (!element.setFirstByRelation(compartment, nm(role::Compartment_element))) return {};
  if (!element.isTypeOf(nm(cls::Edge))) return {};
  if (!end.setFirstByRelation(element, nm(endRole))) return {};
  return "Role for " + T7_Func_getNameValue(T7_Var_2(end));
}

}  // namespace

extern "C" {

std::string T7_Func_getRoleForStart(T7_Var_2& compartment) {
  auto trace = TracedProcedure::function("getRoleForStart", {{"compartment", compartment}});
  return roleFor(compartment, role::Edge_start);
}

std::string T7_Func_getRoleForEnd(T7_Var_2& compartment) {
  auto trace = TracedProcedure::function("getRoleForEnd", {{"compartment", compartment}});
  return roleFor(compartment, role::Edge_end);
}

}  // extern "C"
