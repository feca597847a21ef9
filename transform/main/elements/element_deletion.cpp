#include "elements/element_deletion.h"

#include "elements/compartment_tree.h"
#include "elements/model_accessors.h"
#include "elements/type_hooks.h"
#include "entry/tool_names.h"
#include "occurrences/definitions.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The runtime's walk skips partners that an earlier deletion of the same walk removed, and ends
// when the owner itself is gone, so each dependant is deleted once.
void deleteEachPartner(const T7_Var_2& owner, const toolmm::Name& partnerClass, const toolmm::Name& partnerRole) {
  T7_Var_2 partner(nm(partnerClass));
  if (!partner.setFirstByRelation(owner, nm(partnerRole))) return;
  do {
    T7_Func_delete_element(T7_Var_2(partner));
  } while (partner.next());
}

}  // namespace

extern "C" {

void T7_Func_default_delete_element(T7_Var_2& element) {
  T7_Var_2 elemType(nm(cls::ElemType));
  elemType.assign(T7_Func_get_elemType(T7_Var_2(element)));
  if (elemType.isTypeOf(nm(cls::NodeType))) {
    T7_Func_delete_connected_ports(T7_Var_2(element));
    T7_Func_delete_contained_nodes(T7_Var_2(element));
  } else if (!elemType.isTypeOf(nm(cls::EdgeType)) && !elemType.isTypeOf(nm(cls::PortType))) {
    return;
  }
  T7_Func_delete_connected_edges(T7_Var_2(element));
  T7_Func_disconnect_occurrence_from_definition(T7_Var_2(element));
  // A line's domain is named by the texts on it (the role names of an association), so its hook
  // runs while the compartments are still there.
  const bool isLine = elemType.isTypeOf(nm(cls::EdgeType));
  if (isLine) T7_Func_element_delete_transformations(T7_Var_2(element));
  T7_Func_delete_subcompartments(T7_Var_2(element), nm(cls::Compartment), nm(role::Element_compartment), true);
  if (!isLine) T7_Func_element_delete_transformations(T7_Var_2(element));
  element.deleteObj();
}

void T7_Func_element_delete_transformations(T7_Var_2 element) { T7_Func_element_domain_delete(T7_Var_2(element)); }

void T7_Func_element_domain_delete(T7_Var_2 element) {
  T7_Func_call_element_proc_thru_type(T7_Var_2(element), nm(attr::ElemType_procDeleteElementDomain));
}

void T7_Func_delete_element(T7_Var_2 element) {
  T7_Var_2 elemType(nm(cls::ElemType));
  elemType.assign(T7_Func_get_elemType(T7_Var_2(element)));
  // Only the element's own type is asked: a supertype's procedure does not take over.
  if (elemType.getAttrByObjType(nm(attr::ElemType_procDeleteElement)).empty()) {
    T7_Func_default_delete_element(element);
    return;
  }
  T7_Func_call_element_proc_thru_type(T7_Var_2(element), nm(attr::ElemType_procDeleteElement));
}

void T7_Func_delete_connected_edges(T7_Var_2 element) {
  deleteEachPartner(element, cls::Edge, role::Element_eStart);
  deleteEachPartner(element, cls::Edge, role::Element_eEnd);
}

void T7_Func_delete_connected_ports(T7_Var_2 node) { deleteEachPartner(node, cls::Port, role::Node_port); }

// Boxes are placed in a container by the component role; the child role is walked as well, for
// the tools whose data nests boxes that way.
void T7_Func_delete_contained_nodes(T7_Var_2 node) {
  deleteEachPartner(node, cls::Node, role::Node_child);
  deleteEachPartner(node, cls::Node, role::Node_component);
}

}  // extern "C"
