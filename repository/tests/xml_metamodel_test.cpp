/*
 * Checks that a metamodel survives being written as XML and read back, and what the readers do
 * with incomplete or wrong input. Tests fill the fixture's model or hand in XML text directly,
 * then go through the writer, the full reader or the package import, and look at the entities,
 * message boxes and log that result. Output is compared with golden files after its time stamp is
 * fixed. Several tests replace the model between writing and reading, so that what they find can
 * only come from the text. Boxes are announced before the call that raises them.
 */
#include <gtest/gtest.h>

#include "model_fixture.h"
#include "repository/metamodel_xml.h"
#include "repository/my_index.h"
#include "repository/my_wide_string_list.h"
#include "xml_golden.h"

namespace {

using model_test::LinkAttributes;

using xmltest::withFixedTime;

// Adds to the model fixture a sample metamodel, a writer and lookups. The lookups go to the model
// on each call, so they still work after a test has replaced it.
class MetamodelXml : public model_test::ModelFixture {
 protected:
  // Views, nested packages, an enumeration, an abstract super type, a subtype and an ordered
  // association with a composition role.
  void BuildSample() {
    // An id of 0 lets the model number entities in order of creation: General 1, Detail 2, Shapes
    // 3, Parts 4, Name 5, Kind 6, Size 7, Shape 8, Part 9, has 10 and hasInverse 11. The golden
    // files contain these ids, so an entity added or moved here shifts the later ones and breaks
    // the comparison.
    auto* general = new MyView(model.get(), 0, u"General");
    // The constructor enters the view in the model, so the pointer can be dropped. Detail is not
    // put into the views of Shapes, which gives a view outside that list.
    new MyView(model.get(), 0, u"Detail");
    auto* outer = new MyPackage(model.get(), 0, u"Shapes");
    outer->views.push_back(general);
    outer->Description = u"Everything drawn";
    auto* inner = new MyPackage(model.get(), 0, u"Parts");
    inner->SetPackage(outer);

    MyPropType* name = PropType(u"Name");
    name->cardinality = myCard_One;
    name->SetPackage(outer);
    name->VisibleName = u"Name shown";
    // Kind and Size get no package, unlike Name. They are written under plain names and lie
    // outside what an export of Shapes covers.
    MyPropType* kind = PropType(u"Kind", myBase_Enumeration);
    kind->cardinality = myCard_ZeroOrOne;
    kind->AddItem(u"round", 1);
    // The value 4 differs from the position 2, so a mix-up of the two would show. The angle
    // brackets force the writer to protect the text.
    kind->AddItem(u"<square>", 4);
    MyPropType* size = PropType(u"Size", myBase_Integer);
    size->cardinality = myCard_Many;
    size->DefaultValue = u"10";

    MyObjType* shape = ObjType(u"Shape");
    shape->AbstractType = true;
    shape->SetPackage(outer);
    shape->AddPropType(name);
    MyObjType* part = ObjType(u"Part", shape);
    part->SetPackage(inner);
    part->AddPropType(kind);
    part->AddPropType(size);
    // Also creates the opposite direction, hasInverse, which takes the id after this one.
    MyLinkType* has = Association(u"has", shape, part,
                                  LinkAttributes{myCard_ZeroOrOne, myCard_Many, 0, 0, 0, 0, 0, 1});
    has->SetPackage(outer);
    // The inverse needs its package set separately; its full name Shapes::hasInverse in the golden
    // file depends on it.
    has->InverseLinkType->SetPackage(outer);
  }

  // Mode 1 writes the whole metamodel and mode 2 the export of the package with the given id. A
  // failed write marks the test as failed but still returns the text produced so far.
  WideString Write(uint8_t mode = 1, int32_t packageId = 0) {
    WideString text;
    EXPECT_TRUE(PutTypesAsXMLString(*model, mode, packageId, text));
    return text;
  }

  // Compares the plain name, not the full one: the inner package is found as Parts, not as
  // Shapes::Parts. Null if there is none.
  MyPackage* Package(std::u16string_view name) const {
    for (MyPackage* package : model->packages())
      if (package->Name() == name) return package;
    return nullptr;
  }
  // Works for any list of entity pointers and gives the first one with that plain name, or null.
  template <typename List>
  static auto Named(const List& list, std::u16string_view name) -> typename List::value_type {
    for (auto* entity : list)
      if (entity->Name() == name) return entity;
    return nullptr;
  }

