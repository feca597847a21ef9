// Role paths: the class reached by a path in the metamodel, and the first object reached by it
// over the actual partners.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "elements/model_accessors.h"
#include "paths/kpath.h"
#include "paths/kpath_steps.h"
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

// The roles of a slash-separated path, as taking them off its front one at a time gives them:
// a slash at the end closes the last role, two slashes in a row make an empty one.
std::vector<std::string> rolesOf(const std::string& rolePath) {
  std::vector<std::string> roles;
  for (size_t from = 0; from < rolePath.size();) {
    const size_t slash = std::min(rolePath.find('/', from), rolePath.size());
    roles.push_back(rolePath.substr(from, slash - from));
    from = slash + 1;
  }
  return roles;
}

// The class reached after each role, the start class first; the empty name from the first role
// its class lacks.
std::vector<std::string> rangesAlong(const std::string& className, const std::vector<std::string>& roles) {
  std::vector<std::string> ranges{className};
  for (const std::string& role : roles) {
    std::string reached =
        ranges.back().empty() ? std::string() : T7_Func_get_assoc_range_type_from_class_by_roleName(ranges.back(), role);
    ranges.push_back(std::move(reached));
  }
  return ranges;
}

// Depth first over the partners of each role. What the rest of the path reaches from an object
// does not depend on how the walk came to it, so an object from which it reached nothing is not
// walked again at the same step: the walk visits each object at most once a step.
class RolePathWalk {
 public:
  RolePathWalk(const std::vector<std::string>& roles, const std::vector<std::string>& ranges)
      : roles_(roles), ranges_(ranges) {}

  T7_Var_2 from(const T7_Var_2& start, size_t step) {
    if (step == roles_.size()) return sameObject(start, ranges_[step]);
    T7_Var_2 partner;
    if (start.isNull() || !partner.setFirstByRelation(start, roles_[step])) return T7_Var_2();
    const uint64_t visit = (uint64_t{static_cast<uint32_t>(start.getCurrentObjID())} << 32) | step;
    if (deadEnds_.count(visit) != 0) return T7_Var_2();
    do {
      T7_Var_2 reached = from(partner, step + 1);
      if (!reached.isNull()) return reached;
    } while (partner.next());
    deadEnds_.insert(visit);
    return T7_Var_2();
  }

 private:
  const std::vector<std::string>& roles_;
  const std::vector<std::string>& ranges_;
  std::unordered_set<uint64_t> deadEnds_;
};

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
  return rangesAlong(className, rolesOf(rolePath)).back();
}

std::string T7_Func_get_KPath_range(std::string className, std::string path) {
  std::string_view rest(path);
  while (!rest.empty() && !className.empty()) {
    const std::string role = takeKPathStep(rest).role;
    dropLeadingSlash(rest);
    className = T7_Func_get_assoc_range_type_from_class_by_roleName(className, role);
  }
  return className;
}

T7_Var_2 T7_Func_get_object_from_object_with_type_by_path(T7_Var_2 start, std::string className, std::string rolePath) {
  const std::vector<std::string> roles = rolesOf(rolePath);
  if (roles.empty()) return sameObject(start, className);
  const std::vector<std::string> ranges = rangesAlong(className, roles);
  if (!hasObjects(ranges.back())) return T7_Var_2();
  return RolePathWalk(roles, ranges).from(start, 0);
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
