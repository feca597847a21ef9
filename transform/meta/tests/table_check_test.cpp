// The consistency checks and the queries, on small tables written for the fault they show.

#include "parse.h"
#include "tool_metamodel/check.h"
#include "tool_metamodel/query.h"

#include <gtest/gtest.h>

namespace toolmm {
namespace {

// Small tables in text form are parsed and then given to the consistency checks or to the queries
// on lineage, roles and attributes. Faulty tables must give exactly one message each, apart from
// the generalisation cycles, where a message is only searched for. The parsed table is a temporary
// here that lives until the checks have returned their messages as strings of their own; the query
// tests instead keep it in a variable, because their results are views.
std::vector<std::string> problemsOf(const char* text) {
  return findProblems(format::parseTable(text).view());
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

// The fault is a label for people, while the problem is the complete message and is compared word
// for word.
struct FaultyTable {
  const char* fault;
  const char* text;
  const char* problem;
};

// Lets a failing case print its label instead of the raw bytes of its three pointers.
void PrintTo(const FaultyTable& table, std::ostream* out) { *out << table.fault; }

class TableCheckTest : public ::testing::TestWithParam<FaultyTable> {};

TEST_P(TableCheckTest, ReportsTheFaultOnce) {
  auto problems = problemsOf(GetParam().text);
  // Exactly one message is wanted, so a fault that also sets off a second check fails here.
  // Stopping at this point also keeps problems[0] from being read on an empty list.
  ASSERT_EQ(problems.size(), 1u) << joined(problems);
  EXPECT_EQ(problems[0], GetParam().problem);
}

// Each table is sound apart from its one fault. Several cases list the entries in an awkward order
// on purpose: "attr B x" comes before "attr A x" although B extends A, so a check that compares
// each entry only with earlier entries of the super classes would miss the clash. The labels
// contain spaces and can't serve as test names, so the cases run under their index.
INSTANTIATE_TEST_SUITE_P(
    Faults, TableCheckTest,
    ::testing::Values(
        FaultyTable{"package twice", "package P\npackage P\n", "duplicate package 'P'"},
        FaultyTable{"class twice", "class A\nclass A\n", "duplicate class 'A'"},
        FaultyTable{"undeclared package", "class Q::A\n",
                    "class 'Q::A' lies in undeclared package 'Q'"},
        FaultyTable{"unknown super class", "class A : B\n", "class 'A' extends unknown class 'B'"},
        FaultyTable{"super class listed late", "class A : B\nclass B\n",
                    "class 'A' is listed before its super class 'B'"},
        FaultyTable{"attribute of unknown class", "attr A x\n", "attribute 'x' of unknown class 'A'"},
        FaultyTable{"attribute twice on a class", "class A\nattr A x y x\n",
                    "class 'A' has attribute 'x' twice"},
        FaultyTable{"attribute also inherited, declared on the super class later",
                    "class A\nclass B : A\nattr B x\nattr A x\n",
                    "class 'B' has attribute 'x' twice (also from 'A')"},
        FaultyTable{"attribute in undeclared package", "class A\nattr A Q::x\n",
                    "attribute 'Q::x' lies in undeclared package 'Q'"},
        FaultyTable{"shared attribute with two base types", "class A\nclass B\nattr A x\nattr B x:Integer\n",
                    "attribute 'x' of 'B' differs in base type from its first use on 'A'"},
        FaultyTable{"shared attribute with two cardinalities", "class A\nclass B\nattr A x\nattr B x:String:*\n",
                    "attribute 'x' of 'B' differs in cardinality from its first use on 'A'"},
        FaultyTable{"role of unknown class", "class A\nlink A.r * B.s * assoc\n",
                    "role 's' of unknown class 'B'"},
        FaultyTable{"role twice on a class", "class A\nclass B\nlink A.r * B.s * assoc\nlink A.r * B.t * assoc\n",
                    "class 'A' has role 'r' twice"},
        FaultyTable{"role also inherited, declared on the super class later",
                    "class A\nclass B : A\nclass C\nlink B.r * C.s * assoc\nlink A.r * C.t * assoc\n",
                    "class 'B' has role 'r' twice (also from 'A')"},
        FaultyTable{"both ends of a pair on one class with one name",
                    "class A\nlink A.r * A.r * assoc\n", "class 'A' has role 'r' twice"},
        FaultyTable{"hides with nothing to hide", "class A\nclass B\nlink A.r * hides B.s * assoc\n",
                    "role 'A.r' hides no inherited role"},
        FaultyTable{"a part with several wholes", "class A\nclass B\nlink A.part * B.whole * comp\n",
                    "composition 'A.part': a part may have at most one whole, but 'B.whole' allows more"}));

// A class that extends itself and a cycle of two classes are both tried. The message is searched
// for among all problems, since a cycle may break other rules too: in the second table A is also
// listed before its super class B.
TEST(TableCheckTest, ReportsGeneralisationCycles) {
  for (const char* text : {"class A : A\n", "class A : B\nclass B : A\n"}) {
    auto problems = problemsOf(text);
    std::string all = joined(problems);
    EXPECT_NE(all.find("generalisation cycle through 'A'"), std::string::npos) << all;
  }
}

// Comes close to several faults without committing them. The attribute x is used on the unrelated
// classes A and C with the same type and cardinality, the composition allows its part at most one
// whole, and the last link has both ends on C but under different names.
TEST(TableCheckTest, AcceptsASoundTable) {
  auto problems = problemsOf(
      "package Utility\n"
      "class Utility::Prm\n"
      "class A\nclass B : A\nclass C\n"
      "attr A x\nattr C x\nattr Utility::Prm Utility::name\n"
      "link A.r * C.s 0..1 comp\n"
      "link B.r * hides C.t * assoc\n"   // takes the place of A.r on B
      "link C.u 1 C.v 0..1 assoc\n");
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

class TableQueryTest : public ::testing::Test {
 protected:
  // Must stay declared before the table: members are initialised in this order, and the table is
  // made from the parsed text.
  format::ParsedTable parsed = format::parseTable(
      "class Top\nclass Middle : Top\nclass Leaf : Middle\nclass Other\n"
      "attr Top name\nattr Leaf size:Integer name2\nattr Other size:Integer\n"
      "link Top.part * Other.whole 0..1 comp\n"
      "link Leaf.part * hides Other.leafWhole * assoc\n"
      "link Middle.friend * Other.middle * assoc\n");
  Table table = parsed.view();
};

TEST_F(TableQueryTest, LineageRunsFromTheClassUpwards) {
  EXPECT_EQ(lineage(table, "Leaf"), (std::vector<std::string_view>{"Leaf", "Middle", "Top"}));
  // An unknown class has no lineage at all, not one that consists of its own name.
  EXPECT_TRUE(lineage(table, "Unknown").empty());
  EXPECT_TRUE(isKindOf(table, "Leaf", "Top"));
  EXPECT_TRUE(isKindOf(table, "Top", "Top"));
  EXPECT_FALSE(isKindOf(table, "Top", "Leaf"));
}

TEST_F(TableQueryTest, LineageEndsOnACycle) {
  auto cyclic = format::parseTable("class A : B\nclass B : A\n");
  // The walk goes from A to B and stops where it would return to A, so each class is listed once.
  EXPECT_EQ(lineage(cyclic.view(), "A"), (std::vector<std::string_view>{"A", "B"}));
}

// The answer starts with the class's own roles and goes upwards: Leaf gives part, Middle gives
// friend, and the part of Top is left out because Leaf hides it. Without the hiding, part would
// appear twice.
TEST_F(TableQueryTest, RolesIncludeInheritedOnesButNotHiddenOnes) {
  std::vector<std::string_view> names, targets;
  for (const Role& r : rolesOf(table, "Leaf")) {
    names.push_back(r.name());
    targets.push_back(r.target());
  }
  EXPECT_EQ(names, (std::vector<std::string_view>{"part", "friend"}));
  EXPECT_EQ(targets, (std::vector<std::string_view>{"Other", "Other"}));
  // The same role name gives different answers by class. Leaf finds its own association, which
  // doesn't cascade, while Middle inherits the composition from Top, which does. The opposite end,
  // Other.whole, doesn't cascade, so deleting a part leaves its whole.
  EXPECT_FALSE(findRole(table, "Leaf", "part")->cascades());
  EXPECT_TRUE(findRole(table, "Middle", "part")->cascades());
  EXPECT_FALSE(findRole(table, "Other", "whole")->cascades());
  // Inheritance runs downwards only: friend belongs to Middle, so Top doesn't have it.
  EXPECT_FALSE(findRole(table, "Top", "friend").has_value());
}

TEST_F(TableQueryTest, AttributesIncludeInheritedOnes) {
  ASSERT_NE(findAttribute(table, "Leaf", "name"), nullptr);
  EXPECT_EQ(findAttribute(table, "Leaf", "name")->owner, "Top");
  EXPECT_EQ(findAttribute(table, "Top", "size"), nullptr);
  // Two attributes of Leaf itself, size and name2, and the name inherited from Top.
  EXPECT_EQ(attributesOf(table, "Leaf").size(), 3u);
}

// The table has four attribute entries but three property types, as the size of Leaf and the size
// of Other share one. It takes the place of its first use, between name and name2.
TEST_F(TableQueryTest, PropertyTypesAreSharedByNameInOrderOfFirstUse) {
  auto types = propertyTypes(table);
  ASSERT_EQ(types.size(), 3u);
  EXPECT_EQ(types[0].name, "name");
  EXPECT_EQ(types[1].name, "size");
  EXPECT_EQ(types[1].baseType, BaseType::Integer);
  EXPECT_EQ(types[2].name, "name2");
}

// Checked while compiling, so both functions must remain constexpr. Only the double colon
// separates a package; the hash sign is part of the short name.
static_assert(packageOf("Utility::Operation") == "Utility");
static_assert(shortName("Utility::Operation") == "Operation");
static_assert(packageOf("D#Form").empty() && shortName("D#Form") == "D#Form");

// An association has the same code at both ends, but the other two kinds don't, so the order in
// which a link line names its ends decides which role gets which code.
TEST(RoleCodesTest, MatchTheRepositoryCodesOfEachKind) {
  EXPECT_EQ(roleCodes(LinkKind::Association).first, 4);
  EXPECT_EQ(roleCodes(LinkKind::Association).second, 4);
  EXPECT_EQ(roleCodes(LinkKind::Composition).first, 2);
  EXPECT_EQ(roleCodes(LinkKind::Composition).second, 12);
  EXPECT_EQ(roleCodes(LinkKind::DependentAssociation).first, 4);
  EXPECT_EQ(roleCodes(LinkKind::DependentAssociation).second, 3);
}

}  // namespace
}  // namespace toolmm