  // Adds up the five kinds of entity, so a single number shows whether a refused read left
  // anything behind.
  size_t EntityCount() const {
    return model->views().size() + model->packages().size() + model->propTypes().size() + model->objTypes().size() +
           model->linkTypes().size();
  }
};

TEST_F(MetamodelXml, MetamodelFileMatchesTheGoldenFile) {
  BuildSample();
  // By hand: the enumeration with its base type 7, cardinality code 1 (0..1) and numbered items,
  // the markup one in CDATA; the subtype refers to packages and types by their full names.
  const std::string golden = xmltest::goldenBytes("xml_metamodel.xml");
  // Looks into the golden file itself, not the output. If the file were replaced by wrong output,
  // the comparison below would pass but this check would still fail.
  EXPECT_NE(golden.find("\r\n <PropertyType Id=\"6\" Name=\"Kind\">\r\n\t <BaseType>7</BaseType>\r\n"
                        "\t <Cardinality>1</Cardinality>\r\n <EnumItem SeqNo=\"1\" Value=\"1\">round</EnumItem>\r\n"
                        " <EnumItem SeqNo=\"2\" Value=\"4\"><![CDATA[<square>]]></EnumItem></PropertyType>"),
            std::string::npos);
  EXPECT_NE(golden.find("\r\n <ObjectType Id=\"9\" Name=\"Part\">\r\n <Package Id=\"4\" Name=\"Shapes::Parts\" />\r\n"
                        " <Extends Id=\"8\" Name=\"Shapes::Shape\" />\r\n <PropertyType Id=\"6\" Name=\"Kind\" />\r\n"
                        " <PropertyType Id=\"7\" Name=\"Size\" />\r\n <LinkType Id=\"11\" Name=\"Shapes::hasInverse\" />"
                        "</ObjectType>"),
            std::string::npos);
  EXPECT_EQ(withFixedTime(Write()), golden);
}

TEST_F(MetamodelXml, PackageExportMatchesTheGoldenFile) {
  BuildSample();
  // Stands beside Shapes, not under it, so the model holds more than the package asked for.
  new MyPackage(model.get(), 0, u"Elsewhere");
  // By hand: in an export, names are full and a link type carries its side-1 type in its head
  // and in references to it.
  EXPECT_NE(xmltest::goldenBytes("xml_package_export.xml")
                .find("\r\n <LinkType Id=\"10\" Name=\"Shapes::has\" SideObjectType1=\"8\">\r\n"
                      " <Package Id=\"3\" Name=\"Shapes\" />\r\n"
                      " <InverseLinkType Id=\"11\" Name=\"Shapes::hasInverse\" SideObjectType1=\"9\" />\r\n"),
            std::string::npos);
  EXPECT_EQ(withFixedTime(Write(2, Package(u"Shapes")->id())), xmltest::goldenBytes("xml_package_export.xml"));
}

TEST_F(MetamodelXml, MetamodelReadsBackAsWritten) {
  BuildSample();
  // The text has to be taken before the model is replaced; afterwards the sample exists only in
  // it.
  const WideString written = Write();
  model = std::make_unique<MyModel>(u"RUV");
  ASSERT_TRUE(GetMetamodelFromXMLString(*model, written));
  EXPECT_FALSE(model->metamodelError);
  // Writing the model just read must give the same text, ids included. The checks below then look
  // at links between entities that equal text alone would not prove.
  EXPECT_EQ(withFixedTime(Write()), withFixedTime(written));

  MyObjType* shape = Named(model->objTypes(), u"Shape");
  MyObjType* part = Named(model->objTypes(), u"Part");
  ASSERT_TRUE(shape && part);
  EXPECT_TRUE(shape->AbstractType);
  EXPECT_FALSE(part->AbstractType);
  EXPECT_EQ(part->superType(), shape);
  EXPECT_EQ(part->FullName(), u"Shapes::Parts::Part");
  ASSERT_EQ(shape->linkTypes().size(), 1u);
  const MyLinkType* has = shape->linkTypes()[0];
  EXPECT_EQ(has->SideObjectType2, part);
  EXPECT_EQ(has->Ordered2, 1);
  ASSERT_TRUE(has->InverseLinkType);
  EXPECT_EQ(has->InverseLinkType->InverseLinkType, has);
  // The sides swap between the two directions: what is Ordered2 on has is Ordered1 on its inverse.
  EXPECT_EQ(has->InverseLinkType->Ordered1, 1);
  MyPropType* kind = Named(model->propTypes(), u"Kind");
  ASSERT_TRUE(kind && kind->itemNames);
  ASSERT_EQ(kind->ItemCount(), 2);
  // Items count from 0 here while SeqNo in the file counts from 1, so index 1 is the item written
  // with SeqNo 2.
  EXPECT_EQ(*kind->itemNames->Items(1), u"<square>");
  EXPECT_EQ(kind->itemValues[1], 4);
  EXPECT_EQ(Package(u"Shapes")->views.size(), 1u);
  EXPECT_EQ(Named(model->propTypes(), u"Name")->VisibleName, u"Name shown");
}

// Each reader accepts only its own root element, and here each is given the other's. The import
// reports refusal as -1, as 0 stands for a valid file with nothing in it.
TEST_F(MetamodelXml, WrongRootsAreRefused) {
  ExpectBox(u"Outdated or inappropriate metamodel file.");
  EXPECT_FALSE(GetMetamodelFromXMLString(*model, u"<RUV_MetamodelExport Time=\"t\"></RUV_MetamodelExport>"));
  ExpectBox(u"Outdated or inappropriate import file.");
  EXPECT_EQ(ImportPackagesFromXMLString(*model, u"<RUV_Metamodel Time=\"t\"></RUV_Metamodel>"), -1);
  EXPECT_EQ(EntityCount(), 0u);
}

TEST_F(MetamodelXml, EmptyRootsLoadNothing) {
  EXPECT_TRUE(GetMetamodelFromXMLString(*model, u"<?xml version=\"1.0\"?>\r\n <RUV_Metamodel Time=\"t\" />"));
  EXPECT_EQ(ImportPackagesFromXMLString(*model, u"<RUV_MetamodelExport/>"), 0);
  EXPECT_EQ(EntityCount(), 0u);
}

TEST_F(MetamodelXml, TruncatedFileLeavesNothingBehind) {
  BuildSample();
  const WideString written = Write();
  model = std::make_unique<MyModel>(u"RUV");
  ExpectBox(u"Unexpected end of import text: ");
  ExpectBox(u"LinkType: Unexpected end of import text");
  ExpectBox(u"Metamodel unusable: unexpected end of import text.");
  // Keeps three characters of the last Role2 tag, so the text ends in "<Ro", in the middle of a
  // link type. By then the other entities have been read, and they must be gone again.
  EXPECT_FALSE(GetMetamodelFromXMLString(*model, written.substr(0, written.rfind(u"<Role2>") + 3)));
  EXPECT_TRUE(model->metamodelError);
  EXPECT_EQ(EntityCount(), 0u);

  ExpectBox(u"Metamodel unusable: unexpected end of import text.");
  // Blank text starts no element, so only the closing message appears, without the two that come
  // from reading a link type.
  EXPECT_FALSE(GetMetamodelFromXMLString(*model, u"  "));
}

TEST_F(MetamodelXml, RefusedFileGivesRenamedEntitiesTheirNamesBack) {
  BuildSample();
  WideString renaming = Write();
  // The quotes belong to the search text. They keep "Shape" from matching inside "Shapes" or
  // "Shapes::Shape", and as the replacement does not contain the search text, the loop ends.
  for (auto [from, to] : {std::pair{u"\"Shape\"", u"\"Figure\""}, {u"\"Shapes\"", u"\"Figures\""}}) {
    for (size_t at; (at = renaming.find(from)) != WideString::npos;) renaming.replace(at, std::u16string_view(from).size(), to);
  }
  ExpectBox(u"Unexpected end of import text: ");
  ExpectBox(u"LinkType: Unexpected end of import text");
  ExpectBox(u"Metamodel unusable: unexpected end of import text.");
  // The model still holds the sample here, so the file meets existing entities under the same ids
  // but with other names.
  EXPECT_FALSE(GetMetamodelFromXMLString(*model, renaming.substr(0, renaming.rfind(u"<Role2>") + 3)));
  EXPECT_NE(Named(model->objTypes(), u"Shape"), nullptr);
  EXPECT_EQ(Named(model->objTypes(), u"Figure"), nullptr);
  EXPECT_NE(Package(u"Shapes"), nullptr);
  MyIndexCursor cursor;
  // The name index is checked apart from the entities: Shape must lead to its object type again,
  // and Figure must have no entry left.
  ASSERT_EQ(model->nameIndex().Lookup(cursor, u"Shape"), 1);
  EXPECT_EQ(model->nameIndex().IdAt(cursor, 0), Named(model->objTypes(), u"Shape")->id());
  EXPECT_EQ(model->nameIndex().Lookup(cursor, u"Figure"), 0);
}

TEST_F(MetamodelXml, LinkTypeWithoutInverseIsLeftOut) {
  MyObjType* a = ObjType(u"A");
  auto* lonely = new MyLinkType(model.get(), 0, u"lonely");
  lonely->SideObjectType1 = lonely->SideObjectType2 = a;
  // Lists the link type at its object type as well, so a reference to it could reach the file even
  // if its own element is left out.
  a->AddLinkType(lonely);
  const WideString written = Write();
  // The closing bracket directly after the name matches the head of an element. References end in
  // " />" and are covered by reading the text back below.
  EXPECT_EQ(written.find(u"Name=\"lonely\">"), WideString::npos);
  EXPECT_NE(LogText().find("Inverse link type not set for \"lonely\". Link type ignored."), std::string::npos);

  model = std::make_unique<MyModel>(u"RUV");
  ASSERT_TRUE(GetMetamodelFromXMLString(*model, written));
  ASSERT_EQ(model->objTypes().size(), 1u);
  EXPECT_TRUE(model->objTypes()[0]->linkTypes().empty());
  EXPECT_TRUE(model->linkTypes().empty());
}

TEST_F(MetamodelXml, DefaultsOfLeftOutElements) {
  ASSERT_TRUE(GetMetamodelFromXMLString(*model, u"<RUV_Metamodel><PropertyType Id=\"4\" Name=\"Plain\">"
                                                u"<Description>d</Description></PropertyType></RUV_Metamodel>"));
  MyPropType* plain = Named(model->propTypes(), u"Plain");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->id(), 4);
  EXPECT_EQ(plain->baseType, myBase_Text);
  EXPECT_EQ(plain->cardinality, myCard_ZeroOrOne);
  // Text is the base type assumed when the element is absent, so the writer leaves it out.
  EXPECT_EQ(withFixedTime(Write()).find("<BaseType>"), std::string::npos);

