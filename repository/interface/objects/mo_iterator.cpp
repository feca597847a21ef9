#include "interface/objects/mo_iterator.h"

#include "interface/entry_support.h"
#include "repository/my_obj_type.h"
#include "repository/my_object.h"

namespace repif {

int32_t FirstLinkOf(int32_t objectId, int32_t linkTypeId) {
  const MyObject* object = ObjectOf(objectId);
  int32_t first = 0, last = -1;
  if (object == nullptr || object->links().FindRange(linkTypeId, &first, &last) != 1) return -1;
  return first;
}

namespace {

// The links of one type form one run of the sorted link list.
bool HasLinkAt(const MoIteratorParameter& level) {
  const MyObject* object = ObjectOf(level.objectId);
  if (object == nullptr || level.position < 0 || level.position >= object->links().Count()) return false;
  return object->links().Id(level.position) == level.linkTypeId;
}

int32_t PartnerAt(const MoIteratorParameter& level) { return ObjectOf(level.objectId)->links().Value(level.position); }

}  // namespace

}  // namespace repif

using repif::FirstLinkOf;
using repif::HasLinkAt;
using repif::PartnerAt;

int32_t MoIterator::Next() { return kind_ == kTypeWalk ? NextOfType() : NextAlongPath(); }

// The type's own objects, then each subtype's objects followed by its subtypes', depth first.
int32_t MoIterator::NextOfType() {
  for (;;) {
    MoIteratorParameter& level = levels_.back();
    const MyObjType* type = repif::ObjTypeOf(level.typeId);
    if (type != nullptr && level.position < type->GetInstanceNum()) {
      return type->GetInstanceByIndex(level.position++)->id();
    }
    const auto subtypes = type != nullptr ? type->extensions().size() : 0;
    if (static_cast<size_t>(level.subtypePosition) < subtypes) {
      const int32_t subtype = type->extensions()[static_cast<size_t>(level.subtypePosition++)]->id();
      levels_.push_back({subtype, 0, 0, 0, 0});
      continue;
    }
    if (levels_.size() == 1) return 0;
    levels_.pop_back();
  }
}

// The partners over the last link type of every object reached over the path before it,
// depth first in link order. A partner that names no object is passed over.
int32_t MoIterator::NextAlongPath() {
  for (;;) {
    MoIteratorParameter& deepest = levels_.back();
    if (HasLinkAt(deepest)) {
      const int32_t partner = PartnerAt(deepest);
      ++deepest.position;
      if (repif::ObjectOf(partner) != nullptr) return partner;
      continue;
    }
    if (levels_.size() == 1 || !MoveOn(levels_.size() - 2)) return 0;
  }
}

bool MoIterator::MoveOn(size_t index) {
  for (size_t moving = index;;) {
    ++levels_[moving].position;
    if (!HasLinkAt(levels_[moving])) {
      if (moving == 0) return false;
      --moving;
      continue;
    }
    size_t below = moving + 1;
    for (; below < levels_.size(); ++below) {
      MoIteratorParameter& level = levels_[below];
      level.objectId = PartnerAt(levels_[below - 1]);
      level.position = FirstLinkOf(level.objectId, level.linkTypeId);
      if (level.position < 0) break;
    }
    if (below == levels_.size()) return true;
    moving = below - 1;
  }
}
