/*
 * Drives the calls that edit a metamodel: making, updating, deleting and detaching its types and
 * packages, and sending packages out to a file and back. Each test starts from the fixture's small
 * model, in which box and circle extend node, and judges an edit by its return value, by later
 * queries and often by the counter of metamodel changes. Refusals that show a message are
 * announced with ExpectBox before the call that raises them. Chooser answers are likewise set
 * before the export or import that asks for a file.
 */
#include <dlfcn.h>

#include "interface_fixture.h"

namespace {

namespace fs = std::filesystem;

using interface_test::Items;
using interface_test::Text;

class Metamodel : public interface_test::ConnectedFixture {
 protected:
  // 0 stands for no super type.
  int32_t Super(int32_t type) { return GetExtendsId(type); }
};

TEST_F(Metamodel, EveryEditCountsOneMetamodelChange) {
  // Counts are compared with this starting value. The seven edits from CreatePackage to
  // NotifyTypeUpdate add one each, which gives before + 7.
  const int32_t before = MetamodelChanges();
  const int32_t package = CreatePackage(u"P", u"", 0);
  UpdatePackage(package, u"Q", u"d", 1);
  SetPackage(box, package);
  AddPropertyType(part, name);
  RemovePropertyType(part, name);
  SetEnum(kind, u"oval", -1);
  NotifyTypeUpdate();
  EXPECT_EQ(MetamodelChanges(), before + 7);
  // Queries and refusals count nothing.
  CanDeletePackage(package, 0);
  CanDetachPropertyType(box, size, 0);
  // The identifier names no package, and size in the next line takes no enumeration items, so both
  // calls are refused and leave the counter alone.
  UpdatePackage(123456, u"X", u"", 0);
  SetEnum(size, u"oval", 1);
  EXPECT_EQ(MetamodelChanges(), before + 7);
}

TEST_F(Metamodel, ExtensionLoopsAreRefused) {
  const int32_t small = CreateObjectType(box, u"Small", u"");
  ExpectBox(u"Can't create extension loop for object type \"Node\".");
  // The first argument is the new super type. small extends box and box extends node, so node
  // under small would close the circle node, small, box, node.
  EXPECT_EQ(UpdateObjectType1(small, node, u"Node", u""), 0);
  EXPECT_EQ(Super(node), 0);
  ExpectBox(u"Can't create extension loop for object type \"Box\".");
  // The shortest loop is a type that extends itself. The refusal keeps the super type box had
  // before.
  EXPECT_EQ(UpdateObjectType1(box, box, u"Box", u""), 0);
  EXPECT_EQ(Super(box), node);
}

TEST_F(Metamodel, SuperTypeChainsOf32AreRefusedLikeLoops) {
  // A chain of 31 types above the updated one is accepted, of 32 refused.
  std::vector<int32_t> chain{CreateObjectType(0, u"T0", u"")};
  // chain[i] has i types above it, 32 types in all. Under chain[30], lower gets 31 types above it,
  // counting chain[30] itself; under chain[31] it would get 32.
  for (int i = 1; i < 32; ++i) chain.push_back(CreateObjectType(chain.back(), u"T", u""));
  const int32_t lower = CreateObjectType(0, u"Lower", u"");
  EXPECT_EQ(UpdateObjectType1(chain[30], lower, u"Lower", u""), 1);
  EXPECT_EQ(Super(lower), chain[30]);
  ExpectBox(u"Can't create extension loop for object type \"Lower\".");
  EXPECT_EQ(UpdateObjectType1(chain[31], lower, u"Lower", u""), 0);
  // The refused update leaves the super type of the accepted one in place.
  EXPECT_EQ(Super(lower), chain[30]);
}

TEST_F(Metamodel, UpdatingAnObjectTypeRenamesAndResetsTheSuperType) {
  // The update sets name and super type together, so passing 0 cuts box off from node.
  EXPECT_EQ(UpdateObjectType1(0, box, u"Crate", u"wooden"), 1);
  EXPECT_EQ(Super(box), 0);
  EXPECT_EQ(GetObjectTypeIdByName(u"Crate"), box);
  EXPECT_EQ(GetObjectTypeIdByName(u"Box"), 0);
  // An id that names no object type renames and leaves the type without a super type.
  EXPECT_EQ(UpdateObjectType(node, circle, u"Ring", u"", u"", u""), 1);
  EXPECT_EQ(Super(circle), node);
  // size is a property type, so this identifier exists but names no object type. The call still
  // succeeds, and circle loses node.
  EXPECT_EQ(UpdateObjectType1(size, circle, u"Ring", u""), 1);
  EXPECT_EQ(Super(circle), 0);
  // An unknown type to update is refused, unlike an unknown super type.
  EXPECT_EQ(UpdateObjectType1(0, 123456, u"X", u""), 0);
}

TEST_F(Metamodel, NewObjectTypeWithAnUnknownSuperTypeIsMadeWithoutIt) {
  ExpectBox(u"CreateObjectType - invalid ExtendsTypeId: 123456.");
  const int32_t type = CreateObjectType(123456, u"Orphan", u"");
  // The message is a warning and no refusal: the type is made and stands without a super type.
  EXPECT_NE(type, 0);
  EXPECT_EQ(Super(type), 0);
  EXPECT_EQ(Super(CreateObjectType1(box, u"Inner", u"", u"", u"", 0, u"")), box);
}

TEST_F(Metamodel, NoTypeIsMadeOnceTheIdentifiersAreUsedUp) {
  // The constructor enters the type in the model under the largest 32-bit identifier, so there is
  // no higher one left for the next type.
  new MyObjType(GetModel(), 2147483647, u"Last");  // as a metamodel file may bring it
  // Taken after the type above was entered, so that an equal size later means CreateObjectType
  // added nothing.
  const size_t types = GetModel()->objTypes().size();
  const int32_t changes = MetamodelChanges();
  EXPECT_EQ(CreateObjectType(0, u"Beyond", u""), 0);
  EXPECT_EQ(GetObjectTypeIdByName(u"Beyond"), 0);
  EXPECT_EQ(GetModel()->objTypes().size(), types);
  EXPECT_EQ(MetamodelChanges(), changes);
  EXPECT_EQ(BoxCount(), 0u);
}

// The transformation libraries find the check by its C name.
TEST_F(Metamodel, EnteredValuesAreCheckedThroughTheExportedEntry) {
  using Check = int32_t (*)(int32_t, const char16_t*);
  // RTLD_DEFAULT searches the libraries already loaded into the process, and the name must be
  // exported unmangled to be found. dlsym returns an untyped pointer, so Check has to match the
  // function's real signature.
  const auto check = reinterpret_cast<Check>(dlsym(RTLD_DEFAULT, "CheckPropertyValue"));
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check(kind, u"square"), 1);
  EXPECT_EQ(check(size, u"12"), 1);
  // An enumeration is entered by item name. 4 is the value stored for square and is refused as a
  // text.
  ExpectBox(u"\"4\" is not a valid Kind: 1 - round, 4 - square.");
  EXPECT_EQ(check(kind, u"4"), 0);
  EXPECT_EQ(check(123456, u"x"), 0);
  ExpectBox(u"\"\" is not a valid Kind");
  EXPECT_EQ(check(kind, nullptr), 0) << "the empty text is no item";
  // Three checks were refused but two messages shown: the unknown property type 123456 gives 0
  // silently.
  EXPECT_EQ(BoxCount(), 2u);
}

