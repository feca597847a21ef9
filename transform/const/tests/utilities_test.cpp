// The utilities every creator uses: order numbers, position pairing of compartment types and
// compartment styles, and case-sensitive first-match lookups with their messages.
#include <gtest/gtest.h>

#include "const/procedures.h"
#include "platform/testing/recording_ui.h"
#include "support/definition_reader.h"

namespace const_test {
namespace {

using platform::testing::testUi;

// The constructor only names the class; addObj makes the object that the handle then stands on.
T7_Var_2 created(const std::string& className) {
  T7_Var_2 object(className);
  object.addObj(className);
  return object;
}

T7_Var_2 withId(const std::string& className, const std::string& id) {
  T7_Var_2 object = created(className);
  object.setAttr("id", id);
  return object;
}

std::vector<std::string> ids(const std::vector<T7_Var_2>& objects) {
  std::vector<std::string> found;
  for (const T7_Var_2& object : objects) found.push_back(value(object, "id"));
  return found;
}

using UtilitiesTest = DefinitionTest;

// The numbers 1, 2, 4, "x" and "-3" have the maximum 4, so the two added items get 5 and 6. The
// text and the negative number do not disturb the count, and the gap at 3 is not filled.
TEST_F(UtilitiesTest, NextPopUpNumberFollowsTheLargestPresent) {
  T7_Var_2 popUp = created("PopUpDiagram");
  // A menu without items answers 0, which makes 1 the first number.
  EXPECT_EQ(T7_Func_get_max_PopUpElement_nr(T7_Var_2(popUp)), 0);
  for (const char* nr : {"1", "2", "4", "x", "-3"}) {
    T7_Var_2 item = created("PopUpElement");
    item.setAttr("nr", nr);
    popUp.addLink(item, "popUpElement");
  }
  T7_Func_add_PopUpElement(T7_Var_2(popUp), "Open", "open");
  T7_Func_add_PopUpElement2(T7_Var_2(popUp), "Close", "");
  const std::vector<T7_Var_2> items = partners(popUp, "popUpElement", "PopUpElement");
  // Five items made by hand and two added ones. The assertion stops the test here on a wrong
  // count, because the next lines index the list.
  ASSERT_EQ(items.size(), 7u);
  EXPECT_EQ(values(items[5], {"id", "caption", "visibility", "nr", "procedure_name"}), "Open|Open|true|5|open");
  // The empty procedure name still takes its place, hence the closing "|".
  EXPECT_EQ(values(items[6], {"id", "caption", "visibility", "nr", "procedure_name"}), "Close|Close|true|6|");
}

// Both calls pass the same name; the second makes an object of its own, numbered 2, instead of
// reusing the first.
TEST_F(UtilitiesTest, FirstCompartTypeIsNumberedOneAndDuplicatesAreKept) {
  T7_Var_2 elemType = created("NodeType");
  T7_Func_add_CompartType(T7_Var_2(elemType), "Name");
  T7_Func_add_CompartType(T7_Var_2(elemType), "Name");
  std::vector<std::string> found;
  for (const T7_Var_2& type : partners(elemType, "compartType", "CompartType")) {
    found.push_back(values(type, {"id", "caption", "nr"}));
  }
  EXPECT_EQ(found, (std::vector<std::string>{"Name|Name|1", "Name|Name|2"}));
  EXPECT_EQ(T7_Func_get_max_CompartType_nr(T7_Var_2(elemType)), 2);
}

// One definition to build and the ties expected from it. Without withStyle the element type gets
// no style at all, and compartStyles is not read.
struct PairingCase {
  int compartTypes;
  int compartStyles;
  bool withStyle;
  // An empty text stands for a compartment type left untied.
  std::vector<std::string> tiedStyles;  // per compartment type, the ids of its compartment styles
};

class PairingTest : public DefinitionTest, public ::testing::WithParamInterface<PairingCase> {};

// Only the first style of the element type counts; pairing ends with the shorter list.
TEST_P(PairingTest, TiesByPositionUpToTheShorterList) {
  const PairingCase& c = GetParam();
  T7_Var_2 diagramType = created("GraphDiagramType");
  T7_Var_2 elemType = created("NodeType");
  diagramType.addLink(elemType, "elemType");
  for (int i = 1; i <= c.compartTypes; ++i) elemType.addLink(withId("CompartType", "t" + std::to_string(i)), "compartType");
  if (c.withStyle) {
    T7_Var_2 style = created("NodeStyle");
    elemType.addLink(style, "elemStyle");
    for (int i = 1; i <= c.compartStyles; ++i) style.addLink(withId("CompartStyle", "s" + std::to_string(i)), "compartStyle");
    // A second style with a compartment style of its own: were it used for pairing, "other" would
    // turn up among the tied ids.
    T7_Var_2 second = created("NodeStyle");
    elemType.addLink(second, "elemStyle");
    second.addLink(withId("CompartStyle", "other"), "compartStyle");
  }

  // The call takes no argument and has to find the element type through the definition, so
  // everything must be linked before it.
  T7_Func_add_links_from_compartType_to_compartStyle();

  std::vector<std::string> tied;
  for (const T7_Var_2& type : partners(elemType, "compartType", "CompartType")) {
    std::string styles;
    // The ids are run together, so a type tied twice would read "s1s2" and fail the comparison.
    for (const std::string& id : ids(partners(type, "compartStyle", "CompartStyle"))) styles += id;
    tied.push_back(styles);
  }
  EXPECT_EQ(tied, c.tiedStyles);
  EXPECT_TRUE(testUi().messages().empty());
}

// In order: a third type left over, a third style left over, a style without compartment styles,
// no style, and no compartment types, where the expected list itself is empty.
INSTANTIATE_TEST_SUITE_P(Cases, PairingTest,
                         ::testing::Values(PairingCase{3, 2, true, {"s1", "s2", ""}},
                                           PairingCase{2, 3, true, {"s1", "s2"}},
                                           PairingCase{2, 0, true, {"", ""}},
                                           PairingCase{2, 2, false, {"", ""}},
                                           PairingCase{0, 2, true, {}}));

// The two types share class and id, so only isEqual, which compares the objects, can tell which
// one was found.
TEST_F(UtilitiesTest, ElemTypeLookupTakesTheFirstOfEqualIds) {
  T7_Var_2 diagramType = created("GraphDiagramType");
  T7_Var_2 first = withId("NodeType", "box");
  T7_Var_2 second = withId("NodeType", "box");
  diagramType.addLink(first, "elemType");
  diagramType.addLink(second, "elemType");
  EXPECT_TRUE(T7_Func_get_elemType_by_id(T7_Var_2(diagramType), "box").isEqual(first));
  EXPECT_TRUE(T7_Func_get_elemType_graphDiagramType(T7_Var_2(second)).isEqual(diagramType));
  EXPECT_TRUE(testUi().messages().empty());
}

// The lookup text is both the case's label and the key by which the test picks its call. A text
// that matches none of the branches makes no call, and the message count then fails.
struct MissCase {
  std::string lookup;
  std::u16string message;
};

class LookupMissTest : public DefinitionTest, public ::testing::WithParamInterface<MissCase> {};

// The lookups compare the whole text with case: "Box" is not "box", and neither is "bo".
TEST_P(LookupMissTest, ShowsItsMessageAndAnswersNull) {
  T7_Var_2 diagramType = created("GraphDiagramType");
  diagramType.addLink(withId("NodeType", "box"), "elemType");
  T7_Var_2 palette = created("Palette");
  palette.addLink(withId("PaletteBox", "box"), "paletteElement");
  // Linked to no diagram type, so the search upwards from it has nothing to find.
  T7_Var_2 loose = created("NodeType");
  testUi().answerMessage(platform::ButtonOk);

  // The handle is null from the start, so the null check alone would also pass if no lookup ran;
  // the message count proves that one did.
  T7_Var_2 found("ElemType");
  const std::string& lookup = GetParam().lookup;
  if (lookup == "elemType Box") found.assign(T7_Func_get_elemType_by_id(T7_Var_2(diagramType), "Box"));
  if (lookup == "elemType bo") found.assign(T7_Func_get_elemType_by_id(T7_Var_2(diagramType), "bo"));
  if (lookup == "palette Box") found.assign(T7_Func_get_paletteElement_by_name(T7_Var_2(palette), "Box"));
  if (lookup == "diagram type") found.assign(T7_Func_get_elemType_graphDiagramType(T7_Var_2(loose)));

  EXPECT_TRUE(found.isNull());
  ASSERT_EQ(testUi().messages().size(), 1u);
  EXPECT_EQ(testUi().messages()[0].text, GetParam().message);
}

// The first three messages end with the text that was looked for, which keeps "Box" and "bo"
// apart; the last one is fixed.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookupMissTest,
    ::testing::Values(MissCase{"elemType Box", u"get_elemType_by_id, nav elemType ar id Box"},
                      MissCase{"elemType bo", u"get_elemType_by_id, nav elemType ar id bo"},
                      MissCase{"palette Box", u"nav paletes elementa ar vaardu Box"},
                      MissCase{"diagram type", u"get_elemType_graphDiagramType error"}));

// The palette is empty, so the lookup of "Box" reports a miss and the link to the null entry
// reports a second time.
TEST_F(UtilitiesTest, MissingPaletteEntryCostsTheLinkAndTheRestIsBuilt) {
  T7_Var_2 diagramType = created("GraphDiagramType");
  T7_Var_2 palette = created("Palette");
  // The answers are set before the call, in the order in which the two messages come.
  testUi().answerMessage(platform::ButtonOk, u"nav paletes elementa ar vaardu Box");
  testUi().answerMessage(platform::ButtonOk, u"Null in AddLink.");

  T7_Var_2 box = T7_Func_create_diagramType_box_type(T7_Var_2(diagramType), T7_Var_2(palette));

  EXPECT_EQ(testUi().messages().size(), 2u);
  EXPECT_TRUE(partners(box, "paletteElement", "PaletteElement").empty());
  // The full menu of seven items shows that building went on after the failed link.
  EXPECT_EQ(partners(firstPartner(box, "popUpDiagram", "PopUpDiagram"), "popUpElement", "PopUpElement").size(), 7u);
}

// The call gets just the port and an id, so both types are linked to one diagram type beforehand.
TEST_F(UtilitiesTest, PortTypeFindsItsNodeTypeInItsOwnDiagramType) {
  T7_Var_2 diagramType = created("GraphDiagramType");
  T7_Var_2 node = withId("NodeType", "box");
  T7_Var_2 port = withId("PortType", "pin");
  diagramType.addLink(node, "elemType");
  diagramType.addLink(port, "elemType");
  T7_Func_add_portType_nodeType_link(T7_Var_2(port), "box");
  EXPECT_TRUE(firstPartner(port, "nodeType", "NodeType").isEqual(node));
}

}  // namespace
}  // namespace const_test
