// Metamodel changes made by transformations; the change listener hears nothing of them.
#include "repository/oxu_rep.h"
#include "repository/repository_calls.h"
#include "t7/plain_message.h"
#include "t7/repository_user.h"
#include "t7/runtime_errors.h"
#include "t7/strroutine.h"

namespace t7::RepositoryUser {

using namespace repository_calls;

namespace {

constexpr uint8_t kSingleCardinality = 1;

// Takes the last part of the type's qualified name, without its packages and trimmed.
std::string simpleClassName(int32_t classID) {
  std::vector<std::string> packages;
  std::string last;
  splitQualifiedName(getTypeName(classID), packages, last);
  trimString(last);
  return last;
}

// The update call takes a name along with the super class, so the class's present simple name is
// passed again. A superClassID of 0 stands for no super class, as deleteGeneralization uses it.
bool setSuperClass(int32_t superClassID, int32_t classID) {
  return UpdateObjectType(superClassID, classID, wide(simpleClassName(classID)).c_str(), u"", u"", u"") != 0;
}

// End A's values go before end B's, and the ordered flags are turned into 1 or 0. The role codes
// decide between an association and a composition.
int32_t createLinkTypes(const LinkTypeEnds& ends, uint8_t roleA, uint8_t roleB) {
  return CreateLinkType(wide(ends.role).c_str(), u"", wide(ends.inverseRole).c_str(), ends.classA,
                        static_cast<uint8_t>(ends.cardinalityA), roleA, ends.orderedA ? 1 : 0, ends.classB,
                        static_cast<uint8_t>(ends.cardinalityB), roleB, ends.orderedB ? 1 : 0);
}

bool isAttributeBaseType(int32_t baseType) {
  return isElementaryBaseType(baseType) || baseType == kEnumerationBaseType;
}

}  // namespace

int32_t createPackage(const std::string& simpleName) { return CreatePackage(wide(simpleName).c_str(), u"", 0); }

bool setPackage(int32_t typeID, int32_t packageID) { return SetPackage(typeID, packageID) != 0; }

int32_t createClass(const std::string& className) {
  // A class that already exists is answered with its own id, so asking twice for one name creates
  // it once.
  if (const int32_t existing = getClassID(className)) return existing;
  const int32_t classID = CreateObjectType1(0, wide(className).c_str(), u"", u"", u"", 0, u"");
  if (classID == 0) {
    // The user sees the message before the exception leaves, and callers never receive 0 from
    // here.
    showPlainMessage("Class \"" + className + "\" was not created.");
    throw T7_InternalError("Object type creation failed.");
  }
  return classID;
}

bool deleteClass(int32_t classID) { return DeleteObjectType(classID) != 0; }

int32_t createGlobalAttr(const std::string& attrName, int32_t repositoryBaseType) {
  T7_assert(isAttributeBaseType(repositoryBaseType), "baseType");
  // Class id 0 asks for attributes that belong to no class. One found there is returned as it
  // stands, and the base type asked for is not applied to it.
  if (const int32_t existing = getAttrTypeID(0, attrName)) return existing;
  return CreatePropertyType(wide(attrName).c_str(), u"", static_cast<uint8_t>(repositoryBaseType),
                            kSingleCardinality, u"", u"");
}

bool deleteGlobalAttr(int32_t attrID) {
  // An id with an empty type name names no type, so the repository is not asked to delete it.
  if (getTypeName(attrID).empty()) return false;
  return DeletePropertyType(attrID) != 0;
}

// The repository takes the class first and the attribute second, the reverse of this function's
// order; detachAttr swaps them too.
bool attachAttr(int32_t attrID, int32_t classID) { return AddPropertyType(classID, attrID) != 0; }

bool detachAttr(int32_t attrID, int32_t classID) { return RemovePropertyType(classID, attrID) != 0; }

int32_t createAssocLinkTypes(const LinkTypeEnds& ends) {
  return createLinkTypes(ends, kAssociationRole, kAssociationRole);
}

// Class A is the whole and class B the part, so the order of the ends matters here; isComposition
// looks for the whole's code in the first role.
int32_t createComposLinkTypes(const LinkTypeEnds& ends) { return createLinkTypes(ends, kWholeRole, kPartRole); }

bool deleteLinkType(int32_t linkTypeID) { return DeleteLinkType(linkTypeID) != 0; }

bool addGeneralization(int32_t superClassID, int32_t classID) { return setSuperClass(superClassID, classID); }

bool deleteGeneralization(int32_t classID) { return setSuperClass(0, classID); }

}  // namespace t7::RepositoryUser
