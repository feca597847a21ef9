// The class hierarchy and the member lists of classes.
#include <unordered_map>

#include "repository/my_model.h"
#include "repository/oxu_rep.h"
#include "repository/repository_calls.h"
#include "t7/repository_user.h"

namespace t7::RepositoryUser {

using repository_calls::contains;
using repository_calls::takeIds;

namespace {

void appendSubtree(int32_t classID, IdVector& ids) {
  for (int32_t subClassID : takeIds(GetExtensionIdList(classID))) appendSubtree(subClassID, ids);
  ids.push_back(classID);
}

// Every class walk and every check of a cursor's class asks for a subtree, which the repository
// answers one class level at a time; the subtrees found are kept while the metamodel stays as it
// is (its version moves with every change of a type's super type, registration or deletion, and
// is never shared by two states of any models).
const IdVector& subtreeOf(int32_t classID) {
  static uint64_t keptVersion = 0;
  static std::unordered_map<int32_t, IdVector> kept;
  const uint64_t version = metamodelVersion();
  if (version != keptVersion || version == 0) {
    kept.clear();
    keptVersion = version;
  }
  const auto found = kept.find(classID);
  if (found != kept.end()) return found->second;
  IdVector& ids = kept[classID];
  appendSubtree(classID, ids);
  return ids;
}

// The members of the class that its superclass does not have, in the class's order.
IdVector withoutInherited(int32_t classID, OxuIdList* (*membersOf)(int32_t)) {
  IdVector own = takeIds(membersOf(classID));
  const int32_t superClassID = GetExtendsId(classID);
  if (superClassID == 0) return own;
  const IdVector inherited = takeIds(membersOf(superClassID));
  IdVector direct;
  for (int32_t id : own) {
    if (!contains(inherited, id)) direct.push_back(id);
  }
  return direct;
}

}  // namespace

uint64_t metamodelVersion() {
  const MyModel* model = GetModel();
  return model != nullptr ? model->metamodelVersion() : 0;
}

IdVector getSubClassIDs(const std::string& className) { return getSubClassIDs(getClassID(className)); }

IdVector getSubClassIDs(int32_t classID) { return subtreeOf(classID); }

bool isInSubClassTree(int32_t classID, int32_t otherClassID) { return contains(subtreeOf(classID), otherClassID); }

bool isSubClassOf(const std::string& superClassName, const std::string& subClassName) {
  if (superClassName == subClassName) return false;
  const int32_t superClassID = getClassID(superClassName);
  const int32_t subClassID = getClassID(subClassName);
  return superClassID != 0 && subClassID != 0 && isInSubClassTree(superClassID, subClassID);
}

IdVector getDirectSubClassIDs(const std::string& className) {
  return takeIds(GetExtensionIdList(getClassID(className)));
}

void getAllClassIDs(IdVector& classIDs) { classIDs = takeIds(GetObjectTypeIdList()); }

IdVector getAllClassIDs() {
  IdVector classIDs;
  getAllClassIDs(classIDs);
  return classIDs;
}

IdVector getClassIDList() { return takeIds(GetObjectTypeIdList()); }

IdVector getLinkTypeIDs(const std::string& className) { return takeIds(GetLinkTypeIdList(getClassID(className))); }

IdVector getDirectLinkTypeIDs(const std::string& className) {
  return withoutInherited(getClassID(className), &GetLinkTypeIdList);
}

IdVector getAttrTypeIDs(const std::string& className) {
  return takeIds(GetPropertyTypeIdList(getClassID(className)));
}

IdVector getDirectAttrTypeIDs(const std::string& className) {
  return withoutInherited(getClassID(className), &GetPropertyTypeIdList);
}

}  // namespace t7::RepositoryUser
