/*
 * Builds the role text for either end of an edge by going from the compartment to its edge and on
 * to the element at that end. Both exported functions share roleFor and differ in the role they
 * follow and the word they put in the trace.
 */
#include "stereotypes/role_texts.h"

#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "navigation/navigation.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The element at one end of the edge that owns the compartment; none for a node's compartment
// or a sub-compartment.
std::string roleFor(TracedProcedure& trace, const T7_Var_2& compartment, const toolmm::Name& endRole,
                    const std::string& endName) {
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 end(nm(cls::Element));
  trace.step(1, "take the compartment's element");
  // Every failed hop returns an empty string, and the last traced step shows how far the search
  // came.
  if (!element.setFirstByRelation(compartment, nm(role::Compartment_element))) return {};
  trace.step(2, "test that it is an edge");
  if (!element.isTypeOf(nm(cls::Edge))) return {};
  trace.step(3, "take the element at its " + endName);
  if (!end.setFirstByRelation(element, nm(endRole))) return {};
  trace.step(4, "return \"Role for \" and its name");
  // An end element named "Order" gives "Role for Order"; an empty name leaves just the prefix.
  return "Role for " + T7_Func_getNameValue(T7_Var_2(end));
}

}  // namespace

extern "C" {

std::string T7_Func_getRoleForStart(T7_Var_2& compartment) {
  auto trace = TracedProcedure::function("getRoleForStart", {{"compartment", compartment}});
  return roleFor(trace, compartment, role::Edge_start, "start");
}

std::string T7_Func_getRoleForEnd(T7_Var_2& compartment) {
  auto trace = TracedProcedure::function("getRoleForEnd", {{"compartment", compartment}});
  return roleFor(trace, compartment, role::Edge_end, "end");
}

}  // extern "C"
