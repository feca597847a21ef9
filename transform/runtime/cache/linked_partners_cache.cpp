/*
 * Caches the ids of linked partners per link type and object, so that repeated look-ups within a
 * session need not go to the repository. getPartners checks that the object's class has the link
 * type and passes on to getPartnersOfClassLink, which finds the table and the list and refills a
 * list stamped with another session. createLink and addLinkToCash append to the lists of both
 * ends, the far end under the inverse link type.
 */
#include "t7/linked_partners_cache.h"

#include <algorithm>
#include <bit>

#include "t7/plain_message.h"
#include "t7/repository_user.h"
#include "t7/runtime_errors.h"
#include "t7/var.h"

namespace t7 {

using MyLinkedPartnersList = LinkedPartnersIDListS::MyLinkedPartnersList;

// An earlier entry of the same partner is negated, not removed, so the other entries keep their
// indexes: adding 5 to {5, 7} gives {-5, 7, 5}.
void MyLinkedPartnersList::addPartner(int32_t partnerID) {
  int32_t* held = ids();
  for (int32_t index = 0; index < size_; ++index) {
    if (held[index] == partnerID) held[index] = -partnerID;
  }
  // May move the ids to a new block, so held must not be used after it.
  makeRoom();
  ids()[size_ - 1] = partnerID;
}

void MyLinkedPartnersList::makeRoom() {
  const int32_t grown = size_ + 1;
  // No capacity is stored: a heap block has bit_ceil(size_) places, so it is full exactly when
  // size_ is a power of two. With 16 ids on the heap the next one takes a block of 32; from 17 to
  // 31 nothing moves.
  const bool full = size_ == kHeldInPlace || (onHeap() && std::has_single_bit(static_cast<uint32_t>(size_)));
  if (full) {
    auto* block = new int32_t[std::bit_ceil(static_cast<uint32_t>(grown))];
    std::copy_n(ids(), size_, block);
    if (onHeap()) delete[] heap_;
    heap_ = block;
  }
  size_ = grown;
}

int32_t MyLinkedPartnersList::findPartner(int32_t partnerID) const {
  const int32_t* held = ids();
  for (int32_t index = 0; index < size_; ++index) {
    if (held[index] == partnerID) return index;
  }
  return -1;
}

void MyLinkedPartnersList::clear() {
  if (onHeap()) delete[] heap_;
  size_ = 0;
}

inline void MyLinkedPartnersList::fill(int32_t linkTypeID, int32_t objID) {
  const int32_t count = RepositoryUser::getLinkedObjectCount(objID, linkTypeID);
  clear();
  if (count <= 0) return;
  int32_t* held = inPlace_;
  // Rounded up the same way as in makeRoom, which relies on it to tell a full block.
  if (count > kHeldInPlace) held = heap_ = new int32_t[std::bit_ceil(static_cast<uint32_t>(count))];
  for (int32_t index = 0; index < count; ++index) {
    held[index] = RepositoryUser::getLinkedObjectIDByIndex(objID, linkTypeID, index);
  }
  size_ = count;
}

MyLinkedPartnersList* LinkedPartnersIDListS::getPartners(int32_t linkTypeID, int32_t objID) {
  // Only an existing object has a class, and a link type of a class names a type, so neither
  // is asked separately.
  const int32_t classID = RepositoryUser::getObjectTypeID(objID);
  // Null means the object cannot have such a link; a valid link without partners gives an empty
  // list.
  if (classID == 0 || !RepositoryUser::isLinkTypeOfClass(linkTypeID, classID)) return nullptr;
  return getPartnersOfClassLink(linkTypeID, objID);
}

MyLinkedPartnersList* LinkedPartnersIDListS::getPartnersOfClassLink(int32_t linkTypeID, int32_t objID) {
  if (lastByObject_ == nullptr || lastLinkTypeID_ != linkTypeID) tableOf(linkTypeID);
  const int32_t session = T7_Var_2::currentSession();
  auto [list, inserted] = lastByObject_->findOrAdd(objID);
  if (inserted || list->sessionStamp_ != session) {
    list->sessionStamp_ = session;
    list->fill(linkTypeID, objID);
  }
  return list;
}

void LinkedPartnersIDListS::tableOf(int32_t linkTypeID) {
  std::unique_ptr<PartnersByObject>& byObject = byLinkType_[linkTypeID];
  // Held by pointer, so lastByObject_ stays valid when byLinkType_ gains entries.
  if (!byObject) byObject = std::make_unique<PartnersByObject>();
  lastLinkTypeID_ = linkTypeID;
  lastByObject_ = byObject.get();
}

MyLinkedPartnersList* LinkedPartnersIDListS::listOfThisSession(int32_t linkTypeID, int32_t objID) const {
  const auto byObject = byLinkType_.find(linkTypeID);
  if (byObject == byLinkType_.end()) return nullptr;
  MyLinkedPartnersList* list = byObject->second->find(objID);
  return list != nullptr && list->sessionStamp_ == T7_Var_2::currentSession() ? list : nullptr;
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
  // getPartners loads a list not yet read in this session, which may then already hold the link;
  // addPartner negates that entry and appends the id again.
  if (MyLinkedPartnersList* partners = getPartners(linkTypeID, fromID)) partners->addPartner(toID);
  const int32_t inverseID = RepositoryUser::getInverseLinkTypeID(linkTypeID);
  if (MyLinkedPartnersList* partners = getPartners(inverseID, toID)) partners->addPartner(fromID);
}

}  // namespace t7
