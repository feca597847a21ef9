// The object-list cache and the linked-partners cache: loaded once per session, appended to
// by the runtime's own changes, reloaded in place in a later session.
#include <vector>

#include "platform/loader.h"
#include "repository/oxu_rep.h"
#include "runtime_fixture.h"
#include "t7/linked_partners_cache.h"
#include "t7/object_list_cache.h"
#include "t7/repository_user.h"
#include "t7/var.h"

using t7::LinkedPartnersIDListS;
using t7::T7_ObjectIDListS;
using t7::T7_Var_2;
using ObjectIDList = T7_ObjectIDListS::ObjectIDList;

namespace {

T7_ObjectIDListS& objectLists() { return T7_ObjectIDListS::instance(); }
LinkedPartnersIDListS& partnerLists() { return LinkedPartnersIDListS::instance(); }

using ObjectListCache = RuntimeFixture;

TEST_F(ObjectListCache, ListsHoldOnlyTheClassesOwnObjects) {
  newObject(classA);
  const int32_t c = newObject(classC);
  EXPECT_EQ(*objectLists().getObjects(classC), ObjectIDList{c});
  // The object of class A lies in the subtree of B but is not counted, since a list leaves
  // subclasses to their own lists.
  EXPECT_EQ(objectLists().getObjCount(classB), 0) << "only subclass instances";
  EXPECT_EQ(objectLists().getObjCount(classD), 0) << "no instances";
  EXPECT_EQ(objectLists().getObjID(classC, 0), c);
}

TEST_F(ObjectListCache, IdThatNamesNoTypeHasNoList) {
  // An unknown id is kept apart from a class without objects: the count is -1 here, but 0 for a
  // known empty class.
  EXPECT_EQ(objectLists().getObjects(987654), nullptr);
  EXPECT_EQ(objectLists().getObjCount(987654), -1);
  EXPECT_EQ(objectLists().getObjID(987654, 0), -1);
}

TEST_F(ObjectListCache, ListIsLoadedOncePerSessionAndReloadedInPlace) {
  const int32_t first = newObject(classC);
  const ObjectIDList* list = objectLists().getObjects(classC);
  // This creation and the deletion below go directly to the repository, so the cache learns of
  // neither and still answers {first}.
  const int32_t outsider = newObject(classC);
  ASSERT_EQ(DeleteObjectHard(first), 1);
  EXPECT_EQ(*objectLists().getObjects(classC), ObjectIDList{first}) << "not asked again in this session";

  // A new session makes the loaded list stale without freeing it. The next getObjects refills the
  // same vector, so the pointer taken earlier stays valid and now shows {outsider}.
  T7_Var_2::beginSession();
  EXPECT_EQ(objectLists().getObjects(classC), list) << "same place";
  EXPECT_EQ(*list, ObjectIDList{outsider});
}

TEST_F(ObjectListCache, RuntimeCreationAppendsOnceAtTheEnd) {
  const int32_t first = newObject(classC);
  objectLists().getObjects(classC);
  // Makes the loaded list stale, so that createObject meets one that lacks outsider. Appending
  // without a reload would lose outsider, and reloading after the creation and then appending
  // would list created twice; three elements in this order rule out both.
  T7_Var_2::beginSession();
  const int32_t outsider = newObject(classC);
  const int32_t created = t7::RepositoryUser::createObject(classC);
  EXPECT_EQ(*objectLists().getObjects(classC), (ObjectIDList{first, outsider, created})) << "stale list reloaded first";
  EXPECT_EQ(objectLists().getObjCount(classC), 3);
}

// Starts each test with one link, from to to, made directly in the repository before the test asks
// for the pair's list; other is left unlinked as a candidate for new partners.
class PartnersCache : public RuntimeFixture {
 protected:
  void SetUp() override {
    from = newObject(classC);
    to = newObject(classC);
    other = newObject(classC);
    link(partner, from, to);
  }
  // Collects by index and ignores the skip marks, so repeated partners show up in the result as
  // well.
  static std::vector<int32_t> ids(const LinkedPartnersIDListS::MyLinkedPartnersList& list) {
    std::vector<int32_t> all;
    for (int32_t index = 0; index < list.size(); ++index) all.push_back(list.idAt(index));
    return all;
  }
  int32_t from = 0;
  int32_t to = 0;
  int32_t other = 0;
};

TEST_F(PartnersCache, LoadedPairsSeeARuntimeLinkAtOnce) {
  LinkedPartnersIDListS::MyLinkedPartnersList* fromList = partnerLists().getPartners(partner, from);
  ASSERT_NE(fromList, nullptr);
  EXPECT_TRUE(partnerLists().isCached(partner, from));
  EXPECT_FALSE(partnerLists().isCached(partnerOf, other));
  // The list of from is loaded and gets other appended at once. The list for the opposite end at
  // other is not loaded yet, so its first load reads the link from the repository; appending as
  // well would list from twice.
  EXPECT_TRUE(partnerLists().createLink(partner, from, other));
  EXPECT_EQ(ids(*fromList), (std::vector<int32_t>{to, other}));
  EXPECT_EQ(ids(*partnerLists().getPartners(partnerOf, other)), std::vector<int32_t>{from}) << "loaded afterwards, once";
}

TEST_F(PartnersCache, RepeatedPartnerSkipsTheEarlierElement) {
  LinkedPartnersIDListS::MyLinkedPartnersList* list = partnerLists().getPartners(partner, from);
  // Adds to the cached list only, giving {to, to}. The earlier copy is marked as skipped, so a
  // partner counts at its last position and findPartner answers 1 instead of 0.
  partnerLists().addLinkToCash(partner, from, to);
  EXPECT_EQ(ids(*list), (std::vector<int32_t>{to, to}));
  EXPECT_TRUE(list->isSkipped(0));
  EXPECT_FALSE(list->isSkipped(1));
  EXPECT_EQ(list->findPartner(to), 1);
  EXPECT_EQ(list->findPartner(other), -1);
  list->addPartner(other);
  // The list is now {to, to, other, to}, so the live copy of to has moved to index 3.
  list->addPartner(to);
  EXPECT_EQ(list->findPartner(to), 3);
}

// Lists longer than the two partners held in place move to blocks that grow as they fill.
TEST_F(PartnersCache, LongListKeepsItsElementsThroughGrowthAndReload) {
  std::vector<int32_t> partners{to};
  for (int count = 0; count < 5; ++count) {
    partners.push_back(newObject(classC));
    link(partner, from, partners.back());
  }
  LinkedPartnersIDListS::MyLinkedPartnersList* list = partnerLists().getPartners(partner, from);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(ids(*list), partners) << "loaded";
  std::vector<int32_t> expected = partners;
  // The loaded list fills indexes 0 to 5; these four land on 6 to 9. As partners[1], partners[4]
  // and to come again, their first places 1, 4 and 0 become skipped, while other is new and skips
  // nothing.
  for (const int32_t again : {partners[1], other, partners[4], to}) {
    list->addPartner(again);
    expected.push_back(again);
  }
  EXPECT_EQ(ids(*list), expected) << "grown past the loaded block";
  for (int32_t index = 0; index < list->size(); ++index) {
    const bool repeatedLater = index == 0 || index == 1 || index == 4;
    EXPECT_EQ(list->isSkipped(index), repeatedLater) << index;
  }
  EXPECT_EQ(list->findPartner(to), 9);
  EXPECT_EQ(list->findPartner(partners[2]), 2);

  // The four additions never reached the repository, so the reload drops them and must clear their
  // skip marks too, or live partners would be passed over.
  T7_Var_2::beginSession();
  EXPECT_EQ(partnerLists().getPartners(partner, from), list) << "same place";
  EXPECT_EQ(ids(*list), partners) << "reloaded from the repository";
  for (int32_t index = 0; index < list->size(); ++index) EXPECT_FALSE(list->isSkipped(index)) << index;
}

TEST_F(PartnersCache, DeletedLinkKeepsItsElementUntilTheNextSession) {
  LinkedPartnersIDListS::MyLinkedPartnersList* list = partnerLists().getPartners(partner, from);
  partnerLists().addLinkToCash(partner, from, to);
  // Both changes bypass the runtime, so the loaded list still reads {to, to} until the session
  // changes.
  ASSERT_EQ(DeleteLink(partner, from, to), 1);
  link(partner, from, other);
  EXPECT_EQ(ids(*partnerLists().getPartners(partner, from)), (std::vector<int32_t>{to, to}));
  T7_Var_2::beginSession();
  EXPECT_EQ(partnerLists().getPartners(partner, from), list) << "same place";
  EXPECT_EQ(ids(*list), std::vector<int32_t>{other});
  // Index 0 was marked as skipped before the reload; a mark left behind would hide other.
  EXPECT_FALSE(list->isSkipped(0));
}

TEST_F(PartnersCache, PairsThatCannotHavePartnersGetNoList) {
  // A class unrelated to C, so its objects exist but do not have the link type partner.
  const int32_t foreign = CreateObjectType(0, u"Foreign", u"");
  const int32_t stranger = newObject(foreign);
  EXPECT_EQ(partnerLists().getPartners(partner, stranger), nullptr) << "link type of another class";
  EXPECT_FALSE(partnerLists().isCached(partner, stranger));
  EXPECT_EQ(partnerLists().getPartners(partner, 2099999999), nullptr) << "no such object";
  EXPECT_EQ(partnerLists().getPartners(987654, from), nullptr) << "no such type";
}

// A replaced partner stays in the cached list without a skip mark, so only the test for a live
// link can keep a walk from returning it.
TEST_F(PartnersCache, ReplacedSingleValuedPartnerPassesTheLinkTestAlone) {
  T7_Var_2 part1("C");
  part1.addObj("C");
  T7_Var_2 whole("C");
  whole.addObj("C");
  T7_Var_2 newWhole("C");
  newWhole.addObj("C");
  part1.addLink(whole, "whole");
  T7_Var_2 walk("C");
  // Placed before the replacement, so the walk stands on whole when that link goes: it then reads
  // null, but keeps its position and can move on to newWhole.
  ASSERT_TRUE(walk.setFirstByRelation(part1, "whole"));
  part1.addLink(newWhole, "whole");
  const int32_t wholeRole = t7::RepositoryUser::getLinkTypeID(classC, "whole");
  EXPECT_EQ(ids(*partnerLists().getPartners(wholeRole, part1.getCurrentObjID())),
            (std::vector<int32_t>{whole.getCurrentObjID(), newWhole.getCurrentObjID()}));
  EXPECT_TRUE(walk.isNull());
  ASSERT_TRUE(walk.next());
  EXPECT_EQ(walk.getCurrentObjID(), newWhole.getCurrentObjID());
}

TEST_F(PartnersCache, RefusedLinkIsShownAndChangesNoList) {
  LinkedPartnersIDListS::MyLinkedPartnersList* list = partnerLists().getPartners(partner, from);
  const int32_t missing = 2099999999;
  ui().answerMessage(platform::ButtonOk);  // the repository's own warning
  ui().answerMessage(platform::ButtonOk, u"Can not create link.");
  EXPECT_FALSE(partnerLists().createLink(partner, from, missing));
  // The list was loaded before the attempt, so an append made ahead of the repository's answer
  // would show here.
  EXPECT_EQ(ids(*list), std::vector<int32_t>{to});
}

TEST_F(PartnersCache, TheLibraryExportsAddLinkToCash) {
  void* module = platform::loadModule(std::string(T7_PROBE_DIR) + "/t7_probe_a.so");
  ASSERT_NE(module, nullptr);
  // The entry is looked up by its plain name at run time, so a renamed or mangled export fails
  // here and not in the build.
  EXPECT_NE(platform::moduleEntry(module, "addLinkToCash"), nullptr);
}

}  // namespace
