/*
 * Collects the ids of changed objects by class, for classes that have an entry in changesByClass_,
 * and lists deleted objects separately. Creations, links and attribute changes go through
 * objectChanged, which asks the repository for the class.
 */
#include "t7/repository_change_listener.h"

#include "t7/repository_user.h"

namespace t7 {

void RepositoryChangeListener::objectCreated(int32_t objID) { objectChanged(objID); }

// The caller supplies the class; the deletion is listed even when that class has no entry.
void RepositoryChangeListener::objectDeleted(int32_t objID, int32_t classID) {
  recordChange(objID, classID);
  deletedObjects_.push_back(objID);
}

void RepositoryChangeListener::linkCreated(int32_t, int32_t fromID, int32_t toID) {
  objectChanged(fromID);
  objectChanged(toID);
}

void RepositoryChangeListener::linkDeleted(int32_t, int32_t fromID, int32_t toID) {
  objectChanged(fromID);
  objectChanged(toID);
}

void RepositoryChangeListener::attributeChanged(int32_t objID) { objectChanged(objID); }

void RepositoryChangeListener::objectChanged(int32_t objID) {
  // Nothing would be recorded, so the repository need not be asked for the class.
  if (changesByClass_.empty()) return;
  recordChange(objID, RepositoryUser::getObjectTypeID(objID));
}

// The class id must match exactly, and repeated changes append the id again.
void RepositoryChangeListener::recordChange(int32_t objID, int32_t classID) {
  const auto changes = changesByClass_.find(classID);
  if (changes != changesByClass_.end()) changes->second.push_back(objID);
}

}  // namespace t7
