// A class's name and its attribute lines, set as the user types them, are split into the
// values of their sub-compartments by the decomposition functions the tool names.
#include "support/class_diagram_tool.h"

namespace {

using Pieces = std::vector<std::string>;

// The fourteen pieces from the groups that are not empty, by group number.
Pieces attributePieces(std::initializer_list<std::pair<int, const char*>> groups) {
  Pieces pieces(14);
  for (const auto& [group, text] : groups) pieces[group - 1] = text;
  return pieces;
}

struct AttributeLineCase {
  const char* line;
  Pieces pieces;
};

struct ClassNameCase {
  const char* name;
  const char* packagePath;
  const char* shortName;
};

class ClassTextDecomposition : public main_testing::ClassDiagramToolTest {
 protected:
  void SetUp() override {
    ClassDiagramToolTest::SetUp();
    box = classBox(classDiagram(), "First");
    attributeLine = addCompartment(box, attributes);
  }
  // Set after another text, so that the empty text is a change too.
  Pieces piecesOf(const std::string& line) {
    setValue(attributeLine, line + "~");
    setValue(attributeLine, line);
    return subValues(attributeLine);
  }

  int32_t box = 0;
  int32_t attributeLine = 0;
};

TEST_F(ClassTextDecomposition, AttributeLinesGiveFourteenPieces) {
  const AttributeLineCase cases[] = {
      {"+id:Integer=0", attributePieces({{3, "+"}, {8, "id"}, {9, "Integer"}, {10, "0"}})},
      {"id : Integer = 0", attributePieces({{8, "id"}, {13, "Integer = 0"}})},
      {"/total:Real", attributePieces({{2, "/"}, {8, "total"}, {9, "Real"}})},
      {"[0..1] count:Integer", attributePieces({{1, "0..1"}, {8, "count"}, {9, "Integer"}})},
      {"{readOnly} {ordered} size:Integer=10",
       attributePieces({{4, "{readOnly}"}, {6, "{ordered}"}, {8, "size"}, {9, "Integer"}, {10, "10"}})},
      {"{unique, id} code:String", attributePieces({{7, "{unique, id}"}, {8, "code"}, {9, "String"}})},
      {"items:Item {redefines parts}", attributePieces({{8, "items"}, {9, "Item"}, {11, "parts"}})},
      {"code:String {subset keys} <<key>>", attributePieces({{8, "code"}, {9, "String"}, {12, "keys"}, {14, "key"}})},
      {"x:Integer=1 {redefines y}", attributePieces({{8, "x"}, {9, "Integer"}, {10, "1 "}, {11, "y"}})},
      {"name:String = a <<st>>", attributePieces({{8, "name"}, {9, "String"}, {10, " a <<st>>"}})},
      {"size:Integer {readOnly}", attributePieces({{8, "size"}, {9, "Integer"}, {13, "{readOnly}"}})},
      {"{union} /all:Part", attributePieces({{5, "{union}"}, {13, "/all:Part"}})},
      {"<<st>> name", attributePieces({{14, "st"}})},
      {"", attributePieces({})},
      {" [0..1] count:Integer", attributePieces({{13, "[0..1] count:Integer"}})},
      {"{unclosed count:Integer", attributePieces({{13, "{unclosed count:Integer"}})},
      // The "$" is not escaped: the default value's second half lands in the next field.
      {"x:Integer=a$b", attributePieces({{8, "x"}, {9, "Integer"}, {10, "a"}, {11, "b"}})},
      {"x:Integer=1\n2", attributePieces({{8, "x"}, {9, "Integer"}, {10, "1\n2"}})},
      {"a b\nc", attributePieces({{8, "a"}, {13, "b\nc"}})},
      // Letters outside ASCII are no word characters to the matcher: the name ends before the
      // "ā" (typed in the system code page, read back from the repository as UTF-8).
      {"v\xE2rds:Integer", attributePieces({{8, "v"}, {13, "\xC4\x81rds:Integer"}})},
  };
  for (const AttributeLineCase& attributeCase : cases) {
    EXPECT_EQ(piecesOf(attributeCase.line), attributeCase.pieces) << attributeCase.line;
  }
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(ClassTextDecomposition, VeryLongLinesAreSplitWhole) {
  const std::string name(100000, 'n');
  EXPECT_EQ(piecesOf(name + ":T"), attributePieces({{8, name.c_str()}, {9, "T"}}));
  const std::string unclosed = "{" + std::string(100000, ' ') + "x";
  EXPECT_EQ(piecesOf(unclosed), attributePieces({{13, unclosed.c_str()}}));
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(ClassTextDecomposition, ClassNamesSplitAtTheirLastDoubleColon) {
  const int32_t name = compartmentOf(box, className);
  const ClassNameCase cases[] = {
      {"pkg1::pkg2::Class", "pkg1::pkg2", "Class"}, {"Class", "", "Class"}, {"", "", ""},
      {"::Class", "", "Class"},                     {"Pkg::", "Pkg", ""},   {"a:::b", "a:", "b"},
      {"a:b", "", "a:b"},                           {"Pkg :: Class", "Pkg ", " Class"},
  };
  for (const ClassNameCase& nameCase : cases) {
    setValue(name, std::string(nameCase.name) + "~");
    setValue(name, nameCase.name);
    EXPECT_EQ(subValues(name), (Pieces{nameCase.packagePath, nameCase.shortName})) << nameCase.name;
  }
  EXPECT_TRUE(boxTexts().empty());
}

}  // namespace
