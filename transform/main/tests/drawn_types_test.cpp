// Element types defined by drawing: a box or line on a diagram type's diagram, a line between
// diagram-type boxes of the specification diagram, a stereotype line, and the test library's
// pop-up item.
#include <functional>

#include "main_test_kit/chain_inspector.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/element_tool.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Texts = std::vector<std::string>;

// "Demo" is the specification diagram here: it lies beneath no element. The diagram "Inner"
// lies beneath its box "Spec", which defines the diagram type "InnerType".
class DrawnTypes : public main_testing::ElementToolTest {
 protected:
  // Box, Line and DiagramLine are given default styles; DiagramType and Pin are not listed with
  // one. The ids in the second column are what style() looks up.
  void addTypes(main_test_kit::ToolTable& table) const override {
    table.elemTypes = {{"NodeType", "DiagramType", "", {}, {}},
                       {"NodeType", "Box", "", {}, {}},
                       {"EdgeType", "Line", "", {}, {}},
                       {"EdgeType", "DiagramLine", "", {}, {}},
                       {"PortType", "Pin", "", {}, {}}};
    table.styles = {{"Box", "box"}, {"Line", "line"}, {"DiagramLine", "diagramLine"}};
  }
  void SetUp() override {
    ElementToolTest::SetUp();
    innerType = createObject("GraphDiagramType");
    setAttr(innerType, "id", "InnerType");
    spec = nodeOf("DiagramType");
    // These links form the path add_type follows from an element: its diagram "inner", that
    // diagram's source element "spec", and from there the diagram type "InnerType" that receives
    // the new type.
    link("Element", "source", spec, innerType);
    inner = createObject("GraphDiagram");
    link("GraphDiagram", "source", inner, spec);
    // Each default style gets a mark of its own, so the width or colour found in a copied style
    // tells which default it was copied from.
    setAttr(style("box"), "lineWidth", "3");
    setAttr(style("line"), "lineColor", "255");
    setAttr(style("diagramLine"), "lineColor", "128");
  }

  // An unknown id throws from at(), which ends the test instead of letting it go on with object 0.
  static int32_t style(const std::string& id) { return main_test_kit::objectsById("ElemStyle").at(id); }
  // An element as the editor's creation leaves it: in its diagram, drawn with its type's style.
  int32_t drawn(const char* className, const std::string& typeId, int32_t inDiagram, int32_t start = 0,
                int32_t end = 0) const {
    // Passing 0 for start or end leaves that end unlinked, which is how boxes and pins use this
    // helper. A type without a style leaves the element without a style link as well.
    const int32_t element = createObject(className);
    link("Element", "elemType", element, type(typeId));
    link("Element", "graphDiagram", element, inDiagram);
    const std::vector<int32_t> styles = partnersOf(type(typeId), "elemStyle");
    if (!styles.empty()) link("Element", "elemStyle", element, styles.front());
    if (start != 0) link("Edge", "start", element, start);
    if (end != 0) link("Edge", "end", element, end);
    return element;
  }
  // A box standing for a type of its own.
  int32_t typedBox(int32_t inDiagram, const std::string& typeId) const {
    // Two types meet in one box: elemType is the tool type "Box" it was drawn with, target_type
    // the type it defines. The defined type gets nothing but an id, so it has no style or diagram
    // type.
    const int32_t box = drawn("Node", "Box", inDiagram);
    const int32_t defined = createObject("NodeType");
    setAttr(defined, "id", typeId);
    link("Element", "target_type", box, defined);
    return box;
  }
  void addType(int32_t element) {
    // The cursor is made with the element's actual class, so the same call serves nodes, edges and
    // ports.
    procedure<void (*)(T7_Var_2)>("add_type")(cursorOn(classNameOf(element), element));
  }

