// Carrying out a mapping when an element or a compartment is created.
#include <string>

#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "paths/mappings.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Runs the first mapping linked to the type and ignores further ones. A missing type or mapping
// leaves the new item as it is.
void executeFirstMappingOf(const T7_Var_2& type, const T7_Var_2& mapped) {
  T7_Var_2 mapping(nm(cls::Mapping_Mapping));
  if (type.isNull() || !mapping.setFirstByRelation(type, nm(role::Mapping_TypeWithMapping_mapping))) return;
  T7_Func_executeMapping(T7_Var_2(mapped), T7_Var_2(mapping));
}

// Read on the item's own class: the cursor walks the items as Mapping#MappingItem.
std::string attrOf(const T7_Var_2& item, const toolmm::Name& attribute) { return item.getAttrByObjType(nm(attribute)); }

}  // namespace

extern "C" {

void T7_Func_element_domain_init_using_mappings(T7_Var_2& element) {
  executeFirstMappingOf(T7_Func_get_elemType(T7_Var_2(element)), element);
}

void T7_Func_compartment_domain_init_using_mappings(T7_Var_2& compartment) {
  executeFirstMappingOf(T7_Func_get_compartment_compartType(T7_Var_2(compartment)), compartment);
}

// Items run in link order, each on the model as the earlier ones left it. An item that creates an
// object must therefore come before a link or attribute item whose path leads through that object.
void T7_Func_executeMapping(T7_Var_2 mapped, T7_Var_2 mapping) {
  T7_Var_2 item(nm(cls::Mapping_MappingItem));
  if (!item.setFirstByRelation(mapping, nm(role::Mapping_Mapping_mappingItem))) return;
  do {
    T7_Func_executeMappingItem(T7_Var_2(mapped), T7_Var_2(item));
  } while (item.next());
}

// The item's class selects the operation, and each branch reads attributes belonging to that
// class. An item of another class is passed over silently.
void T7_Func_executeMappingItem(T7_Var_2 mapped, T7_Var_2 item) {
  if (item.isTypeOf(nm(cls::Mapping_MappingToObject))) {
    T7_Func_execute_mapping_to_object(mapped, item);
  } else if (item.isTypeOf(nm(cls::Mapping_MappingToLink))) {
    T7_Func_execute_mapping_to_link(mapped, item);
  } else if (item.isTypeOf(nm(cls::Mapping_MappingToAttribute))) {
    T7_Func_execute_mapping_to_attribute(mapped, item);
  }
}

void T7_Func_execute_mapping_to_object(T7_Var_2 mapped, T7_Var_2 item) {
  T7_Func_add_object(mapped, attrOf(item, attr::Mapping_MappingToObject_objectType),
                     attrOf(item, attr::Mapping_MappingToObject_roleName));
}

// Both paths start from the mapped object, not one from the other, and the role is the one leading
// from the start object to the end object.
void T7_Func_execute_mapping_to_link(T7_Var_2 mapped, T7_Var_2 item) {
  T7_Func_add_link(mapped, attrOf(item, attr::Mapping_MappingToLink_pathToStartObject),
                   attrOf(item, attr::Mapping_MappingToLink_pathToEndObject),
                   attrOf(item, attr::Mapping_MappingToLink_endRoleName));
}

void T7_Func_execute_mapping_to_attribute(T7_Var_2 mapped, T7_Var_2 item) {
  // The value written is the compartment's own input, so an attribute item in the mapping of an
  // element type has no effect.
  if (!mapped.isTypeOf(nm(cls::Compartment))) return;
  T7_Func_set_attribute(mapped, attrOf(item, attr::Mapping_MappingToAttribute_pathToObject),
                        attrOf(item, attr::Mapping_MappingToAttribute_attributeName),
                        mapped.getAttrByObjType(nm(attr::Compartment_input)));
}

}  // extern "C"
