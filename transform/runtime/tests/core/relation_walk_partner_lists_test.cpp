// The partner list a relation walk reads: the cache's list of the pair, loaded once per
// session, and none for an id that names no object.
#include <cstdint>

#include "runtime_fixture.h"
#include "t7/linked_partners_cache.h"
#include "t7/var.h"

using t7::LinkedPartnersIDListS;
using t7::T7_Var_2;

namespace {

using RelationWalkPartnerLists = RuntimeFixture;

LinkedPartnersIDListS& partnerListCache() { return LinkedPartnersIDListS::instance(); }

TEST_F(RelationWalkPartnerLists, InheritedRoleReadsTheCachedListOfThePair) {
  const int32_t source = newObject(classA);
  const int32_t first = newObject(classC);
  link(partner, source, first);
  T7_Var_2::ReferenceByRelation walk;
  ASSERT_TRUE(walk.setFirstByRelationToObj(source, "partner"));
  EXPECT_TRUE(partnerListCache().isCached(partner, source));

  link(partner, source, newObject(classC));
  const LinkedPartnersIDListS::MyLinkedPartnersList* list = partnerListCache().getPartners(partner, source);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->size(), 1) << "a direct link waits for the next session";
  EXPECT_EQ(walk.getObjIDAtPosition(), first);
  EXPECT_FALSE(walk.next());
}

TEST_F(RelationWalkPartnerLists, IdThatNamesNoObjectGetsNoListAndStoresNone) {
  constexpr int32_t missing = 2099999999;
  T7_Var_2::ReferenceByRelation walk;
  EXPECT_FALSE(walk.setFirstByRelationToObj(missing, "partner"));
  EXPECT_FALSE(partnerListCache().isCached(partner, missing));
  EXPECT_EQ(walk.getObjIDAtPosition(), 0);
}

}  // namespace
