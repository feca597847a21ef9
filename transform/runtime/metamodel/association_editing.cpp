// Associations and compositions: link types made as a pair with their inverse.
#include "metamodel/editing_messages.h"
#include "metamodel/package_path.h"
#include "t7/metamodel_editing.h"
#include "t7/plain_message.h"
#include "t7/repository_user.h"

namespace t7 {
namespace {

// What a statement asks for, with the names as written.
struct RequestedPair {
  // The names are references to the caller's strings, so a RequestedPair must not outlive the call
  // that built it.
  const std::string& classA;
  const std::string& role;
  int32_t cardinalityA;
  const std::string& classB;
  const std::string& inverseRole;
  int32_t cardinalityB;
  bool orderedA;
  bool orderedB;
};

// A role name split into its simple name and package; ok is false when the packages could
// not be made.
struct PlacedRole {
  std::string simpleName;
  int32_t packageID = 0;
  bool ok = false;
};

// Does more than split the name: the packages on its path are made in the repository, so call it
// only after the tests that need no change.
PlacedRole placedRole(const std::string& role) {
  PlacedRole placed;
  placed.ok = MM_makePackagePath(role, placed.simpleName, placed.packageID);
  return placed;
}

void T7_reportAssocNotCreated(const RequestedPair& pair) {
  showPlainMessage("Association " + inQuotes(pair.role) + "/" + inQuotes(pair.inverseRole) + " between classes " +
                   inQuotes(pair.classA) + " " + inQuotes(pair.classB) + " was not created.");
}

// Two boxes follow each other: first the reason, then the pair that was not created.
void reportEmptyRoles(const RequestedPair& pair) {
  showPlainMessage(std::string("At least one role name must not be empty."));
  T7_reportAssocNotCreated(pair);
}

// Both roles' packages when both roles are named: made, and the same one.
bool rolesShareAPackage(const RequestedPair& pair, const PlacedRole& role, const PlacedRole& inverse) {
  // With one role unnamed there are no two packages to compare, and neither ok flag is looked at.
  if (pair.role.empty() || pair.inverseRole.empty()) return true;
  if (!role.ok || !inverse.ok) {
    T7_reportAssocNotCreated(pair);
    return false;
  }
  if (role.packageID == inverse.packageID) return true;
  showPlainMessage(std::string("Assoc and inverse assoc can not be placed in different packages."));
  T7_reportAssocNotCreated(pair);
  return false;
}

using LinkTypeMaker = int32_t (*)(const RepositoryUser::LinkTypeEnds&);

// Cardinalities outside 1 to 4 are refused as a pair that was not created.
void MM_createLinkTypes(const RequestedPair& pair, LinkTypeMaker makeLinkTypes) {
  // The cardinality, class and empty-name tests come before placedRole, so a request they refuse
  // leaves no new packages behind.
  if (!RepositoryUser::isCardinalityCode(pair.cardinalityA) || !RepositoryUser::isCardinalityCode(pair.cardinalityB)) {
    T7_reportAssocNotCreated(pair);
    return;
  }
  const int32_t classA = reportedClassID(pair.classA);
  if (classA == 0) return;
  const int32_t classB = reportedClassID(pair.classB);
  if (classB == 0) return;
  if (pair.role.empty() && pair.inverseRole.empty()) {
    reportEmptyRoles(pair);
    return;
  }
  const PlacedRole role = placedRole(pair.role);
  const PlacedRole inverse = placedRole(pair.inverseRole);
  if (!rolesShareAPackage(pair, role, inverse)) return;
  // A role that is not empty as written may have no simple name once its package part is split
  // off, so the names are tested again.
  if (role.simpleName.empty() && inverse.simpleName.empty()) {
    reportEmptyRoles(pair);
    return;
  }
  // The role is looked up as written, package part included; a role classA already has refuses the
  // pair.
  if (RepositoryUser::getLinkTypeID(classA, pair.role) != 0) {
    T7_reportAssocNotCreated(pair);
    return;
  }
  // The link types get the simple names only; the package is assigned afterwards, once there is an
  // id to place.
  const int32_t linkTypeID = makeLinkTypes({role.simpleName, inverse.simpleName, classA, pair.cardinalityA, classB,
                                            pair.cardinalityB, pair.orderedA, pair.orderedB});
  if (linkTypeID == 0) {
    T7_reportAssocNotCreated(pair);
    return;
  }
  // Two named roles have equal package ids by now, so either would do. With only the inverse
  // named, role.packageID 0 gives way to the inverse's, say 12; if both are 0, then 0 is passed
  // on.
  MM_placeInPackage(linkTypeID, kAssociationKind, role.packageID != 0 ? role.packageID : inverse.packageID);
}

}  // namespace

void MM_addAssoc(const std::string& classA, const std::string& role, int32_t cardinalityA, const std::string& classB,
                 const std::string& inverseRole, int32_t cardinalityB, bool orderedA, bool orderedB) {
  // Associations and compositions share all tests and messages; the function passed here is the
  // one difference between them.
  MM_createLinkTypes({classA, role, cardinalityA, classB, inverseRole, cardinalityB, orderedA, orderedB},
                     &RepositoryUser::createAssocLinkTypes);
}

void MM_addCompos(const std::string& classA, const std::string& role, int32_t cardinalityA, const std::string& classB,
                  const std::string& inverseRole, int32_t cardinalityB, bool orderedA, bool orderedB) {
  MM_createLinkTypes({classA, role, cardinalityA, classB, inverseRole, cardinalityB, orderedA, orderedB},
                     &RepositoryUser::createComposLinkTypes);
}

// The role is looked up on classA alone, while classB only has to name an existing class. An
// unknown classA ends the call before classB is looked up, and a role that is not found deletes
// nothing.
void MM_deleteAssoc(const std::string& classA, const std::string& role, const std::string& classB) {
  const int32_t classAID = reportedClassID(classA);
  if (classAID == 0 || reportedClassID(classB) == 0) return;
  if (const int32_t linkTypeID = RepositoryUser::getLinkTypeID(classAID, role)) {
    RepositoryUser::deleteLinkType(linkTypeID);
  }
}

}  // namespace t7
