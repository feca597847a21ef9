// Lookups by name remember their last answers between calls: after any change of the
// metamodel, and in another connection, the answers are those of a fresh search.
#include "interface_fixture.h"

namespace {

using RememberedLookups = interface_test::ConnectedFixture;
using interface_test::Text;

TEST_F(RememberedLookups, ANewSuperTypeChangesTheInheritedMembers) {
  const int32_t middle = CreateObjectType(node, u"Middle", u"");
  const int32_t leaf = CreateObjectType(middle, u"Leaf", u"");
  const int32_t middleName = CreatePropertyType1(u"Name", u"", 0, 1, u"");
  AddPropertyType(middle, middleName);
  ASSERT_EQ(GetPropertyTypeIdByName(leaf, u"Name"), middleName);
  ASSERT_EQ(GetLinkTypeIdByName(leaf, u"next"), 0);
  ASSERT_EQ(UpdateObjectType1(box, leaf, u"Leaf", u""), 1);
  EXPECT_EQ(GetPropertyTypeIdByName(leaf, u"Name"), name);
  EXPECT_EQ(GetLinkTypeIdByName(leaf, u"next"), next);
}

TEST_F(RememberedLookups, TypesAndPackagesFollowRenamingAndDeletion) {
  const int32_t shapes = CreatePackage(u"Shapes", u"", 0);
  ASSERT_EQ(GetObjectTypeIdByName(u"Part"), part);
  ASSERT_EQ(GetPackageIdByName(u"Shapes"), shapes);
  RenameType(part, u"Piece");
  RenameType(shapes, u"Forms");
  EXPECT_EQ(GetObjectTypeIdByName(u"Part"), 0);
  EXPECT_EQ(GetObjectTypeIdByName(u"Piece"), part);
  EXPECT_EQ(GetPackageIdByName(u"Shapes"), 0);
  EXPECT_EQ(GetPackageIdByName(u"Forms"), shapes);
  SetPackage(part, shapes);
  EXPECT_EQ(GetObjectTypeIdByName(u"Piece"), 0);
  EXPECT_EQ(GetObjectTypeIdByName(u"Forms::Piece"), part);
  const int32_t again = CreateObjectType(0, u"Part", u"");
  EXPECT_EQ(GetObjectTypeIdByName(u"Part"), again);
  EXPECT_EQ(DeleteObjectType(again), 1);
  EXPECT_EQ(GetObjectTypeIdByName(u"Part"), 0);
}

TEST_F(RememberedLookups, AReopenedProjectAnswersForItself) {
  ASSERT_EQ(GetObjectTypeIdByName(u"Part"), part);
  ASSERT_EQ(GetPropertyTypeIdByName(node, u"Name"), name);
  ASSERT_EQ(SaveRequest(12), 1);
  ASSERT_EQ(DisconnectRepository4(), 1);
  EXPECT_EQ(GetObjectTypeIdByName(u"Part"), 0);
  ASSERT_EQ(Connect(), 1);
  // The unsaved metamodel is gone; the first new type takes the identifier Node had.
  ASSERT_EQ(CreateObjectType(0, u"Node", u""), node);
  EXPECT_EQ(GetObjectTypeIdByName(u"Part"), 0);
  EXPECT_EQ(GetPropertyTypeIdByName(node, u"Name"), 0);
}

TEST_F(RememberedLookups, TypesAskedByIdFollowDeletionAndAnotherConnection) {
  const auto typeName = [](int32_t id) { return Text([&](BSTR* r) { GetTypeName(r, id); }); };
  const int32_t gone = CreateObjectType(0, u"Gone", u"");
  ASSERT_EQ(typeName(gone), u"Gone");
  ASSERT_EQ(DeleteObjectType(gone), 1);
  EXPECT_EQ(typeName(gone), u"");
  ASSERT_EQ(typeName(node), u"Node");
  ASSERT_NE(CreateObject(node), 0);
  ASSERT_GT(GetObjectNum(node), 0);
  ASSERT_EQ(SaveRequest(12), 1);
  ASSERT_EQ(DisconnectRepository4(), 1);
  EXPECT_EQ(typeName(node), u"");
  ASSERT_EQ(Connect(), 1);
  // The first new type takes the identifier Node had, now as a property type.
  ASSERT_EQ(CreatePropertyType1(u"Value", u"", 0, 1, u""), node);
  EXPECT_EQ(typeName(node), u"Value");
  EXPECT_EQ(GetObjectNum(node), 0);
}

}  // namespace