  // What the element stands for and how it is drawn.
  static std::string definedBy(int32_t element) {
    const std::vector<int32_t> types = partnersOf(element, "target_type");
    if (types.empty()) return "-";
    const int32_t defined = types.front();
    std::string text = classNameOf(defined);
    for (const char* attribute : {"id", "caption", "l2ClickEvent", "procProperties", "procDeleteElement"}) {
      // Every attribute adds a blank even when it is empty. A line type with neither
      // procProperties nor procDeleteElement therefore reads "properties_test   in", with three
      // blanks.
      text += " " + attrOf(defined, attribute);
    }
    for (int32_t diagramType : partnersOf(defined, "graphDiagramType")) text += " in " + attrOf(diagramType, "id");
    for (int32_t pair : partnersOf(defined, "pair")) {
      // A pair must have both ends; at(0) throws when one is missing.
      text += " pair " + attrOf(partnersOf(pair, "start").at(0), "id") + "-" + attrOf(partnersOf(pair, "end").at(0), "id");
    }
    const std::vector<int32_t> styles = partnersOf(element, "elemStyle");
    // Checked at every use of this helper: the element has to be drawn with exactly the styles
    // that its new type holds.
    EXPECT_EQ(partnersOf(defined, "elemStyle"), styles);
    for (int32_t drawnWith : styles) {
      text += " | " + classNameOf(drawnWith) + " " + attrOf(drawnWith, "id") + " " + attrOf(drawnWith, "caption") +
              " width " + attrOf(drawnWith, "lineWidth") + " color " + attrOf(drawnWith, "lineColor");
    }
    return text;
  }
  static int32_t typeCount() { return objectCount("NodeType") + objectCount("EdgeType"); }
  static int32_t styleCount() { return objectCount("ElemStyle"); }
  static void expectBox(const char* text) { ui().answerMessage(platform::ButtonOk, platform::fromUtf8(text)); }

  int32_t innerType = 0;
  int32_t spec = 0;
  int32_t inner = 0;
};

