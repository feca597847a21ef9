#pragma once
// The runtime's only road to the repository's C interface. Names are 8-bit texts in the
// system code page and cross as wide strings; every data change a transformation makes goes
// through here, so that the runtime's caches and change listener hear of it. Nothing is kept
// between calls but what was derived from the metamodel, and only while the metamodel stays as
// it was. Identifier lists come back as vectors the caller owns.
#include <cstdint>
#include <string>
#include <vector>

#include "repository/oxu_rep.h"

namespace t7::RepositoryUser {

using IdVector = std::vector<int32_t>;

// Base-type codes of the runtime: 0 String, 1 Integer, 2 Real, 3 Boolean, 4 Enum, 5 other.
enum BaseTypeCode : int32_t {
  StringCode = 0,
  IntegerCode = 1,
  RealCode = 2,
  BooleanCode = 3,
  EnumCode = 4,
  OtherCode = 5,
};

// Lookups and metamodel questions.
// Moves on with every change of the metamodel of the connected project, and no two states of
// any projects share one; 0 while none is connected, which tells nothing.
uint64_t metamodelVersion();
int32_t getClassID(const std::string& className);
// The same look-up by a name already in the repository's wide form.
inline int32_t getClassIDOfWideName(const std::u16string& className) { return GetObjectTypeIdByName(className.c_str()); }
bool existsClass(const std::string& className);
int32_t getAttrTypeID(int32_t classID, const std::string& attrName);
// The same look-up by a name already in the repository's wide form.
inline int32_t getAttrTypeIDOfWideName(int32_t classID, const char16_t* attrName) {
  return GetPropertyTypeIdByName(classID, attrName);
}
bool hasAttr(const std::string& className, const std::string& attrName);
bool hasAttrOfType(const std::string& className, const std::string& attrName, const std::string& typeName);
int32_t getLinkTypeID(int32_t classID, const std::string& role);
// The same look-up by a role already in the repository's wide form.
inline int32_t getLinkTypeIDOfWideName(int32_t classID, const char16_t* role) { return GetLinkTypeIdByName(classID, role); }
int32_t getInverseLinkTypeID(int32_t linkTypeID);
int32_t getLinkTargetClassID(int32_t linkTypeID);
bool isComposition(const std::string& className, const std::string& role);
int32_t getBaseTypeCode(int32_t attrID);
std::string getBaseTypeName(int32_t attrID);
// The repository's base type for a type name: 0 String, 1 Integer, 2 Real, 3 Boolean, 7 else.
int32_t baseTypeCodeOf(const std::string& typeName);
bool isElementaryBaseType(int32_t code);
bool baseTypesMatch(int32_t code, int32_t otherCode);
bool isCardinalityCode(int32_t code);
std::string getTypeName(int32_t typeID);
bool isClass(int32_t typeID);
bool isAssoc(int32_t typeID);
bool isLinkTypeOfClass(int32_t linkTypeID, int32_t classID);
// Asked on every step of a walk, so made inline.
inline int32_t getObjectTypeID(int32_t objID) { return GetObjectTypeId(objID); }
inline bool objectExists(int32_t objID) { return ObjectExists(objID) != 0; }
inline bool areConnected(int32_t linkTypeID, int32_t objID, int32_t otherObjID) {
  return AlreadyConnected(linkTypeID, objID, otherObjID) != 0;
}
inline int32_t getObjectCount(int32_t classID) { return GetObjectNum(classID); }
inline int32_t getObjectIDByIndex(int32_t classID, int32_t index) { return GetObjectIdByIndex(classID, index); }
inline int32_t getLinkedObjectCount(int32_t objID, int32_t linkTypeID) { return GetLinkedObjectNum(objID, linkTypeID); }
inline int32_t getLinkedObjectIDByIndex(int32_t objID, int32_t linkTypeID, int32_t index) {
  return GetLinkedObjectIdByIndex(objID, linkTypeID, index);
}
std::string getAttrValue(int32_t objID, int32_t attrID);
// The value read as an integer, as StrToIntDef reads the 8-bit text of getAttrValue (0 when none).
int32_t getAttrInt(int32_t objID, int32_t attrID);
int32_t getPackageID(const std::string& qualifiedName);

// Class hierarchy and member lists.
// The class and all its descendants: each direct subclass's own list first, the class last.
IdVector getSubClassIDs(const std::string& className);
IdVector getSubClassIDs(int32_t classID);
bool isInSubClassTree(int32_t classID, int32_t otherClassID);
bool isSubClassOf(const std::string& superClassName, const std::string& subClassName);
IdVector getDirectSubClassIDs(const std::string& className);
void getAllClassIDs(IdVector& classIDs);
IdVector getAllClassIDs();
IdVector getClassIDList();
IdVector getLinkTypeIDs(const std::string& className);
IdVector getDirectLinkTypeIDs(const std::string& className);
IdVector getAttrTypeIDs(const std::string& className);
IdVector getDirectAttrTypeIDs(const std::string& className);

// Changes of repository data, each announced to the change listener after it succeeded.
int32_t createObject(int32_t classID);
bool deleteObject(int32_t objID);
bool createLinkPlain(int32_t linkTypeID, int32_t fromID, int32_t toID);
bool createLink(int32_t linkTypeID, int32_t fromID, int32_t toID);
bool deleteLink(int32_t linkTypeID, int32_t fromID, int32_t toID);
// A value the repository's check refuses is not written (false).
bool setAttrValue(int32_t objID, int32_t attrID, const std::string& value);

// Metamodel changes.
int32_t createPackage(const std::string& simpleName);
bool setPackage(int32_t typeID, int32_t packageID);
int32_t createClass(const std::string& className);
bool deleteClass(int32_t classID);
int32_t createGlobalAttr(const std::string& attrName, int32_t repositoryBaseType);
bool deleteGlobalAttr(int32_t attrID);
bool attachAttr(int32_t attrID, int32_t classID);
bool detachAttr(int32_t attrID, int32_t classID);
struct LinkTypeEnds {
  std::string role;
  std::string inverseRole;
  int32_t classA = 0;
  int32_t cardinalityA = 0;
  int32_t classB = 0;
  int32_t cardinalityB = 0;
  bool orderedA = false;
  bool orderedB = false;
};
int32_t createAssocLinkTypes(const LinkTypeEnds& ends);
// Class A is the whole, class B the part.
int32_t createComposLinkTypes(const LinkTypeEnds& ends);
bool deleteLinkType(int32_t linkTypeID);
bool addGeneralization(int32_t superClassID, int32_t classID);
bool deleteGeneralization(int32_t classID);

}  // namespace t7::RepositoryUser