TEST_F(Metamodel, EnumerationItems) {
  const int32_t mixed = CreatePropertyType(u"Mixed", u"", 7, 1, u"", u"");
  // SetEnum answers 0 when the item is taken and -1 when it is refused.
  EXPECT_EQ(SetEnum(mixed, u"zero", 0), 0);
  EXPECT_EQ(SetEnum(mixed, u"five", 5), 0);
  // A value of -1 asks for the next number. With 0 and 5 given out, the item gets 6.
  EXPECT_EQ(SetEnum(mixed, u"six", -1), 0);
  EXPECT_EQ(GetEnumValueByName(mixed, u"six"), 6);
  // The name is already in use, so the second item is refused whatever its value.
  EXPECT_EQ(SetEnum(mixed, u"six", -1), -1);
  // A value that another item already has is taken as given.
  EXPECT_EQ(SetEnum(mixed, u"also five", 5), 0);
  EXPECT_EQ(SetEnum(mixed, u"last", 2147483647), 0);
  // After 2147483647 there is no next 32-bit number, so the automatic value is refused instead of
  // wrapping round.
  EXPECT_EQ(SetEnum(mixed, u"beyond", -1), -1);
  EXPECT_EQ(SetEnum(size, u"x", 1), -1);
  EXPECT_EQ(SetEnum(123456, u"x", 1), -1);
}

