#pragma once
// Universal mappings: tool data that says which domain objects, links and attribute values are
// made when an element or a compartment of a type is created, and the procedures that write
// such mappings and carry them out. A type binds them by naming the entry procedure in its
// procCreateElementDomain or procCreateCompartmentDomain attribute.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Carry out the first mapping of the element's or compartment's type, item by item.
T7_EXPORT void T7_Func_element_domain_init_using_mappings(t7::T7_Var_2& element);
T7_EXPORT void T7_Func_compartment_domain_init_using_mappings(t7::T7_Var_2& compartment);
T7_EXPORT void T7_Func_executeMapping(t7::T7_Var_2 mapped, t7::T7_Var_2 mapping);
// By the item's exact class; items of any other class are skipped.
T7_EXPORT void T7_Func_executeMappingItem(t7::T7_Var_2 mapped, t7::T7_Var_2 item);
T7_EXPORT void T7_Func_execute_mapping_to_object(t7::T7_Var_2 mapped, t7::T7_Var_2 item);
T7_EXPORT void T7_Func_execute_mapping_to_link(t7::T7_Var_2 mapped, t7::T7_Var_2 item);
// Compartments only: their input goes into the attribute of the object the path reaches.
T7_EXPORT void T7_Func_execute_mapping_to_attribute(t7::T7_Var_2 mapped, t7::T7_Var_2 item);

// Model operations. Paths are role paths from the object; the empty path is the object itself.
T7_EXPORT void T7_Func_add_object(t7::T7_Var_2 object, std::string className, std::string role);
// Silently nothing when either path's class has no object at all.
T7_EXPORT void T7_Func_add_link(t7::T7_Var_2 object, std::string startPath, std::string endPath, std::string role);
T7_EXPORT void T7_Func_set_attribute(t7::T7_Var_2 object, std::string path, std::string attrName, std::string value);
T7_EXPORT void T7_Func_set_attribute_with_inheritance(t7::T7_Var_2 object, std::string attrName, std::string value);

// Writing mappings: each call adds one more object.
T7_EXPORT void T7_Func_add_mapping(t7::T7_Var_2 type);
T7_EXPORT void T7_Func_add_mapping_to_object(t7::T7_Var_2 mapping, std::string objectType, std::string roleName);
T7_EXPORT void T7_Func_add_mapping_to_link(t7::T7_Var_2 mapping, std::string pathToStartObject,
                                           std::string pathToEndObject, std::string endRoleName);
T7_EXPORT void T7_Func_add_mapping_to_attribute(t7::T7_Var_2 mapping, std::string pathToObject,
                                                std::string attributeName);

}  // extern "C"
