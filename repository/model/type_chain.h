#pragma once
// A type and its super types, nearest first, walked in place. The walk is bounded like every
// owner chain (see chain_walk.h), so a loop that a file holds ends it.
#include <cstddef>

#include "chain_walk.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"

namespace model_detail {

inline MyObjType* SuperOf(const MyObjType* type) { return type->superType(); }

inline size_t TypeLimit(const MyObjType* type) {
  return type->model() ? type->model()->objTypes().size() + 1 : 64;
}

// Calls visit(type) for the type and then for each super type until it answers true; answers
// whether it did.
template <typename Visit>
bool VisitTypeChain(const MyObjType& type, Visit visit) {
  if (visit(type)) return true;
  return WalkUp<MyObjType>(&type, SuperOf, TypeLimit(&type), [&](const MyObjType* super) { return visit(*super); });
}

}  // namespace model_detail
