/*
 * Checks the read side of the exported interface: finding types by name, and asking for their
 * names, packages, attributes, hierarchy and enumeration items. Each test starts from the
 * fixture's connected metamodel, adds the types it needs and queries them by id or name. Unknown
 * ids and ids of another category are passed on purpose, to pin down the 0, null or empty answer.
 * Text comes back through a BSTR variable of the caller, and lists are copied and given back by
 * Items.
 */
#include "interface_fixture.h"

namespace {

using interface_test::Items;
using interface_test::Text;

class Lookup : public interface_test::ConnectedFixture {};

TEST_F(Lookup, TypesInsidePackagesAreFoundOnlyByTheirQualifiedName) {
  const int32_t outer = CreatePackage(u"Pkg", u"", 0);
  const int32_t loose = CreateObjectType(0, u"Node2", u"");
  const int32_t packed = CreateObjectType(0, u"Node2", u"");
  // The move happens after creation, so the lookup must follow it: from here the bare name belongs
  // to loose alone.
  SetPackage(packed, outer);
  EXPECT_EQ(GetObjectTypeIdByName(u"Node2"), loose);
  EXPECT_EQ(GetObjectTypeIdByName(u"Pkg::Node2"), packed);
  // Names are compared with their case.
  EXPECT_EQ(GetObjectTypeIdByName(u"node2"), 0);
  EXPECT_EQ(GetObjectTypeIdByName(u"Other::Node2"), 0);
  EXPECT_EQ(GetPackageIdByName(u"Pkg"), outer);
  // A name of another category is no package.
  EXPECT_EQ(GetPackageIdByName(u"Box"), 0);
}

// A name may hold "::" itself; its qualified form then reads like a package path.
TEST_F(Lookup, NamesHoldingTheSeparatorAreFoundByTheirFullName) {
  const int32_t outer = CreatePackage(u"Pkg", u"", 0);
  const int32_t loose = CreateObjectType(0, u"Old::Form", u"");
  const int32_t packed = CreateObjectType(0, u"In::Form", u"");
  SetPackage(packed, outer);
  EXPECT_EQ(GetObjectTypeIdByName(u"Old::Form"), loose);
  EXPECT_EQ(GetObjectTypeIdByName(u"Pkg::In::Form"), packed);
  // The part after the separator is no name of its own, although two types end in it.
  EXPECT_EQ(GetObjectTypeIdByName(u"Form"), 0);
  RenameType(loose, u"New::Form");
  // Renaming must drop the old name as well as add the new one, and deleting below must drop that
  // too.
  EXPECT_EQ(GetObjectTypeIdByName(u"Old::Form"), 0);
  EXPECT_EQ(GetObjectTypeIdByName(u"New::Form"), loose);
  DeleteObjectType(loose);
  EXPECT_EQ(GetObjectTypeIdByName(u"New::Form"), 0);
}

TEST_F(Lookup, PropertyTypesAreFoundThroughSubtypesAndOwnOnesHideInheritedOnes) {
  // Name was added to node; box finds it through its supertype.
  EXPECT_EQ(GetPropertyTypeIdByName(box, u"Name"), name);
  const int32_t ownName = CreatePropertyType1(u"Name", u"", 0, 1, u"");
  AddPropertyType(circle, ownName);
  EXPECT_EQ(GetPropertyTypeIdByName(circle, u"Name"), ownName);
  EXPECT_EQ(GetPropertyTypeIdByName(box, u"Name"), name);
  // The search runs only upwards: Size belongs to the subtype box, so node does not have it.
  EXPECT_EQ(GetPropertyTypeIdByName(node, u"Size"), 0);
  // Globally, two property types share the name; the index's first one wins.
  EXPECT_NE(GetPropertyTypeIdByName(0, u"Name"), 0);
}

TEST_F(Lookup, LinkTypesByObjectTypeOrGlobally) {
  EXPECT_EQ(GetLinkTypeIdByName(box, u"has"), has);
  // The inverse direction has its own id and name and belongs to the type on side 2.
  EXPECT_EQ(GetLinkTypeIdByName(part, u"partOf"), GetInverseLinkTypeId(has));
  EXPECT_EQ(GetLinkTypeIdByName(0, u"next"), next);
  EXPECT_EQ(GetLinkTypeIdByName(circle, u"has"), 0);
  // An id that names no object type finds nothing, whatever the name.
  EXPECT_EQ(GetLinkTypeIdByName(name, u"has"), 0);
  EXPECT_EQ(GetLinkTypeIdByName(123456, u"has"), 0);
}

TEST_F(Lookup, NamesOfTypesAndOfObjectsTypes) {
  const int32_t package = CreatePackage(u"Shapes", u"", 0);
  SetPackage(box, package);
  const int32_t object = CreateObject(box);
  EXPECT_EQ(Text([&](BSTR* r) { GetTypeName(r, box); }), u"Shapes::Box");
  EXPECT_EQ(Text([&](BSTR* r) { GetShortTypeName(r, box); }), u"Box");
  // An object's id is answered with the name of its type, in both the full and the short form.
  EXPECT_EQ(Text([&](BSTR* r) { GetTypeName(r, object); }), u"Shapes::Box");
  EXPECT_EQ(Text([&](BSTR* r) { GetShortTypeName(r, object); }), u"Box");
  EXPECT_EQ(Text([&](BSTR* r) { GetTypeName(r, 0); }), u"");
  EXPECT_EQ(Text([&](BSTR* r) { GetTypeName(r, has); }), u"has");
}

TEST_F(Lookup, ResultVariableIsReplacedAndReturned) {
  BSTR held = platform::allocBstr(u"previous text");
  // The call replaces the string already in the variable and returns the variable's address, so
  // the test frees just the string left at the end.
  EXPECT_EQ(GetTypeName(&held, circle), &held);
  EXPECT_EQ(platform::bstrText(held), u"Circle");
  SysFreeString(held);
}

// Asked again and again into one variable, a name of the held length is written over the held
// string: every answer must still be the type's current full name, and the variable a string
// of exactly its length.
TEST_F(Lookup, NamesAskedIntoOneVariableFollowTheTypes) {
  const int32_t package = CreatePackage(u"Shapes", u"", 0);
  const int32_t object = CreateObject(box);
  // As long as "Box" but with other letters, so the first answer shows whether the content is
  // really written and not just the length compared.
  BSTR held = platform::allocBstr(u"Bxx");
  const auto ask = [&](int32_t id) {
    EXPECT_EQ(GetTypeName(&held, id), &held);
    // Taken by the stored length and not up to a zero, so a leftover tail or a wrong length makes
    // the comparison fail.
    return WideString(held, SysStringLen(held));
  };
  EXPECT_EQ(ask(box), u"Box");
  EXPECT_EQ(ask(box), u"Box");
  EXPECT_EQ(ask(has), u"has");
  EXPECT_EQ(ask(part), u"Part");
  EXPECT_EQ(ask(node), u"Node");
  EXPECT_EQ(ask(object), u"Box");
  RenameType(box, u"Bin");
  EXPECT_EQ(ask(box), u"Bin");
  SetPackage(box, package);
  // The full name grows from 3 to 11 units here, so the held string no longer fits and the
  // variable needs one of the new length.
  EXPECT_EQ(ask(box), u"Shapes::Bin");
  EXPECT_EQ(ask(object), u"Shapes::Bin");
  EXPECT_EQ(ask(has), u"has");
  EXPECT_EQ(ask(123456), u"");
  EXPECT_EQ(ask(next), u"next");
  SysFreeString(held);
  // Four units, the same length as "next", with a zero in the third place; the answer must also
  // replace what stands behind the zero.
  held = platform::allocBstr(std::u16string_view(u"ne\0t", 4));
  EXPECT_EQ(ask(next), u"next") << "a held string with a zero unit inside";
  SysFreeString(held);
}

TEST_F(Lookup, PackagesOfTypes) {
  const int32_t outer = CreatePackage(u"Outer", u"outside", 1);
  const int32_t inner = CreatePackage(u"Inner", u"", 0);
  SetPackage(inner, outer);
  SetPackage(has, inner);
  EXPECT_EQ(GetEntityPackageId(has), inner);
  // Setting the package of a link type covers its inverse as well.
  EXPECT_EQ(GetEntityPackageId(GetInverseLinkTypeId(has)), inner);
  EXPECT_EQ(GetEntityPackageId(box), 0);
  platform::BstrHolder packageName;
  EXPECT_EQ(GetPackageId(has, packageName.out()), inner);
  EXPECT_EQ(packageName.text(), u"Outer::Inner");
  EXPECT_EQ(GetPackageId(box, packageName.out()), 0);
  // The holder still had "Outer::Inner" from the call before; a type without a package must clear
  // it.
  EXPECT_EQ(packageName.text(), u"");

  platform::BstrHolder fullName, description;
  // Starts at a value that is neither 0 nor 1, so the check below proves that the call wrote it.
  uint8_t readOnly = 7;
  EXPECT_EQ(GetPackageAttributes(outer, fullName.out(), description.out(), &readOnly), 1);
  EXPECT_EQ(description.text(), u"outside");
  EXPECT_EQ(readOnly, 1);
  EXPECT_EQ(GetPackageAttributes(box, fullName.out(), description.out(), &readOnly), 0);
}

TEST_F(Lookup, ObjectTypeAttributesAndTheIgnoredFourthArgument) {
  platform::BstrHolder fullName, description;
  BSTR spare = platform::allocBstr(u"untouched");
  int32_t extends = -1;
  EXPECT_EQ(GetObjectTypeAttributes(box, fullName.out(), description.out(), &spare, &extends), 1);
  EXPECT_EQ(extends, node);
  EXPECT_EQ(fullName.text(), u"Box");
  EXPECT_EQ(platform::bstrText(spare), u"untouched");
  SysFreeString(spare);
  EXPECT_EQ(GetObjectTypeAttributes1(node, fullName.out(), description.out(), &extends), 1);
  // A type without a supertype reports 0, whereas the refused call below leaves the variable at
  // its earlier -1.
  EXPECT_EQ(extends, 0);
  extends = -1;
  EXPECT_EQ(GetObjectTypeAttributes1(name, fullName.out(), description.out(), &extends), 0);
  EXPECT_EQ(extends, -1);
}

TEST_F(Lookup, TypeHierarchyLists) {
  const int32_t small = CreateObjectType(box, u"SmallBox", u"");
  EXPECT_EQ(GetExtendsId(small), box);
  // The nearest supertype comes first, and the type itself is not in the list.
  EXPECT_EQ(Items(GetExtendsIdList(small)), (std::vector<int32_t>{box, node}));
  EXPECT_EQ(Items(GetExtendsIdList(123456)), std::vector<int32_t>{});
  // Holds direct subtypes only, so small is missing; the total list below includes it right after
  // its parent box.
  EXPECT_EQ(Items(GetExtensionIdList(node)), (std::vector<int32_t>{box, circle}));
  EXPECT_EQ(ExtendsExtends(small, node), 1);
  EXPECT_EQ(ExtendsExtends(node, small), 0);
  EXPECT_EQ(ExtendsExtends(small, 123456), 0);
  EXPECT_EQ(Items(GetObjectTypeIdList()), (std::vector<int32_t>{node, box, circle, part, small}));

  OxuIdList* total = new OxuIdList();
  AddTotalExtensionIdList(node, total);
  EXPECT_EQ(Items(total), (std::vector<int32_t>{box, small, circle}));
}

TEST_F(Lookup, ConcreteExtensionsLeaveOutAbstractTypesWithSubtypes) {
  struct Case {
    int32_t type;
    std::vector<int32_t> expected;
  };
  // Abstract but without subtypes, so it stands for itself, while the abstract node gives way to
  // box and circle.
  const int32_t lonely = CreateObjectType(0, u"Lonely", u"");
  GetObjectTypeX(lonely)->AbstractType = true;
  for (const Case& c : {Case{node, {box, circle}}, Case{lonely, {lonely}}, Case{box, {box}}, Case{123456, {}}}) {
    // The 99 is there beforehand to show that the call appends to the list and keeps what it
    // holds, even for an unknown type that adds nothing.
    OxuIdList* list = new OxuIdList({99});
    AddRealExtensionIdList(c.type, list);
    std::vector<int32_t> expected{99};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(Items(list), expected) << c.type;
  }
}

TEST_F(Lookup, PropertyAndLinkTypeListsRunFromTheTypeUpwards) {
  // Box's own types come first in the order they were added, then the one inherited from node.
  EXPECT_EQ(Items(GetPropertyTypeIdList(box)), (std::vector<int32_t>{size, kind, name}));
  EXPECT_EQ(Items(GetPropertyTypeIdList(123456)), std::vector<int32_t>{});
  const int32_t around = CreateLinkType(u"around", u"", u"inside", node, 2, 0, 0, part, 2, 0, 0);
  EXPECT_EQ(Items(GetLinkTypeIdList(box)), (std::vector<int32_t>{has, next, around}));
  // Type 0 asks for every link type: has, next and around, each with its inverse, make six.
  EXPECT_EQ(Items(GetLinkTypeIdList(0)).size(), 6u);
}

TEST_F(Lookup, PropertyTypeAttributes) {
  uint8_t baseType = 0, cardinality = 0;
  platform::BstrHolder defaultValue;
  EXPECT_EQ(GetPropertyTypeAttributes(size, &baseType, &cardinality, defaultValue.out()), 1);
  EXPECT_EQ(baseType, 1);
  EXPECT_EQ(cardinality, 1);
  EXPECT_EQ(defaultValue.text(), u"1");
  EXPECT_EQ(GetPropertyTypeAttributesMain(kind, &baseType, &cardinality), 1);
  EXPECT_EQ(baseType, 7);
  EXPECT_EQ(GetPropertyTypeAttributes1(box, &baseType, &cardinality, defaultValue.out()), 0);
  EXPECT_EQ(GetPropertyBaseType(kind), 7);
  EXPECT_EQ(GetPropertyBaseType(box), 0);
  // Cardinality 3 counts as mandatory, while the 1 that size was created with does not.
  const int32_t mandatory = CreatePropertyType1(u"Id", u"", 1, 3, u"");
  EXPECT_EQ(IsPropertyMandatory(mandatory), 1);
  EXPECT_EQ(IsPropertyMandatory(size), 0);
}

TEST_F(Lookup, EnumerationItems) {
  EXPECT_EQ(GetEnumNameNum(kind), 2);
  EXPECT_EQ(GetEnumNameNum(size), 0);
  // An index counts the items from 0 in the order they were set, unlike the value: square has
  // index 1 and value 4. An index outside the list gives an empty text.
  EXPECT_EQ(Text([&](BSTR* r) { GetEnumNameByIndex(r, kind, 1); }), u"square");
  EXPECT_EQ(Text([&](BSTR* r) { GetEnumNameByIndex(r, kind, 2); }), u"");
  EXPECT_EQ(Text([&](BSTR* r) { GetEnumNameByIndex(r, kind, -1); }), u"");
  EXPECT_EQ(Text([&](BSTR* r) { GetEnumNameByValue(r, kind, 4); }), u"square");
  EXPECT_EQ(Text([&](BSTR* r) { GetEnumNameByValue(r, kind, 2); }), u"");
  EXPECT_EQ(GetEnumValueByName(kind, u"round"), 1);
  // An unknown name, here one differing only in case, answers -1 and not 0.
  EXPECT_EQ(GetEnumValueByName(kind, u"Round"), -1);
  EXPECT_EQ(GetEnumValueByName(size, u"round"), -1);
}

TEST_F(Lookup, LinkTypeAttributesInEveryForm) {
  int32_t side1 = 0, side2 = 0, inverse = 0;
  // The 9 in ordered1 makes sure that the 0 expected below was written by the call.
  uint8_t cardinality1 = 0, cardinality2 = 0, role1 = 0, role2 = 0, ordered1 = 9, ordered2 = 0;
  EXPECT_EQ(GetLinkTypeAttributes3(has, &side1, &cardinality1, &role1, &ordered1, &side2, &cardinality2, &role2,
                                   &ordered2, &inverse),
            1);
  EXPECT_EQ(side1, box);
  EXPECT_EQ(side2, part);
  EXPECT_EQ(role2, 12);
  EXPECT_EQ(ordered1, 0);
  EXPECT_EQ(ordered2, 1);
  EXPECT_EQ(inverse, GetInverseLinkTypeId(has));
  // The variable inverse is both the id asked for and an output. It goes in as the inverse of has
  // and comes back as has, while the sides swap, so role 12 moves from side 2 to side 1.
  EXPECT_EQ(GetLinkTypeAttributes2(inverse, &side1, &cardinality1, &role1, &side2, &cardinality2, &role2, &inverse),
            1);
  EXPECT_EQ(side1, part);
  EXPECT_EQ(role1, 12);
  EXPECT_EQ(inverse, has);
  EXPECT_EQ(GetLinkTypeAttributes1(next, &side1, &cardinality1, &side2, &cardinality2, &inverse), 1);
  EXPECT_EQ(side2, circle);
  EXPECT_EQ(GetLinkTypeAttributes(next, &side2, &cardinality2, &inverse), 1);
  EXPECT_EQ(cardinality2, 2);
  EXPECT_EQ(GetLinkTypeAttributes(box, &side2, &cardinality2, &inverse), 0);
}

TEST_F(Lookup, InProcessAccessByCategory) {
  EXPECT_NE(GetObjectTypeX(box), nullptr);
  // An id of another category gives null, so callers must test the pointer before using it.
  EXPECT_EQ(GetObjectTypeX(size), nullptr);
  EXPECT_NE(GetPropertyTypeX(size), nullptr);
  EXPECT_NE(GetLinkTypeX(has), nullptr);
  EXPECT_EQ(GetPackageX(box), nullptr);
}

TEST_F(Lookup, NothingIsAnsweredWithoutAProject) {
  // The same two calls, in the same order, as in the fixture's TearDown.
  SaveRequest(12);
  DisconnectRepository4();
  EXPECT_EQ(GetObjectTypeIdByName(u"Box"), 0);
  EXPECT_EQ(Text([](BSTR* r) { GetTypeName(r, 1); }), u"");
  EXPECT_EQ(Items(GetObjectTypeIdList()), std::vector<int32_t>{});
  EXPECT_EQ(CreateObject(1), 0);
  EXPECT_EQ(CreateObjectType(0, u"Box", u""), 0);
  // Unlike the queries and creations above, a save request still answers 1 with no project
  // connected.
  EXPECT_EQ(SaveRequest(11), 1);
}

}  // namespace
