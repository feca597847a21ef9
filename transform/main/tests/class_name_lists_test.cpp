// The class names that a class diagram's combo boxes offer, and the small lookups they share.
#include "support/class_diagram_tool.h"

using main_test_kit::createObject;
using main_test_kit::link;
using t7::T7_Var_2;

namespace {

using Items = std::vector<std::string>;

// Compares the class names offered for an object's class field and for an element that opens
// diagrams. The first list depends on the active element, so tests call makeActive before they
// drop it down; the second takes its element as an argument and returns one string with "$" after
// each name.
class ClassNameLists : public main_testing::ClassDiagramToolTest {
 protected:
  void SetUp() override {
    ClassDiagramToolTest::SetUp();
    diagram = classDiagram();
    object = objectBox(diagram);
    objectClassField = subOf(compartmentOf(object, objectName), objectClass);
  }
  std::string classNamesOf(int32_t element) {
    return procedure<std::string (*)(T7_Var_2)>("get_class_names")(cursorOn("Element", element));
  }
  std::string elementClassName(int32_t element) {
    return procedure<std::string (*)(T7_Var_2, std::string)>("get_element_class_name")(cursorOn("Element", element),
                                                                                        "Name");
  }
  bool checkNodeType(int32_t element, const std::string& id) {
    return procedure<bool (*)(T7_Var_2, std::string)>("check_node_type")(cursorOn("Element", element), id);
  }

  int32_t diagram = 0;
  int32_t object = 0;
  int32_t objectClassField = 0;
};

// Equal names are not merged, and the class box with an empty name is left out silently. The
// object, the association and the edge without type add no name and raise no message.
TEST_F(ClassNameLists, TheObjectsDiagramOffersItsClassesInLinkOrder) {
  const int32_t a = classBox(diagram, "A");
  classBox(diagram, "B");
  classBox(diagram, "");
  classBox(diagram, "A");
  association(a, object);
  link("Element", "graphDiagram", createObject("Edge"), diagram);
  makeActive(object);
  EXPECT_EQ(comboItems(objectClassField), (Items{"A", "B", "A"}));
  EXPECT_TRUE(boxTexts().empty());
}

// A class box lacking the name compartment is reported, unlike one whose name is merely empty, and
// the list still goes on to "B".
TEST_F(ClassNameLists, AClassBoxWithoutNameIsPassedOverWithOneMessage) {
  classBox(diagram, "A");
  node("Class", diagram);
  classBox(diagram, "B");
  makeActive(object);
  ui().answerMessage(platform::ButtonOk, u"Error in class_names_for_object");
  EXPECT_EQ(comboItems(objectClassField), (Items{"A", "B"}));
  EXPECT_EQ(boxTexts().size(), 1u);
}

// The diagram is taken from the active element, so without one the list is empty even though "A"
// is drawn.
TEST_F(ClassNameLists, NoActiveElementOffersNothing) {
  classBox(diagram, "A");
  ui().answerMessage(platform::ButtonOk, u"Error in class_names_for_object");
  EXPECT_TRUE(comboItems(objectClassField).empty());
}

// Names are grouped by diagram in the order of the target links: "Z" was made after "Y" but
// belongs to the first diagram, hence "X$Z$Y$". Without a target the result is "".
TEST_F(ClassNameLists, TargetDiagramsAreListedOneAfterTheOther) {
  const int32_t first = classDiagram();
  const int32_t second = classDiagram();
  classBox(first, "X");
  classBox(second, "Y");
  classBox(first, "Z");
  const int32_t opener = node("ClassDgr", packageDiagram());
  EXPECT_EQ(classNamesOf(opener), "");
  link("Element", "target", opener, first);
  link("Element", "target", opener, second);
  EXPECT_EQ(classNamesOf(opener), "X$Z$Y$");
  EXPECT_TRUE(boxTexts().empty());
  // A nameless class box raises the message but costs none of the other names.
  node("Class", second);
  ui().answerMessage(platform::ButtonOk, u"Error in get_class_names");
  EXPECT_EQ(classNamesOf(opener), "X$Z$Y$");
}

// Case matters. An element without type and a null element both give false, and both with a
// message.
TEST_F(ClassNameLists, NodeTypesCompareExactly) {
  const int32_t box = classBox(diagram, "A");
  EXPECT_TRUE(checkNodeType(box, "Class"));
  EXPECT_FALSE(checkNodeType(box, "class"));
  ui().answerMessage(platform::ButtonOk, u"Error in check_node_type");
  EXPECT_FALSE(checkNodeType(createObject("Node"), "Class"));
  ui().answerMessage(platform::ButtonOk, u"Error in check_node_type");
  EXPECT_FALSE(checkNodeType(0, "Class"));
}

// Only direct compartments count: "Below" has the right type and hangs under the earlier
// compartment, yet "Own" is returned.
TEST_F(ClassNameLists, TheElementClassNameIsItsOwnCompartmentsText) {
  const int32_t box = node("Class", diagram);
  const int32_t other = plainCompartment(box, objectAttributes, "other");
  const int32_t name = plainCompartment(box, className, "Own");
  plainSub(other, className, "Below");
  EXPECT_EQ(elementClassName(box), "Own");
  // Only "input" is changed here, which shows that the result is read from it and not from
  // "value".
  main_test_kit::setAttr(name, "input", "Renamed");
  EXPECT_EQ(elementClassName(box), "Renamed");
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(ClassNameLists, EachListTracesTheStepsItTakes) {
  const int32_t box = classBox(diagram, "A");
  makeActive(object);
  comboItems(objectClassField);
  const int32_t opener = node("ClassDgr", packageDiagram());
  // The opener reaches through its target link the same diagram that the active object lies in, so
  // both lists have the class box "A" to name.
  link("Element", "target", opener, diagram);
  classNamesOf(opener);
  checkNodeType(opener, "ClassDgr");
  elementClassName(box);
  expectTracedSteps({
      {"class_names_for_object",
       {"1 : start with no names", "2 : take the active element's diagram",
        "3 : the name of each class box of the diagram", "4 : return the names"}},
      {"get_class_names",
       {"1 : start with no names", "2 : the name of each class box of a diagram it opens", "3 : return the names"}},
      {"check_node_type", {"1 : take the element's type", "2 : compare its id with \"ClassDgr\""}},
      {"get_element_class_name", {"1 : take its own compartment \"Name\"", "2 : return its input"}}});
  EXPECT_TRUE(boxTexts().empty());
}

}  // namespace
