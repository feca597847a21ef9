// Creating, removing and reordering links between objects.
#include <optional>

#include "interface/entry_guard.h"
#include "interface/entry_support.h"
#include "repository/messages.h"
#include "repository/my_link_type.h"
#include "repository/my_object.h"
#include "repository/my_prop_type.h"
#include "repository/oxu_rep.h"

namespace repif {

namespace {

// Changes the links between two objects, given the ids of the link type and of both ends. Ids are
// resolved first, and in creation and removal an id that does not resolve is logged and answered
// with 0. A second object id of 0 means every partner, so both Link and Unlink then clear the
// object's links of that type. Link also makes room on single-valued sides before adding, which
// means creating one link can remove another.
constexpr int32_t kAtTheEnd = -1;
constexpr char kReport = 1;

// Resolve hands this out only when all three pointers are set, so Link and Unlink use them without
// further null checks.
struct LinkEnds {
  MyLinkType* linkType = nullptr;
  MyObject* object1 = nullptr;
  MyObject* object2 = nullptr;
};

// The three ids resolved, or the warning with the entry's name and none.
std::optional<LinkEnds> Resolve(std::u16string_view entry, int32_t linkTypeId, int32_t objectId1, int32_t objectId2) {
  LinkEnds ends{LinkTypeOf(linkTypeId), ObjectOf(objectId1), ObjectOf(objectId2)};
  if (ends.linkType != nullptr && ends.object1 != nullptr && ends.object2 != nullptr) return ends;
  MXXW(WideString(entry) + u": LinkTypeId=%s ObjectId1=%s ObjectId2=%s", Decimal(linkTypeId), Decimal(objectId1),
       Decimal(objectId2));
  return std::nullopt;
}

// Each partner over the link type, last first, is unlinked and handed to `after`.
template <typename After>
int32_t ForEachPartnerUnlinked(std::u16string_view entry, int32_t linkTypeId, int32_t objectId, After after) {
  MyLinkType* linkType = LinkTypeOf(linkTypeId);
  MyObject* object = ObjectOf(objectId);
  if (linkType == nullptr || object == nullptr) {
    MXXW(WideString(entry) + u": LinkTypeId=%s ObjectId1=%s", Decimal(linkTypeId), Decimal(objectId));
    return 0;
  }
  // The partner ids are held in a separate vector, so removing links inside the loop does not
  // disturb the iteration.
  const std::vector<int32_t> partners = PartnersOf(objectId, linkTypeId);
  for (auto partnerId = partners.rbegin(); partnerId != partners.rend(); ++partnerId) {
    // Looked up afresh in each round, because after may delete objects; an id that no longer
    // resolves is passed over.
    MyObject* partner = ObjectOf(*partnerId);
    if (partner == nullptr) continue;
    // Must come before after, which in DeleteLinkB deletes the partner and would leave RemoveLink
    // with a dangling pointer.
    object->RemoveLink(linkType, partner);
    after(partner);
  }
  // Also 1 when there were no partners to unlink.
  return 1;
}

int32_t RemoveAllLinks(int32_t linkTypeId, int32_t objectId) {
  return ForEachPartnerUnlinked(u"DeleteLinkA", linkTypeId, objectId, [](MyObject*) {});
}

// A single-valued side keeps one partner: the same partner again is already there (true);
// another one is unlinked first.
bool HoldsOnlyThisPartner(MyObject& holder, MyLinkType* linkType, const MyObject& wanted) {
  // 0 means the side is still free, so there is nothing to remove and the caller goes on to add
  // the link.
  const int32_t current = holder.LinkValue(linkType->id());
  if (current == 0) return false;
  if (current == wanted.id()) return true;
  holder.RemoveLink(linkType, ObjectOf(current));
  return false;
}

int32_t Link(int32_t linkTypeId, int32_t objectId1, int32_t objectId2, int32_t position) {
  if (objectId2 == 0) return RemoveAllLinks(linkTypeId, objectId1);
  const std::optional<LinkEnds> ends = Resolve(u"CreateLinkQ", linkTypeId, objectId1, objectId2);
  if (!ends) return 0;
  MyLinkType* linkType = ends->linkType;
  // Cardinality2 limits how many partners object1 may have. If object1 holds 12 and 12 is wanted,
  // the call ends with 1 and position is not applied; if 15 is wanted, 12 is unlinked and the new
  // link is added below.
  if (IsSingleCardinality(linkType->Cardinality2) && HoldsOnlyThisPartner(*ends->object1, linkType, *ends->object2)) {
    return 1;
  }
  MyLinkType* inverse = linkType->InverseLinkType;
  // The same rule seen from object2, whose partners are read over the inverse link type; without
  // an inverse this check is skipped.
  if (inverse != nullptr && IsSingleCardinality(linkType->Cardinality1) &&
      HoldsOnlyThisPartner(*ends->object2, inverse, *ends->object1)) {
    return 1;
  }
  const int added = ends->object1->AddLinkX(kReport, linkType, ends->object2, position);
  // Only -1 is turned into 0; other results of AddLinkX reach the caller unchanged.
  return added == -1 ? 0 : added;
}

int32_t Unlink(int32_t linkTypeId, int32_t objectId1, int32_t objectId2) {
  if (objectId2 == 0) return RemoveAllLinks(linkTypeId, objectId1);
  const std::optional<LinkEnds> ends = Resolve(u"DeleteLinkQ", linkTypeId, objectId1, objectId2);
  if (!ends) return 0;
  // Tests only that object1 has some link of this type, not that object2 is among the partners.
  // The result is 1 either way once the ids resolve.
  if (ends->object1->LinkValueNum(linkTypeId) > 0) ends->object1->RemoveLink(ends->linkType, ends->object2);
  return 1;
}

}  // namespace

}  // namespace repif

using namespace repif;

extern "C" {

int32_t CreateLink(int32_t linkTypeId, int32_t objectId1, int32_t objectId2) {
  return Guarded("CreateLink", 0, [&] { return Link(linkTypeId, objectId1, objectId2, kAtTheEnd); });
}

int32_t CreateLink1(int32_t linkTypeId, int32_t objectId1, int32_t objectId2, int32_t position) {
  return Guarded("CreateLink1", 0, [&] { return Link(linkTypeId, objectId1, objectId2, position); });
}

int32_t DeleteLink(int32_t linkTypeId, int32_t objectId1, int32_t objectId2) {
  return Guarded("DeleteLink", 0, [&] { return Unlink(linkTypeId, objectId1, objectId2); });
}

int32_t DeleteLinkB(int32_t linkTypeId, int32_t objectId) {
  return Guarded("DeleteLinkB", 0, [&] {
    // Destroys the partner objects as well as the links, so pointers to them held elsewhere must
    // not be used afterwards. The object named by objectId stays.
    return ForEachPartnerUnlinked(u"DeleteLinkB", linkTypeId, objectId, [](MyObject* partner) { delete partner; });
  });
}

int32_t ExchangeLinks(int32_t objectId, int32_t linkTypeId, int32_t index1, int32_t index2) {
  return Guarded("ExchangeLinks", 0, [&] {
    MyObject* object = ObjectOf(objectId);
    MyLinkType* linkType = LinkTypeOf(linkTypeId);
    return object != nullptr && linkType != nullptr ? object->ExchangeLinks(linkType, index1, index2) : 0;
  });
}
}
