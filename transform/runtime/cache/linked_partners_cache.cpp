#include "t7/linked_partners_cache.h"

#include "t7/plain_message.h"
#include "t7/repository_user.h"
#include "t7/runtime_errors.h"
#include "t7/var.h"

namespace t7 {

using MyLinkedPartnersList = LinkedPartnersIDListS::MyLinkedPartnersList;

void MyLinkedPartnersList::addPartner(int32_t partnerID) {
  for (int32_t& id : ids) {
    if (id == partnerID) id = -id;
  }
  ids.push_back(partnerID);
}

int32_t MyLinkedPartnersList::findPartner(int32_t partnerID) const {
  for (size_t index = 0; index < ids.size(); ++index) {
    if (ids[index] == partnerID) return static_cast<int32_t>(index);
  }
  return -1;
}

void MyLinkedPartnersList::clear() { ids.clear(); }

void MyLinkedPartnersList::fill(int32_t linkTypeID, int32_t objID) {
  const int32_t count = RepositoryUser::getLinkedObjectCount(objID, linkTypeID);
  clear();
  if (count <= 0) return;
  ids.reserve(static_cast<size_t>(count));
  for (int32_t index = 0; index < count; ++index) {
    ids.push_back(RepositoryUser::getLinkedObjectIDByIndex(objID, linkTypeID, index));
  }
}

MyLinkedPartnersList* LinkedPartnersIDListS::getPartners(int32_t linkTypeID, int32_t objID) {
  // Only an existing object has a class, and a link type of a class names a type, so neither
  // is asked separately.
  const int32_t classID = RepositoryUser::getObjectTypeID(objID);
  if (classID == 0 || !RepositoryUser::isLinkTypeOfClass(linkTypeID, classID)) return nullptr;
  return getPartnersOfClassLink(linkTypeID, objID);
}

MyLinkedPartnersList* LinkedPartnersIDListS::getPartnersOfClassLink(int32_t linkTypeID, int32_t objID) {
  std::unique_ptr<PartnersByObject>& byObject = byLinkType_[linkTypeID];
  if (!byObject) byObject = std::make_unique<PartnersByObject>();
  const int32_t session = T7_Var_2::currentSession();
  auto [found, inserted] = byObject->findOrAdd(objID);
  Entry& entry = *found;
  if (inserted || entry.sessionStamp != session) {
    entry.sessionStamp = session;
    entry.partners.fill(linkTypeID, objID);
  }
  return &entry.partners;
}

MyLinkedPartnersList* LinkedPartnersIDListS::listOfThisSession(int32_t linkTypeID, int32_t objID) const {
  const auto byObject = byLinkType_.find(linkTypeID);
  if (byObject == byLinkType_.end()) return nullptr;
  Entry* entry = byObject->second->find(objID);
  if (entry == nullptr || entry->sessionStamp != T7_Var_2::currentSession()) return nullptr;
  return &entry->partners;
}

bool LinkedPartnersIDListS::isCached(int32_t linkTypeID, int32_t objID) const {
  return listOfThisSession(linkTypeID, objID) != nullptr;
}

bool LinkedPartnersIDListS::createLink(int32_t linkTypeID, int32_t fromID, int32_t toID) {
  T7_assert(linkTypeID != 0 && fromID != 0 && toID != 0, "linkTypeID && fromID && toID");
  if (!RepositoryUser::createLinkPlain(linkTypeID, fromID, toID)) {
    showPlainMessage(std::string("Can not create link."));
    return false;
  }
  // Lists not loaded in this session will read the new link from the repository; appending
  // to them now would list the partner twice.
  if (MyLinkedPartnersList* partners = listOfThisSession(linkTypeID, fromID)) partners->addPartner(toID);
  const int32_t inverseID = RepositoryUser::getInverseLinkTypeID(linkTypeID);
  if (MyLinkedPartnersList* partners = listOfThisSession(inverseID, toID)) partners->addPartner(fromID);
  return true;
}

void LinkedPartnersIDListS::addLinkToCash(int32_t linkTypeID, int32_t fromID, int32_t toID) {
  if (MyLinkedPartnersList* partners = getPartners(linkTypeID, fromID)) partners->addPartner(toID);
  const int32_t inverseID = RepositoryUser::getInverseLinkTypeID(linkTypeID);
  if (MyLinkedPartnersList* partners = getPartners(inverseID, toID)) partners->addPartner(fromID);
}

}  // namespace t7
