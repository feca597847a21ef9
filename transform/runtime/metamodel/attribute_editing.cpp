// Attributes: global ones, and their attachment to classes.
#include "metamodel/editing_messages.h"
#include "metamodel/package_path.h"
#include "t7/metamodel_editing.h"
#include "t7/plain_message.h"
#include "t7/repository_user.h"

namespace t7 {
namespace {

// The text ends in a newline, so the detail that both users append starts on a second line of the
// message.
constexpr const char* kIncompatibleTypes = "Error. Incompatible attribute types.\n";

// Passing 0 instead of a class ID asks for an attribute that no class owns; a result of 0 means
// there is none, and callers test for that.
int32_t globalAttrID(const std::string& attrName) { return RepositoryUser::getAttrTypeID(0, attrName); }

// The codes are compared by baseTypesMatch rather than by ==, so the repository alone decides
// which types agree.
bool matchesCode(int32_t attrID, int32_t baseTypeCode) {
  return RepositoryUser::baseTypesMatch(RepositoryUser::getBaseTypeCode(attrID), baseTypeCode);
}

void showNotCreated(const std::string& name) { showPlainMessage("Attribute " + inQuotes(name) + " was not created."); }

// The class and the global attribute of a membership change, each reported when unknown.
bool findMembership(const std::string& attrName, const std::string& className, int32_t& attrID, int32_t& classID) {
  // The class is looked up first, so when both names are unknown only the class is reported and
  // attrID keeps the caller's value.
  classID = reportedClassID(className);
  if (classID == 0) return false;
  attrID = globalAttrID(attrName);
  if (attrID == 0) showPlainMessage("Attribute " + inQuotes(attrName) + " does not exist.");
  return attrID != 0;
}

// The class already has an attribute of that name (maybe inherited): nothing to do when the
// types agree.
void checkExistingAttr(int32_t attrID, const std::string& className, const std::string& attrName,
                       int32_t baseTypeCode) {
  if (matchesCode(attrID, baseTypeCode)) return;
  showPlainMessage(kIncompatibleTypes + ("Class " + inQuotes(className) + " already has attribute \"" + attrName) +
                   ".\n Attribute type redefinition requested.");
}

}  // namespace

// The search runs from the narrowest owner outwards. An attribute the class already has ends the
// call, then a global one with a matching type is attached, and only when neither exists is a new
// global one made. For example, if a global "age" exists with another type, a message is shown and
// the class stays unchanged.
void MM_addAttr(const std::string& className, const std::string& attrName, int32_t baseTypeCode) {
  // Asks the repository directly instead of going through reportedClassID, because the message
  // here also names the attribute that could not be connected.
  const int32_t classID = RepositoryUser::getClassID(className);
  if (classID == 0) {
    showPlainMessage("Class " + inQuotes(className) + " does not exist." + "\n Can not connect attribute " +
                     inQuotes(attrName) + ".");
    return;
  }
  // An ID of 0 means the class has no such attribute. Any other ID ends the call without
  // attaching; differing types only add a message.
  if (const int32_t ownAttrID = RepositoryUser::getAttrTypeID(classID, attrName)) {
    checkExistingAttr(ownAttrID, className, attrName, baseTypeCode);
    return;
  }
  if (const int32_t globalID = globalAttrID(attrName)) {
    if (matchesCode(globalID, baseTypeCode)) {
      // Takes names, not IDs, so both are looked up again there, and a failure to attach is
      // reported there too.
      MM_attachAttr(attrName, className);
    } else {
      showPlainMessage(kIncompatibleTypes + ("Global attribute " + inQuotes(attrName)) + " type redefinition requested.");
    }
    return;
  }
  // No result comes back from the creation. When it is refused, the attach below still runs, finds
  // no global attribute and adds its own message after the first.
  MM_createGlobalAttr(attrName, baseTypeCode);
  MM_attachAttr(attrName, className);
}

void MM_addAttrByTypeName(const std::string& className, const std::string& attrName, const std::string& typeName) {
  MM_addAttr(className, attrName, RepositoryUser::baseTypeCodeOf(typeName));
}

// Only the four elementary types can be made; any other code is refused as not created.
void MM_createGlobalAttr(const std::string& name, int32_t baseTypeCode) {
  // The type and duplicate checks come before MM_makePackagePath, so a call refused by either
  // leaves no new packages behind.
  if (!RepositoryUser::isElementaryBaseType(baseTypeCode)) {
    showNotCreated(name);
    return;
  }
  if (globalAttrID(name) != 0) {
    showPlainMessage("Attribute " + inQuotes(name) + " already exists.");
    return;
  }
  std::string simpleName;
  int32_t packageID = 0;
  if (!MM_makePackagePath(name, simpleName, packageID)) return;
  // The simple name is known only after the package part is split off, so this test can't move up;
  // packages made by then stay.
  if (simpleName.empty()) {
    showPlainMessage(std::string("Attribute name can not be empty"));
    return;
  }
  // The attribute is created under its simple name alone and gets its package in a separate step
  // at the end.
  const int32_t attrID = RepositoryUser::createGlobalAttr(simpleName, baseTypeCode);
  // Must return here on 0, because MM_placeInPackage asserts that the element ID is not 0.
  if (attrID == 0) {
    showNotCreated(name);
    return;
  }
  MM_placeInPackage(attrID, kAttributeKind, packageID);
}

void MM_deleteGlobalAttr(const std::string& name) {
  // An unknown name is passed over without a message, and the outcome of the deletion is not
  // handed to the caller.
  if (const int32_t attrID = globalAttrID(name)) RepositoryUser::deleteGlobalAttr(attrID);
}

void MM_attachAttr(const std::string& attrName, const std::string& className) {
  int32_t attrID = 0;
  int32_t classID = 0;
  if (!findMembership(attrName, className, attrID, classID)) return;
  // Success is silent; the message below is reached only when both names were found and the
  // repository refused.
  if (RepositoryUser::attachAttr(attrID, classID)) return;
  showPlainMessage("Attribute " + inQuotes(attrName) + " was not added to class " + inQuotes(className) + ".");
}

void MM_detachAttr(const std::string& attrName, const std::string& className) {
  int32_t attrID = 0;
  int32_t classID = 0;
  if (!findMembership(attrName, className, attrID, classID)) return;
  if (RepositoryUser::detachAttr(attrID, classID)) return;
  showPlainMessage("Attribute " + inQuotes(attrName) + " was not removed from class " + inQuotes(className) + ".");
}

}  // namespace t7
