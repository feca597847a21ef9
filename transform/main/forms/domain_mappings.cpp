/*
 * Ties diagram objects to domain objects through links whose role the caller names. The exported
 * procedures differ in where the link starts and in which of their texts they use, and leave
 * creating and filling to shared helpers. Creating makes a new object and links it to its owner,
 * while filling copies a compartment's input into an attribute of an object already linked.
 * Filling creates nothing, so the domain object must be created first.
 */
#include "forms/domain_mappings.h"

#include "entry/tool_names.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// No existing partner is looked for, so a second call with the same role links a second object,
// while filling and deleting take the first one they find.
void createLinkedObject(T7_Var_2& owner, const std::string& className, const std::string& roleName) {
  T7_Var_2 domainObject;
  domainObject.addObj(className);
  owner.addLink(domainObject, roleName);
}

// The owner's first partner by the role takes the compartment's input; none changes nothing.
void fillPartnerAttribute(const T7_Var_2& owner, const T7_Var_2& compartment, const std::string& roleName,
                          const std::string& attributeName) {
  T7_Var_2 partner;
  if (!partner.setFirstByRelation(owner, roleName)) return;
  partner.setAttr(attributeName, compartment.getAttrString(nm(attr::Compartment_input)));
}

// The role starts at the compartment's element here, not at the compartment. A compartment without
// a direct link to an element changes nothing.
void fillElementPartnerAttribute(const T7_Var_2& compartment, const std::string& roleName,
                                 const std::string& attributeName) {
  T7_Var_2 element(nm(cls::Element));
  if (!element.setFirstByRelation(compartment, nm(role::Compartment_element))) return;
  fillPartnerAttribute(element, compartment, roleName, attributeName);
}

}  // namespace

extern "C" {

void T7_Func_mapping_node_to_class_create_domain_part(T7_Var_2 element, std::string className, std::string roleName) {
  createLinkedObject(element, className, roleName);
}

// One call removes one partner: of two objects linked by the role, one stays. The class name is
// ignored, so the role alone decides what is deleted.
void T7_Func_mapping_node_to_class_delete_domain_part(T7_Var_2 element, std::string, std::string roleName) {
  T7_Var_2 partner;
  if (partner.setFirstByRelation(element, roleName)) partner.deleteObj();
}

void T7_Func_mapping_compartment_to_class_create_domain_part(T7_Var_2 compartment, std::string className,
                                                             std::string roleName) {
  createLinkedObject(compartment, className, roleName);
}

void T7_Func_mapping_compartment_to_class_attribute_create_domain_part(T7_Var_2 compartment, std::string,
                                                                       std::string roleName,
                                                                       std::string attributeName) {
  fillElementPartnerAttribute(compartment, roleName, attributeName);
}

void T7_Func_mapping_compartment_to_class_connected_clases_attribute_create_domain_part(
    T7_Var_2 compartment, std::string, std::string roleName, std::string, std::string, std::string attributeName) {
  fillElementPartnerAttribute(compartment, roleName, attributeName);
}

// The compartment is both the start of the role and the source of the input.
void T7_Func_mapping_compartment_to_pure_class_create_domain_part(T7_Var_2 compartment, std::string,
                                                                  std::string roleName, std::string attributeName) {
  fillPartnerAttribute(compartment, compartment, roleName, attributeName);
}

}  // extern "C"