  // "Cardinality" present but not a number reads as 1 too.
  ASSERT_TRUE(GetMetamodelFromXMLString(*model, u"<RUV_Metamodel><PropertyType Id=\"5\" Name=\"P\">"
                                                u"<Cardinality>x</Cardinality></PropertyType></RUV_Metamodel>"));
  EXPECT_EQ(Named(model->propTypes(), u"P")->cardinality, 1);
}

// A direction whose element gives no cardinalities leaves its partner's as they were read.
TEST_F(MetamodelXml, SecondDirectionWithoutCardinalitiesKeepsTheFirstAsRead) {
  // The element of ba comes last and gives no cardinalities. If its defaults were carried over to
  // its partner, the 1, 2 and Ordered2 read for ab would be lost.
  ASSERT_TRUE(GetMetamodelFromXMLString(
      *model, u"<RUV_Metamodel><ObjectType Id=\"1\" Name=\"A\"/><ObjectType Id=\"2\" Name=\"B\"/>"
              u"<LinkType Id=\"3\" Name=\"ab\"><InverseLinkType Id=\"4\" Name=\"ba\"/>"
              u"<SideObjectType1 Id=\"1\" Name=\"A\"/><Cardinality1>1</Cardinality1>"
              u"<SideObjectType2 Id=\"2\" Name=\"B\"/><Cardinality2>2</Cardinality2><Ordered2>1</Ordered2></LinkType>"
              u"<LinkType Id=\"4\" Name=\"ba\"><InverseLinkType Id=\"3\" Name=\"ab\"/>"
              u"<SideObjectType1 Id=\"2\" Name=\"B\"/><SideObjectType2 Id=\"1\" Name=\"A\"/></LinkType>"
              u"</RUV_Metamodel>"));
  const auto* ab = static_cast<MyLinkType*>(model->GetTypeById(myCat_LinkType, 3));
  ASSERT_TRUE(ab && ab->InverseLinkType);
  EXPECT_EQ(ab->Cardinality1, myCard_ZeroOrOne);
  EXPECT_EQ(ab->Cardinality2, myCard_Many);
  EXPECT_EQ(ab->Ordered2, 1);
  EXPECT_EQ(ab->InverseLinkType->InverseLinkType, ab);
}

