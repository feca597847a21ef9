/*
 * Walks classes, associations, attributes and direct subclasses of the metamodel, one element per
 * call. A call that begins a walk reads a list of ids from the repository, stores it and delivers
 * its first element through the matching "next" call, which moves on past ids its filter rejects.
 * The walks live in one shared instance, in a table per kind keyed by class name, so a "next" call
 * continues the walk last begun for that kind and class. An answer of false leaves the output
 * strings as they were.
 */
#include "t7/mm_elem_iter.h"

#include <utility>

#include "iterator/element_filters.h"
#include "t7/repository_user.h"

namespace t7 {

using RepositoryUser::getTypeName;

namespace {

void deliverAssoc(int32_t linkTypeID, std::string& role, std::string& inverseRole, std::string& partnerClass) {
  role = getTypeName(linkTypeID);
  inverseRole = getTypeName(RepositoryUser::getInverseLinkTypeID(linkTypeID));
  partnerClass = getTypeName(RepositoryUser::getLinkTargetClassID(linkTypeID));
}

void deliverAttr(int32_t attrID, std::string& attrName, std::string& typeName) {
  attrName = getTypeName(attrID);
  typeName = RepositoryUser::getBaseTypeName(attrID);
}

}  // namespace

// Made on first use, gone when the library unloads.
MMElemIter& MMElemIter::instance() {
  static MMElemIter iterator;
  return iterator;
}

// Null when no walk was begun under this exact name; advance treats that like a walk that has
// ended.
MMElemIter::Walk* MMElemIter::walkOf(WalkTable& table, const std::string& className) {
  const auto found = table.find(className);
  return found == table.end() ? nullptr : &found->second;
}

// Beginning again for the same class replaces its walk, so a nested walk of the same kind over the
// same class takes the place of the outer one. Walks over other classes keep their positions.
void MMElemIter::beginList(WalkTable& table, const std::string& className, std::vector<int32_t> ids) {
  table.insert_or_assign(className, Walk{std::move(ids)});
}

// position stays on the element delivered last, so the loop steps on before it tests. With ids {5,
// 7, 9}, position 0 and 7 deleted since, index 1 is rejected and index 2 delivers 9; the next call
// reaches position 3 and answers 0.
int32_t MMElemIter::advance(Walk* walk, const IsSuitable& filter) {
  if (walk == nullptr) return 0;
  const auto count = static_cast<int32_t>(walk->ids.size());
  // A finished walk stays finished: position rests at count, and without this test each further
  // call would push it higher.
  if (walk->position >= count) return 0;
  for (++walk->position; walk->position < count; ++walk->position) {
    const int32_t elementID = walk->ids[static_cast<size_t>(walk->position)];
    if (filter.test(elementID)) return elementID;
  }
  return 0;
}

bool MMElemIter::firstClass(std::string& className) {
  classWalk = Walk{RepositoryUser::getClassIDList()};
  return nextClass(className);
}

bool MMElemIter::nextClass(std::string& className) {
  // The class walk belongs to no class, so there is one and no table; before firstClass has begun
  // it, the null walk ends the call with false.
  const int32_t classID = advance(classWalk ? &*classWalk : nullptr, ClassCheck());
  if (classID == 0) return false;
  className = getTypeName(classID);
  return true;
}

bool MMElemIter::nextAssocOf(WalkTable& table, const IsSuitable& filter, const std::string& className,
                             std::string& role, std::string& inverseRole, std::string& partnerClass) {
  const int32_t linkTypeID = advance(walkOf(table, className), filter);
  if (linkTypeID == 0) return false;
  deliverAssoc(linkTypeID, role, inverseRole, partnerClass);
  return true;
}

bool MMElemIter::nextAttrOf(WalkTable& table, const IsSuitable& filter, const std::string& className,
                            std::string& attrName, std::string& typeName) {
  const int32_t attrID = advance(walkOf(table, className), filter);
  if (attrID == 0) return false;
  deliverAttr(attrID, attrName, typeName);
  return true;
}

bool MMElemIter::firstAssoc(const std::string& className, std::string& role, std::string& inverseRole,
                            std::string& partnerClass) {
  beginList(assocWalks, className, RepositoryUser::getLinkTypeIDs(className));
  return nextAssoc(className, role, inverseRole, partnerClass);
}

bool MMElemIter::nextAssoc(const std::string& className, std::string& role, std::string& inverseRole,
                           std::string& partnerClass) {
  return nextAssocOf(assocWalks, AssocCheck(), className, role, inverseRole, partnerClass);
}

bool MMElemIter::firstDirectAssoc(const std::string& className, std::string& role, std::string& inverseRole,
                                  std::string& partnerClass) {
  beginList(directAssocWalks, className, RepositoryUser::getDirectLinkTypeIDs(className));
  return nextDirectAssoc(className, role, inverseRole, partnerClass);
}

bool MMElemIter::nextDirectAssoc(const std::string& className, std::string& role, std::string& inverseRole,
                                 std::string& partnerClass) {
  return nextAssocOf(directAssocWalks, AssocDirectCheck(), className, role, inverseRole, partnerClass);
}

bool MMElemIter::firstAttr(const std::string& className, std::string& attrName, std::string& typeName) {
  beginList(attrWalks, className, RepositoryUser::getAttrTypeIDs(className));
  return nextAttr(className, attrName, typeName);
}

bool MMElemIter::nextAttr(const std::string& className, std::string& attrName, std::string& typeName) {
  // className serves twice: as the key of the walk and, in the filter, as the class that must
  // still have the attribute.
  return nextAttrOf(attrWalks, AttrCheck(className), className, attrName, typeName);
}

bool MMElemIter::firstDirectAttr(const std::string& className, std::string& attrName, std::string& typeName) {
  beginList(directAttrWalks, className, RepositoryUser::getDirectAttrTypeIDs(className));
  return nextDirectAttr(className, attrName, typeName);
}

bool MMElemIter::nextDirectAttr(const std::string& className, std::string& attrName, std::string& typeName) {
  return nextAttrOf(directAttrWalks, AttrDirectCheck(className), className, attrName, typeName);
}

bool MMElemIter::firstSubClass(const std::string& className, std::string& subClassName) {
  beginList(subClassWalks, className, RepositoryUser::getDirectSubClassIDs(className));
  return nextSubClass(className, subClassName);
}

bool MMElemIter::nextSubClass(const std::string& className, std::string& subClassName) {
  const int32_t classID = advance(walkOf(subClassWalks, className), SubClassCheck());
  if (classID == 0) return false;
  subClassName = getTypeName(classID);
  return true;
}

}  // namespace t7
