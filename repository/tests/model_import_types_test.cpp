/*
 * Checks how a type read from an export is matched to a type of the model. The mode of the
 * MyImportProcess decides the path: in KeepIdsMode the identifier text picks the type, in
 * NewIdsMode the qualified name does, and created types are remembered under their old identifier.
 * Two object types share the name Node, one inside Pkg and one outside, so a lookup that ignores
 * the package would pick the wrong one.
 */
#include <gtest/gtest.h>

#include "model_fixture.h"
#include "repository/xml_reader.h"

namespace {

using model_test::ModelFixture;

class ImportTypes : public ModelFixture {
 protected:
  MyPackage* package = new MyPackage(model.get(), 0, u"Pkg");
  MyObjType* inPackage = ObjType(u"Node");
  MyObjType* topLevel = ObjType(u"Node");
  // Both types exist by now, since member initializers run before SetUp; the move leaves the
  // package as the sole difference in their names.
  void SetUp() override { inPackage->SetPackage(package); }
};

TEST_F(ImportTypes, WithoutIdentifierMappingTheIdDecides) {
  MyImportProcess keep(u"", MyImportProcess::KeepIdsMode);
  EXPECT_EQ(LocateImportType(model.get(), 0, &keep, myCat_ObjType, u"Other", 0, WideString(platform::IntToStr(topLevel->id()))), topLevel);
  // 900 is free, so a type is created; its name is cut to Size, and Pkg is not attached although
  // it exists.
  MyNamedEntity* created = LocateImportType(model.get(), 0, &keep, myCat_PropType, u"Pkg::Size", 0, u"900");
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->id(), 900);
  EXPECT_EQ(created->Name(), u"Size");
  EXPECT_EQ(created->package(), nullptr);
  EXPECT_EQ(FindOrCreateImportType(model.get(), myCat_Object, u"1", u"X"), nullptr);
  MyNamedEntity* hexNamed = FindOrCreateImportType(model.get(), myCat_View, u"$2", u"V");
  EXPECT_NE(hexNamed, nullptr);
  EXPECT_GT(hexNamed->id(), 900) << "not a decimal number: a new identifier";
}

TEST_F(ImportTypes, WithIdentifierMappingTheQualifiedNameDecides) {
  MyImportProcess mapping(u"", MyImportProcess::NewIdsMode);
  EXPECT_EQ(LocateImportType(model.get(), 0, &mapping, myCat_ObjType, u"Pkg::Node", 0, u"77"), inPackage);
  // Mode 1 finds or answers null; mode 2 below creates a second Node although topLevel has that
  // name.
  EXPECT_EQ(LocateImportType(model.get(), 1, &mapping, myCat_ObjType, u"Node", 0, u"78"), topLevel);
  EXPECT_EQ(LocateImportType(model.get(), 1, &mapping, myCat_ObjType, u"Missing", 0, u"79"), nullptr);
  MyNamedEntity* created = LocateImportType(model.get(), 2, &mapping, myCat_ObjType, u"Node", 0, u"80");
  ASSERT_NE(created, nullptr);
  EXPECT_NE(created, topLevel);
  EXPECT_EQ(mapping.NewIdOf(80), created->id());
  // The recorded identifier 80 now wins over the name, which topLevel shares.
  EXPECT_EQ(LocateImportType(model.get(), 0, &mapping, myCat_ObjType, u"Node", 0, u"80"), created);
  ExpectBox(u"Outdated export file format. Import impossible.");
  EXPECT_EQ(LocateImportType(model.get(), 0, &mapping, myCat_ObjType, u"Node", 0, u"0"), nullptr);
}

TEST_F(ImportTypes, ALinkTypeMustStartAtTheGivenTypeOrOneOfItsSuperTypes) {
  MyImportProcess mapping(u"", MyImportProcess::NewIdsMode);
  MyObjType* sub = ObjType(u"Sub", topLevel);
  MyLinkType* l = Association(u"Edge", topLevel, topLevel);
  // Sub extends the type where Edge starts, so it fits; inPackage has no such tie and gets null.
  EXPECT_EQ(LocateImportType(model.get(), 1, &mapping, myCat_LinkType, u"Edge", sub->id(), u"5"), l);
  EXPECT_EQ(LocateImportType(model.get(), 1, &mapping, myCat_LinkType, u"Edge", inPackage->id(), u"6"), nullptr);
}

}  // namespace