TEST_F(MetamodelXml, EnumItemsFillGapsWithEmptyItems) {
  // SeqNo decides the position, not the order in the file. Item 3 comes first and makes room for
  // three, item 1 then fills the first place, and place 2 stays without a name and with value 0.
  ASSERT_TRUE(GetMetamodelFromXMLString(
      *model, u"<RUV_Metamodel><PropertyType Id=\"1\" Name=\"E\"><BaseType>7</BaseType>"
              u"<EnumItem SeqNo=\"3\" Value=\"30\">third</EnumItem><EnumItem SeqNo=\"1\" Value=\"10\">first</EnumItem>"
              u"</PropertyType></RUV_Metamodel>"));
  MyPropType* e = Named(model->propTypes(), u"E");
  ASSERT_TRUE(e);
  ASSERT_EQ(e->ItemCount(), 3);
  EXPECT_EQ(e->itemNames->ItemsAsString(), u"|first||third|");
  EXPECT_EQ(e->itemValues, (std::vector<int32_t>{10, 0, 30}));
}

TEST_F(MetamodelXml, ElementErrorsAreReportedAndReadingGoesOn) {
  struct Case {
    std::u16string_view element;
    std::u16string_view message;
  };
  // The cases are a sequence number below 1, an unknown element, a type extending itself, a
  // package inside itself and a side type with id 0. The message repeats the element as parsed, so
  // a self-closed one appears with an end tag.
  for (const Case& c : {
           Case{u"<PropertyType Id=\"1\" Name=\"E\"><EnumItem SeqNo=\"0\" Value=\"1\">x</EnumItem></PropertyType>",
                u"PropType: Import error at |type=2 <EnumItem SeqNo=\"0\" Value=\"1\">x</EnumItem>|"},
           Case{u"<View Id=\"2\" Name=\"V\"><Sub><A/></Sub></View>", u"View: Import error at |type=1 <Sub>|"},
           Case{u"<ObjectType Id=\"3\" Name=\"T\"><Extends Id=\"3\" Name=\"T\"/></ObjectType>",
                u"ObjType: Import error at |type=2 <Extends Id=\"3\" Name=\"T\"></Extends>|"},
           Case{u"<Package Id=\"4\" Name=\"P\"><Package Id=\"4\" Name=\"P\"/></Package>",
                u"Package: Import error at |type=2 <Package Id=\"4\" Name=\"P\"></Package>|"},
           Case{u"<LinkType Id=\"5\" Name=\"L\"><SideObjectType1 Id=\"0\" Name=\"\"/></LinkType>",
                u"LinkType: Import error at |type=2 <SideObjectType1 Id=\"0\" Name=\"\"></SideObjectType1>|"},
       }) {
    // A fresh model for each case keeps the entities of one from affecting the next.
    model = std::make_unique<MyModel>(u"RUV");
    ExpectBox(c.message);
    // The view after the faulty element shows that reading went on; the call still returns true.
    EXPECT_TRUE(GetMetamodelFromXMLString(
        *model, u"<RUV_Metamodel>" + WideString(c.element) + u"<View Id=\"9\" Name=\"After\"/></RUV_Metamodel>"));
    EXPECT_EQ(BoxText(BoxCount() - 1), c.message);
    EXPECT_TRUE(Named(model->views(), u"After")) << platform::toUtf8(c.element);
  }
}

