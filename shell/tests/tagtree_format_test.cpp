/*
 * Checks the tag tree format in both directions: the bytes the writer makes from a tree, and the
 * tree the reader makes from bytes, including damaged and oversized input. Most reader tests send
 * bytes through a file and compare the description of the result, in which "none" stands for no
 * tree. The reader reports no errors: it keeps what it understood so far. Files are written to the
 * working directory under fixed names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tagtree/tag_tree_file.h"
#include "tagtree_test_support.h"

namespace tagtree {
namespace {

using testing::describe;
using testing::readBytes;
using testing::writeBytes;

// Writes to memory only, so the writer's bytes can be compared without a file.
std::string written(const TElement& root) {
  TagTreeWriter writer;
  writer.WriteTagTreeElement(root);
  return writer.bytes();
}

std::string readBack(const std::string& bytes) {
  writeBytes("tree.tvo", bytes);
  return describe(ReadTagTreeFile("tree.tvo").get());
}

std::unique_ptr<TElement> settingsTree() {
  auto root = std::make_unique<TElement>(TagKind::Element, "Config");
  root->SetAttribute("version", "01");
  TElement& projects = root->CreateChild(TagKind::Element, "Projects");
  projects.CreateChild(TagKind::Element, "Project", "/home/u/one");
  projects.CreateChild(TagKind::Element, "Project", "/home/u/two");
  return root;
}

// Covers the three forms: children between tags, text between tags, and a closed tag for an
// element with neither. The line break comes before a tag, so the output starts with one and does
// not end with one.
TEST(TagTreeWriter, WritesEachElementFormWithCrLf) {
  auto root = settingsTree();
  root->CreateChild(TagKind::Element, "Empty").SetAttribute("width", "150");
  EXPECT_EQ(written(*root),
            "\r\n<Config version=\"01\">"
            "\r\n<Projects>"
            "\r\n<Project>/home/u/one</Project>"
            "\r\n<Project>/home/u/two</Project>"
            "\r\n</Projects>"
            "\r\n<Empty width=\"150\"/>"
            "\r\n</Config>");

  TElement odd(TagKind::Element, "Odd", "A&B");
  // The inner quotes are not replaced. Read back, such a value ends at the first of them, as the
  // case QuoteEndsAttributeValue shows.
  odd.SetAttribute("q", "say \"hi\"");
  EXPECT_EQ(written(odd), "\r\n<Odd q=\"say \"hi\"\">A&B</Odd>") << "an attribute value is written as it is";
}

// Only "<" and white space at the start of a text would not read back: they alone become
// references, so a file of texts without them is written as it always was.
TEST(TagTreeWriter, WritesTheBytesOfATextThatWouldNotReadBackAsReferences) {
  // Only the first white space byte is replaced, since after it the text has begun: "\t\r\nx"
  // keeps its "\r\n". A text that looks like a reference survives too: the "<" of "<#60>" becomes
  // a reference and "#60>" follows as plain text. "&" has no meaning here and stays.
  const std::pair<std::string, std::string> cases[] = {
      {"/home/u/A&B <x>", "/home/u/A&B <#60>x>"},
      {" lead", "<#32>lead"},
      {"\t\r\nx", "<#9>\r\nx"},
      {"<#60>", "<#60>#60>"},
      {"&lt;&#60;&", "&lt;&#60;&"}};
  for (const auto& [text, form] : cases) {
    EXPECT_EQ(written(TElement(TagKind::Element, "P", text)), "\r\n<P>" + form + "</P>") << text;
  }
}

TEST(TagTreeFile, EveryByteOfATextReadsBackAsWritten) {
  std::string everyByte;
  // Starts at 1; the zero byte is covered on the reading side by the case ByteReferencesInText.
  for (int byte = 1; byte <= 255; ++byte) everyByte += static_cast<char>(byte);
  const std::string texts[] = {everyByte, std::string(everyByte.rbegin(), everyByte.rend()), " \t<<  <", "&", "x<"};
  for (const std::string& text : texts) {
    TElement root(TagKind::Element, "Config");
    root.CreateChild(TagKind::Element, "Project", text);
    // A second child shows that the reader goes on at the right place after the text.
    root.CreateChild(TagKind::Element, "After", "kept");
    ASSERT_TRUE(WriteTagTreeFile("tree.tvo", root));
    const std::unique_ptr<TElement> read = ReadTagTreeFile("tree.tvo");
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->FindElement("Project"), nullptr);
    EXPECT_EQ(read->FindElement("Project")->GetValue(), text);
    EXPECT_EQ(describe(read->FindElement("After")), "After:\"kept\"");
  }
}

// The reader can give an element both text and children, but the writer keeps only the children,
// so such a tree does not survive being saved.
TEST(TagTreeWriter, DropsTheTextOfAnElementWithChildElements) {
  TElement root(TagKind::Element, "Tools", "lost");
  root.CreateChild(TagKind::Element, "Name", "UML");
  EXPECT_EQ(written(root), "\r\n<Tools>\r\n<Name>UML</Name></Tools>");
  EXPECT_EQ(readBack(written(root)), "Tools(Name:\"UML\")");
}

TEST(TagTreeFile, WrittenTreeReadsBackWithNamesValuesAndOrder) {
  auto root = settingsTree();
  ASSERT_TRUE(WriteTagTreeFile("myconfig.tvo", *root));
  EXPECT_EQ(describe(ReadTagTreeFile("myconfig.tvo").get()),
            "Config[version=01](Projects(Project:\"/home/u/one\" Project:\"/home/u/two\"))");
  // The file holds the writer's bytes and nothing else, with no header in front.
  EXPECT_EQ(readBytes("myconfig.tvo"), written(*root));
}

// The writer does not make the folder; the caller learns of the failure by the return value.
TEST(TagTreeFile, WriteIntoAMissingFolderFails) {
  EXPECT_FALSE(WriteTagTreeFile("missing/myconfig.tvo", *settingsTree()));
}

TEST(TagTreeFile, FilesThatCannotBeReadGiveNoTree) {
  std::filesystem::create_directory("folder.tvo");
  // /dev/zero never reaches an end, so it must be turned down and not read. create_symlink()
  // throws if the link is already there, so the test needs a working directory without one.
  std::filesystem::create_symlink("/dev/zero", "device.tvo");
  for (const char* file : {"missing.tvo", "folder.tvo", "device.tvo"}) {
    EXPECT_EQ(ReadTagTreeFile(file), nullptr) << file;
  }
}

// One input and the description of the tree it gives. The title becomes part of the test's name,
// so it must be unique and made of letters, digits and underscores.
struct ReadCase {
  const char* title;
  std::string bytes;
  std::string tree;
};
// GoogleTest finds this by its name and prints the title, where it would otherwise dump the bytes
// of the struct.
void PrintTo(const ReadCase& readCase, std::ostream* out) { *out << readCase.title; }

class TagTreeReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TagTreeReading, GivesTheTreeUpToTheFirstByteThatDoesNotFit) {
  EXPECT_EQ(readBack(GetParam().bytes), GetParam().tree);
}

// An end tag closes the nearest open element of its name and all inside it: in "<c><p>A&B <x></p>"
// it closes x and p. If no open element has the name, the innermost is closed. Text counts only
// before the first child, and so do byte references, which reach up to 255; otherwise "<#" starts
// an ordinary tag. The case with a zero byte gives its length, 15, because the string would
// otherwise end at that byte.
INSTANTIATE_TEST_SUITE_P(
    Inputs, TagTreeReading,
    ::testing::Values(
        ReadCase{"EmptyFile", "", "none"},
        ReadCase{"NoTag", "just text", "none"},
        ReadCase{"LeadingEndTag", "</Config><Config/>", "none"},
        ReadCase{"LeadingBytesSkipped", "\xEF\xBB\xBFjunk <a/>", "a"},
        ReadCase{"OnlyTheFirstRootIsRead", "<a/><b/>", "a"},
        ReadCase{"WhiteSpaceInsideTags", "<  a  b = \"1\"  c=\"2\" / >", "a[b=1,c=2]"},
        ReadCase{"QuoteEndsAttributeValue", "<a q=\"say \"hi\"\">t</a>", "a[q=say ]:\"t\""},
        ReadCase{"AttributeValueTakesLineBreaksAndTags", "<a v=\"x<\r\n>y\"/>", "a[v=x<\r\n>y]"},
        ReadCase{"LessThanEndsText", "<a>x<y</a>", "a:\"x\"(y<)"},
        ReadCase{"ByteReferencesInText", "<a><#32>x<#60>y<#9><#0>z&lt;</a>", std::string("a:\" x<y\t\0z&lt;\"", 15)},
        ReadCase{"ReferenceOutOfRangeIsATag", "<a>x<#256>y</a>", "a:\"x\"(#256:\"y\")"},
        ReadCase{"ReferenceWithoutDigitsIsATag", "<a>x<#>y</a><b/>", "a:\"x\"(#:\"y\")"},
        ReadCase{"ReferenceNotClosedIsATag", "<a>x<#60 q=\"1\"/></a>", "a:\"x\"(#60[q=1])"},
        ReadCase{"ReferenceAfterAChildIsATag", "<a><b/><#60>t</a>", "a(b #60:\"t\")"},
        ReadCase{"EndTagClosesTheOuterElementItNames", "<c><p>A&B <x></p><p>two</p></c>", "c(p:\"A&B \"(x) p:\"two\")"},
        ReadCase{"EndTagClosesTheNearestElementOfItsName", "<p><q><p>in</p>t</q></p>", "p(q(p:\"in\"))"},
        ReadCase{"TextKeepsTrailingWhiteSpace", "<a>\r\n  x y \t</a>", "a:\"x y \t\""},
        ReadCase{"WrongEndTagNameClosesOpenElement", "<a><b>t</c><d/></a>", "a(b:\"t\" d)"},
        ReadCase{"UnquotedValueEndsAttributeList", "<a b=1>t</a>", "a:\"t\""},
        ReadCase{"NameWithoutEqualsEndsAttributeList", "<a b>t</a>", "a:\"t\""},
        ReadCase{"BytesBetweenChildrenAreSkipped", "<a><b/>junk<c/></a>", "a(b c)"},
        ReadCase{"TruncatedInAttributeValue", "<Config version=\"0", "Config[version=0]"},
        ReadCase{"TruncatedInText", "<a><b>tex", "a(b:\"tex\")"},
        ReadCase{"TruncatedInStartTag", "<a><", "a"},
        ReadCase{"EmptyTag", "<a><></a>", "a(\"\")"}),
    [](const auto& info) { return std::string(info.param.title); });

TEST(TagTreeReader, CutsNamesValuesAndTextsAtTheLengthLimit) {
  const std::string longer(kMaxTextLength + 50, 'x');
  const std::string kept(kMaxTextLength, 'x');
  // The 50 surplus bytes must be skipped, not taken for something else: the child b after the text
  // is still found.
  const std::string bytes = "<" + longer + " v=\"" + longer + "\">" + longer + "<b/></a>";
  EXPECT_EQ(readBack(bytes), kept + "[v=" + kept + "]:\"" + kept + "\"(b)");
}

TEST(TagTreeReader, ElementsAcrossBufferBoundariesAreRead) {
  // Shifts the element across multiples of 8192. With 8191 spaces the boundary falls between "<"
  // and "a"; with 3 * 8192 - 5 it falls just before the opening quote of the value.
  for (std::size_t padding : {8190u, 8191u, 8192u, 3 * 8192u - 5}) {
    EXPECT_EQ(readBack(std::string(padding, ' ') + "<a v=\"1\">text</a>"), "a[v=1]:\"text\"")
        << padding;
  }
}

TEST(TagTreeReader, DeepNestingStopsAtTheDepthLimit) {
  std::string bytes;
  // None of the elements is closed, so each lies inside the one before, far beyond the limit.
  for (int level = 0; level < 10000; ++level) bytes += "<e>";
  writeBytes("deep.tvo", bytes);
  std::unique_ptr<TElement> root = ReadTagTreeFile("deep.tvo");
  std::size_t depth = 0;
  // Follows the first child down in a loop and counts the root as 1, so the result is the number
  // of levels kept.
  for (const TElement* element = root.get(); element; ++depth) {
    element = element->GetChildren().empty() ? nullptr : element->GetChildren().front().get();
  }
  EXPECT_EQ(depth, kMaxDepth);
}

TEST(TagTreeReader, ReadingStopsAtTheByteLimit) {
  // The limit is used up by spaces before the first tag is reached, so there is no tree. In the
  // second input the root was already open and is kept, without b and without text, since leading
  // white space is dropped.
  EXPECT_EQ(readBack(std::string(kMaxFileBytes, ' ') + "<a/>"), "none");
  EXPECT_EQ(readBack("<a>" + std::string(kMaxFileBytes, ' ') + "<b/></a>"), "a");
}

}  // namespace
}  // namespace tagtree
