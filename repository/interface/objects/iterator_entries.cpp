// Creating, stepping and deleting object iterators by handle.
#include <algorithm>
#include <array>
#include <memory>

#include "interface/entry_guard.h"
#include "interface/entry_support.h"
#include "interface/objects/mo_iterator.h"
#include "interface/session/session.h"
#include "repository/my_model.h"
#include "repository/my_object.h"
#include "repository/oxu_rep.h"

namespace repif {

namespace {

// Handles grow with the list position and deletion only removes entries, so an iterator's
// index never exceeds its handle minus one: the search starts there and goes down.
int32_t IndexOfHandle(const MyModel& model, int32_t handle) {
  const auto count = static_cast<int32_t>(model.iterators.size());
  if (handle <= 0 || count == 0) return -1;
  for (int32_t i = std::min(handle - 1, count - 1); i >= 0; --i) {
    if (model.iterators[static_cast<size_t>(i)]->handle() == handle) return i;
  }
  return -1;
}

MoIterator* FindIterator(int32_t handle) {
  const MyModel* model = ConnectedModel();
  const int32_t index = model != nullptr ? IndexOfHandle(*model, handle) : -1;
  return index >= 0 ? model->iterators[static_cast<size_t>(index)].get() : nullptr;
}

int32_t AddIterator(MyModel& model, uint8_t kind, std::vector<MoIteratorParameter> levels) {
  const int32_t handle = ++model.iteratorCounter;
  model.iterators.push_back(std::make_shared<MoIterator>(handle, kind, std::move(levels)));
  return handle;
}

int32_t NewTypeIterator(int32_t objectTypeId) {
  MyModel* model = ConnectedModel();
  if (model == nullptr || ObjTypeOf(objectTypeId) == nullptr) return 0;
  return AddIterator(*model, MoIterator::kTypeWalk, {{objectTypeId, 0, 0, 0, 0}});
}

// linkTypes[0] must name a link type, and every later nonzero entry too; the path ends at the
// first 0.
std::vector<int32_t> PathOf(const std::array<int32_t, 5>& linkTypes) {
  for (const int32_t id : linkTypes) {
    if (id != 0 && LinkTypeOf(id) == nullptr) return {};
  }
  if (linkTypes[0] == 0) return {};
  const auto end = std::find(linkTypes.begin(), linkTypes.end(), 0);
  return std::vector<int32_t>(linkTypes.begin(), end);
}

// The start object, its first partner over the first link type, that partner's first partner
// over the second, and so on, must each have a link of the next type.
int32_t NewPathIterator(int32_t objectId, const std::array<int32_t, 5>& linkTypes) {
  MyModel* model = ConnectedModel();
  const std::vector<int32_t> path = PathOf(linkTypes);
  if (model == nullptr || ObjectOf(objectId) == nullptr || path.empty()) return 0;
  std::vector<MoIteratorParameter> levels;
  int32_t object = objectId;
  for (const int32_t linkTypeId : path) {
    const int32_t position = FirstLinkOf(object, linkTypeId);
    levels.push_back({0, 0, position, object, linkTypeId});
    if (position < 0) return 0;
    object = ObjectOf(object)->links().Value(position);
  }
  return AddIterator(*model, MoIterator::kLinkPathWalk, std::move(levels));
}

}  // namespace

}  // namespace repif

using namespace repif;

extern "C" {

int32_t CreateIteratorObjT(int32_t objectTypeId) {
  return Guarded("CreateIteratorObjT", 0, [&] { return NewTypeIterator(objectTypeId); });
}

int32_t CreateIteratorObjLinkT(int32_t objectId, int32_t linkType1, int32_t linkType2, int32_t linkType3,
                               int32_t linkType4, int32_t linkType5) {
  return Guarded("CreateIteratorObjLinkT", 0, [&] {
    return NewPathIterator(objectId, {linkType1, linkType2, linkType3, linkType4, linkType5});
  });
}

int32_t GetNextObjectId(int32_t handle) {
  return Guarded("GetNextObjectId", 0, [&] {
    MoIterator* iterator = FindIterator(handle);
    return iterator != nullptr ? iterator->Next() : 0;
  });
}

int32_t DeleteIterator(int32_t handle) {
  return Guarded("DeleteIterator", 0, [&] {
    MyModel* model = ConnectedModel();
    const int32_t index = model != nullptr ? IndexOfHandle(*model, handle) : -1;
    if (index < 0) return 0;
    model->iterators.erase(model->iterators.begin() + index);
    return 1;
  });
}
}