TEST_F(MetamodelXml, ReferencesAheadOfTheirElementsResolve) {
  // The object type mentions property type 7 before its element appears. The element must complete
  // the entity made for the reference, so one property type remains, named Later and not
  // Pkg::Later.
  ASSERT_TRUE(GetMetamodelFromXMLString(
      *model, u"<RUV_Metamodel>"
              u"<ObjectType Id=\"1\" Name=\"T\"><PropertyType Id=\"7\" Name=\"Pkg::Later\" /></ObjectType>"
              u"<PropertyType Id=\"7\" Name=\"Later\"><BaseType>1</BaseType><Cardinality>2</Cardinality></PropertyType>"
              u"</RUV_Metamodel>"));
  MyObjType* t = Named(model->objTypes(), u"T");
  ASSERT_TRUE(t);
  ASSERT_EQ(t->propTypes().size(), 1u);
  EXPECT_EQ(t->propTypes()[0]->id(), 7);
  EXPECT_EQ(t->propTypes()[0]->Name(), u"Later");
  EXPECT_EQ(t->propTypes()[0]->baseType, myBase_Integer);
  EXPECT_EQ(model->propTypes().size(), 1u);
  // New ids continue after the highest one read: 7 is taken, so 8 is next.
  EXPECT_EQ(model->GetNewIdentifier(myCat_ObjType), 8);
}

