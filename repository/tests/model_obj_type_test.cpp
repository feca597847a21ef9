/*
 * Checks object types as a tree of extensions with their property types, link types and instances.
 * The tests follow what a type takes over from its super types and what it sees in its subtypes,
 * the order of instance lists, and the conditions for deletion. CanDelete answers without changing
 * anything, while delete itself carries on and detaches what refers to the type. The fixture's
 * chain Top, Sub, Leaf separates direct relations from those that run over several steps.
 */
#include <gtest/gtest.h>

#include "model_fixture.h"

namespace {

using model_test::LinkAttributes;
using model_test::ModelFixture;

class ObjectTypes : public ModelFixture {
 protected:
  // The order of these members matters, because each type is built on the one declared before it.
  MyObjType* top = ObjType(u"Top");
  MyObjType* sub = ObjType(u"Sub", top);
  MyObjType* leaf = ObjType(u"Leaf", sub);
};

TEST_F(ObjectTypes, ExtendsExtendsFollowsTheWholeChainButNotTheTypeItself) {
  EXPECT_TRUE(leaf->ExtendsExtends(top));
  EXPECT_TRUE(leaf->ExtendsExtends(sub));
  EXPECT_FALSE(top->ExtendsExtends(top));
  EXPECT_FALSE(top->ExtendsExtends(leaf));
  EXPECT_TRUE(sub->UsesObjectType(top->id()));
  EXPECT_FALSE(leaf->UsesObjectType(top->id())) << "only the direct super type counts";
}

TEST_F(ObjectTypes, SetAsExtensionOfMovesTheTypeBetweenExtensionLists) {
  MyObjType* other = ObjType(u"Other");
  leaf->SetAsExtensionOf(other);
  // The type must leave the old list as well as join the new one, or Sub would still count it as a
  // subtype.
  EXPECT_TRUE(sub->extensions().empty());
  EXPECT_EQ(other->extensions(), std::vector<MyObjType*>{leaf});
  leaf->SetAsExtensionOf(nullptr);
  EXPECT_EQ(leaf->superType(), nullptr);
  EXPECT_TRUE(other->extensions().empty());
}

TEST_F(ObjectTypes, InheritedPropertyTypesCountAsUsedAndBlockDeletion) {
  // P is attached to Top alone; Leaf gets it over two steps of inheritance.
  MyPropType* p = PropType(u"P", myBase_Text, top);
  EXPECT_TRUE(leaf->UsesPropertyType(p->id()));
  // The first object type in the model's list that uses P is named: Top comes first.
  ExpectBox(u"Can't delete property type \"P\".\r\n It is used in object type \"Top\".");
  EXPECT_FALSE(p->CanDelete(true));
  // This detaches P from the type without destroying it, so p can still be asked.
  top->RemovePropType(p->id());
  EXPECT_TRUE(p->CanDelete(true));
}

TEST_F(ObjectTypes, TotalInstancesListOwnInstancesBeforeThoseOfSubtypes) {
  MyObject* a1 = Object(top);
  MyObject* a2 = Object(top);
  MyObject* b1 = Object(sub);
  EXPECT_EQ(top->GetInstanceNum(), 2);
  EXPECT_EQ(top->GetTotalInstanceNum(), 3);
  EXPECT_EQ(top->GetTotalInstanceByIndex(0), a1);
  EXPECT_EQ(top->GetTotalInstanceByIndex(1), a2);
  // Index 2 lies past the two own instances and so reaches the first one of Sub.
  // GetInstanceByIndex sees own instances alone and gives null for the same index.
  EXPECT_EQ(top->GetTotalInstanceByIndex(2), b1);
  EXPECT_EQ(top->GetTotalInstanceByIndex(3), nullptr);
  EXPECT_EQ(top->GetTotalInstanceByIndex(-1), nullptr);
  EXPECT_EQ(top->GetInstanceByIndex(2), nullptr);
}

TEST_F(ObjectTypes, DeletionIsRefusedForSubtypesFirstThenLinkTypesThenInstances) {
  // With Sub this makes two direct subtypes of Top; Leaf hangs below Sub and is not in the count
  // of 2.
  ObjType(u"Sub2", top);
  for (int i = 0; i < 5; ++i) Object(top);
  // Top now has subtypes, a link type and instances at once, so the box shows which obstacle is
  // reported first. Leaf is blocked through the inverse, which is listed at the type on side 2.
  Association(u"L", top, leaf);
  ExpectBox(u"Can't delete object type \"Top\".\r\n Delete 2 subtypes first.");
  EXPECT_FALSE(top->CanDelete(true));
  ExpectBox(u"Can't delete object type \"Leaf\".\r\n Delete 1 link types first.");
  EXPECT_FALSE(leaf->CanDelete(true));
  MyObjType* lonely = ObjType(u"Lonely");
  Object(lonely);
  ExpectBox(u"Can't delete object type \"Lonely\".\r\n Delete 1 instances first.");
  EXPECT_FALSE(lonely->CanDelete(true));
  EXPECT_FALSE(lonely->CanDelete(false)) << "refused without a box";
  EXPECT_TRUE(ObjType(u"Free")->CanDelete(true));
}

TEST_F(ObjectTypes, AggregateLinkSkipsContainersThatAreTheTypeOrItsSuperTypes) {
  MyObjType* whole = ObjType(u"Whole");
  MyObjType* outer = ObjType(u"Outer");
  const LinkAttributes partOf{myCard_Many, myCard_One, myRole_PartOf, myRole_Whole};
  // Sub would be contained in its own super type, which the search has to pass over.
  Association(u"InTop", sub, top, partOf);
  MyLinkType* inWhole = Association(u"InWhole", top, whole, partOf);
  MyLinkType* inOuter = Association(u"InOuter", whole, outer, partOf);
  EXPECT_EQ(sub->GetAggregateLink(), inWhole) << "own InTop leads to a super type; the inherited one counts";
  EXPECT_EQ(top->GetAggregateLink(), inWhole);
  // The second form goes one step further: Top lies in Whole, and Whole lies in Outer. Whole gets
  // null below because Outer has no container.
  EXPECT_EQ(top->GetAggregateLink2(), inOuter);
  EXPECT_EQ(outer->GetAggregateLink(), nullptr);
  EXPECT_EQ(whole->GetAggregateLink2(), nullptr);
}

TEST_F(ObjectTypes, ReallyUsesLooksAtTheInstancesOfSubtypesToo) {
  MyPropType* p = PropType(u"P", myBase_Text, top);
  MyLinkType* l = Association(u"L", top, top);
  MyObject* b = Object(sub);
  // Having the property type attached is not enough; some instance must hold a value of it.
  EXPECT_FALSE(top->ReallyUsesPropertyType(p->id()));
  WideString value = u"x";
  b->AddPropertyNX(p, value);
  EXPECT_TRUE(top->ReallyUsesPropertyType(p->id()));
  EXPECT_FALSE(top->ReallyUsesLinkType(l->id()));
  // The instance of Sub holds the entry under l, while its partner of type Top holds the one under
  // the inverse.
  b->AddLink(1, l, Object(top));
  EXPECT_TRUE(top->ReallyUsesLinkType(l->id()));
}

TEST_F(ObjectTypes, DeletingAPropertyTypeDetachesItFromEveryObjectType) {
  MyPropType* p = PropType(u"P", myBase_Text, top);
  leaf->AddPropType(p);
  // Adding it twice is deliberate: however the second call is treated, no entry may be left
  // pointing at the deleted property type.
  leaf->AddPropType(p);
  delete p;
  EXPECT_TRUE(top->propTypes().empty());
  EXPECT_TRUE(leaf->propTypes().empty());
}

TEST_F(ObjectTypes, DeletingAnObjectTypeLeavesNothingPointingAtIt) {
  MyObjType* other = ObjType(u"Other");
  MyLinkType* toSub = Association(u"ToSub", other, sub);
  MyLinkType* fromSub = Association(u"FromSub", sub, other);
  MyObject* o = Object(other);
  MyObject* s = Object(sub);
  o->AddLink(1, toSub, s);
  // Taken now, because s is destroyed together with its type.
  const int32_t sId = s->id();
  const size_t linkTypesBefore = model->linkTypes().size();
  delete sub;
  // Leaf becomes a type without a super type; it is not moved up to Top.
  EXPECT_EQ(leaf->superType(), nullptr);
  EXPECT_TRUE(top->extensions().empty());
  // Two link types with their inverses make 4, so toSub and fromSub dangle after the deletion.
  EXPECT_EQ(model->linkTypes().size(), linkTypesBefore - 4) << "both pairs that reach the type go";
  EXPECT_TRUE(other->linkTypes().empty());
  EXPECT_EQ(model->GetObjectById(0, sId), nullptr) << "its instances go too";
  // The object of the other type survives, but its entry for the link must be gone.
  EXPECT_EQ(o->links().Count(), 0);
  (void)fromSub;
}

// Objects of two types in turns, as a data file may bring them, and one list long enough to move
// to large pages as it grows: each list holds its own instances in the order they came.
TEST_F(ObjectTypes, InstanceListsKeepTheirObjectsInOrderAsTheyGrow) {
  constexpr int32_t kTurns = 3, kLong = 70000;
  std::vector<MyObject*> tops, subs;
  for (int32_t i = 0; i < kTurns; ++i) {
    tops.push_back(Object(top));
    subs.push_back(Object(sub));
  }
  // Alternating creation ends here; one list now grows far beyond the other, which must stay
  // untouched.
  for (int32_t i = 0; i < kLong; ++i) subs.push_back(Object(sub));
  ASSERT_EQ(top->GetInstanceNum(), kTurns);
  ASSERT_EQ(sub->GetInstanceNum(), kTurns + kLong);
  for (int32_t i = 0; i < kTurns; ++i) EXPECT_EQ(top->GetInstanceByIndex(i), tops[i]) << i;
  for (int32_t i = 0; i < kTurns + kLong; ++i) ASSERT_EQ(sub->GetInstanceByIndex(i), subs[i]) << i;
  EXPECT_EQ(sub->InstanceIndexOf(subs.back()), kTurns + kLong - 1);
  // The object at index 1 goes, so the one from index 2 moves down and the order of the rest is
  // kept.
  delete subs[1];
  EXPECT_EQ(sub->GetInstanceByIndex(1), subs[2]) << "the later objects close up";
  // 3 of Top and 70003 of Sub, less the deleted one, make 70005.
  EXPECT_EQ(top->GetTotalInstanceNum(), 2 * kTurns + kLong - 1);
}

}  // namespace
