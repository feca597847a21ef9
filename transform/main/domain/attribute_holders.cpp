#include "domain/attribute_holders.h"

#include <algorithm>
#include <string>

#include "domain/domain_support.h"
#include "repository/oxu_rep.h"
#include "t7/metamodel_editing.h"
#include "t7/repository_user.h"

namespace t7main {
namespace {

namespace repo = t7::RepositoryUser;

// The objects of the classes without a superclass are all the objects there are.
bool objectKeepsValue(int32_t attrID) {
  for (const int32_t classID : repo::getAllClassIDs()) {
    if (GetExtendsId(classID) == 0 && CanDetachPropertyType(classID, attrID, 0) == 0) return true;
  }
  return false;
}

// The repository keeps no empty value, so a value read is one held.
int32_t firstHolder(int32_t classID, int32_t attrID) {
  for (int32_t index = 0, count = repo::getObjectCount(classID); index < count; ++index) {
    const int32_t object = repo::getObjectIDByIndex(classID, index);
    if (!repo::getAttrValue(object, attrID).empty()) return object;
  }
  return 0;
}

}  // namespace

std::string heldValueReason(const std::string& className, int32_t attrID) {
  const int32_t classID = repo::getClassID(className);
  if (attrID == 0 || CanDetachPropertyType(classID, attrID, 0) != 0) return {};
  const int32_t holder = firstHolder(classID, attrID);
  if (holder == 0) return "an object of class \"" + className + "\" holds a value of it";
  return namedObject(holder) + " holds a value of it";
}

std::string namedObject(int32_t object) {
  return "object " + std::to_string(object) + " of class \"" + repo::getTypeName(repo::getObjectTypeID(object)) + "\"";
}

// The repository lists a class's attributes as its own, then those of each superclass, nearest
// first; the runtime's direct attributes leave out one a superclass declares too.
std::vector<int32_t> ownAttributeIDs(const std::string& className) {
  std::vector<int32_t> own = repo::getAttrTypeIDs(className);
  const int32_t superID = GetExtendsId(repo::getClassID(className));
  if (superID == 0) return own;
  own.resize(own.size() - std::min(own.size(), repo::getAttrTypeIDs(repo::getTypeName(superID)).size()));
  return own;
}

std::vector<std::string> ownAttributeNames(const std::string& className) {
  std::vector<std::string> names;
  for (const int32_t attrID : ownAttributeIDs(className)) names.push_back(repo::getTypeName(attrID));
  return names;
}

bool declaresAttribute(const std::string& className, int32_t attrID) {
  const std::vector<int32_t> own = ownAttributeIDs(className);
  return std::find(own.begin(), own.end(), attrID) != own.end();
}

std::string superclassDeclaring(const std::string& className, int32_t attrID) {
  for (std::string above = superClassOf(className); !above.empty(); above = superClassOf(above)) {
    if (declaresAttribute(above, attrID)) return above;
  }
  return {};
}

std::string otherClassDeclaring(const std::string& className, int32_t attrID) {
  for (const int32_t classID : repo::getAllClassIDs()) {
    const std::string other = repo::getTypeName(classID);
    if (other != className && declaresAttribute(other, attrID)) return other;
  }
  return {};
}

void releaseUnheldAttribute(const std::string& attrName, const std::string& typeName) {
  const int32_t attrID = repo::getAttrTypeID(0, attrName);
  if (attrID == 0 || repo::baseTypesMatch(repo::getBaseTypeCode(attrID), repo::baseTypeCodeOf(typeName))) return;
  // The repository refuses to delete an attribute that a class uses or that is read-only.
  if (CanDeletePropertyType(attrID, 0) == 0 || objectKeepsValue(attrID)) return;
  t7::MM_deleteGlobalAttr(attrName);
}

}  // namespace t7main
