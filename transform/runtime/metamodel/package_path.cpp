/*
 * Turns a qualified name into a chain of nested packages and puts new elements into the innermost
 * one. MM_makePackagePath walks the name from the outermost package in, handing each package's ID
 * to the next step as its enclosing one. The caller then creates its element and passes the
 * resulting ID to MM_placeInPackage. Throughout, an ID of 0 means no package.
 */
#include "metamodel/package_path.h"

#include <vector>

#include "metamodel/editing_messages.h"
#include "t7/plain_message.h"
#include "t7/repository_user.h"
#include "t7/runtime_errors.h"
#include "t7/strroutine.h"

namespace t7 {
namespace {

const char* kindWord(char kind) {
  switch (kind) {
    case kClassKind: return "class";
    case kAttributeKind: return "attribute";
    case kAssociationKind: return "association";
    default: throw T7_InternalError("Illegal mmElemKind.");
  }
}

// The package of that simple name inside the enclosing one (none: at the top), made when it
// does not exist; 0 after the refusal was shown.
int32_t packageInside(const std::string& part, const std::string& qualifiedName, int32_t enclosingID) {
  // The lookup uses the whole path so far, while creation takes only the simple name; the nesting
  // comes from setPackage below.
  if (const int32_t existing = RepositoryUser::getPackageID(qualifiedName)) return existing;
  const int32_t packageID = RepositoryUser::createPackage(part);
  if (packageID == 0) {
    showPlainMessage("Can not create package " + inQuotes(part) + ".");
    return 0;
  }
  if (enclosingID != 0 && !RepositoryUser::setPackage(packageID, enclosingID)) {
    showPlainMessage("Can not place package " + inQuotes(part) + " to package" +
                     inQuotes(RepositoryUser::getTypeName(enclosingID)) + ".");
    return 0;
  }
  return packageID;
}

}  // namespace

// For a name split into the packages A and B and the simple name C, "A" and then "A::B" are looked
// up or made; simpleName becomes "C" and packageID that of B.
bool MM_makePackagePath(const std::string& name, std::string& simpleName, int32_t& packageID) {
  std::vector<std::string> packageParts;
  std::string last;
  splitQualifiedName(name, packageParts, last);
  int32_t enclosingID = 0;
  std::string prefix;
  for (const std::string& part : packageParts) {
    prefix += part;
    enclosingID = packageInside(part, prefix, enclosingID);
    if (enclosingID == 0) return false;
    // Added only after the lookup, so the prefix never ends in a separator when it is used as a
    // name.
    prefix += "::";
  }
  // The outputs are written only once every package stands; on a false answer the caller's values
  // are untouched.
  simpleName = last;
  packageID = enclosingID;
  return true;
}

void MM_placeInPackage(int32_t elementID, char kind, int32_t packageID) {
  T7_assert(elementID != 0, "elementID != 0");
  // Resolved before the early return, so an illegal kind throws even when there is no package to
  // place into.
  const char* word = kindWord(kind);
  if (packageID == 0 || RepositoryUser::setPackage(elementID, packageID)) return;
  showPlainMessage(std::string("Can not place ") + word + inQuotes(RepositoryUser::getTypeName(elementID)) +
                   " to package" + inQuotes(RepositoryUser::getTypeName(packageID)) + ".");
}

}  // namespace t7
