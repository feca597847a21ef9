// The repository wrappers' own rules: base-type codes, the class tree, direct members and
// metamodel changes that answer what exists.
#include <string>
#include <vector>

#include "repository/oxu_rep.h"
#include "runtime_fixture.h"
#include "t7/repository_user.h"
#include "t7/runtime_errors.h"

namespace RU = t7::RepositoryUser;

namespace {

using RepositoryUserTest = RuntimeFixture;

TEST_F(RepositoryUserTest, BaseTypeCodesAndNames) {
  // repositoryType is what the property type is created with, and code is what the runtime answers
  // for it. The two agree except for "e", where 7 becomes 4. Type 5 has a code but an empty name.
  const struct {
    const char16_t* name;
    uint8_t repositoryType;
    int32_t code;
    const char* typeName;
  } cases[] = {
      {u"t", 0, 0, "String"}, {u"i", 1, 1, "Integer"}, {u"f", 2, 2, "Real"},
      {u"b", 3, 3, "Boolean"}, {u"e", 7, 4, "Enum"},    {u"d", 5, 5, ""},
  };
  for (const auto& test : cases) {
    const int32_t id = CreatePropertyType(test.name, u"", test.repositoryType, 1, u"", u"");
    EXPECT_EQ(RU::getBaseTypeCode(id), test.code) << test.typeName;
    EXPECT_EQ(RU::getBaseTypeName(id), test.typeName);
  }
  // Going from name to code does not reverse the table above: "Enum" gives 7, not 4, and so does a
  // name that is no base type, such as "Colour".
  EXPECT_EQ(RU::baseTypeCodeOf("Integer"), 1);
  EXPECT_EQ(RU::baseTypeCodeOf("Real"), 2);
  EXPECT_EQ(RU::baseTypeCodeOf("Boolean"), 3);
  EXPECT_EQ(RU::baseTypeCodeOf("String"), 0);
  EXPECT_EQ(RU::baseTypeCodeOf("Enum"), 7);
  EXPECT_EQ(RU::baseTypeCodeOf("Colour"), 7);
  EXPECT_TRUE(RU::baseTypesMatch(3, 3));
  // Equal codes are not enough for a match: 3 matches itself, 4 does not.
  EXPECT_FALSE(RU::baseTypesMatch(4, 4));
}

TEST_F(RepositoryUserTest, AttributeOfType) {
  // An enumeration attribute is matched by the name of its own property type, here "kind", and not
  // by the general word "Enum".
  const int32_t kind = CreatePropertyType(u"kind", u"", 7, 1, u"", u"");
  AddPropertyType(classC, kind);
  EXPECT_TRUE(RU::hasAttrOfType("A", "count", "Integer")) << "inherited";
  EXPECT_FALSE(RU::hasAttrOfType("C", "count", "Real"));
  EXPECT_TRUE(RU::hasAttrOfType("C", "kind", "kind"));
  EXPECT_FALSE(RU::hasAttrOfType("C", "kind", "Enum"));
  // An unknown class answers false, with no box or exception expected.
  EXPECT_FALSE(RU::hasAttrOfType("Nowhere", "count", "Integer"));
  EXPECT_TRUE(RU::hasAttr("B", "name"));
  EXPECT_FALSE(RU::hasAttr("B", "missing"));
}

TEST_F(RepositoryUserTest, ClassTree) {
  // Subclasses come before their superclass: A, then B, then D, and C itself last.
  EXPECT_EQ(RU::getSubClassIDs("C"), (std::vector<int32_t>{classA, classB, classD, classC}));
  EXPECT_TRUE(RU::isInSubClassTree(classC, classC));
  EXPECT_TRUE(RU::isInSubClassTree(classC, classA));
  EXPECT_FALSE(RU::isInSubClassTree(classB, classD));
  // The superclass is the first argument. isSubClassOf is strict, so a class is not its own
  // subclass, whereas isInSubClassTree above counts the root as part of its tree.
  EXPECT_FALSE(RU::isSubClassOf("C", "C"));
  EXPECT_TRUE(RU::isSubClassOf("C", "A"));
  EXPECT_FALSE(RU::isSubClassOf("A", "C"));
  // A is left out because it extends B and reaches C only through it.
  EXPECT_EQ(RU::getDirectSubClassIDs("C"), (std::vector<int32_t>{classB, classD}));
  EXPECT_EQ(RU::getAllClassIDs(), RU::getClassIDList());
  EXPECT_EQ(RU::getAllClassIDs().size(), 4u);
}

// Subtrees asked for before a change of the hierarchy are not answered from before it.
TEST_F(RepositoryUserTest, ClassTreeFollowsTheHierarchysChanges) {
  // These two questions come first on purpose: any answer kept from them would be out of date
  // after the changes below.
  ASSERT_EQ(RU::getSubClassIDs("B"), (std::vector<int32_t>{classA, classB}));
  ASSERT_FALSE(RU::isInSubClassTree(classD, classA));
  const int32_t classE = CreateObjectType(classA, u"E", u"");
  EXPECT_EQ(RU::getSubClassIDs("B"), (std::vector<int32_t>{classE, classA, classB})) << "a new subclass";
  // Moves A from B to D. E extends A and goes with it, so B is left alone in its tree and D's tree
  // now reaches E.
  ASSERT_EQ(UpdateObjectType1(classD, classA, u"A", u""), 1);
  EXPECT_EQ(RU::getSubClassIDs("B"), std::vector<int32_t>{classB}) << "a subclass moved away";
  EXPECT_TRUE(RU::isInSubClassTree(classD, classE)) << "moved with its own subclass";
  ASSERT_EQ(DeleteObjectType(classE), 1);
  EXPECT_EQ(RU::getSubClassIDs("D"), (std::vector<int32_t>{classA, classD})) << "a subclass deleted";
  // The id of a deleted class belongs to no tree, not even that of the topmost class C.
  EXPECT_FALSE(RU::isInSubClassTree(classC, classE));
}

TEST_F(RepositoryUserTest, DirectMembersLeaveOutTheInherited) {
  // The attribute is put on B, in the middle of the chain C, B, A, so B has one of its own and A
  // merely inherits.
  const int32_t own = CreatePropertyType(u"own", u"", 0, 1, u"", u"");
  AddPropertyType(classB, own);
  // Without a superclass nothing is inherited, so the direct list and the full list must agree.
  EXPECT_EQ(RU::getDirectAttrTypeIDs("C"), RU::getAttrTypeIDs("C")) << "no superclass";
  EXPECT_EQ(RU::getDirectAttrTypeIDs("B"), std::vector<int32_t>{own});
  EXPECT_TRUE(RU::getDirectAttrTypeIDs("A").empty());
  EXPECT_EQ(RU::getDirectLinkTypeIDs("C"), RU::getLinkTypeIDs("C"));
  EXPECT_TRUE(RU::getDirectLinkTypeIDs("D").empty());
}

TEST_F(RepositoryUserTest, LinkTypeQuestions) {
  // The role is declared on C and asked for from A, two levels further down.
  EXPECT_EQ(RU::getLinkTypeID(classA, "partner"), partner) << "inherited role";
  EXPECT_EQ(RU::getInverseLinkTypeID(partner), partnerOf);
  EXPECT_EQ(RU::getLinkTargetClassID(partner), classC);
  // Composition is judged from the asking end: "part" leads from the whole to its parts and
  // counts, while its inverse "whole" does not.
  EXPECT_TRUE(RU::isComposition("C", "part"));
  EXPECT_FALSE(RU::isComposition("C", "whole"));
  EXPECT_FALSE(RU::isComposition("C", "partner"));
  EXPECT_FALSE(RU::isComposition("Nowhere", "part"));
  EXPECT_TRUE(RU::isLinkTypeOfClass(partner, classD));
}

TEST_F(RepositoryUserTest, CreatingWhatExistsAnswersTheExisting) {
  // The count is compared before and after, so a second class B made alongside the first would be
  // noticed even if the returned id were right.
  const int32_t classes = static_cast<int32_t>(RU::getAllClassIDs().size());
  EXPECT_EQ(RU::createClass("B"), classB);
  EXPECT_EQ(static_cast<int32_t>(RU::getAllClassIDs().size()), classes);
  const int32_t global = RU::createGlobalAttr("size", 1);
  ASSERT_NE(global, 0);
  // The second call asks for type 3, but the attribute made with type 1 is answered.
  EXPECT_EQ(RU::createGlobalAttr("size", 3), global) << "whatever its type";
  const int32_t made = RU::createClass("E");
  EXPECT_EQ(RU::getClassID("E"), made);
}

// Names asked by text are kept converted, the one asked after the last one tried first and
// compared a word at a time: names of every length up to two words and beyond, differing in
// one place only, asked in turn and out of turn, with more names than are kept.
TEST_F(RepositoryUserTest, ClassesAskedByNameInAndOutOfTurnAreTheirOwn) {
  // Indices 4 and 5 differ in the third letter, 6 and 7 in the last of eight, 8 and 9 in the fifth
  // of nine, 10 and 11 in the last of sixteen. 12 and 13 differ in the last of seventeen, and 14
  // differs from 12 in the ninth. 16 has the length of 4 and another ending, and 17 has twelve
  // letters.
  const std::vector<std::string> names = {
      "Q",         "QR",        "QRS",       "QRST",      "QRSTU",             "QRXTU",
      "QRSTUVWX",  "QRSTUVWY",  "QRSTUVWXY", "QRSTXVWXY", "QRSTUVWXYZabcdef",  "QRSTUVWXYZabcdeg",
      "QRSTUVWXYZabcdefg",      "QRSTUVWXYZabcdefh",    "QRSTUVWXqZabcdefg", "QRSTUVWXYZabcdefgh",
      "QRSTV",     "QRSTUVWXYZac"};
  std::vector<int32_t> ids;
  for (const std::string& name : names) {
    // Copying char by char into UTF-16 is enough because the names are plain ASCII.
    ids.push_back(CreateObjectType(0, std::u16string(name.begin(), name.end()).c_str(), u""));
    ASSERT_NE(ids.back(), 0) << name;
  }
  // The numbers index names. Repeated ascending rounds ask in a steady order, while rounds such as
  // 5, 4, 5, 4 switch between names of one length and 3, 3, 4, 3 asks for the same name twice
  // running.
  const std::vector<size_t> rounds[] = {{0, 1, 2}, {0, 1, 2}, {5, 4, 5, 4}, {6, 7, 8, 9}, {6, 7, 8, 9},
                                        {10, 11, 12, 13, 14, 15}, {15, 14, 13, 12, 11, 10}, {3, 3, 4, 3},
                                        {4, 16, 4, 16}, {17, 8, 17, 9}};
  for (int repeat = 0; repeat < 2; ++repeat) {
    for (const std::vector<size_t>& round : rounds) {
      for (const size_t index : round) EXPECT_EQ(RU::getClassID(names[index]), ids[index]) << names[index];
    }
  }
  // Fifteen letters, the start of the sixteen-letter name at index 10. The next name has eighteen
  // letters like index 15, and the one after it twelve like index 17. None of the three is a
  // class, so each answers 0.
  EXPECT_EQ(RU::getClassID("QRSTUVWXYZabcde"), 0) << "a kept name's beginning";
  EXPECT_EQ(RU::getClassID("QRSTUVWXYZabcdefgi"), 0);
  EXPECT_EQ(RU::getClassID("QRSTUVWXYZab"), 0) << "a kept name's length with another ending";
  // Asked again after the misses, to show that a failed lookup does not disturb a name found
  // earlier.
  EXPECT_EQ(RU::getClassID(names[12]), ids[12]);
}

TEST_F(RepositoryUserTest, GeneralizationAndLinkTypesMadeThroughTheWrappers) {
  const int32_t e = RU::createClass("E");
  // The superclass comes first: E is put under D. deleteGeneralization takes just the subclass,
  // since that is the end whose superclass is removed.
  EXPECT_TRUE(RU::addGeneralization(classD, e));
  EXPECT_TRUE(RU::isSubClassOf("D", "E"));
  EXPECT_EQ(RU::getTypeName(e), "E");
  EXPECT_TRUE(RU::deleteGeneralization(e));
  EXPECT_FALSE(RU::isSubClassOf("D", "E"));
  RU::LinkTypeEnds ends{"holds", "heldBy", e, 2, classC, 1, false, false};
  const int32_t holds = RU::createComposLinkTypes(ends);
  ASSERT_NE(holds, 0);
  EXPECT_TRUE(RU::isComposition("E", "holds"));
  // Nothing but the role names changes between the two link types, so the function called is what
  // decides whether the result is a composition.
  ends.role = "sees";
  ends.inverseRole = "seenBy";
  // A role that does not exist yet answers false, and the same question is repeated once the
  // association is there.
  EXPECT_FALSE(RU::isComposition("E", "sees"));
  EXPECT_NE(RU::createAssocLinkTypes(ends), 0);
  EXPECT_FALSE(RU::isComposition("E", "sees"));
}

TEST_F(RepositoryUserTest, RefusedClassIsShownAndEndsTheCall) {
  // Disconnecting makes the repository refuse the new class. The box is answered beforehand
  // because createClass shows it before it throws.
  SaveRequest(12);
  DisconnectRepository4();
  ui().answerMessage(platform::ButtonOk);
  EXPECT_THROW(RU::createClass("E"), t7::T7_InternalError);
  EXPECT_EQ(boxTexts(), std::vector<std::u16string>{u"Class \"E\" was not created."});
}

}  // namespace