// The width 3 comes from the "box" default, and the colour is empty because that default was given
// none.
TEST_F(DrawnTypes, ABoxOnADiagramTypesDiagramDefinesABoxType) {
  const int32_t box = drawn("Node", "Box", inner);
  addType(box);
  EXPECT_EQ(definedBy(box),
            "NodeType NewNode NewElement properties_test properties_test default_delete_element in InnerType"
            " | NodeStyle NewNode NewNode width 3 color ");
  // The map keeps one entry per id, so equal sizes mean that no id occurs twice.
  EXPECT_EQ(objectsOf("ElemStyle").size(), main_test_kit::objectsById("ElemStyle").size())
      << "no two styles answer to one id";
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(DrawnTypes, TwoBoxesGetTwoTypesEachWithItsOwnStyle) {
  const int32_t first = drawn("Node", "Box", inner);
  const int32_t second = drawn("Node", "Box", inner);
  addType(first);
  addType(second);
  // Equal texts show that both boxes got the same values; the two comparisons after it show that
  // the types and styles behind them are nevertheless separate objects.
  EXPECT_EQ(definedBy(first), definedBy(second));
  EXPECT_NE(partnersOf(first, "elemStyle"), partnersOf(second, "elemStyle"));
  EXPECT_NE(partnersOf(first, "target_type"), partnersOf(second, "target_type"));
}

TEST_F(DrawnTypes, ALineOnADiagramTypesDiagramJoinsTheTypesOfItsEnds) {
  // C++ leaves open which of the two boxes in the argument list is made first. The expected
  // "From-To" depends only on which one is linked as start and which as end.
  const int32_t line = drawn("Edge", "Line", inner, typedBox(inner, "From"), typedBox(inner, "To"));
  addType(line);
  EXPECT_EQ(definedBy(line), "EdgeType NewEdge NewEdge properties_test   in InnerType pair From-To"
                             " | EdgeStyle NewElement2 NewEdge width  color 255");
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(DrawnTypes, ALineOnTheSpecificationDiagramDefinesAProjectLineType) {
  // The line lies on "Demo", which has no element above it to lead to a diagram type, so the new
  // type goes to projectDiagram. Colour 128 shows that the style was copied from "diagramLine" and
  // not from "line".
  const int32_t line = drawn("Edge", "DiagramLine", diagram, typedBox(diagram, "From"), typedBox(diagram, "To"));
  addType(line);
  EXPECT_EQ(definedBy(line), "EdgeType NewEdge NewEdge properties_test   in projectDiagram pair From-To"
                             " | EdgeStyle NewElement2 NewEdge width  color 128");
  EXPECT_TRUE(ui().messages().empty());
}

// Checked before anything is made: a failure leaves no type or style behind, and the element
// drawn with its default style.
TEST_F(DrawnTypes, WhatCannotDefineATypeCreatesNothing) {
  const struct {
    const char* name;
    bool runtimeReports;  // the role of a line's end, asked of an element that is no line
  } cases[] = {{"untyped end", false}, {"port", true}, {"box without source", true}, {"no diagram", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = c.name;
    int32_t element = 0;
    if (name == "untyped end") element = drawn("Edge", "Line", inner, typedBox(inner, "From"), drawn("Node", "Box", inner));
    if (name == "port") element = drawn("Port", "Pin", inner);
    // On the specification diagram add_type goes straight to the line branch without looking at
    // the class, so this box is asked for line ends. That is why the runtime's box comes before
    // add_type's own.
    if (name == "box without source") element = drawn("Node", "Box", diagram);
    if (name == "no diagram") {
      element = drawn("Node", "Box", inner);
      main_test_kit::link("Element", "graphDiagram", element, inner);
      DeleteLink(main_test_kit::roleId("Element", "graphDiagram"), element, inner);
    }
    const std::vector<int32_t> drawnWith = partnersOf(element, "elemStyle");
    // Counted only after the element is built, because typedBox makes a type itself and would
    // otherwise spoil the comparison.
    const int32_t types = typeCount();
    const int32_t styles = styleCount();
    // Clearing in each round keeps the box counts below to one case: two where the runtime reports
    // first, one otherwise.
    ui().clear();
    if (c.runtimeReports) ui().answerMessage(platform::ButtonOk, u"");
    expectBox("Error in add_type");
    addType(element);
    EXPECT_EQ(boxTexts().back(), "Error in add_type");
    EXPECT_EQ(boxTexts().size(), c.runtimeReports ? 2u : 1u);
    EXPECT_EQ(typeCount(), types);
    EXPECT_EQ(styleCount(), styles);
    EXPECT_EQ(definedBy(element), "-");
    EXPECT_EQ(partnersOf(element, "elemStyle"), drawnWith);
  }
}

TEST_F(DrawnTypes, AnElementThatDefinesATypeIsLeftAlone) {
  const int32_t box = typedBox(inner, "Mine");
  const int32_t types = typeCount();
  addType(box);
  EXPECT_EQ(typeCount(), types);
  // The box keeps the shared default; a copied style would be another object with another number.
  EXPECT_EQ(partnersOf(box, "elemStyle"), std::vector<int32_t>{style("box")});
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(DrawnTypes, AStereotypeLineMakesTheStartsTypeASubtypeOfTheEnds) {
  const int32_t from = typedBox(inner, "From");
  const int32_t to = typedBox(inner, "To");
  const int32_t line = drawn("Edge", "Line", inner, from, to);
  // create_subtype takes the first event it finds, so older events have to go before the
  // NewLineEvent with the two ends is made.
  removeEvents();
  eventOf("NewLineEvent", {{"start", from}, {"end", to}});
  procedure<void (*)(T7_Var_2)>("create_subtype")(cursorOn("Edge", line));
  // Comparing the whole partner lists also rules out a second supertype, and the next check rules
  // out a link in the opposite direction.
  EXPECT_EQ(partnersOf(partnersOf(from, "target_type").at(0), "supertype"), partnersOf(to, "target_type"));
  EXPECT_TRUE(partnersOf(partnersOf(to, "target_type").at(0), "supertype").empty());
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(DrawnTypes, AStereotypeLineWithoutTypedEndsLinksNothing) {
  const int32_t from = typedBox(inner, "From");
  const int32_t plain = drawn("Node", "Box", inner);
  removeEvents();
  // First failure: the event names both ends, but the second box defines no type. Even so, the
  // typed start must not be left with a supertype.
  eventOf("NewLineEvent", {{"start", from}, {"end", plain}});
  expectBox("Error in create_subtype");
  procedure<void (*)(T7_Var_2)>("create_subtype")(cursorOn("Node", plain));
  EXPECT_TRUE(partnersOf(partnersOf(from, "target_type").at(0), "supertype").empty());
  // Second failure: there is no event at all, and the same message is expected.
  removeEvents();
  expectBox("Error in create_subtype");
  procedure<void (*)(T7_Var_2)>("create_subtype")(cursorOn("Node", plain));
  EXPECT_EQ(boxTexts(), (Texts{"Error in create_subtype", "Error in create_subtype"}));
}

// Each way through the procedures traces the steps it takes, in order.
TEST_F(DrawnTypes, EachCallTracesTheStepsItTakes) {
  // The start element is passed as the cursor, though it is no line: the ends are read from the
  // event.
  const auto createSubtype = [this](int32_t start, int32_t end) {
    removeEvents();
    eventOf("NewLineEvent", {{"start", start}, {"end", end}});
    procedure<void (*)(T7_Var_2)>("create_subtype")(cursorOn("Node", start));
  };
  // The steps shared by the add_type cases. A box that already defines a type stops after the
  // second, so it lists only two of them.
  const Texts typeFound{"1 : take the element's diagram", "2 : end when the element defines a type already",
                        "3 : take the diagram's source element and the target diagram type"};
  // Each case holds its call as a function, so its elements are made only when its turn comes. The
  // step numbers name places in the procedure, not positions in the list: a line on the
  // specification diagram jumps from 3 to 6, and a failure there or elsewhere adds 7.
  const struct {
    const char* name;
    const char* procedure;
    std::function<void()> call;
    Texts steps;
  } cases[] = {
      {"box", "add_type", [&] { addType(drawn("Node", "Box", inner)); },
       {typeFound[0], typeFound[1], typeFound[2], "4 : decide by the element's exact class",
        "5 : a NodeType with a style of its own copied from \"box\""}},
      {"line on the specification diagram", "add_type",
       [&] { addType(drawn("Edge", "DiagramLine", diagram, typedBox(diagram, "From"), typedBox(diagram, "To"))); },
       {typeFound[0], typeFound[1], typeFound[2],
        "6 : an EdgeType between the ends' types with a style of its own copied from the default"}},
      {"line with an untyped end", "add_type",
       [&] {
         expectBox("Error in add_type");
         addType(drawn("Edge", "Line", inner, typedBox(inner, "From"), drawn("Node", "Box", inner)));
       },
       {typeFound[0], typeFound[1], typeFound[2], "4 : decide by the element's exact class",
        "6 : an EdgeType between the ends' types with a style of its own copied from the default",
        "7 : show \"Error in add_type\""}},
      {"typed box", "add_type", [&] { addType(typedBox(inner, "Mine")); }, {typeFound[0], typeFound[1]}},
      {"stereotype line", "create_subtype",
       [&] { createSubtype(typedBox(inner, "From"), typedBox(inner, "To")); },
       {"1 : take the first event", "2 : take the line's start and end elements",
        "3 : take the types they define", "4 : make the start's type a subtype of the end's"}},
      {"stereotype line from an untyped box", "create_subtype",
       [&] {
         expectBox("Error in create_subtype");
         createSubtype(drawn("Node", "Box", inner), typedBox(inner, "To"));
       },
       {"1 : take the first event", "2 : take the line's start and end elements",
        "3 : take the types they define", "5 : show \"Error in create_subtype\""}},
  };
  for (const auto& c : cases) {
    c.call();
    EXPECT_EQ(tracedSteps(c.procedure), c.steps) << c.name;
  }
  // Nothing is cleared between the cases, so this list covers them all: only the two failing ones
  // may open a box.
  EXPECT_EQ(boxTexts(), (Texts{"Error in add_type", "Error in create_subtype"}));
}

}  // namespace

namespace {

// No test library lies in the runtime folder: the pop-up item reports it and changes nothing.
TEST_F(DrawnTypes, KavuTestWithoutTestLibraryReportsIt) {
  const int32_t objects = objectCount("Element") + typeCount() + styleCount();
  ui().answerMessage(platform::ButtonOk, u"");
  ui().answerMessage(platform::ButtonOk, u"");
  // The item is called with a null cursor, so it has to get as far as its report without any
  // element.
  procedure<void (*)(T7_Var_2)>("kavu_test")(cursorOn("Node", 0));
  const Texts texts = boxTexts();
  // The size is asserted before the second text is read by index.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NE(texts[1].find("test1"), std::string::npos) << texts[1];
  EXPECT_EQ(objectCount("Element") + typeCount() + styleCount(), objects);
}

}  // namespace
