// The class walk: the objects of the walked classes, class list after class list, as the
// object-list cache holds them. Deleted objects stay listed and are passed over.
#include <algorithm>

#include "t7/object_list_cache.h"
#include "t7/repository_user.h"
#include "t7/var.h"

namespace t7 {

using DirectReferenceToRoot = T7_Var_2::DirectReferenceToRoot;

namespace {

T7_ObjectIDListS& objectLists() { return T7_ObjectIDListS::instance(); }

}  // namespace

// The requested class must lie in the declared class's subtree, unless the variable is untyped.
// The reset comes before both checks, so an unknown class or a refused one leaves the cursor
// without a walk, not on its old object. False also means that the walk holds no existing object.
// The exception is thrown as a pointer and must be caught as one.
bool DirectReferenceToRoot::setFirstToRoot(const std::string& requestedClass) {
  const int32_t requestedID = RepositoryUser::getClassID(requestedClass);
  reset();
  if (requestedID == 0) return false;
  if (!isUntyped && !RepositoryUser::isInSubClassTree(RepositoryUser::getClassID(className), requestedID)) {
    throw new T7_Var_2_Exception("Incompatible types in setFirstToRoot\ndeclared type : \"" + className +
                                 "\"\nclass requested in setFirstToRoot : \"" + requestedClass + "\".");
  }
  subClassesIDs = RepositoryUser::getSubClassIDs(requestedID);
  return next();
}

// Without a class list and position the cursor reads as null, and next() returns false until a
// list is set again.
void DirectReferenceToRoot::reset() {
  subClassesIDs.reset();
  subClassPos = badInd;
  currObjInd = badInd;
  atEnd = false;
}

// Goes on from the object after the current one: from class 0, object 2 the search starts at
// object 3, and later classes start at object 0. A cursor with a class list but no position starts
// at the very first object.
bool DirectReferenceToRoot::next() {
  if (!subClassesIDs) return false;
  const bool positioned = subClassPos != badInd || currObjInd != badInd;
  const size_t startClass = positioned ? static_cast<size_t>(subClassPos) : 0;
  size_t startObject = positioned ? static_cast<size_t>(currObjInd + 1) : 0;
  for (size_t classIndex = startClass; classIndex < subClassesIDs->size(); ++classIndex, startObject = 0) {
    const T7_ObjectIDListS::ObjectIDList* objects = objectLists().getObjects((*subClassesIDs)[classIndex]);
    // A missing list ends the whole walk, not just this class.
    if (objects == nullptr) break;
    for (size_t objectIndex = startObject; objectIndex < objects->size(); ++objectIndex) {
      if (RepositoryUser::objectExists((*objects)[objectIndex])) {
        positionAt(static_cast<int32_t>(classIndex), static_cast<int32_t>(objectIndex));
        return true;
      }
    }
  }
  // The position stays on the last object found. A further call therefore searches behind it again
  // and can find an object added to the lists since.
  atEnd = true;
  return false;
}

// Reads the cached ID only. It considers neither the end mark nor whether the object still exists;
// existingObjID adds both checks.
inline int32_t DirectReferenceToRoot::objIDAtPosition() const {
  const int32_t classID = classAtPosition();
  if (classID == 0 || currObjInd < 0) return badObjID;
  return objectLists().getObjID(classID, static_cast<uint32_t>(currObjInd));
}

bool DirectReferenceToRoot::isNull() const { return existingObjID() == badObjID; }

int32_t DirectReferenceToRoot::existingObjID() const {
  if (atEnd) return badObjID;
  // None when the position lies outside the walk, -1 when its class is gone.
  const int32_t objID = objIDAtPosition();
  return objID > 0 && RepositoryUser::objectExists(objID) ? objID : badObjID;
}

// Looks at the cursor's own fields alone, so a position on a deleted object still counts as valid.
// copyPosition relies on that.
bool DirectReferenceToRoot::isPositionValid() const { return !atEnd && subClassPos != badInd && currObjInd != badInd; }

int32_t DirectReferenceToRoot::getObjIDAtPosition() const { return objIDAtPosition(); }

// Answers 0, the ID that stands for no class, when there is no walk or the position lies outside
// it.
int32_t DirectReferenceToRoot::classAtPosition() const {
  if (!subClassesIDs || subClassPos < 0 || static_cast<size_t>(subClassPos) >= subClassesIDs->size()) return 0;
  return (*subClassesIDs)[static_cast<size_t>(subClassPos)];
}

// Rebuilds the walk from the declared class, dropping any narrower one set by setFirstToRoot. The
// new object is expected at the end of its class's list: with five objects listed it must be at
// index 4, which the last assertion confirms.
void DirectReferenceToRoot::setToNewObj(int32_t objID, int32_t classID) {
  reset();
  subClassesIDs = walkedClasses();
  const int32_t classIndex = indexOfClass(classID);
  T7_assert(classIndex != badInd, "subClassPos != badInd");
  const int32_t referencedClassObjCount = objectLists().getObjCount(classID);
  T7_assert(referencedClassObjCount > 0, "referencedClassObjCount>0");
  positionAt(classIndex, referencedClassObjCount - 1);
  T7_assert(getObjIDAtPosition() == objID, "getObjIDAtPosition() == objID");
}

// Takes over the other variable's object, not its walk. A walk already set is kept, so an object
// whose class is outside it cannot be taken over: that is reported and leaves this variable reset.
// A null source is handled first, because the search below needs an existing object.
void DirectReferenceToRoot::assign(const T7_Var_2& rhs) {
  if (!isUntyped && RepositoryUser::getClassID(className) == 0) {
    T7_reportNoClass(className);
    reset();
    return;
  }
  if (rhs.isNull()) {
    copyPosition(rhs);
    // A stale variable may still designate an existing object; the target must read as null.
    if (!isNull()) reset();
    return;
  }
  // An uninitialised variable always reads as null, so rhs walks a class or a relation here.
  if (!subClassesIDs) subClassesIDs = walkedClasses();
  const int32_t objID = rhs.getCurrentObjID();
  // A class walk's object index can be taken over directly. Any other kind of variable has no such
  // index, so the object is searched for in its class's list.
  const bool found = rhs.getVarKind() == DirectReferenceToRootKind ? positionAsClassWalk(rhs) : positionOnObject(objID);
  if (!found) {
    T7_reportError(std::string(kAssignmentFailedMessage));
    reset();
    return;
  }
  T7_assert(getObjIDAtPosition() == objID, "getCurrObjID() == rhs.getCurrentObjID()");
}

// Used for a source that reads as null. If the source still stands on a deleted object, its place
// is kept, so next() here goes on behind that object. Any other source, or a class outside this
// walk, resets the cursor.
void DirectReferenceToRoot::copyPosition(const T7_Var_2& rhs) {
  const DirectReferenceToRoot& other = rhs.direct;
  const bool copyable = rhs.getVarKind() == DirectReferenceToRootKind && other.isPositionValid();
  const int32_t classIndex = copyable ? indexOfClass(other.classAtPosition()) : badInd;
  if (classIndex == badInd) {
    reset();
    return;
  }
  subClassPos = classIndex;
  currObjInd = other.currObjInd;
  atEnd = other.atEnd;
}

// Depends on the declaration alone, not on a class requested earlier through setFirstToRoot.
std::vector<int32_t> DirectReferenceToRoot::walkedClasses() const {
  return isUntyped ? RepositoryUser::getAllClassIDs() : RepositoryUser::getSubClassIDs(className);
}

// The index counts within this cursor's own list. The same class may be at 3 in one walk and at 0
// in another, so positions pass between cursors by class ID.
int32_t DirectReferenceToRoot::indexOfClass(int32_t classID) const {
  if (!subClassesIDs) return badInd;
  const auto found = std::find(subClassesIDs->begin(), subClassesIDs->end(), classID);
  return found == subClassesIDs->end() ? badInd : static_cast<int32_t>(found - subClassesIDs->begin());
}

void DirectReferenceToRoot::positionAt(int32_t classIndex, int32_t objectIndex) {
  subClassPos = classIndex;
  currObjInd = objectIndex;
  atEnd = false;
}

// The other walk's index serves here too: both read the same cached list of the class.
bool DirectReferenceToRoot::positionAsClassWalk(const T7_Var_2& rhs) {
  // Only the object index carries over; the place of the class is looked up in this cursor's own
  // list.
  const int32_t classIndex = indexOfClass(RepositoryUser::getObjectTypeID(rhs.getCurrentObjID()));
  if (classIndex == badInd) return false;
  positionAt(classIndex, rhs.getCurrObjInd());
  return true;
}

// Searches the cached list of the object's class from the front, so the cost grows with the number
// of its objects. On failure the position is left alone, and assign does the reset.
bool DirectReferenceToRoot::positionOnObject(int32_t objID) {
  const int32_t classIndex = indexOfClass(RepositoryUser::getObjectTypeID(objID));
  if (classIndex == badInd) return false;
  const T7_ObjectIDListS::ObjectIDList* objects =
      objectLists().getObjects((*subClassesIDs)[static_cast<size_t>(classIndex)]);
  if (objects == nullptr) return false;
  const auto found = std::find(objects->begin(), objects->end(), objID);
  if (found == objects->end()) return false;
  positionAt(classIndex, static_cast<int32_t>(found - objects->begin()));
  return true;
}

}  // namespace t7
