/*
 * Flattens the type hierarchy into identifier lists, upwards along a type's chain or downwards
 * through its extensions. The upward queries return a new list in chain order. The downward ones
 * append to the caller's list without clearing it, sharing one depth-limited recursive walk.
 */
#include "interface/type_lists.h"

#include "repository/my_link_type.h"
#include "repository/my_model.h"
#include "repository/my_obj_type.h"
#include "repository/my_prop_type.h"

namespace repif {

namespace {

template <typename T>
void AppendIds(const std::vector<T*>& entities, std::vector<int32_t>& ids) {
  for (const T* entity : entities) ids.push_back(entity->id());
}

// The model's extension lists cannot hold a loop once editing refuses one, but a file may;
// the depth bound keeps a walk over such a loop finite.
template <typename Visit>
void WalkSubtypes(const MyObjType& type, size_t depth, Visit visit) {
  if (depth == 0) return;
  for (const MyObjType* subtype : type.extensions()) {
    // A visit that answers false skips everything below that subtype, but not its siblings.
    if (visit(*subtype)) WalkSubtypes(*subtype, depth - 1, visit);
  }
}

// A loop-free hierarchy is never cut short: with 3 types the bound is 4, while at most 2 levels
// lie below the top.
size_t DepthBound(const MyObjType& type) { return type.model() != nullptr ? type.model()->objTypes().size() + 1 : 64; }

}  // namespace

std::vector<int32_t> PropertyTypeIds(MyObjType& type) {
  std::vector<int32_t> ids;
  for (const MyObjType* level : type.TypeChain()) AppendIds(level->propTypes(), ids);
  return ids;
}

std::vector<int32_t> LinkTypeIds(const MyModel& model, MyObjType* type) {
  std::vector<int32_t> ids;
  if (type == nullptr) {
    AppendIds(model.linkTypes(), ids);
    return ids;
  }
  for (const MyObjType* level : type->TypeChain()) AppendIds(level->linkTypes(), ids);
  return ids;
}

std::vector<int32_t> SuperTypeIds(MyObjType& type) {
  std::vector<int32_t> ids;
  const std::vector<MyObjType*> chain = type.TypeChain();
  // Starts at 1 because the chain begins with the type itself.
  for (size_t i = 1; i < chain.size(); ++i) ids.push_back(chain[i]->id());
  return ids;
}

void AppendAllSubtypes(const MyObjType& type, std::vector<int32_t>& ids) {
  WalkSubtypes(type, DepthBound(type), [&](const MyObjType& subtype) {
    ids.push_back(subtype.id());
    return true;
  });
}

void AppendConcreteTypes(const MyObjType& type, std::vector<int32_t>& ids) {
  // An abstract type without subtypes is kept: abstract A over abstract leaf B and concrete C
  // gives B, C.
  if (type.extensions().empty() || !type.AbstractType) ids.push_back(type.id());
  WalkSubtypes(type, DepthBound(type), [&](const MyObjType& subtype) {
    if (subtype.extensions().empty() || !subtype.AbstractType) ids.push_back(subtype.id());
    return true;
  });
}

}  // namespace repif
