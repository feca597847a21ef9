// Members found by name through the model's index of member names: the answers a walk over
// every member gives, also after the metamodel changed under an index already built.
#include "interface_fixture.h"
#include "repository/metamodel_xml.h"

namespace {

class MemberNames : public interface_test::ConnectedFixture {
 protected:
  // The attribute belongs to no object type yet. A test attaches it with AddPropertyType, and a
  // lookup on an object type answers it from then on; a lookup on type 0 needs no attaching.
  int32_t Attribute(const char16_t* name) { return CreatePropertyType1(name, u"", 0, 1, u""); }
  // No attaching step is needed here, since the owning type is an argument. The far side is fixed
  // to part, whose role is named heldBy.
  int32_t OwnRole(int32_t from, const char16_t* name) {
    return CreateLinkType(name, u"", u"heldBy", from, 2, 0, 0, part, 2, 0, 0);
  }
};

TEST_F(MemberNames, RepeatedNamesAnswerTheNearestFirstMember) {
  // The fixture already made a Name and a Size, so these two are the later ones of their name.
  // That order decides the global answers and the one for two sizes on box.
  const int32_t boxName = Attribute(u"Name");
  const int32_t secondSize = Attribute(u"Size");
  AddPropertyType(box, boxName);
  AddPropertyType(box, secondSize);
  const int32_t circleHas = OwnRole(circle, u"has");
  struct Case {
    // 0 asks the whole model instead of one object type and its super types.
    int32_t type;
    const char16_t* name;
    int32_t attribute;
  };
  const Case cases[] = {
      {box, u"Name", boxName},     // the subtype's own hides the super type's
      {circle, u"Name", name},     // inherited where the subtype has none
      {node, u"Name", name},
      {box, u"Size", size},        // two of one name on one type: the first stored
      {circle, u"Size", 0},
      {0, u"Name", name},          // global: the first filed under the name
      {0, u"Size", size},
  };
  for (const Case& c : cases) {
    const std::u16string text(c.name);
    EXPECT_EQ(GetPropertyTypeIdByName(c.type, c.name), c.attribute) << c.type << std::string(text.begin(), text.end());
  }
  EXPECT_EQ(GetLinkTypeIdByName(box, u"has"), has);
  // box and circle both extend node but not each other, so each answers its own role of this name.
  // The global lookup below falls to the fixture's, which was made first.
  EXPECT_EQ(GetLinkTypeIdByName(circle, u"has"), circleHas);
  EXPECT_EQ(GetLinkTypeIdByName(0, u"has"), has);
}

TEST_F(MemberNames, SuperTypesAreTriedNearestFirst) {
  const int32_t middle = CreateObjectType(node, u"Middle", u"");
  const int32_t leaf = CreateObjectType(middle, u"Leaf", u"");
  const int32_t middleName = Attribute(u"Name");
  AddPropertyType(middle, middleName);
  // leaf has no Name of its own, so the search goes leaf, middle, node and stops at middle.
  EXPECT_EQ(GetPropertyTypeIdByName(leaf, u"Name"), middleName);
  EXPECT_EQ(GetPropertyTypeIdByName(middle, u"Name"), middleName);
  EXPECT_EQ(GetPropertyTypeIdByName(node, u"Name"), name);
}

TEST_F(MemberNames, QualifiedNamesMatchTheFullName) {
  const int32_t shapes = CreatePackage(u"Shapes", u"", 0);
  const int32_t other = CreatePackage(u"Other", u"", 0);
  const int32_t boxName = Attribute(u"Name");
  AddPropertyType(box, boxName);
  SetPackage(boxName, other);
  SetPackage(name, shapes);
  EXPECT_EQ(GetPropertyTypeIdByName(box, u"Shapes::Name"), name);  // the nearer one does not fit
  EXPECT_EQ(GetPropertyTypeIdByName(box, u"Other::Name"), boxName);
  EXPECT_EQ(GetPropertyTypeIdByName(box, u"Name"), boxName);
  // A package that fits no member gives 0; the lookup does not fall back to the short name.
  EXPECT_EQ(GetPropertyTypeIdByName(box, u"Else::Name"), 0);
  EXPECT_EQ(GetPropertyTypeIdByName(0, u"Shapes::Name"), name);
  EXPECT_EQ(GetPropertyTypeIdByName(0, u"Name"), 0);  // both packaged: global needs the full name
}

TEST_F(MemberNames, RenamingMovesTheMemberToItsNewName) {
  // Asking before the rename makes sure the lookup has already run with the old names, so an index
  // that missed the change would still answer u"Size" afterwards.
  ASSERT_EQ(GetPropertyTypeIdByName(box, u"Size"), size);
  ASSERT_EQ(GetLinkTypeIdByName(box, u"next"), next);
  RenameType(size, u"Width");
  RenameType(next, u"following");
  EXPECT_EQ(GetPropertyTypeIdByName(box, u"Size"), 0);
  EXPECT_EQ(GetPropertyTypeIdByName(box, u"Width"), size);
  EXPECT_EQ(GetLinkTypeIdByName(box, u"next"), 0);
  EXPECT_EQ(GetLinkTypeIdByName(box, u"following"), next);
}

TEST_F(MemberNames, RenamingAPackageChangesTheQualifiedName) {
  const int32_t shapes = CreatePackage(u"Shapes", u"", 0);
  SetPackage(size, shapes);
  ASSERT_EQ(GetPropertyTypeIdByName(box, u"Shapes::Size"), size);
  // The member itself is not touched here, yet its full name changes with that of its package.
  RenameType(shapes, u"Forms");
  EXPECT_EQ(GetPropertyTypeIdByName(box, u"Shapes::Size"), 0);
  EXPECT_EQ(GetPropertyTypeIdByName(box, u"Forms::Size"), size);
}

TEST_F(MemberNames, DeletedOrRemovedMembersUncoverTheSuperType) {
  const int32_t boxName = Attribute(u"Name");
  AddPropertyType(box, boxName);
  ASSERT_EQ(GetPropertyTypeIdByName(box, u"Name"), boxName);
  // Deleting the attribute also takes it off box, so the search reaches node again and finds the
  // inherited one.
  EXPECT_EQ(DeletePropertyType(boxName), 1);
  EXPECT_EQ(GetPropertyTypeIdByName(box, u"Name"), name);

  ASSERT_EQ(GetPropertyTypeIdByName(box, u"Kind"), kind);
  // This detaches kind from box without deleting it. No super type of box has a Kind, so nothing
  // is uncovered.
  RemovePropertyType(box, kind);
  EXPECT_EQ(GetPropertyTypeIdByName(box, u"Kind"), 0);

  ASSERT_EQ(GetLinkTypeIdByName(box, u"next"), next);
  DeleteLinkType(next);
  EXPECT_EQ(GetLinkTypeIdByName(box, u"next"), 0);
}

TEST_F(MemberNames, MovingBetweenPackagesChangesTheQualifiedName) {
  const int32_t shapes = CreatePackage(u"Shapes", u"", 0);
  const int32_t inner = CreatePackage(u"Inner", u"", 0);
  SetPackage(size, shapes);
  ASSERT_EQ(GetPropertyTypeIdByName(box, u"Shapes::Size"), size);
  SetPackage(size, inner);
  EXPECT_EQ(GetPropertyTypeIdByName(box, u"Shapes::Size"), 0);
  EXPECT_EQ(GetPropertyTypeIdByName(box, u"Inner::Size"), size);
  SetPackage(inner, shapes);  // the enclosing package moves, the member stays in it
  EXPECT_EQ(GetPropertyTypeIdByName(box, u"Inner::Size"), 0);
  EXPECT_EQ(GetPropertyTypeIdByName(box, u"Shapes::Inner::Size"), size);
}

TEST_F(MemberNames, RefusedMetamodelReadLeavesNoMemberBehind) {
  const int32_t extra = Attribute(u"Extra");
  AddPropertyType(box, extra);
  WideString written;
  // Written while Extra still exists, so the text can bring it back. Once it is deleted below, any
  // Extra found later must come from the refused read.
  ASSERT_TRUE(PutTypesAsXMLString(*GetModel(), 1, 0, written));
  EXPECT_EQ(DeletePropertyType(extra), 1);
  ASSERT_EQ(GetPropertyTypeIdByName(box, u"Extra"), 0);
  ASSERT_EQ(GetPropertyTypeIdByName(box, u"Size"), size);

  ExpectBox(u"Unexpected end of import text");
  ExpectBox(u"LinkType: Unexpected end of import text");
  ExpectBox(u"Metamodel unusable: unexpected end of import text.");
  // The text is cut three characters into its last role tag and ends in "<Ro". The reader has come
  // as far as a link type by then, as the second message shows, so there is earlier work to undo.
  EXPECT_FALSE(GetMetamodelFromXMLString(*GetModel(), written.substr(0, written.rfind(u"<Role2>") + 3)));
  EXPECT_EQ(GetPropertyTypeIdByName(box, u"Extra"), 0);
  // The members from before the read must still answer with their old identifiers.
  EXPECT_EQ(GetPropertyTypeIdByName(box, u"Size"), size);
  EXPECT_EQ(GetLinkTypeIdByName(box, u"next"), next);
}

}  // namespace
