// Classes and generalizations.
#include "metamodel/editing_messages.h"
#include "metamodel/package_path.h"
#include "t7/metamodel_editing.h"
#include "t7/plain_message.h"
#include "t7/repository_user.h"

namespace t7 {
namespace {

// Serves two checks in MM_addClass: the whole name as given, and the simple name left once the
// packages are split off.
constexpr const char* kEmptyClassName = "Class name can not be empty.";

// Both classes of a generalization, each reported when unknown (the superclass first).
bool findGeneralizationEnds(const std::string& superClassName, const std::string& subClassName, int32_t& superClassID,
                            int32_t& subClassID) {
  superClassID = reportedClassID(superClassName);
  if (superClassID == 0) return false;
  subClassID = reportedClassID(subClassName);
  return subClassID != 0;
}

}  // namespace

void MM_addClass(const std::string& name) {
  if (name.empty()) {
    showPlainMessage(std::string(kEmptyClassName));
    return;
  }
  // Asked with the full name and before the package path is made, so a duplicate creates no
  // packages.
  if (RepositoryUser::existsClass(name)) {
    showPlainMessage("Class " + inQuotes(name) + " already exists.");
    return;
  }
  std::string simpleName;
  int32_t packageID = 0;
  if (!MM_makePackagePath(name, simpleName, packageID)) return;
  if (simpleName.empty()) {
    showPlainMessage(std::string(kEmptyClassName));
    return;
  }
  // A creation that yields 0 gets no message here; it meets the assertion at the start of
  // MM_placeInPackage.
  MM_placeInPackage(RepositoryUser::createClass(simpleName), kClassKind, packageID);
}

// Shows no message itself. False stands both for an unknown name and for a deletion the repository
// refused, and the short circuit keeps deleteClass from being called with 0.
bool MM_deleteClass(const std::string& name) {
  const int32_t classID = RepositoryUser::getClassID(name);
  return classID != 0 && RepositoryUser::deleteClass(classID);
}

void MM_addRel(const std::string& superClassName, const std::string& subClassName) {
  int32_t superClassID = 0;
  int32_t subClassID = 0;
  // The lookup has already reported the unknown class, so nothing more is said here.
  if (!findGeneralizationEnds(superClassName, subClassName, superClassID, subClassID)) return;
  if (RepositoryUser::addGeneralization(superClassID, subClassID)) return;
  showPlainMessage("Generalization between classes " + inQuotes(superClassName) + " " + inQuotes(subClassName) +
                   " was not created.");
}

void MM_deleteRel(const std::string& superClassName, const std::string& subClassName) {
  int32_t superClassID = 0;
  int32_t subClassID = 0;
  if (!findGeneralizationEnds(superClassName, subClassName, superClassID, subClassID)) return;
  // The repository identifies the generalization by its subclass alone; superClassID only serves
  // the check that the class exists.
  if (RepositoryUser::deleteGeneralization(subClassID)) return;
  // The second name has no opening quote in this text.
  showPlainMessage("Generalization between classes " + inQuotes(superClassName) + " " + subClassName +
                   "\" was not deleted.");
}

}  // namespace t7
