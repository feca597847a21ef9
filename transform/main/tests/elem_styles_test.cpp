// "Add ElemStyle" on a type's box and "Add Style" on a type's line: a style element drawn and
// joined to the defining element, and a copy of its style, of the copied style's own class,
// given to the defined type and to the style element.
#include "main_test_kit/chain_inspector.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/style_editor_tool.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommands;
using main_test_kit::setAttr;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// Runs the two procedures that give a defined type a further style, new_ElemStyle1 on a box and
// add_line_elemStyle on a line, and checks the resulting diagram and queued commands. The fixture
// supplies the defining box and line, and defaultStyle finds the sample whose attributes the new
// style should repeat. Tests change that sample before the run, because the copy is taken while
// the procedure runs. The refusal cases reuse the fixture with a parameter, counting elements and
// styles before and after to show that nothing was added.
class ElemStyles : public main_testing::StyleEditorTest {
 protected:
  // The first linked style counts as the default, so a style added later must come after it. A
  // type without a style makes at(0) throw, which fails the test.
  int32_t defaultStyle(const std::string& typeId) const { return partnersOf(type(typeId), "elemStyle").at(0); }
};

TEST_F(ElemStyles, AddElemStyleTwiceDrawsTwoStyleBoxesEachWithItsOwnNewStyle) {
  const int32_t sample = defaultStyle("elemStyle_type");
  setAttr(sample, "bkgColor", "255");
  setAttr(sample, "width", "120");
  setAttr(sample, "picture", "look.bmp");
  runOn("new_ElemStyle1", box);
  runOn("new_ElemStyle1", box);

  const Ids styleBoxes = elementsOf("elemStyle_type");
  const Ids styleLines = elementsOf("styleLine");
  ASSERT_EQ(styleBoxes.size(), 2u);
  ASSERT_EQ(styleLines.size(), 2u);
  const Ids seedStyles = partnersOf(type("Seed"), "elemStyle");
  // One style that Seed had before, plus one from each run. The new ones follow it, so run 0 is
  // matched with seedStyles[1] and run 1 with seedStyles[2].
  ASSERT_EQ(seedStyles.size(), 3u);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(partnerOf(styleLines[i], "start"), box);
    EXPECT_EQ(partnerOf(styleLines[i], "end"), styleBoxes[i]);
    EXPECT_EQ(partnerOf(styleBoxes[i], "container"), 0) << "at the top level";
    const int32_t style = styleOf(styleBoxes[i]);
    EXPECT_EQ(style, seedStyles[i + 1]);
    EXPECT_EQ(classNameOf(style), "NodeStyle") << "so that the box's saved look has somewhere to go";
    EXPECT_EQ(attrOf(style, "id"), "elemStyle_type") << "named by the user later";
    for (const char* attribute : {"bkgColor", "width", "picture"}) {
      EXPECT_EQ(attrOf(style, attribute), attrOf(sample, attribute)) << attribute;
    }
  }
  EXPECT_EQ(partnersOf(type("elemStyle_type"), "elemStyle"), Ids{sample}) << "the default stays the type's";
  // No element may be linked to the sample itself: a style box using it would change the default
  // whenever its own look was changed.
  EXPECT_TRUE(partnersOf(sample, "element").empty());
  // The style box is drawn first, then the line that needs it as its end, and the last command
  // makes the box active again. Two runs therefore queue ten commands.
  const Texts oneRun{"OkCmd > Node", "ActiveElementCmd > Node", "OkCmd > Edge", "ActiveElementCmd > Edge",
                     "ActiveElementCmd > Node"};
  Texts twoRuns = oneRun;
  twoRuns.insert(twoRuns.end(), oneRun.begin(), oneRun.end());
  EXPECT_EQ(queued(), twoRuns) << "the style box ends active";
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(ElemStyles, AddStyleDrawsAStyleLineBesideTheLineTiedToIt) {
  const int32_t other = nodeOf("diagramType");
  const int32_t flow = edgeOf("diagramLine", box, other);
  // The procedure adds the style to the type the line stands for, so flow must be linked to Flow
  // before the run.
  link("Element", "target_type", flow, type("Flow"));
  const int32_t sample = defaultStyle("subStyle");
  setAttr(sample, "endShapeCode", "3");
  setAttr(sample, "lineType", "2");
  makeActive(flow);
  runOn("add_line_elemStyle", flow);

  const Ids styleLines = elementsOf("subStyle");
  const Ids ties = elementsOf("substyle_line");
  ASSERT_EQ(styleLines.size(), 1u);
  ASSERT_EQ(ties.size(), 1u);
  EXPECT_EQ(partnerOf(styleLines[0], "start"), box);
  EXPECT_EQ(partnerOf(styleLines[0], "end"), other);
  // The tie runs from one line to another, so both of its ends are edges, while the style line
  // shares the box and node that flow joins.
  EXPECT_EQ(partnerOf(ties[0], "start"), flow);
  EXPECT_EQ(partnerOf(ties[0], "end"), styleLines[0]);
  const int32_t style = styleOf(styleLines[0]);
  EXPECT_EQ(partnersOf(type("Flow"), "elemStyle").back(), style);
  EXPECT_EQ(classNameOf(style), "EdgeStyle");
  EXPECT_EQ(attrOf(style, "endShapeCode"), "3");
  EXPECT_EQ(attrOf(style, "lineType"), "2");
  EXPECT_EQ(queued(), (Texts{"OkCmd > Edge", "ActiveElementCmd > Edge", "OkCmd > Edge", "ActiveElementCmd > Edge",
                             "ActiveElementCmd > Edge"}));
  // The style line and the tie are both edges, so the command names above cannot tell which one
  // ends active; the command's element can.
  EXPECT_EQ(queuedCommands().back().elements, Ids{styleLines[0]}) << "the style line ends active";
  EXPECT_TRUE(ui().messages().empty());
}

