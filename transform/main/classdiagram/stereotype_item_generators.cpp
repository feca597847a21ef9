/*
 * Composes the item lists of the stereotype fields from lookups defined elsewhere, adding no
 * filtering or sorting of its own. The base generators hand a type name and the item terminator to
 * one shared lookup, or return a fixed list. The name generators work in two stages: they first
 * find the type that carries the stereotypes, then pass it to a lookup that turns it into names. A
 * procedure trace records the argument and the steps along the way.
 */
#include "classdiagram/stereotype_item_generators.h"

#include "classdiagram/adornment_cut.h"
#include "classdiagram/compartment_stereotype_bases.h"
#include "classdiagram/stereotype_base_lookups.h"
#include "classdiagram/stereotype_compartment_types.h"
#include "classdiagram/stereotype_fields.h"
#include "elements/model_accessors.h"
#include "entry/traced_procedure.h"

using t7::T7_Var_2;
using t7main::TracedProcedure;

namespace {

// The lookups receive this as the text that follows a name, the last one included, so a list of
// two names holds two terminators.
const char* const kItemEnd = "$";

}  // namespace

extern "C" {

std::string T7_Func_get_node_stereotype_base(T7_Var_2 compart) {
  auto trace = TracedProcedure::function("get_node_stereotype_base", {{"compart", compart}});
  trace.step(1, "return the names of the stereotypable node types");
  return T7_Func_get_stereotype_base("NodeType", kItemEnd);
}

std::string T7_Func_get_edge_stereotype_base(T7_Var_2 compart) {
  auto trace = TracedProcedure::function("get_edge_stereotype_base", {{"compart", compart}});
  trace.step(1, "return the names of the stereotypable edge types");
  return T7_Func_get_stereotype_base("EdgeType", kItemEnd);
}

std::string T7_Func_get_compartment_stereotype_base(T7_Var_2 compart) {
  auto trace = TracedProcedure::function("get_compartment_stereotype_base", {{"compart", compart}});
  trace.step(1, "the list of \"Class\" and \"Association\"");
  trace.step(3, "return it");
  // The terminators are typed into the literal here and do not come from kItemEnd, so a change of
  // that constant has to be repeated in this string. The final "$" belongs to the format.
  return "Class$Association$";
}

std::string T7_Func_get_node_stereotype_name(T7_Var_2 compart) {
  auto trace = TracedProcedure::function("get_node_stereotype_name", {{"compart", compart}});
  trace.step(1, "take the stereotype compartment type of the base");
  const T7_Var_2 stereotypes = T7_Func_get_element_stereotype_compartType();
  trace.step(2, "return its stereotype names");
  return T7_Func_get_stereotype_names(T7_Var_2(stereotypes), kItemEnd);
}

std::string T7_Func_get_edge_stereotype_name(T7_Var_2 compart) {
  auto trace = TracedProcedure::function("get_edge_stereotype_name", {{"compart", compart}});
  std::string base;
  trace.step(1, "take the active element");
  const T7_Var_2 element = T7_Func_get_active_element();
  trace.step(2, "read its \"Base type\"");
  // Without a "Base type" field there is no base to search for, so the list is empty and the
  // element type lookup is skipped.
  if (!t7main::readInput(t7main::stereotypeField(element, "Base type"), base)) return {};
  trace.step(3, "cut the base's name out of \"" + base + "\"");
  // The cut positions fit the text of "Base type". They differ from the 2 and 3 that
  // readStereotypeName passes for "Stereotype name", so the two calls are not interchangeable.
  const std::string baseName = T7_Func_get_id(base, 4, 2);
  trace.step(4, "find the element type \"" + baseName + "\"");
  const T7_Var_2 elemType = T7_Func_get_elemType_nameForStereotype(baseName);
  trace.step(5, "return the stereotype names of its role compartments");
  return T7_Func_get_assoc_roles(T7_Var_2(elemType), kItemEnd);
}

std::string T7_Func_get_compartment_stereotype_name(T7_Var_2 compart) {
  auto trace = TracedProcedure::function("get_compartment_stereotype_name", {{"compart", compart}});
  trace.step(1, "take the stereotype compartment type of the base");
  // The base is found from the compartment passed in, so here the argument decides the result and
  // is not just traced.
  const T7_Var_2 stereotypes = T7_Func_get_compart_stereotype_base(T7_Var_2(compart));
  trace.step(2, "return its stereotype names");
  return T7_Func_get_stereotype_names(T7_Var_2(stereotypes), kItemEnd);
}

}  // extern "C"