TEST_F(Metamodel, RenamingToTheSameNameLeavesNothingToSave) {
  // Saving sets the change counter back to 0, which lets the counts below be checked as plain
  // numbers.
  ASSERT_EQ(SaveRequest(11), 1);
  RenameType(box, u"Box");
  EXPECT_EQ(MetamodelChanges(), 0);
  RenameType(box, u"Crate");
  EXPECT_EQ(MetamodelChanges(), 1);
  EXPECT_EQ(Text([&](BSTR* r) { GetTypeName(r, box); }), u"Crate");
}

TEST_F(Metamodel, PropertyTypeEditing) {
  const int32_t id = CreatePropertyType1(u"Weight", u"", 2, 1, u"0");
  // The two numbers are the base type and then the cardinality: 2 and 1 become 1 and 2.
  EXPECT_EQ(UpdatePropertyType(id, u"Mass", u"kg", 1, 2, u"5", u""), 1);
  uint8_t baseType = 0, cardinality = 0;
  platform::BstrHolder defaultValue;
  GetPropertyTypeAttributes(id, &baseType, &cardinality, defaultValue.out());
  EXPECT_EQ(baseType, 1);
  EXPECT_EQ(cardinality, 2);
  EXPECT_EQ(defaultValue.text(), u"5");
  EXPECT_EQ(GetPropertyTypeIdByName(0, u"Mass"), id);
  EXPECT_EQ(UpdatePropertyType1(123456, u"X", u"", 0, 1, u""), 0);
}

// A property type in use is deleted all the same; no type lists it and no object keeps a value
// of it afterwards, and the project saves and loads cleanly.
TEST_F(Metamodel, DeletingAPropertyTypeLeavesNothingPointingAtIt) {
  const int32_t object = CreateObject(box);
  AddProperty(object, size, u"7");
  // The question is answered with no, and with 0 as the second argument it shows no message.
  // DeletePropertyType below goes ahead regardless of that answer.
  EXPECT_EQ(CanDeletePropertyType(size, 0), 0);
  EXPECT_EQ(BoxCount(), 0u);
  EXPECT_EQ(DeletePropertyType(size), 1);
  // The list gives the type's own property before the inherited one.
  EXPECT_EQ(Items(GetPropertyTypeIdList(box)), (std::vector<int32_t>{kind, name}));
  EXPECT_EQ(GetModel()->GetObjectById(0, object)->values().Count(), 0);
  EXPECT_EQ(DeletePropertyType(size), 0);
  ASSERT_EQ(SaveRequest(11), 1);
  ASSERT_EQ(Reconnect(), 1);
  // Zero changes after loading mean the saved project came back without the load having altered
  // its data.
  EXPECT_EQ(DataChanges(), 0);
  EXPECT_EQ(ObjectIsValid(object), 1);
}