TEST_F(MetamodelXml, PackageImportedTwiceReportsDuplicatesAndUpdatesLinkTypes) {
  BuildSample();
  const WideString exported = Write(2, Package(u"Shapes")->id());
  model = std::make_unique<MyModel>(u"RUV");
  // Takes an id before the import, so the ids in the file cannot simply be kept and have to be
  // mapped to new ones.
  new MyObjType(model.get(), 0, u"Unrelated");

  // Two views, two packages, the property type Name, two object types and two link types make 9.
  // Kind and Size are not counted, as the export only refers to them.
  EXPECT_EQ(ImportPackagesFromXMLString(*model, exported), 9);
  EXPECT_EQ(model->packages().size(), 2u);
  EXPECT_EQ(model->views().size(), 2u);
  // Property types outside the package are found by name or made from the references.
  EXPECT_TRUE(Named(model->propTypes(), u"Kind"));
  MyObjType* part = Named(model->objTypes(), u"Part");
  ASSERT_TRUE(part);
  EXPECT_EQ(part->FullName(), u"Shapes::Parts::Part");
  EXPECT_NE(part->id(), Named(model->objTypes(), u"Unrelated")->id());
  ASSERT_TRUE(part->superType());
  EXPECT_EQ(part->superType()->Name(), u"Shape");
  const size_t entities = EntityCount();

  for (std::u16string_view duplicate :
       {u"Duplicate view \"General\" skipped.", u"Duplicate view \"Detail\" skipped.",
        u"Duplicate package skipped: \"Shapes\".", u"Duplicate package skipped: \"Shapes::Parts\".",
        u"Duplicate property type skipped: \"Shapes::Name\".", u"Duplicate object type skipped: \"Shapes::Shape\".",
        u"Duplicate object type skipped: \"Shapes::Parts::Part\"."}) {
    ExpectBox(duplicate);
  }
  // The seven duplicates announced above are skipped, which leaves the two link types as the
  // result. They are updated in place, so the number of entities stays the same.
  EXPECT_EQ(ImportPackagesFromXMLString(*model, exported), 2);
  EXPECT_EQ(EntityCount(), entities);
}

TEST_F(MetamodelXml, RefusedMergeLeavesTheModelAsItWas) {
  BuildSample();
  const WideString exported = Write(2, Package(u"Shapes")->id());
  model = std::make_unique<MyModel>(u"RUV");
  MyObjType* existing = ObjType(u"Existing");
  // Taken before the import, as the state the model must return to.
  const WideString before = Write();

  // Cut inside the last link type: everything merged before it must go again.
  const size_t cut = exported.rfind(u"<Role2>");
  ExpectBox(u"Unexpected end of import text");
  ExpectBox(u"LinkType: Unexpected end of import text");
  ExpectBox(u"ImportPackages - metamodel unusable: unexpected end of import text.");
  EXPECT_EQ(ImportPackagesFromXMLString(*model, exported.substr(0, cut + 3)), -1);
  EXPECT_EQ(withFixedTime(Write()), withFixedTime(before));
  EXPECT_EQ(EntityCount(), 1u);
  EXPECT_TRUE(existing->linkTypes().empty());
  // Unlike a failed full read, a failed merge does not mark the metamodel as unusable, because the
  // earlier content is back in place.
  EXPECT_FALSE(model->metamodelError);
}

TEST_F(MetamodelXml, ViewOfAPackageCreatedLaterEndsTheMerge) {
  // The view refers to package 2 before the package's own element, which then brings the same id a
  // second time. The id table reports a duplicate and the merge stops; the view read before it is
  // removed too.
  const WideString file =
      u"<RUV_MetamodelExport>"
      u"<View Id=\"1\" Name=\"V\"><Package Id=\"2\" Name=\"P\" /></View>"
      u"<Package Id=\"2\" Name=\"P\"></Package>"
      u"</RUV_MetamodelExport>";
  ExpectBox(u"Hash table ImportProcess.NewIdTable - duplicate identifier: 2");
  ExpectBox(u"ImportPackages - metamodel unusable: import error at\r\n type=2 <Package Id=\"2\" Name=\"P\"></Package>");
  EXPECT_EQ(ImportPackagesFromXMLString(*model, file), -1);
  EXPECT_EQ(EntityCount(), 0u);
}

}  // namespace
