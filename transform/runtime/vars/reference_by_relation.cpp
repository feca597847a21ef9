// The relation walk: the partners of one object along one link type, in the list the
// partners cache holds for them. Skipped elements and partners whose link is gone are passed
// over; the list may grow while the walk goes on.
#include "t7/links.h"
#include "t7/repository_user.h"
#include "t7/var.h"

namespace t7 {

using ReferenceByRelation = T7_Var_2::ReferenceByRelation;

bool ReferenceByRelation::setFirstByRelation(const T7_Var_2& variable, const std::string& role) {
  const int32_t objID = variable.getCurrentObjID();
  if (objID == badObjID) {
    reset();
    return false;
  }
  return setFirstByRelationToObj(objID, role);
}

bool ReferenceByRelation::setFirstByRelationToObj(int32_t objID, const std::string& role) {
  sourceObjID = objID;
  const int32_t classID = RepositoryUser::getObjectTypeID(objID);
  linkTypeID = RepositoryUser::getLinkTypeIDOfWideName(classID, keptRole.wide(role));
  if (linkTypeID <= 0) {
    T7_reportNoAssoc(RepositoryUser::getTypeName(classID), role);
    reset();
    return false;
  }
  currPartnersList = partnersOf(classID, objID);
  currPos = badInd;
  atEnd = false;
  return next();
}

void ReferenceByRelation::reset() {
  currPos = badInd;
  currPartnersList = nullptr;
  sourceObjID = badObjID;
  linkTypeID = badObjID;
  atEnd = false;
}

// A source that no longer exists fails every link test, so the walk ends for it too.
bool ReferenceByRelation::next() {
  if (currPartnersList != nullptr) {
    for (int32_t index = currPos + 1; index < currPartnersList->size(); ++index) {
      if (isLinkedAt(index)) {
        currPos = index;
        atEnd = false;
        return true;
      }
    }
  }
  atEnd = true;
  return false;
}

bool ReferenceByRelation::isNull() const { return existingObjID() == badObjID; }

// The link test answers false when either end no longer exists, so it stands for their
// existence tests as well.
int32_t ReferenceByRelation::existingObjID() const {
  if (atEnd || currPartnersList == nullptr || currPos == badInd || currPos >= currPartnersList->size()) {
    return badObjID;
  }
  return isLinkedAt(currPos) ? currPartnersList->idAt(currPos) : badObjID;
}

bool ReferenceByRelation::isPositionValid() const {
  return !atEnd && currPos != badInd && sourceObjID != badObjID && linkTypeID != badObjID;
}

int32_t ReferenceByRelation::getObjIDAtPosition() const {
  if (currPartnersList == nullptr || currPos < 0 || currPos >= currPartnersList->size()) return badObjID;
  return currPartnersList->idAt(currPos);
}

void ReferenceByRelation::assign(const T7_Var_2& rhs) {
  const int32_t objID = rhs.getCurrentObjID();
  if (objID == badObjID) {
    reset();
    return;
  }
  if (currPartnersList != nullptr) {
    for (int32_t index = 0; index < currPartnersList->size(); ++index) {
      if (currPartnersList->idAt(index) == objID && isLinkedAt(index)) {
        currPos = index;
        atEnd = false;
        return;
      }
    }
  }
  T7_reportError(std::string(kAssignmentFailedMessage));
  reset();
}

// A role found on an existing object's own class needs no second check by the cache; an id
// that names no object was looked up among the global link types and gets the full check.
LinkedPartnersIDListS::MyLinkedPartnersList* ReferenceByRelation::partnersOf(int32_t classID, int32_t objID) const {
  LinkedPartnersIDListS& cache = LinkedPartnersIDListS::instance();
  return classID != 0 ? cache.getPartnersOfClassLink(linkTypeID, objID) : cache.getPartners(linkTypeID, objID);
}

bool ReferenceByRelation::isLinkedAt(int32_t index) const {
  return !currPartnersList->isSkipped(index) &&
         Links::areConnected(linkTypeID, sourceObjID, currPartnersList->idAt(index));
}

}  // namespace t7