TEST_F(Metamodel, DeletingALinkTypeRemovesItsLinksOnBothSides) {
  const int32_t from = CreateObject(box);
  const int32_t to = CreateObject(circle);
  CreateLink(next, from, to);
  // Read before the deletion, because afterwards the link type can no longer name its inverse.
  const int32_t previous = GetInverseLinkTypeId(next);
  ExpectBox(u"");
  EXPECT_EQ(CanDeleteLinkType(next, 1), 0);
  EXPECT_EQ(DeleteLinkType(next), 1);
  EXPECT_EQ(GetLinkTypeX(next), nullptr);
  EXPECT_EQ(GetLinkTypeX(previous), nullptr);
  // A link is listed at both of its objects, so both lists must be empty; one left over would
  // point at a link type that is gone.
  EXPECT_EQ(GetModel()->GetObjectById(0, from)->links().Count(), 0);
  EXPECT_EQ(GetModel()->GetObjectById(0, to)->links().Count(), 0);
  EXPECT_EQ(Items(GetLinkTypeIdList(box)), std::vector<int32_t>{has});
  EXPECT_EQ(Items(GetLinkTypeIdList(circle)), std::vector<int32_t>{});
  EXPECT_EQ(DeleteLinkType(next), 0);
}

TEST_F(Metamodel, LinkTypePairs) {
  // The second object type does not exist. The call must not leave half a pair behind, so the name
  // is looked up as well.
  EXPECT_EQ(CreateLinkType(u"x", u"", u"y", box, 2, 0, 0, 123456, 2, 0, 0), 0);
  EXPECT_EQ(GetLinkTypeIdByName(0, u"x"), 0);
  const int32_t owns = CreateLinkType1(u"owns", u"d", u"ownedBy", part, 2, 0, circle, 1, 0, u"", u"", u"");
  const int32_t ownedBy = GetInverseLinkTypeId(owns);
  int32_t side1 = 0, side2 = 0, inverse = 0;
  uint8_t cardinality1 = 0, cardinality2 = 0;
  // Asked of the inverse, the sides come swapped: owns runs from part with 2 to circle with 1, so
  // ownedBy reports circle, 1, part, 2.
  GetLinkTypeAttributes1(ownedBy, &side1, &cardinality1, &side2, &cardinality2, &inverse);
  EXPECT_EQ(side1, circle);
  EXPECT_EQ(side2, part);
  EXPECT_EQ(cardinality1, 1);
  EXPECT_EQ(cardinality2, 2);
  // One call renames both halves. The inverse keeps its identifier and is found under its new name
  // on circle, its own first side.
  EXPECT_EQ(UpdateLinkType2(owns, u"keeps", u"keptBy"), 1);
  EXPECT_EQ(GetLinkTypeIdByName(circle, u"keptBy"), ownedBy);
}

TEST_F(Metamodel, DeletionsAskTheEntityFirst) {
  const int32_t package = CreatePackage(u"P", u"", 0);
  // A member in the package is enough to block its deletion until part is taken out again further
  // down.
  SetPackage(part, package);
  ExpectBox(u"P");
  EXPECT_EQ(DeletePackage(package), 0);
  EXPECT_EQ(CanDeleteObjectType(node, 0), 0);
  ExpectBox(u"Node");
  // The refusal comes with a message here, while the question above, asked with 0, stayed silent.
  EXPECT_EQ(DeleteObjectType(node), 0);
  const int32_t lonely = CreateObjectType(0, u"Lonely", u"");
  EXPECT_EQ(CanDeleteObjectType(lonely, 1), 1);
  EXPECT_EQ(DeleteObjectType(lonely), 1);
  EXPECT_EQ(GetObjectTypeIdByName(u"Lonely"), 0);
  SetPackage(part, 0);
  EXPECT_EQ(DeletePackage(package), 1);
  // The identifier of the deleted package no longer resolves, so part cannot be put back into it.
  EXPECT_EQ(SetPackage(part, package), 0);
}

TEST_F(Metamodel, DetachingIsRefusedWhileAnObjectHoldsAValue) {
  // This asks without detaching, so the next questions still meet the same model. No object holds
  // a name yet.
  EXPECT_EQ(CanDetachPropertyType(node, name, 1), 1);
  // The value sits on a circle, not on a node: objects of subtypes count as well when the super
  // type is to lose the property.
  AddProperty(CreateObject(circle), name, u"c");
  EXPECT_EQ(CanDetachPropertyType(node, name, 0), 0);
  ExpectBox(u"Can't detach property type \"Name\" from object type \"Node\".");
  EXPECT_EQ(CanDetachPropertyType(node, name, 1), 0);
  EXPECT_EQ(CanDetachPropertyType(123456, name, 1), 0);
}

