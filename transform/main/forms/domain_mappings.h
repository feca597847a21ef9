#pragma once
// An element or compartment and the domain object it stands for, reached by a role that the
// caller names, as are the class and the attribute.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_mapping_node_to_class_create_domain_part(t7::T7_Var_2 element, std::string className,
                                                                std::string roleName);
T7_EXPORT void T7_Func_mapping_node_to_class_delete_domain_part(t7::T7_Var_2 element, std::string className,
                                                                std::string roleName);
T7_EXPORT void T7_Func_mapping_compartment_to_class_create_domain_part(t7::T7_Var_2 compartment,
                                                                       std::string className, std::string roleName);
// The compartment's input into the attribute of what its element reaches by the role.
T7_EXPORT void T7_Func_mapping_compartment_to_class_attribute_create_domain_part(t7::T7_Var_2 compartment,
                                                                                 std::string className,
                                                                                 std::string roleName,
                                                                                 std::string attributeName);
// As above, the role from the second text and the attribute from the fifth.
T7_EXPORT void T7_Func_mapping_compartment_to_class_connected_clases_attribute_create_domain_part(
    t7::T7_Var_2 compartment, std::string className, std::string roleName, std::string startClassName,
    std::string endClassName, std::string attributeName);
// The compartment's input into the attribute of what the compartment itself reaches by the role.
T7_EXPORT void T7_Func_mapping_compartment_to_pure_class_create_domain_part(t7::T7_Var_2 compartment,
                                                                            std::string className,
                                                                            std::string roleName,
                                                                            std::string attributeName);

}  // extern "C"
