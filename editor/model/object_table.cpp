/*
 * Numbers objects and finds them by number without owning them; Enter and Forget keep the map and
 * each object's back pointer in step.
 */
#include "plano/object_table.h"

#include "plano/objects.h"

ObjectTable::~ObjectTable() {
  // Objects that outlive their table must not reach back into it.
  for (auto& [id, object] : objects_) object->table_ = nullptr;
}

void ObjectTable::Enter(GEObject& object, int32_t id) {
  if (object.table_) object.table_->Forget(object);
  object.identifier_ = id;
  object.table_ = this;
  objects_[id] = &object;
}

void ObjectTable::RegisterObject(GEObject& object) { Enter(object, ++counter_); }

void ObjectTable::RegisterObjectAs(GEObject& object, int32_t storedId) {
  // A taken or non-positive number is replaced by a fresh one. With counter_ at 5, a stored 9
  // raises it to 9, so the next new object gets 10.
  if (storedId <= 0 || objects_.count(storedId)) {
    RegisterObject(object);
    return;
  }
  if (storedId > counter_) counter_ = storedId;
  Enter(object, storedId);
}

GEObject* ObjectTable::FindObject(int32_t id) const {
  const auto found = objects_.find(id);
  return found == objects_.end() ? nullptr : found->second;
}

void ObjectTable::Forget(GEObject& object) {
  const auto found = objects_.find(object.identifier_);
  // Another object may hold this number in the map, so the pointer is compared before erasing.
  if (found != objects_.end() && found->second == &object) objects_.erase(found);
  object.table_ = nullptr;
}
