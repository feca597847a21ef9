// Role paths: the class reached by a path in the metamodel, and the first object reached by it
// over the actual partners.
#include <algorithm>
#include <string>

#include "elements/model_accessors.h"
#include "paths/kpath.h"
#include "paths/objects.h"
#include "t7/mm_elem_iter.h"
#include "t7/repository_user.h"
#include "t7/stringprocessing.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// A name the repository's look-up of a class's roles finds exactly as a walk over the class's
// link types comparing 8-bit names would: plain ASCII, where no other character's 8-bit form
// ("?" for one the code page lacks) can stand in for it.
bool looksUpAsWalked(const std::string& role) {
  return std::all_of(role.begin(), role.end(), [](char c) { return c > 0 && c < 0x7f && c != '?'; });
}

// The first link type, of the class and then of each superclass, whose full name is the role.
// The repository's look-up, indexed by name and kept until the metamodel changes, finds it for
// a known class, but by its short name: a link type of a package found so is passed to the walk.
int32_t linkTypeOfRole(const std::string& className, const std::string& role) {
  if (role.empty()) return 0;
  const int32_t classID = t7::RepositoryUser::getClassID(className);
  if (classID != 0 && looksUpAsWalked(role)) {
    const int32_t found = t7::RepositoryUser::getLinkTypeID(classID, role);
    if (found == 0 || t7::RepositoryUser::getTypeName(found) == role) return found;
  }
  for (const int32_t linkTypeID : t7::RepositoryUser::getLinkTypeIDs(className)) {
    if (t7::RepositoryUser::getTypeName(linkTypeID) == role) return linkTypeID;
  }
  return 0;
}

}  // namespace

extern "C" {

std::string T7_Func_get_assoc_range_type_from_class_by_roleName(std::string className, std::string role) {
  const int32_t linkTypeID = linkTypeOfRole(className, role);
  return linkTypeID != 0 ? t7::RepositoryUser::getTypeName(t7::RepositoryUser::getLinkTargetClassID(linkTypeID))
                         : std::string();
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
  if (!hasObjects(T7_Func_get_path_range(roleRange, rolePath))) return T7_Var_2();
  do {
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
