#include "t7/object_list_cache.h"

#include "repository/oxu_rep.h"
#include "t7/repository_user.h"
#include "t7/var.h"

namespace t7 {

T7_ObjectIDListS::ObjectIDList* T7_ObjectIDListS::reloadedList(int32_t classID) {
  const int32_t session = T7_Var_2::currentSession();
  bool inserted = false;
  if (lastEntry_ == nullptr || lastClassID_ != classID) {
    auto [position, added] = entries_.try_emplace(classID);
    inserted = added;
    lastClassID_ = classID;
    lastEntry_ = &position->second;
  }
  Entry& entry = *lastEntry_;
  if (inserted || entry.sessionStamp < session) {
    entry.objects.clear();
    fillObjects(classID, entry.objects);
    entry.sessionStamp = session;
  }
  return &entry.objects;
}

int32_t T7_ObjectIDListS::getObjCount(int32_t classID) {
  const ObjectIDList* objects = getObjects(classID);
  return objects == nullptr ? -1 : static_cast<int32_t>(objects->size());
}

int32_t T7_ObjectIDListS::createObject(int32_t classID) {
  // Brought up to date first, so that the new object is listed once, last.
  ObjectIDList* objects = currentList(classID);
  if (objects == nullptr) return 0;
  const int32_t objID = ::CreateObject(classID);
  if (objID != 0) objects->push_back(objID);
  return objID;
}

// The repository lists a type's own instances before those of its subtypes, so the first
// instance of another class ends the class's own. The count covers the subclasses' instances
// too, so the room reserved may be more than the list takes, never less.
void T7_ObjectIDListS::fillObjects(int32_t classID, ObjectIDList& objects) {
  const int32_t count = RepositoryUser::getObjectCount(classID);
  if (count > 0) objects.reserve(static_cast<size_t>(count));
  for (int32_t index = 0; index < count; ++index) {
    const int32_t objID = RepositoryUser::getObjectIDByIndex(classID, index);
    if (RepositoryUser::getObjectTypeID(objID) != classID) return;
    objects.push_back(objID);
  }
}

}  // namespace t7
