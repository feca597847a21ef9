// Role paths: the class reached by a path in the metamodel, and the first object reached by it
// over the actual partners.
#include <string>

#include "elements/model_accessors.h"
#include "paths/kpath.h"
#include "paths/objects.h"
#include "t7/mm_elem_iter.h"
#include "t7/stringprocessing.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

std::string T7_Func_get_assoc_range_type_from_class_by_roleName(std::string className, std::string role) {
  std::string assocRole, inverseRole, partnerClass;
  t7::MMElemIter& iter = t7::MMElemIter::instance();
  if (!iter.firstAssoc(className, assocRole, inverseRole, partnerClass)) return {};
  do {
    if (assocRole == role) return partnerClass;
  } while (iter.nextAssoc(className, assocRole, inverseRole, partnerClass));
  return {};
}

bool T7_Func_exists_outgoing_role_from_instance(T7_Var_2 object, std::string role) {
  if (object.isNull()) return false;
  return t7::MM_existsAssoc(T7_Func_get_instance_type(T7_Var_2(object)), role, "");
}

std::string T7_Func_get_path_range(std::string className, std::string rolePath) {
  while (!rolePath.empty() && !className.empty()) {
    className = T7_Func_get_assoc_range_type_from_class_by_roleName(className, T7_Func_string_iterator(rolePath, "/"));
  }
  return className;
}

std::string T7_Func_get_KPath_range(std::string className, std::string path) {
  std::string role, type, predicates;
  while (!path.empty() && !className.empty()) {
    T7_Func_get_KPath_step(path, role, type, predicates);
    T7_Func_remove_slash_if_exists(path);
    className = T7_Func_get_assoc_range_type_from_class_by_roleName(className, role);
  }
  return className;
}

T7_Var_2 T7_Func_get_object_from_object_with_type_by_path(T7_Var_2 start, std::string className, std::string rolePath) {
  if (rolePath.empty()) return sameObject(start, className);
  const std::string role = T7_Func_string_iterator(rolePath, "/");
  const std::string roleRange = T7_Func_get_assoc_range_type_from_class_by_roleName(className, role);
  T7_Var_2 partner;
  if (start.isNull() || !partner.setFirstByRelation(start, role)) return T7_Var_2();
  do {
    if (!hasObjects(T7_Func_get_path_range(roleRange, rolePath))) return T7_Var_2();
    T7_Var_2 reached = T7_Func_get_object_from_object_with_type_by_path(T7_Var_2(partner), roleRange, rolePath);
    if (!reached.isNull()) return reached;
  } while (partner.next());
  return T7_Var_2();
}

T7_Var_2 T7_Func_get_object_by_path(T7_Var_2 start, std::string rolePath) {
  const std::string className = T7_Func_get_instance_type(T7_Var_2(start));
  if (!hasObjects(T7_Func_get_path_range(className, rolePath))) return T7_Var_2();
  return T7_Func_get_object_from_object_with_type_by_path(T7_Var_2(start), className, rolePath);
}

T7_Var_2 T7_Func_get_linked_object_from_object_by_role_with_type(T7_Var_2 start, std::string role, std::string) {
  T7_Var_2 partner;
  if (!start.isNull()) partner.setFirstByRelation(start, role);
  return partner;
}

}  // extern "C"
