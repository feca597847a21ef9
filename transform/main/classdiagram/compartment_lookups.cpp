#include "classdiagram/compartment_lookups.h"

#include "editors/compartment_by_id.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// False when the compartment has no type.
bool readTypeId(const T7_Var_2& compartment, std::string& id) {
  T7_Var_2 compartType(nm(cls::CompartType));
  if (!compartType.setFirstByRelation(compartment, nm(role::Compartment_compartType))) return false;
  id = compartType.getAttrString(nm(attr::CompartType_id));
  return true;
}

std::string inputOf(const T7_Var_2& compartment) { return compartment.getAttrString(nm(attr::Compartment_input)); }

}  // namespace

extern "C" {

std::string T7_Func_get_subCompartment(T7_Var_2 compartment, std::string id) {
  auto trace = TracedProcedure::function("get_subCompartment", {{"compartment", compartment}, {"id", id}});
  T7_Var_2 sub(nm(cls::Compartment));
  if (!sub.setFirstByRelation(compartment, nm(role::Compartment_subCompartment))) return {};
  do {
    std::string typeId;
    if (!readTypeId(sub, typeId)) {
      T7_Func_showMsg("Error in get_subCompartment");
      return {};
    }
    if (typeId == id) return inputOf(sub);
    std::string below = T7_Func_get_subCompartment(T7_Var_2(sub), id);
    if (!below.empty()) return below;
  } while (sub.next());
  return {};
}

T7_Var_2 T7_Func_get_subCompart(T7_Var_2 compartment, std::string id) {
  auto trace = TracedProcedure::function("get_subCompart", {{"compartment", compartment}, {"id", id}});
  T7_Var_2 sub(nm(cls::Compartment));
  if (!sub.setFirstByRelation(compartment, nm(role::Compartment_subCompartment))) return sub;
  do {
    std::string typeId;
    if (!readTypeId(sub, typeId)) {
      T7_Func_showMsg("Error in get_subCompart");
      return sub;
    }
    if (typeId == id) return sub;
    T7_Var_2 below(nm(cls::Compartment));
    below.assign(T7_Func_get_subCompart(T7_Var_2(sub), id));
    if (!below.isNull()) return below;
  } while (sub.next());
  return sub;
}

std::string T7_Func_get_compartment_value_by_id(T7_Var_2 element, std::string id) {
  auto trace = TracedProcedure::function("get_compartment_value_by_id", {{"element", element}, {"id", id}});
  T7_Var_2 compartment(nm(cls::Compartment));
  if (!compartment.setFirstByRelation(element, nm(role::Element_compartment))) return {};
  do {
    std::string typeId;
    if (!readTypeId(compartment, typeId)) {
      T7_Func_showMsg("Error in get_compartment_value_by_id");
      return {};
    }
    if (typeId == id) return inputOf(compartment);
    std::string below = T7_Func_get_subCompartment(T7_Var_2(compartment), id);
    if (!below.empty()) return below;
  } while (compartment.next());
  return {};
}

T7_Var_2 T7_Func_get_node_by_compart_id(T7_Var_2 graphDiagram, std::string node_type, std::string compart_id,
                                        std::string node_id) {
  auto trace = TracedProcedure::function(
      "get_node_by_compart_id",
      {{"graphDiagram", graphDiagram}, {"node_type", node_type}, {"compart_id", compart_id}, {"node_id", node_id}});
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 elemType(nm(cls::ElemType));
  if (!element.setFirstByRelation(graphDiagram, nm(role::GraphDiagram_element))) return element;
  do {
    if (!element.isTypeOf(nm(cls::Node))) continue;
    if (!elemType.setFirstByRelation(element, nm(role::Element_elemType))) {
      T7_Func_showMsg("Error in get_node_by_compart_id");
      return element;
    }
    if (elemType.getAttrString(nm(attr::ElemType_id)) != node_type) continue;
    const T7_Var_2 compartment = T7_Func_get_compartment_by_id(T7_Var_2(element), compart_id);
    if (inputOf(compartment) == node_id) return element;
  } while (element.next());
  return element;
}

}  // extern "C"