// A defining element that stands for no type gets its style element, but no style is made.
TEST_F(ElemStyles, ABoxThatDefinesNoTypeKeepsItsStyleBoxWithoutANewStyle) {
  const int32_t untyped = nodeOf("diagramType");
  makeActive(untyped);
  const int32_t styles = objectCount("ElemStyle");
  ui().answerMessage(platform::ButtonOk, u"Error in add_elemStyle_domain");
  runOn("new_ElemStyle1", untyped);
  EXPECT_EQ(boxTexts(), Texts{"Error in add_elemStyle_domain"});
  ASSERT_EQ(elementsOf("elemStyle_type").size(), 1u);
  // Without a type to receive a copy, the box is left with the default style of its own type.
  EXPECT_EQ(styleOf(elementsOf("elemStyle_type")[0]), defaultStyle("elemStyle_type"));
  EXPECT_EQ(objectCount("ElemStyle"), styles);
}

// One refused run: what is broken beforehand and the message boxes expected, in order.
struct Refusal {
  const char* what;
  const char* missingType;  // renamed away before the run, none when empty
  bool onALineWithoutEnd;
  Texts messages;
};

// Has googletest print the case's name in place of the struct's raw bytes; it is found because it
// shares Refusal's namespace.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.what; }

class ElemStyleRefusals : public ElemStyles, public testing::WithParamInterface<Refusal> {};

// Nothing is drawn and no style is made when the tool or the line cannot take it.
TEST_P(ElemStyleRefusals, NothingIsDrawn) {
  const Refusal& refusal = GetParam();
  // Renaming the id makes the lookup by name fail while the type object itself stays.
  if (*refusal.missingType != '\0') setAttr(type(refusal.missingType), "id", "gone");
  int32_t active = box;
  const char* procedure = "new_ElemStyle1";
  // The first letter picks the procedure: "subStyle" and "substyle_line" run on a line,
  // "elemStyle_type" on the box. A new case whose type starts with s is run on a line too.
  if (*refusal.missingType == 's' || refusal.onALineWithoutEnd) {
    procedure = "add_line_elemStyle";
    active = refusal.onALineWithoutEnd ? createObject("Edge") : line;
    if (refusal.onALineWithoutEnd) link("Edge", "start", active, box);
  }
  makeActive(active);
  // Counted after the endless Edge is created, so that the setup is not mistaken for something the
  // run drew.
  const int32_t elements = objectCount("Element");
  const int32_t styles = objectCount("ElemStyle");
  for (const std::string& text : refusal.messages) ui().answerMessage(platform::ButtonOk, platform::fromUtf8(text));
  runOn(procedure, active);
  EXPECT_EQ(boxTexts(), refusal.messages);
  EXPECT_EQ(objectCount("Element"), elements);
  EXPECT_EQ(objectCount("ElemStyle"), styles);
  EXPECT_TRUE(queued().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ElemStyleRefusals,
    testing::Values(
        Refusal{"no style box type", "elemStyle_type", false, {"getElemTypeByName Error.", "Error in new_ElemStyle1"}},
        Refusal{"no style line type", "subStyle", false, {"getElemTypeByName Error.", "Error in new_ElemStyle1"}},
        Refusal{"no tie type", "substyle_line", false, {"getElemTypeByName Error.", "Error in new_ElemStyle1"}},
        Refusal{"a line without end", "", true, {"Error in new_ElemStyle1"}}),
    [](const testing::TestParamInfo<Refusal>& info) {
      // Googletest does not accept spaces in parameter names, so "no tie type" becomes
      // "no_tie_type". The names must also differ from one another.
      std::string name = info.param.what;
      for (char& c : name) c = c == ' ' ? '_' : c;
      return name;
    });

}  // namespace
