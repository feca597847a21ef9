#pragma once
// KPath: the path expressions with which transformations reach objects and values from an
// object by following roles, e.g. "element/compartment:Compartment[@input="x"]/compartType".
// Values rather than objects come back as new KPath#DataValue and KPath#AttributeValue objects,
// which belong to whoever receives them.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Any expression: a predicate "[...]", an attribute "@name" or a path.
T7_EXPORT t7::T7_Var_2 T7_Func_eval_expression(t7::T7_Var_2 start, std::string expression);
// Depth first over the candidates of each step: the first non-null result of the rest wins.
T7_EXPORT t7::T7_Var_2 T7_Func_eval_path_exp(t7::T7_Var_2 start, std::string path);
T7_EXPORT bool T7_Func_eval_predicate_exp(t7::T7_Var_2 object, std::string predicate);
T7_EXPORT t7::T7_Var_2 T7_Func_eval_attribute_exp(t7::T7_Var_2 object, std::string attributeExp);
// Every bracketed group holds; a group without its closing bracket never does.
T7_EXPORT bool T7_Func_predicates_satisfied(t7::T7_Var_2 object, std::string predicates);
T7_EXPORT bool T7_Func_type_constraint_satisfied(t7::T7_Var_2 object, std::string className);
T7_EXPORT void T7_Func_remove_slash_if_exists(std::string& path);
// Takes the first step off the path. An unbalanced "[" ends the path: the rest becomes a
// predicate that no object satisfies.
T7_EXPORT bool T7_Func_get_KPath_step(std::string& path, std::string& role, std::string& type,
                                      std::string& predicates);

// Class-level walks over the metamodel; the empty name when a role is unknown.
T7_EXPORT std::string T7_Func_get_assoc_range_type_from_class_by_roleName(std::string className, std::string role);
T7_EXPORT bool T7_Func_exists_outgoing_role_from_instance(t7::T7_Var_2 object, std::string role);
T7_EXPORT std::string T7_Func_get_path_range(std::string className, std::string rolePath);
T7_EXPORT std::string T7_Func_get_KPath_range(std::string className, std::string path);

// Walks of slash-separated role paths over the actual partners.
T7_EXPORT t7::T7_Var_2 T7_Func_get_object_from_object_with_type_by_path(t7::T7_Var_2 start, std::string className,
                                                                        std::string rolePath);
T7_EXPORT t7::T7_Var_2 T7_Func_get_object_by_path(t7::T7_Var_2 start, std::string rolePath);
// The class name does not restrict the partner.
T7_EXPORT t7::T7_Var_2 T7_Func_get_linked_object_from_object_by_role_with_type(t7::T7_Var_2 start, std::string role,
                                                                               std::string className);

// ":Class" and a line per attribute of the class; "null" for a null cursor.
T7_EXPORT std::string T7_Func_instance_to_string(t7::T7_Var_2 object);
T7_EXPORT std::string T7_Func_attribute_to_string(t7::T7_Var_2 object, std::string attrName, std::string typeName);
T7_EXPORT void T7_Func_show_instance(t7::T7_Var_2& object);

}  // extern "C"

namespace t7main {

// Deletes the object when an evaluation of this session made it as a value object; other
// objects are left alone.
void deleteIfValueObject(const t7::T7_Var_2& result);

}  // namespace t7main
