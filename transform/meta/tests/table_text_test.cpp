// Reading the table's text form and naming the generated constants.

#include "constant_names.h"
#include "emit.h"
#include "parse.h"

#include <gtest/gtest.h>

namespace toolmm::format {
namespace {

// Covers the way from the text form of a table to its entries, and from there to the generated
// constants and source. Parsing turns each line into entries or throws an error with the line
// number, the view hands the entries on as a table, and the naming step derives one identifier for
// each name and refuses clashes. The emitters then write a header from those constants and a
// source file from the table. Parsed results are kept in a variable while their views are in use.
TEST(TableTextTest, ReadsEveryEntryForm) {
  auto parsed = parseTable(
      "// a comment line\n"
      "package Utility\n"
      "\n"
      "class Utility::Operation\n"
      "class D#Form : D#Component   // trailing comment\n"
      "attr D#Form caption left:Integer Utility::isFunct:Boolean count:Integer:*\n"
      "link D#Form.propertyElement 0..1 ordered hides Utility::Operation.form 1..* comp\n"
      "link A.r 1 B.s * ordered dependent\n");
  // Parsing looks at the form of each line only. D#Component, A and B are not declared in this
  // text, and it is still accepted.
  Table table = parsed.view();

  ASSERT_EQ(table.packages.size(), 1u);
  EXPECT_EQ(table.packages[0].name, "Utility");

  ASSERT_EQ(table.classes.size(), 2u);
  EXPECT_EQ(table.classes[0].name, "Utility::Operation");
  // A class without a super class has an empty name there.
  EXPECT_EQ(table.classes[0].superClass, "");
  EXPECT_EQ(table.classes[1].superClass, "D#Component");

  ASSERT_EQ(table.attributes.size(), 4u);
  // The caption gives neither type nor cardinality and so gets the defaults, String and at most
  // one value. Both can follow the name after single colons, as in count:Integer:*, while the
  // double colon in Utility::isFunct stays part of the name.
  EXPECT_EQ(table.attributes[0].baseType, BaseType::String);
  EXPECT_EQ(table.attributes[0].cardinality, Cardinality::ZeroOrOne);
  EXPECT_EQ(table.attributes[1].baseType, BaseType::Integer);
  EXPECT_EQ(table.attributes[2].name, "Utility::isFunct");
  EXPECT_EQ(table.attributes[2].baseType, BaseType::Boolean);
  EXPECT_EQ(table.attributes[3].cardinality, Cardinality::Many);

  ASSERT_EQ(table.links.size(), 2u);
  // The words after a cardinality belong to the end just read: "0..1 ordered hides" describes the
  // form's end, and "1..*" the end of the operation. The kind comes last and applies to the pair.
  const LinkPair& composed = table.links[0];
  EXPECT_EQ(composed.first.owner, "D#Form");
  EXPECT_EQ(composed.first.role, "propertyElement");
  EXPECT_EQ(composed.first.cardinality, Cardinality::ZeroOrOne);
  EXPECT_TRUE(composed.first.ordered);
  EXPECT_TRUE(composed.first.hidesInherited);
  EXPECT_EQ(composed.second.owner, "Utility::Operation");
  EXPECT_EQ(composed.second.cardinality, Cardinality::OneOrMore);
  EXPECT_FALSE(composed.second.ordered);
  EXPECT_EQ(composed.kind, LinkKind::Composition);
  EXPECT_EQ(table.links[1].first.cardinality, Cardinality::One);
  // Here the word "ordered" follows the second cardinality and so marks the second end.
  EXPECT_TRUE(table.links[1].second.ordered);
  EXPECT_EQ(table.links[1].kind, LinkKind::DependentAssociation);
}

TEST(TableTextTest, ReadsTheDialogEngineLines) {
  auto parsed = parseTable(
      "dialog platform Command SuperCommand\n"
      "dialog value int left top\n"
      "dialog value text caption\n"
      "dialog outside D#Component.type Command.element\n"
      "dialog linkset Command.next D#Command\n");
  const DialogAnnotations& dialog = parsed.dialog;
  ASSERT_EQ(dialog.platformClasses.size(), 1u);
  EXPECT_EQ(dialog.platformClasses[0].className, "Command");
  EXPECT_EQ(dialog.platformClasses[0].generatedName, "SuperCommand");
  // One line can name several attributes, and each becomes an entry of its own: left and top from
  // the first value line, caption from the second. The "outside" line is split up in the same way.
  ASSERT_EQ(dialog.valueTypes.size(), 3u);
  EXPECT_EQ(dialog.valueTypes[1].attribute, "top");
  EXPECT_EQ(dialog.valueTypes[1].type, ValueType::Int);
  EXPECT_EQ(dialog.valueTypes[2].type, ValueType::Text);
  ASSERT_EQ(dialog.outside.size(), 2u);
  EXPECT_EQ(dialog.outside[1].owner, "Command");
  EXPECT_EQ(dialog.outside[1].member, "element");
  ASSERT_EQ(dialog.linkSets.size(), 1u);
  EXPECT_EQ(dialog.linkSets[0].role, "next");
  EXPECT_EQ(dialog.linkSets[0].memberClass, "D#Command");
  // Dialog lines are kept beside the table and add no classes to it, even when they mention class
  // names.
  EXPECT_TRUE(parsed.view().classes.empty());
}

// The names are out of alphabetical order, so sorting would show. Order carries meaning: the
// consistency checks want a super class listed before the classes that extend it.
TEST(TableTextTest, EntriesKeepTheirOrder) {
  auto parsed = parseTable("class C\nclass A\nclass B\n");
  std::vector<std::string_view> names;
  for (const ClassEntry& c : parsed.view().classes) names.push_back(c.name);
  EXPECT_EQ(names, (std::vector<std::string_view>{"C", "A", "B"}));
}

// The message is a fragment that must occur in the error text, not the whole of it.
struct BadLine {
  const char* text;
  const char* message;
};

void PrintTo(const BadLine& line, std::ostream* out) { *out << line.text; }

class TableTextErrorTest : public ::testing::TestWithParam<BadLine> {};

// The faulty line also has a good line after it, so an error reported only at the end of the text
// would carry the wrong number.
TEST_P(TableTextErrorTest, NamesTheFaultyLine) {
  // Two good lines first, so the line count is checked too.
  std::string text = "// header\nclass A\n" + std::string(GetParam().text) + "\nclass B\n";
  try {
    parseTable(text);
    FAIL() << "accepted: " << GetParam().text;
  } catch (const ParseError& e) {
    // Lines count from 1 and comment lines count too: the header is 1, class A is 2 and the faulty
    // line is 3.
    EXPECT_EQ(e.line(), 3);
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

// Apart from its one fault, a line is well formed up to the point where the fault is noticed.
// "link A.r two B.s * assoc", for example, has the right number of words, so the complaint is
// about the cardinality and not the general form. In "link A. * B.s * assoc" the role after the
// dot is empty, which is reported as a malformed name.
INSTANTIATE_TEST_SUITE_P(
    Lines, TableTextErrorTest,
    ::testing::Values(
        BadLine{"klass A", "unknown entry 'klass'"},
        BadLine{"package", "expected: package"},
        BadLine{"class", "expected: class"},
        BadLine{"class A B", "expected: class"},
        BadLine{"class A :", "expected: class"},
        BadLine{"class A-B", "malformed name 'A-B'"},
        BadLine{"class Utility:::A", "malformed name"},
        BadLine{"class ::A", "malformed name"},
        BadLine{"class 2D#Form", "malformed name '2D#Form'"},
        BadLine{"attr A", "expected: attr"},
        BadLine{"attr A x:Text", "unknown base type 'Text'"},
        BadLine{"attr A x:Integer:some", "unknown cardinality 'some'"},
        BadLine{"attr A x:Integer:1:2", "malformed attribute"},
        BadLine{"link A.r * B.s *", "expected: link"},
        BadLine{"link A.r * B.s * glue", "unknown link kind 'glue'"},
        BadLine{"link A.r * B.s * assoc extra", "expected: link"},
        BadLine{"link Ar * B.s * assoc", "expected <Class>.<role>"},
        BadLine{"link A.r two B.s * assoc", "unknown cardinality 'two'"},
        BadLine{"link A. * B.s * assoc", "malformed name ''"},
        BadLine{"dialog", "expected: dialog"},
        BadLine{"dialog platform Command", "expected: dialog"},
        BadLine{"dialog value int", "expected: dialog"},
        BadLine{"dialog value long width", "unknown value type 'long'"},
        BadLine{"dialog outside D#Button", "expected <Class>.<member>"},
        BadLine{"dialog linkset Command.next", "expected: dialog"}));

// The hash sign and the double colon each become one underscore, and underscores already there are
// kept. Different names can therefore end up alike, which constantsOf() has to catch.
TEST(ConstantNamesTest, ReplacesHashAndPackageSeparator) {
  EXPECT_EQ(mangle("D#Form"), "D_Form");
  EXPECT_EQ(mangle("Utility::Operation"), "Utility_Operation");
  EXPECT_EQ(mangle("Mapping#TypeWithMapping"), "Mapping_TypeWithMapping");
  EXPECT_EQ(mangle("is_definition"), "is_definition");
}

// An identifier joins the changed class name and the changed member name with an underscore:
// Utility::Prm and Utility::name give Utility_Prm_Utility_name. The text keeps the original
// spelling, because that is the name the repository is asked for.
TEST(ConstantNamesTest, NamesMembersAfterTheirDeclaringClass) {
  auto parsed = parseTable(
      "package Utility\nclass Utility::Prm\nclass D#Form\n"
      "attr Utility::Prm Utility::name\n"
      "link D#Form.focused * Utility::Prm.form 0..1 assoc\n");
  Constants constants = constantsOf(parsed.view());
  ASSERT_EQ(constants.attributes.size(), 1u);
  EXPECT_EQ(constants.attributes[0].identifier, "Utility_Prm_Utility_name");
  EXPECT_EQ(constants.attributes[0].text, "Utility::name");
  // One link line gives two role constants, each named after the class at its own end.
  ASSERT_EQ(constants.roles.size(), 2u);
  EXPECT_EQ(constants.roles[0].identifier, "D_Form_focused");
  EXPECT_EQ(constants.roles[1].identifier, "Utility_Prm_form");
  EXPECT_EQ(constants.roles[1].text, "form");
}

// The second case clashes only after joining: class A with role b_c and class A_b with role c both
// give A_b_c, though no two names are the same. The third shows that a plain duplicate is refused
// here as well, without the consistency checks having run.
TEST(ConstantNamesTest, RefusesNamesThatMangleAlike) {
  struct Case {
    const char* text;
    const char* identifier;
  };
  for (Case c : {Case{"class A#B\nclass A_B\n", "'A_B'"},
                 Case{"class A\nclass A_b\nlink A.b_c * A_b.c * assoc\n", "'A_b_c'"},
                 Case{"class A\nattr A x\nattr A x\n", "'A_x'"}}) {
    auto parsed = parseTable(c.text);
    try {
      constantsOf(parsed.view());
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.identifier), std::string::npos) << e.what();
    }
  }
}

// The expected text includes the line break after the namespace, so a change in the emitted layout
// fails here too. Each constant holds its name twice, as a narrow and as a UTF-16 literal.
TEST(EmittedCodeTest, HeaderDeclaresOneConstantPerName) {
  auto parsed = parseTable("class D#Form\nattr D#Form caption\n");
  std::string header = namesHeader(constantsOf(parsed.view()));
  EXPECT_NE(header.find("namespace toolmm::cls {\ninline constexpr Name D_Form{\"D#Form\", u\"D#Form\"};"),
            std::string::npos)
      << header;
  EXPECT_NE(header.find("inline constexpr Name D_Form_caption{\"caption\", u\"caption\"};"),
            std::string::npos);
}

// C++ has no arrays of length zero, so an empty list can't be emitted as an array like kClasses
// and is written as an empty span in its place.
TEST(EmittedCodeTest, EmptyListsBecomeEmptySpans) {
  auto parsed = parseTable("class A\n");
  std::string source = tableSource(parsed.view());
  EXPECT_NE(source.find("constexpr Table kTable{std::span<const PackageEntry>{}, kClasses, "
                        "std::span<const AttributeEntry>{}, std::span<const LinkPair>{}};"),
            std::string::npos)
      << source;
}

}  // namespace
}  // namespace toolmm::format
