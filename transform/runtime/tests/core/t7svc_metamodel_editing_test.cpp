// Metamodel changes made by transformations: packages made on the way, the changes themselves
// and every refusal, which is shown and leaves the metamodel as it was.
#include <functional>
#include <string>
#include <vector>

#include "repository/my_prop_type.h"
#include "repository/oxu_rep.h"
#include "runtime_fixture.h"
#include "t7/metamodel_editing.h"
#include "t7/repository_user.h"

namespace RU = t7::RepositoryUser;

namespace {

int32_t packageID(const char16_t* name) { return GetPackageIdByName(name); }
int32_t classID(const char16_t* name) { return GetObjectTypeIdByName(name); }
// A class identifier of 0 looks among the global attributes, those found without naming a class.
int32_t globalAttrID(const char16_t* name) { return GetPropertyTypeIdByName(0, name); }
// Makes an attribute that belongs to no class yet, so a test can check how a change treats one
// that already exists.
int32_t globalInteger(const char16_t* name) {
  return CreatePropertyType(name, u"", myBase_Integer, myCard_ZeroOrOne, u"", u"");
}

using MetamodelEditing = RuntimeFixture;

// The name is split at "::" and each missing package is made inside the one before it: P, then
// P::Q, then the class K in P::Q. Packages are looked up by their full name.
TEST_F(MetamodelEditing, ClassInMissingPackagesCreatesThemOutermostFirst) {
  t7::MM_addClass("P::Q::K");
  const int32_t p = packageID(u"P");
  const int32_t q = packageID(u"P::Q");
  ASSERT_NE(p, 0);
  ASSERT_NE(q, 0);
  EXPECT_EQ(GetEntityPackageId(q), p);
  ASSERT_NE(classID(u"P::Q::K"), 0);
  EXPECT_EQ(GetEntityPackageId(classID(u"P::Q::K")), q);

  // Blanks around each part are dropped, so " P :: L " names the class P::L and finds the package
  // P made above.
  t7::MM_addClass(" P :: L ");
  EXPECT_EQ(packageID(u"P"), p) << "reused";
  EXPECT_EQ(GetEntityPackageId(classID(u"P::L")), p) << "parts trimmed";
  EXPECT_TRUE(boxTexts().empty());
}

// D already exists without a package, so no second class is made: it keeps its identifier and is
// now found as "P::D" and no longer as "D".
TEST_F(MetamodelEditing, ClassOfAnExistingSimpleNameOutsidePackagesIsTakenIntoThePackage) {
  t7::MM_addClass("P::D");
  EXPECT_EQ(classID(u"P::D"), classD);
  EXPECT_EQ(classID(u"D"), 0);
}

// The result tells whether a class was deleted, so the second call gives false.
TEST_F(MetamodelEditing, ClassIsDeletedUnlessUnknown) {
  t7::MM_addClass("E");
  EXPECT_TRUE(t7::MM_deleteClass("E"));
  EXPECT_FALSE(RU::existsClass("E"));
  EXPECT_FALSE(t7::MM_deleteClass("E"));
}

TEST_F(MetamodelEditing, AttributeOfTheSameTypeOnTheClassChangesNothing) {
  // The count is taken before both calls, one giving the type as a code and one by its name.
  // Neither may add an attribute, as A already has both with the same types.
  const size_t attributes = RU::getAttrTypeIDs("A").size();
  t7::MM_addAttr("A", "count", myBase_Integer);
  t7::MM_addAttrByTypeName("A", "name", "String");
  EXPECT_EQ(RU::getAttrTypeIDs("A").size(), attributes) << "inherited attributes count as the class's";
  EXPECT_TRUE(boxTexts().empty());
}

// D has no "g" of its own, so the global one is looked up next and attached. The identifier stays
// the same, which shows that no second attribute was made.
TEST_F(MetamodelEditing, GlobalAttributeOfTheSameTypeIsAttachedNotMadeAgain) {
  const int32_t global = globalInteger(u"g");
  t7::MM_addAttr("D", "g", myBase_Integer);
  EXPECT_EQ(RU::getAttrTypeID(classD, "g"), global);
  EXPECT_EQ(globalAttrID(u"g"), global);
  EXPECT_TRUE(boxTexts().empty());
}

// With neither the class nor the global attributes knowing the name, the attribute is created
// globally and then attached to D alone; C does not get it.
TEST_F(MetamodelEditing, NewAttributeIsMadeGlobalThenAttached) {
  t7::MM_addAttrByTypeName("D", "size", "Real");
  const int32_t size = RU::getAttrTypeID(classD, "size");
  ASSERT_NE(size, 0);
  EXPECT_EQ(globalAttrID(u"size"), size);
  EXPECT_EQ(RU::getBaseTypeName(size), "Real");
  EXPECT_EQ(RU::getAttrTypeID(classC, "size"), 0);
}

// The package Pk is made on the way, as for classes. Deleting the attribute a second time finds
// nothing and shows no box.
TEST_F(MetamodelEditing, GlobalAttributeIsPlacedInItsPackagesAndDeletedSilently) {
  t7::MM_createGlobalAttr("Pk::h", myBase_Text);
  const int32_t h = globalAttrID(u"Pk::h");
  ASSERT_NE(h, 0);
  EXPECT_EQ(GetEntityPackageId(h), packageID(u"Pk"));
  t7::MM_deleteGlobalAttr("Pk::h");
  EXPECT_EQ(globalAttrID(u"Pk::h"), 0);
  t7::MM_deleteGlobalAttr("Pk::h");
  EXPECT_TRUE(boxTexts().empty());
}

// Attribute first, class second: the reverse of the argument order of MM_addAttr.
TEST_F(MetamodelEditing, AttributeIsAttachedAndDetached) {
  const int32_t global = globalInteger(u"g");
  t7::MM_attachAttr("g", "D");
  EXPECT_EQ(RU::getAttrTypeID(classD, "g"), global);
  t7::MM_detachAttr("g", "D");
  EXPECT_EQ(RU::getAttrTypeID(classD, "g"), 0);
  EXPECT_TRUE(boxTexts().empty());
}

// The package comes from the role names, and both roles have to name the same one. The role
// "Pa::left" starts at C and leads to D, so its target class is D.
TEST_F(MetamodelEditing, AssociationRolesTakeTheirPackage) {
  t7::MM_addAssoc("C", "Pa::left", myCard_Many, "D", "Pa::right", myCard_ZeroOrOne, true, false);
  const int32_t left = RU::getLinkTypeID(classC, "Pa::left");
  ASSERT_NE(left, 0);
  EXPECT_EQ(GetEntityPackageId(left), packageID(u"Pa"));
  EXPECT_EQ(RU::getLinkTargetClassID(left), classD);
  EXPECT_FALSE(RU::isComposition("C", "Pa::left"));
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(MetamodelEditing, CompositionMakesClassATheWhole) {
  // The role listed with C leads from the whole to its parts, so "kids" is asked for on C. The
  // same question about a role made by MM_addAssoc gives false.
  t7::MM_addCompos("C", "kids", myCard_Many, "D", "owner", myCard_ZeroOrOne, false, false);
  EXPECT_TRUE(RU::isComposition("C", "kids"));
  EXPECT_TRUE(boxTexts().empty());
}

// A has the role only through its superclass C, yet the deletion removes the association itself,
// so C loses it too.
TEST_F(MetamodelEditing, AssociationIsDeletedByRoleAndAnUnknownRoleIsIgnored) {
  t7::MM_deleteAssoc("A", "partner", "C");
  EXPECT_EQ(RU::getLinkTypeID(classC, "partner"), 0) << "inherited role found";
  t7::MM_deleteAssoc("C", "nothing", "C");
  EXPECT_TRUE(boxTexts().empty());
}

// The superclass is the first argument and the subclass the second. A class has one superclass, so
// adding D replaces the one A had, and A keeps its identifier.
TEST_F(MetamodelEditing, GeneralizationIsAddedAndAnyExistingOneDeleted) {
  t7::MM_addRel("D", "A");
  EXPECT_EQ(GetExtendsId(classA), classD);
  EXPECT_EQ(classID(u"A"), classA);
  t7::MM_deleteRel("B", "A");
  EXPECT_EQ(GetExtendsId(classA), 0) << "whichever superclass A had";
  EXPECT_TRUE(boxTexts().empty());
}

// The two changes report an unknown class differently: attaching shows a box and writes to the
// trace, while adding an attribute only shows the box.
TEST_F(MetamodelEditing, UnknownClassesAreAlsoTraced) {
  const size_t mark = traceText().size();
  ui().answerMessage(platform::ButtonOk);
  t7::MM_attachAttr("name", "X");
  EXPECT_NE(traceSince(mark).find("!!! Class \"X\" does not exist."), std::string::npos);

  // A new mark is needed, since the trace still holds the message of the first change.
  const size_t second = traceText().size();
  ui().answerMessage(platform::ButtonOk);
  t7::MM_addAttr("X", "name", myBase_Text);
  EXPECT_EQ(traceSince(second), "") << "shown only";
}

// A refused change: the boxes it shows, in order, and the metamodel left as it was.
struct Refusal {
  // Also used as the last part of the test's name, so it must be unique and made of letters and
  // digits.
  const char* what;
  // Held as a function so that it runs inside the test, when the fixture's repository is
  // connected, and not when the list of cases is built.
  std::function<void()> change;
  // The expected texts, which are also used to queue one answer for each box.
  std::vector<std::u16string> boxes;
};

// GoogleTest finds this function through the namespace of Refusal and prints the case by its name.
// Without it a failure would show the raw bytes of the struct.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.what; }

// The parameter is added through WithParamInterface because RuntimeFixture already brings in the
// test base class.
class MetamodelRefusals : public RuntimeFixture, public ::testing::WithParamInterface<Refusal> {};

// Compares counts from before and after the change, so a case that made or removed a class, a link
// type or an attribute of C would fail even with the right boxes.
TEST_P(MetamodelRefusals, AreShownAndChangeNothing) {
  // Several cases need a global attribute that already exists, such as the one that asks for "g"
  // with another type. It is made before the counts are taken.
  globalInteger(u"g");
  const size_t classes = RU::getClassIDList().size();
  const size_t linkTypes = RU::getLinkTypeIDs("").size();
  const size_t attributesOfC = RU::getAttrTypeIDs("C").size();
  // The answers are queued before the change runs because it shows its boxes while it is running.
  for (const auto& box : GetParam().boxes) ui().answerMessage(platform::ButtonOk, box);
  GetParam().change();
  EXPECT_EQ(boxTexts(), GetParam().boxes);
  EXPECT_EQ(RU::getClassIDList().size(), classes);
  EXPECT_EQ(RU::getLinkTypeIDs("").size(), linkTypes);
  EXPECT_EQ(RU::getAttrTypeIDs("C").size(), attributesOfC);
  // C has no superclass at the start; the loop case would give it one if the change went through.
  EXPECT_EQ(GetExtendsId(GetObjectTypeIdByName(u"C")), 0);
}

// Shared by two cases below. The text names the roles and classes but not the cardinalities, so
// calls that differ only in those expect the same message.
const std::u16string kNotCreatedPartner =
    u"Association \"partner\"/\"again\" between classes \"C\" \"D\" was not created.";
const std::u16string kNotCreatedEmpty = u"Association \"\"/\"\" between classes \"C\" \"D\" was not created.";

// Where two boxes are expected, the order shows the steps. For the attribute "w" the creation
// fails first, and the attachment that follows then finds no such attribute. For associations and
// generalizations the reason comes first and the summary "was not created" second. In the loop
// case A already lies below C, so making A the superclass of C would lead from C to A and back up
// to C.
INSTANTIATE_TEST_SUITE_P(
    Texts, MetamodelRefusals,
    ::testing::Values(
        Refusal{"EmptyClassName", [] { t7::MM_addClass(""); }, {u"Class name can not be empty."}},
        Refusal{"ExistingClass", [] { t7::MM_addClass("C"); }, {u"Class \"C\" already exists."}},
        Refusal{"UnknownClassOfAttribute",
                [] { t7::MM_addAttr("X", "a", myBase_Integer); },
                {u"Class \"X\" does not exist.\n Can not connect attribute \"a\"."}},
        Refusal{"AttributeTypeRedefinition",
                [] { t7::MM_addAttr("C", "count", myBase_Text); },
                {u"Error. Incompatible attribute types.\nClass \"C\" already has attribute \"count.\n Attribute type "
                 u"redefinition requested."}},
        Refusal{"EnumerationNeverMatches",
                [] { t7::MM_addAttrByTypeName("C", "count", "Color"); },
                {u"Error. Incompatible attribute types.\nClass \"C\" already has attribute \"count.\n Attribute type "
                 u"redefinition requested."}},
        Refusal{"GlobalAttributeTypeRedefinition",
                [] { t7::MM_addAttr("C", "g", myBase_Text); },
                {u"Error. Incompatible attribute types.\nGlobal attribute \"g\" type redefinition requested."}},
        Refusal{"NewAttributeOfNoElementaryType",
                [] { t7::MM_addAttrByTypeName("C", "w", "Color"); },
                {u"Attribute \"w\" was not created.", u"Attribute \"w\" does not exist."}},
        Refusal{"ExistingGlobalAttribute",
                [] { t7::MM_createGlobalAttr("g", myBase_Integer); },
                {u"Attribute \"g\" already exists."}},
        Refusal{"UnknownGlobalAttribute",
                [] { t7::MM_attachAttr("nothing", "C"); },
                {u"Attribute \"nothing\" does not exist."}},
        Refusal{"AttachToUnknownClass", [] { t7::MM_detachAttr("g", "X"); }, {u"Class \"X\" does not exist."}},
        Refusal{"BothRolesEmpty",
                [] { t7::MM_addAssoc("C", "", myCard_Many, "D", "", myCard_Many, false, false); },
                {u"At least one role name must not be empty.", kNotCreatedEmpty}},
        Refusal{"RolesInDifferentPackages",
                [] { t7::MM_addAssoc("C", "P1::r", myCard_Many, "D", "P2::s", myCard_Many, false, false); },
                {u"Assoc and inverse assoc can not be placed in different packages.",
                 u"Association \"P1::r\"/\"P2::s\" between classes \"C\" \"D\" was not created."}},
        Refusal{"ExistingRole",
                [] { t7::MM_addAssoc("C", "partner", myCard_Many, "D", "again", myCard_Many, false, false); },
                {kNotCreatedPartner}},
        Refusal{"CardinalityOutsideTheCodes",
                [] { t7::MM_addCompos("C", "partner", 5, "D", "again", myCard_Many, false, false); },
                {kNotCreatedPartner}},
        Refusal{"UnknownClassOfAssociation",
                [] { t7::MM_addAssoc("X", "r", myCard_Many, "Y", "s", myCard_Many, false, false); },
                {u"Class \"X\" does not exist."}},
        Refusal{"UnknownClassesOfDeletedAssociation",
                [] { t7::MM_deleteAssoc("C", "partner", "Y"); },
                {u"Class \"Y\" does not exist."}},
        Refusal{"UnknownSuperclass", [] { t7::MM_addRel("X", "C"); }, {u"Class \"X\" does not exist."}},
        Refusal{"UnknownSubclass", [] { t7::MM_deleteRel("C", "Y"); }, {u"Class \"Y\" does not exist."}},
        Refusal{"GeneralizationLoop",
                [] { t7::MM_addRel("A", "C"); },
                {u"Can't create extension loop for object type \"C\".",
                 u"Generalization between classes \"A\" \"C\" was not created."}}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.what); });

}  // namespace
