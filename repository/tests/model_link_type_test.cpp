/*
 * Checks link types, which come in pairs: a forward type and an inverse whose side 1 is the
 * forward type's side 2. Two tables of rows drive the rules, one for the attributes derived from
 * partly given ones and one for the direction that CompareLinkDirection prefers. The remaining
 * tests cover copying to the inverse, refusal of deletion, and destruction, where both halves of a
 * pair go together. Fields assigned after creation reach the inverse through
 * SynchronizeInverseLinkType, so tests call it before they look at the other half.
 */
#include <gtest/gtest.h>

#include "model_fixture.h"

namespace {

using model_test::LinkAttributes;
using model_test::ModelFixture;

// One row: the attributes handed to Association and the values the forward type must end up with.
// The inverse needs no columns, because its values are the same ones with the sides swapped.
struct Derivation {
  const char* what;
  LinkAttributes given;
  uint8_t cardinality1, cardinality2, indifferent1, indifferent2, role1, role2;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the row's text on a
// failure instead of its raw bytes.
void PrintTo(const Derivation& d, std::ostream* out) { *out << d.what; }

class LinkDerivation : public ModelFixture, public ::testing::WithParamInterface<Derivation> {};

TEST_P(LinkDerivation, DerivesMissingAttributesAndMirrorsThemIntoTheInverse) {
  const Derivation& d = GetParam();
  MyObjType* a = ObjType(u"A");
  MyObjType* b = ObjType(u"B");
  // Derivation and mirroring are finished when Association returns. In the first row, {4, 2, 1, 0}
  // gives cardinality 3 on side 1, and role 1 also sets Indifferent1.
  const MyLinkType* l = Association(u"L", a, b, d.given);
  EXPECT_EQ(l->Cardinality1, d.cardinality1);
  EXPECT_EQ(l->Cardinality2, d.cardinality2);
  EXPECT_EQ(l->Indifferent1, d.indifferent1);
  EXPECT_EQ(l->Indifferent2, d.indifferent2);
  EXPECT_EQ(l->Role1, d.role1);
  EXPECT_EQ(l->Role2, d.role2);
  const MyLinkType* inverse = l->InverseLinkType;
  // Side 1 is compared with side 2 from here on: the first row leaves 3 and 2 on the link type, so
  // its inverse must hold 2 and 3.
  EXPECT_EQ(inverse->Cardinality1, d.cardinality2);
  EXPECT_EQ(inverse->Cardinality2, d.cardinality1);
  EXPECT_EQ(inverse->Indifferent1, d.indifferent2);
  EXPECT_EQ(inverse->Indifferent2, d.indifferent1);
  EXPECT_EQ(inverse->Role1, d.role2);
  EXPECT_EQ(inverse->Role2, d.role1);
}

// Given: cardinality1, cardinality2, role1, role2, indifferent1, indifferent2.
INSTANTIATE_TEST_SUITE_P(
    Rows, LinkDerivation,
    ::testing::Values(
        Derivation{"role 1 narrows cardinality 1", {4, 2, 1, 0}, 3, 2, 1, 0, 1, 0},
        Derivation{"role 2 narrows 0..N to 0..1", {2, 4, 2, 0}, 1, 4, 0, 0, 2, 0},
        Derivation{"role 3 with role 2 = 4", {2, 2, 3, 4}, 2, 2, 0, 1, 3, 4},
        Derivation{"role 3 with role 2 = 3", {2, 2, 3, 3}, 2, 2, 0, 0, 3, 3},
        Derivation{"role 4 with role 2 = 3", {2, 2, 4, 3}, 2, 2, 1, 0, 4, 3},
        Derivation{"role 4 with role 2 = 4", {2, 2, 4, 4}, 2, 2, 1, 1, 4, 4},
        Derivation{"role 11 narrows cardinality 2", {2, 4, 11, 1}, 2, 3, 0, 1, 11, 1},
        Derivation{"role 12 with 1..N on side 2", {2, 4, 12, 2}, 2, 3, 0, 0, 12, 2},
        Derivation{"role 12 with 0..N on side 2", {2, 2, 12, 2}, 2, 1, 0, 0, 12, 2},
        Derivation{"unknown role leaves flags", {2, 2, 7, 0, 1, 1}, 2, 2, 1, 1, 7, 0},
        Derivation{"indifferent 2, many to single", {2, 1, 0, 0, 0, 1}, 2, 1, 0, 1, 11, 1},
        Derivation{"indifferent 2, otherwise", {1, 1, 0, 0, 0, 1}, 1, 1, 0, 1, 3, 4},
        Derivation{"indifferent 1, single to many", {3, 2, 0, 0, 1, 0}, 3, 2, 1, 0, 1, 11},
        Derivation{"indifferent 1, otherwise", {2, 2, 0, 0, 1, 0}, 2, 2, 1, 0, 4, 3},
        Derivation{"both indifferent", {3, 3, 0, 0, 1, 1}, 3, 3, 1, 1, 4, 4},
        Derivation{"0..N to 1 gives parts on side 1", {2, 3, 0, 0}, 2, 3, 0, 0, 12, 2},
        Derivation{"1 to 0..N gives parts on side 2", {3, 2, 0, 0}, 3, 2, 0, 0, 2, 12},
        Derivation{"1 to 1 gives association", {3, 3, 0, 0}, 3, 3, 0, 0, 3, 3}));

class LinkTypes : public ModelFixture {
 protected:
  MyObjType* a = ObjType(u"A");
  MyObjType* b = ObjType(u"B");
};

TEST_F(LinkTypes, SynchronizeCopiesFlagsCrosswiseAndSharedTextsAsTheyAre) {
  MyLinkType* l = Association(u"L", a, b);
  auto* package = new MyPackage(model.get(), 0, u"P");
  // The flags are set on one side each, so a copy that forgot to cross over would show: Ordered2
  // must arrive as Ordered1, while Ordered2 of the inverse stays 0.
  l->Ordered2 = 1;
  l->DoNotExportWithPartner2 = 1;
  l->DeleteWithPartner1 = 1;
  l->Description = u"about";
  l->VisibleName = u"shown";
  l->SetPackage(package);
  l->SynchronizeInverseLinkType();
  const MyLinkType* inverse = l->InverseLinkType;
  EXPECT_EQ(inverse->Ordered1, 1);
  EXPECT_EQ(inverse->Ordered2, 0);
  EXPECT_EQ(inverse->DoNotExportWithPartner1, 1);
  EXPECT_EQ(inverse->DeleteWithPartner2, 1);
  // Texts and the package belong to the pair as a whole, so they arrive without a change of side;
  // the name and the side types stay the inverse's own.
  EXPECT_EQ(inverse->Description, u"about");
  EXPECT_EQ(inverse->VisibleName, u"shown");
  EXPECT_EQ(inverse->package(), package);
  EXPECT_EQ(inverse->Name(), u"LInverse");
  EXPECT_EQ(inverse->SideObjectType1, b);
}

TEST_F(LinkTypes, NothingIsDerivedOrMirroredWhileCardinality1IsUnset) {
  const MyLinkType* l = Association(u"L", a, b, {0, myCard_One, 0, 0, 1, 0});
  EXPECT_EQ(l->Role1, 0);
  EXPECT_EQ(l->Indifferent1, 1);
  // Cardinality 2 was given as myCard_One, so a mirrored inverse would not hold 0 here. The given
  // Indifferent1 likewise stays on the forward type alone.
  EXPECT_EQ(l->InverseLinkType->Cardinality1, 0);
  EXPECT_EQ(l->InverseLinkType->Indifferent2, 0);
}

// Attributes of a forward type and the answer expected for it; the inverse must give the negated
// answer.
struct Direction {
  uint8_t cardinality1, cardinality2, indifferent1, indifferent2;
  int expected;
};

class LinkDirection : public ModelFixture, public ::testing::WithParamInterface<Direction> {};

TEST_P(LinkDirection, TheTwoDirectionsGetOppositeAnswers) {
  const Direction& d = GetParam();
  MyLinkType* l = Association(u"L", ObjType(u"A"), ObjType(u"B"), {d.cardinality1, d.cardinality2, myRole_Caring, myRole_Caring});
  // Set after creation, because the derivation rows show that given roles decide these flags. The
  // synchronization then hands them to the inverse, so that both directions are compared on
  // matching data.
  l->Indifferent1 = d.indifferent1;
  l->Indifferent2 = d.indifferent2;
  l->SynchronizeInverseLinkType();
  EXPECT_EQ(CompareLinkDirection(l), d.expected);
  // Even the row {2, 2, 0, 0}, where the attributes are equal, needs opposite answers, or the two
  // directions would not agree on which of them stores the pair.
  EXPECT_EQ(CompareLinkDirection(l->InverseLinkType), -d.expected);
}

INSTANTIATE_TEST_SUITE_P(Rules, LinkDirection,
                         ::testing::Values(Direction{2, 1, 0, 0, -1}, Direction{3, 4, 0, 0, 1},
                                           Direction{2, 2, 0, 1, -1}, Direction{2, 2, 1, 0, 1},
                                           Direction{1, 3, 0, 0, -1}, Direction{3, 1, 0, 0, 1},
                                           Direction{2, 4, 0, 0, -1}, Direction{4, 2, 0, 0, 1},
                                           Direction{2, 2, 0, 0, -1} /* the lower id stores */));

TEST_F(LinkTypes, DeletionIsRefusedOnlyWhenALinkOfThePairExists) {
  MyLinkType* l = Association(u"L", a, b);
  MyObject* a1 = Object(a);
  Object(a);
  MyObject* b1 = Object(b);
  EXPECT_TRUE(l->CanDelete(true)) << "instances on both sides but no links";
  a1->AddLink(1, l, b1);
  // The number counts instances of both side types, two of A and one of B, and not links, of which
  // there is one.
  ExpectBox(u"Can't delete link type \"L\".\r\n It may be used in 3 object instances.");
  EXPECT_FALSE(l->CanDelete(true));
  ExpectBox(u"Can't delete link type \"LInverse\".\r\n It may be used in 3 object instances.");
  EXPECT_FALSE(l->InverseLinkType->CanDelete(true));
}

TEST_F(LinkTypes, DeletingEitherDirectionDeletesThePair) {
  MyLinkType* l = Association(u"L", a, b);
  // This destroys l as well, so l must not be used or deleted afterwards.
  delete l->InverseLinkType;
  EXPECT_TRUE(model->linkTypes().empty());
  EXPECT_TRUE(a->linkTypes().empty());
  EXPECT_TRUE(b->linkTypes().empty());
}

TEST_F(LinkTypes, ALinkTypeWithoutInverseGoesAlone) {
  // Built by hand because Association makes a pair. Synchronizing and deleting must both cope with
  // an absent inverse.
  auto* single = new MyLinkType(model.get(), 0, u"Single");
  single->SideObjectType1 = a;
  a->AddLinkType(single);
  single->Cardinality1 = 2;
  single->SynchronizeInverseLinkType();
  delete single;
  EXPECT_TRUE(a->linkTypes().empty());
  EXPECT_TRUE(model->linkTypes().empty());
}

}  // namespace
