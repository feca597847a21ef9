/*
 * Answers questions about the object a cursor currently stands on, by reading its ID from the
 * cursor and asking the repository for its type.
 */
#include "t7/cursor_natives.h"
#include "t7/repository_user.h"

namespace {

int32_t currentTypeID(const t7::T7_Var_2& v) { return t7::RepositoryUser::getObjectTypeID(v.getCurrentObjID()); }

}  // namespace

extern "C" {

bool T7_Func_is_instance_of_descendant(const t7::T7_Var_2& v, const std::string& className) {
  const int32_t typeID = currentTypeID(v);
  const int32_t classID = t7::RepositoryUser::getClassID(className);
  // The object's own class counts as a match too, so the subclass tree is searched only for a
  // different, known class.
  if (typeID == classID) return true;
  return classID != 0 && t7::RepositoryUser::isInSubClassTree(classID, typeID);
}

std::string T7_Func_getCurrObjClassName(const t7::T7_Var_2& v) {
  return t7::RepositoryUser::getTypeName(currentTypeID(v));
}

std::string T7_Func_getObjectID(const t7::T7_Var_2& v) { return std::to_string(v.getCurrentObjID()); }

}  // extern "C"
