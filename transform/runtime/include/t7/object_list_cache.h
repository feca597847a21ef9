#pragma once
// Per class, the identifiers of the objects whose class is exactly that class, loaded once per
// session and appended to when the runtime creates an object. Cursor variables address an
// object by (class, index in this list), so a list stays at its place for the library's life
// and only grows within a session; objects deleted meanwhile stay listed.
#include <cstdint>
#include <map>
#include <vector>

#include "t7/large_blocks.h"
#include "t7/repository_user.h"
#include "t7/var.h"

namespace t7 {

class T7_ObjectIDListS {
 public:
  // A class may have a million objects: their list is read into large pages.
  using ObjectIDList = std::vector<int32_t, LargeBlockAllocator<int32_t>>;

  // Asked on every step of a walk: once made, the cache is found inline.
  static T7_ObjectIDListS& instance() { return made != nullptr ? *made : make(); }
  // Goes with the runtime's other services when the library unloads, and stops being found.
  ~T7_ObjectIDListS();

  // The class's list, brought up to date; none when the id names no type. Asked twice on every
  // step of a class walk, so inline.
  const ObjectIDList* getObjects(int32_t classID) { return currentList(classID); }
  // -1 when the id names no type.
  int32_t getObjCount(int32_t classID);
  // -1 when the id names no type; 0 for an index past the list.
  int32_t getObjID(int32_t classID, uint32_t index) {
    const ObjectIDList* objects = getObjects(classID);
    if (objects == nullptr) return -1;
    // A position of an older session may lie past a list reloaded shorter: no object there.
    return index < objects->size() ? (*objects)[index] : 0;
  }
  // The new object, listed last; 0 when the repository refused (the list is then unchanged).
  int32_t createObject(int32_t classID);

 private:
  struct Entry {
    ObjectIDList objects;
    int32_t sessionStamp = 0;
  };

  ObjectIDList* currentList(int32_t classID) {
    if (!isClassNow(classID)) return nullptr;
    if (lastEntry_ == nullptr || lastClassID_ != classID || lastEntry_->sessionStamp < T7_Var_2::currentSession()) {
      return reloadedList(classID);
    }
    return &lastEntry_->objects;
  }
  // The repository names the type on each question; the last class it named stays one while
  // the metamodel is unchanged.
  bool isClassNow(int32_t classID) {
    const uint64_t version = RepositoryUser::metamodelVersion();
    if (version != 0 && classID == checkedClassID_ && version == checkedAt_) return true;
    if (!RepositoryUser::isClass(classID)) return false;
    checkedClassID_ = classID;
    checkedAt_ = version;
    return true;
  }
  // The class's entry made or found, and loaded when new or of an older session; kept out of
  // the look-up above, which a walk makes twice on every step.
  [[gnu::noinline]] ObjectIDList* reloadedList(int32_t classID);
  static void fillObjects(int32_t classID, ObjectIDList& objects);
  static T7_ObjectIDListS& make();

  // The library's cache while it lives; owned with the runtime's other services.
  static T7_ObjectIDListS* made;

  std::map<int32_t, Entry> entries_;
  // A walk asks for the same class on every step; entries are never removed, so the last
  // one found stays valid.
  int32_t lastClassID_ = 0;
  Entry* lastEntry_ = nullptr;
  int32_t checkedClassID_ = 0;
  uint64_t checkedAt_ = 0;
};

}  // namespace t7
