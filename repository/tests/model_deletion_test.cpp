/*
 * Checks the decisions behind soft deletion: CanDeleteSoft1 judges whether an object may go, and
 * CanRemoveLinkSoft what one link has to say about it. Judging a whole also judges its parts, and
 * the verdicts gather in a visited list keyed by object id. A caring partner, or one that would
 * lose a link it needs, stops the deletion. The calls only answer the question; no object is
 * deleted here.
 */
#include <gtest/gtest.h>

#include "model_fixture.h"

namespace {

using model_test::LinkAttributes;
using model_test::ModelFixture;

// A whole with parts hanging on a composition (Role2 = 12 seen from the whole).
class SoftDeletion : public ModelFixture {
 protected:
  // Members are initialized in the order of declaration, after the base fixture has made the
  // model. The types must therefore stand before the link type and the objects that use them.
  MyObjType* wholeType = ObjType(u"Whole");
  MyObjType* partType = ObjType(u"Part");
  MyObjType* userType = ObjType(u"User");
  MyLinkType* hasPart =
      Association(u"HasPart", wholeType, partType, {myCard_One, myCard_Many, myRole_Whole, myRole_PartOf});
  MyObject* whole = Object(wholeType);
  MyObject* part1 = Object(partType);
  MyObject* part2 = Object(partType);

  void SetUp() override {
    whole->AddLink(1, hasPart, part1);
    whole->AddLink(1, hasPart, part2);
  }