TEST_F(Metamodel, InProcessCreationCountsChanges) {
  const int32_t before = MetamodelChanges();
  EXPECT_EQ(CreateObjectTypeX(u"X")->Name(), u"X");
  EXPECT_NE(CreatePackageX(u"P"), nullptr);
  EXPECT_NE(CreatePropertyTypeX(u"Q"), nullptr);
  // Unlike CreateLinkType, this makes a single half, and its inverse stays null.
  EXPECT_EQ(CreateLinkTypeX(u"L")->InverseLinkType, nullptr);
  EXPECT_EQ(MetamodelChanges(), before + 4);
}

// Packages go out and come back through the file choosers.
class PackageExchange : public interface_test::ConnectedFixture {};

TEST_F(PackageExchange, ExportedPackageImportsIntoAnotherProject) {
  const int32_t package = CreatePackage(u"Shapes", u"", 0);
  const int32_t shape = CreateObjectType(0, u"Shape", u"");
  SetPackage(shape, package);
  const WideString file = interface_test::PathText(root_ / "shapes.xml");
  // The answer must be waiting before ExportPackage opens the chooser.
  ui().answerSaveFile(file);
  ExportPackage(package);
  const platform::FileDialogRequest& save = ui().fileRequests().back();
  EXPECT_EQ(save.caption, u"Export from Metamodel As XML File");
  EXPECT_EQ(save.fileName, u"Exported package.xml");
  EXPECT_EQ(save.defaultExtension, u"xml");
  EXPECT_EQ(save.folder, interface_test::PathText(root_));
  EXPECT_EQ(save.filter, u"XML files (*.xml)|*.xml|XSL files (*.xsl)|*.xsl|All files (*.*)|*.*");
  ASSERT_TRUE(fs::exists(root_ / "shapes.xml"));

  SaveRequest(12);
  fs::create_directories(root_ / "Other");
  // The second project starts from an empty metamodel, so Shapes::Shape can come into it through
  // the import alone.
  interface_test::WriteBytes(root_ / "Other" / "metamodel.xml", interface_test::kEmptyMetamodel);
  ASSERT_EQ(DisconnectRepository4(), 1);
  ASSERT_EQ(ConnectRepository4(interface_test::PathText(root_ / "Other").c_str()), 1);
  ui().answerOpenFile(file);
  const int32_t imported = ImportPackages();
  // The package and the one type in it make two entities.
  EXPECT_EQ(imported, 2);
  EXPECT_EQ(ui().fileRequests().back().caption, u"Import into Metamodel from XML File");
  EXPECT_NE(GetObjectTypeIdByName(u"Shapes::Shape"), 0);
  // The whole import counts as one change, not one for each entity.
  EXPECT_EQ(MetamodelChanges(), 1);
  EXPECT_NE(Log().find("Metamodel import successful: 2 entities imported."), std::string::npos);
}

TEST_F(PackageExchange, CancelledChoosersDoNothing) {
  const int32_t package = CreatePackage(u"Shapes", u"", 0);
  // An empty optional answers the chooser as if the user had cancelled it.
  ui().answerSaveFile(std::nullopt);
  ExportPackage(package);
  ui().answerOpenFile(std::nullopt);
  EXPECT_EQ(ImportPackages(), 0);
  EXPECT_EQ(ui().fileRequests().size(), 2u);
  ExportPackage(123456);
  // An unknown package is turned down before a chooser opens, so the number of requests stays at
  // 2.
  EXPECT_EQ(ui().fileRequests().size(), 2u);
}

TEST_F(PackageExchange, AMetamodelWithErrorsIsNotExported) {
  const int32_t package = CreatePackage(u"Shapes", u"", 0);
  // Set by hand to stand for a metamodel read with errors. The export checks it first, and the
  // user is not asked for a file name in vain.
  GetModel()->metamodelError = true;
  ExpectBox(u"Data unusable. Export impossible.");
  ExportPackage(package);
  EXPECT_TRUE(ui().fileRequests().empty());
}

}  // namespace
