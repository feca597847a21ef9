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

const char* const kItemEnd = "$";

}  // namespace

extern "C" {

std::string T7_Func_get_node_stereotype_base(T7_Var_2 compart) {
  auto trace = TracedProcedure::function("get_node_stereotype_base", {{"compart", compart}});
  return T7_Func_get_stereotype_base("NodeType", kItemEnd);
}

std::string T7_Func_get_edge_stereotype_base(T7_Var_2 compart) {
  auto trace = TracedProcedure::function("get_edge_stereotype_base", {{"compart", compart}});
  return T7_Func_get_stereotype_base("EdgeType", kItemEnd);
}

std::string T7_Func_get_compartment_stereotype_base(T7_Var_2 compart) {
  auto trace = TracedProcedure::function("get_compartment_stereotype_base", {{"compart", compart}});
  return "Class$Association$";
}

std::string T7_Func_get_node_stereotype_name(T7_Var_2 compart) {
  auto trace = TracedProcedure::function("get_node_stereotype_name", {{"compart", compart}});
  return T7_Func_get_stereotype_names(T7_Func_get_element_stereotype_compartType(), kItemEnd);
}

std::string T7_Func_get_edge_stereotype_name(T7_Var_2 compart) {
  auto trace = TracedProcedure::function("get_edge_stereotype_name", {{"compart", compart}});
  std::string base;
  if (!t7main::readInput(t7main::stereotypeField(T7_Func_get_active_element(), "Base type"), base)) return {};
  return T7_Func_get_assoc_roles(T7_Func_get_elemType_nameForStereotype(T7_Func_get_id(base, 4, 2)), kItemEnd);
}

std::string T7_Func_get_compartment_stereotype_name(T7_Var_2 compart) {
  auto trace = TracedProcedure::function("get_compartment_stereotype_name", {{"compart", compart}});
  return T7_Func_get_stereotype_names(T7_Func_get_compart_stereotype_base(T7_Var_2(compart)), kItemEnd);
}

}  // extern "C"