  // By default nothing is reported, no other object counts as being deleted and no link type is
  // ignored.
  int Verdict(MyObject* object, MyIdList* visited, char report = 0, MyIdList* deletionSet = nullptr) {
    return object->CanDeleteSoft1(report, deletionSet, nullptr, visited, {}, {});
  }
};

TEST_F(SoftDeletion, AWholeWhosePartsAreHeldNowhereElseMayGo) {
  MyIdList visited(kIdListSortedUnique);
  EXPECT_EQ(Verdict(whole, &visited), 1);
  EXPECT_EQ(visited.Count(), 3) << "the whole and both parts were judged";
}

// Only part2 has the caring partner, yet the refusal climbs to the whole, since a whole cannot go
// without its parts.
TEST_F(SoftDeletion, APartThatACaringObjectHoldsStopsTheWholeAndIsReported) {
  // Seen from the part the user's side is caring (Role2 = 3).
  MyLinkType* uses = Association(u"UsedBy", partType, userType, {myCard_Many, myCard_Many, myRole_Caring, myRole_Caring});
  part2->AddLink(1, uses, Object(userType));
  MyIdList visited(kIdListSortedUnique);
  // The part is refused first and the whole because of it, so the boxes come from the inside
  // outwards. The objects have no names, which leaves the gaps in the texts.
  ExpectBox(u"Can't delete  because of link \"UsedBy\" to .");
  ExpectBox(u"Can't delete  because of link \"HasPart\" to .");
  EXPECT_EQ(Verdict(whole, &visited, 1), 0);
  // The value stored beside an id is that object's verdict, 0 for refused.
  EXPECT_EQ(visited.Value(visited.IndexOf(part2->id())), 0);
  EXPECT_EQ(visited.Value(visited.IndexOf(whole->id())), 0);
  EXPECT_NE(LogText().find("Can't delete  because of link \"HasPart\" to ."), std::string::npos);
}

// The links form a loop from the whole to part1 and back. The visited list ends it: the whole is
// met again but not judged again, so the count stays at 3.
TEST_F(SoftDeletion, ObjectsThatArePartsOfEachOtherAreJudgedOnceEach) {
  MyLinkType* contains =
      Association(u"Contains", partType, wholeType, {myCard_ZeroOrOne, myCard_Many, myRole_Whole, myRole_PartOf});
  part1->AddLink(1, contains, whole);
  MyIdList visited(kIdListSortedUnique);
  EXPECT_EQ(Verdict(whole, &visited), 1);
  EXPECT_EQ(visited.Count(), 3);
}

// One row of the rule table. Of the expected results, 0 means the link holds the object back, 1
// that it may be removed, and 2 marks a partner that is itself a part.
struct LinkRule {
  const char* what;
  LinkAttributes attributes;
  bool partnerInDeletionSet;
  int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LinkRule. Without it a failing row would be printed as raw bytes.
void PrintTo(const LinkRule& r, std::ostream* out) { *out << r.what; }

class LinkRemoval : public ModelFixture, public ::testing::WithParamInterface<LinkRule> {};

TEST_P(LinkRemoval, DecidesWhetherALinkLetsTheObjectGo) {
  const LinkRule& rule = GetParam();
  MyObjType* t = ObjType(u"T");
  MyObjType* u = ObjType(u"U");
  MyLinkType* l = Association(u"L", t, u, rule.attributes);
  MyObject* object = Object(t);
  MyObject* partner = Object(u);
  object->AddLink(0, l, partner);
  MyIdList deletionSet(kIdListSortedUnique);
  // Being deleted as well outweighs the caring role, which alone would give 0.
  if (rule.partnerInDeletionSet) deletionSet.Add0(partner->id());
  EXPECT_EQ(object->CanRemoveLinkSoft(0, &deletionSet, l, partner, nullptr, {}, {}), rule.expected);
}

// Given: cardinality1, cardinality2, role1, role2.
INSTANTIATE_TEST_SUITE_P(
    Rules, LinkRemoval,
    ::testing::Values(LinkRule{"partner is a part", {myCard_One, myCard_Many, myRole_Whole, myRole_PartOf}, false, 2},
                      LinkRule{"partner deleted anyway", {myCard_Many, myCard_Many, myRole_Caring, myRole_Caring}, true, 1},
                      LinkRule{"partner side caring", {myCard_Many, myCard_Many, myRole_Indifferent, myRole_Caring}, false, 0},
                      LinkRule{"partner needs exactly one", {myCard_One, myCard_Many, myRole_Indifferent, myRole_Indifferent}, false, 0},
                      LinkRule{"partner needs at least one", {myCard_OneOrMore, myCard_Many, myRole_Indifferent, myRole_Indifferent}, false, 0},
                      LinkRule{"partner indifferent", {myCard_Many, myCard_Many, myRole_Indifferent, myRole_Indifferent}, false, 1}));

// Cardinality1 demands at least one user for the part. While user1 is the only one its link must
// stay; once user2 is linked too, one of the two can go.
TEST_F(SoftDeletion, APartnerWithAnotherLinkOfTheTypeMayLoseThisOne) {
  MyLinkType* l = Association(u"Needs", userType, partType,
                              {myCard_OneOrMore, myCard_Many, myRole_Indifferent, myRole_Indifferent});
  MyObject* user1 = Object(userType);
  MyObject* user2 = Object(userType);
  user1->AddLink(0, l, part1);
  EXPECT_EQ(user1->CanRemoveLinkSoft(0, nullptr, l, part1, nullptr, {}, {}), 0);
  user2->AddLink(0, l, part1);
  EXPECT_EQ(user1->CanRemoveLinkSoft(0, nullptr, l, part1, nullptr, {}, {}), 1);
}

// The caring user alone forbids the deletion. With the id of that link type in the ignored list
// the same call gives 1, as only the parts remain to be judged.
TEST_F(SoftDeletion, IgnoredLinkTypesAreNotExaminedAtTheFirstLevel) {
  MyLinkType* uses = Association(u"UsedBy", wholeType, userType, {myCard_Many, myCard_Many, myRole_Caring, myRole_Caring});
  whole->AddLink(0, uses, Object(userType));
  EXPECT_EQ(whole->CanDeleteSoft1(0, nullptr, nullptr, nullptr, {}, {}), 0);
  const std::vector<int32_t> ignored{uses->id()};
  EXPECT_EQ(whole->CanDeleteSoft1(0, nullptr, &ignored, nullptr, {}, {}), 1);
}

}  // namespace
