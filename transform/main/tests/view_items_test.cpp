// A view's compartment styles taken from the sample element drawn for it, the removal of the
// sample afterwards, and the full copy of a compartment style.
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/style_tool.h"
#include "t7/metamodel_editing.h"
#include "t7/natives.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommandNames;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// Fixture for makeViewItems: a view captioned "Detailed" that has no CompartViews yet, and a
// sample node of type "class" with a linked element style and a styled Name compartment. The tests
// vary the list selection, one link or the view's existing CompartViews before the call, then read
// the links back.
class ViewItems : public main_testing::StyleToolTest {
 protected:
  void SetUp() override {
    StyleToolTest::SetUp();
    view = createObject("View");
    setAttr(view, "caption", "Detailed");
    sample = nodeOf("class");
    typeStyle = newStyle("NodeStyle", "classStyle");
    // The sample starts on a NodeStyle, while the style it is given by the call is a plain
    // ElemStyle, so both the object id and the class tell whether the replacement took place.
    link("Element", "elemStyle", sample, typeStyle);
    nameCompartment = compartmentOf(sample, "Name", "A");
    nameStyle = newStyle("CompartStyle", "nameStyle");
    link("Compartment", "compartStyle", nameCompartment, nameStyle);
  }
  // The call receives only the sample. The view comes from the selection in the "allViews" list
  // box, so listBoxSelecting has to run first.
  void makeViewItems() { procedure<void (*)(T7_Var_2)>("makeViewItems")(cursorOn("Element", sample)); }
  // The view's CompartViews with their compartment types and styles.
  struct Shown {
    int32_t compartView;
    int32_t compartType;
    int32_t style;
  };
  // Reads the result back through the links. A missing type or style is recorded as 0, and only
  // the first partner of each role is kept, so a second style on the same CompartView would not
  // show up here.
  std::vector<Shown> compartViews() const {
    std::vector<Shown> shown;
    for (int32_t compartView : partnersOf(view, "compartView")) {
      const auto types = partnersOf(compartView, "compartType");
      const auto styles = partnersOf(compartView, "compartStyle");
      shown.push_back({compartView, types.empty() ? 0 : types.front(), styles.empty() ? 0 : styles.front()});
    }
    return shown;
  }

  int32_t view = 0;
  int32_t sample = 0;
  int32_t typeStyle = 0;
  int32_t nameCompartment = 0;
  int32_t nameStyle = 0;
};

TEST_F(ViewItems, AViewGetsACompartViewWithACopyTheSampleShows) {
  listBoxSelecting("allViews", "Detailed");
  makeViewItems();
  const auto shown = compartViews();
  ASSERT_EQ(shown.size(), 1u) << "the stereotype compartment type has no sample compartment and is skipped";
  EXPECT_EQ(shown[0].compartType, compartType("Name"));
  // A different object with the same id and caption is what proves a copy rather than a shared
  // style.
  EXPECT_NE(shown[0].style, nameStyle);
  EXPECT_EQ(attrOf(shown[0].style, "id"), "nameStyle");
  EXPECT_EQ(attrOf(shown[0].style, "caption"), "nameStyle caption");
  // Comparing the whole list shows that the sample's compartment was moved over: nameStyle is no
  // longer linked to it, and the view and the sample now share one style object.
  EXPECT_EQ(partnersOf(nameCompartment, "compartStyle"), Ids{shown[0].style});
  const Ids elementStyles = partnersOf(sample, "elemStyle");
  ASSERT_EQ(elementStyles.size(), 1u);
  EXPECT_NE(elementStyles[0], typeStyle) << "the sample saves into a style of its own";
  EXPECT_EQ(main_test_kit::classNameOf(elementStyles[0]), "ElemStyle");
  EXPECT_EQ(attrOf(elementStyles[0], "id"), "classStyle");
  // The former style is unlinked from the sample but stays in the repository.
  EXPECT_TRUE(ObjectExists(typeStyle));
  EXPECT_EQ(queuedCommandNames(), Texts{"SaveStylesCmd"});
}

TEST_F(ViewItems, AnExistingCompartViewKeepsItselfAndGetsTheNewCopy) {
  const int32_t compartView = createObject("CompartView");
  // The view already covers Name, so the call has to find this CompartView by its compartment
  // type. Making another one would raise the count checked below to 2.
  link("View", "compartView", view, compartView);
  link("CompartView", "compartType", compartView, compartType("Name"));
  const int32_t before = newStyle("CompartStyle", "before");
  link("CompartView", "compartStyle", compartView, before);
  listBoxSelecting("allViews", "Detailed");
  makeViewItems();
  const auto shown = compartViews();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].compartView, compartView);
  EXPECT_NE(shown[0].style, before);
  EXPECT_TRUE(ObjectExists(before));
}

// Without a usable view the call still queues its save command but copies nothing, so the sample
// keeps the very style object it started with.
TEST_F(ViewItems, WithoutSelectedOrKnownViewOnlyTheStylesAreSaved) {
  for (const char* selection : {"", "Unknown"}) {
    SCOPED_TRACE(selection);
    const int32_t listBox = listBoxSelecting("allViews", selection);
    makeViewItems();
    // Each pass makes its own list box, and this one must go before the next pass so that only one
    // "allViews" selection exists. The command queue is not emptied in between, which is why two
    // SaveStylesCmd are expected at the end.
    DeleteObjectHard(listBox);
  }
  EXPECT_EQ(partnersOf(sample, "elemStyle"), Ids{typeStyle});
  EXPECT_TRUE(compartViews().empty());
  EXPECT_EQ(queuedCommandNames(), (Texts{"SaveStylesCmd", "SaveStylesCmd"}));
}

TEST_F(ViewItems, ASampleWithoutStyleGetsAnUnnamedOne) {
  // Only the link is cut. With no style to take values from, the sample is still given a style
  // object, whose id and caption stay empty.
  DeleteLink(main_test_kit::roleId("Element", "elemStyle"), sample, typeStyle);
  listBoxSelecting("allViews", "Detailed");
  makeViewItems();
  const Ids elementStyles = partnersOf(sample, "elemStyle");
  ASSERT_EQ(elementStyles.size(), 1u);
  EXPECT_EQ(attrOf(elementStyles[0], "id"), "");
  EXPECT_EQ(attrOf(elementStyles[0], "caption"), "");
}

TEST_F(ViewItems, ACompartmentWithoutStyleIsSkippedAndTheRestIsDone) {
  const int32_t stereotype = compartmentOf(sample, "Stereotype", "Entity");
  // Name loses its style while the added Stereotype compartment has one. The single CompartView
  // expected below must therefore be the Stereotype one, which shows that the unstyled compartment
  // does not end the loop.
  DeleteLink(main_test_kit::roleId("Compartment", "compartStyle"), nameCompartment, nameStyle);
  const int32_t stereotypeStyle = newStyle("CompartStyle", "stereotypeStyle");
  link("Compartment", "compartStyle", stereotype, stereotypeStyle);
  listBoxSelecting("allViews", "Detailed");
  makeViewItems();
  const auto shown = compartViews();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].compartType, compartType("Stereotype"));
  EXPECT_EQ(attrOf(shown[0].style, "id"), "stereotypeStyle");
  EXPECT_TRUE(ui().messages().empty());
}

// Fixture for deleteActiveElement, which takes no argument and works on the element made active
// beforehand, and for the style copy made by copyStyle1.
class SampleRemoval : public main_testing::StyleToolTest {
 protected:
  void deleteActiveElement() { procedure<void (*)()>("deleteActiveElement")(); }
  // Filters the given ids down to those that still exist, in the order given, so one comparison
  // covers both what was deleted and what had to survive.
  Ids remaining(const Ids& objects) const {
    Ids left;
    for (int32_t object : objects)
      if (ObjectExists(object)) left.push_back(object);
    return left;
  }
};

TEST_F(SampleRemoval, ANodeGoesWithItsCompartmentsOnly) {
  const int32_t node = nodeOf("class");
  // A second node of the same type on the same diagram guards against deleting by type instead of
  // by the active element.
  const int32_t other = nodeOf("class");
  const int32_t compartment = compartmentOf(node, "Name", "A");
  activate(node);
  deleteActiveElement();
  EXPECT_EQ(remaining({node, compartment, other}), Ids{other});
  const auto commands = main_test_kit::queuedCommands();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].className, "OkCmd");
  EXPECT_EQ(commands[0].graphDiagram, diagram);
}

TEST_F(SampleRemoval, AnEdgeTakesBothEndsAlongOrNone) {
  const int32_t start = nodeOf("box");
  const int32_t end = nodeOf("box");
  const int32_t edge = edgeOf("line", start, end);
  activate(edge);
  deleteActiveElement();
  EXPECT_TRUE(remaining({edge, start, end}).empty());

  // The second half builds an edge that has a start but no end. The edge itself is deleted, while
  // its start survives because the two ends are only deleted as a pair.
  const int32_t lonelyStart = nodeOf("box");
  const int32_t halfEdge = createObject("Edge");
  link("Element", "elemType", halfEdge, type("line"));
  link("Element", "graphDiagram", halfEdge, diagram);
  link("Edge", "start", halfEdge, lonelyStart);
  activate(halfEdge);
  deleteActiveElement();
  EXPECT_EQ(remaining({halfEdge, lonelyStart}), Ids{lonelyStart}) << "without an end neither end is deleted";
}

TEST_F(SampleRemoval, APortTakesItsNodeAlong) {
  const int32_t node = nodeOf("box");
  const int32_t port = createObject("Port");
  link("Element", "elemType", port, type("pin"));
  link("Element", "graphDiagram", port, diagram);
  // The port is tied to its node by this link alone, which is the path by which the node is found
  // and deleted with it.
  link("Node", "port", node, port);
  activate(port);
  deleteActiveElement();
  EXPECT_TRUE(remaining({port, node}).empty());
}

// The tool metamodel keeps every style attribute as text; typed ones are added for the test.
TEST_F(SampleRemoval, AFullCopyNormalisesByBaseType) {
  // The expectations below show the effect of each type number: 1 is copied as an integer, 2 as a
  // real and 3 as a boolean. "depth" and "shown" are left unset on purpose to exercise the empty
  // values, and "count" is the integer that does have one.
  t7::MM_addAttr("CompartStyle", "depth", 1);
  t7::MM_addAttr("CompartStyle", "scale", 2);
  t7::MM_addAttr("CompartStyle", "shown", 3);
  t7::MM_addAttr("CompartStyle", "count", 1);
  const int32_t style = newStyle("CompartStyle", "source");
  setAttr(style, "fontSize", "12");
  setAttr(style, "scale", "1.5");
  setAttr(style, "count", "7");
  const T7_Var_2 copy = procedure<T7_Var_2 (*)(T7_Var_2)>("copyStyle1")(cursorOn("CompartStyle", style));
  const int32_t copied = copy.getCurrentObjID();
  ASSERT_NE(copied, style);
  EXPECT_EQ(attrOf(copied, "id"), "source");
  EXPECT_EQ(attrOf(copied, "caption"), "source caption");
  EXPECT_EQ(attrOf(copied, "fontSize"), "12");
  EXPECT_EQ(attrOf(copied, "depth"), "0") << "an empty integer becomes zero";
  EXPECT_EQ(attrOf(copied, "count"), "7");
  // The expected text comes from the same conversion function instead of a literal, so the check
  // does not depend on how a real is formatted. The unset boolean below is compared with the text
  // for false in the same way.
  EXPECT_EQ(attrOf(copied, "scale"), T7_Func_RealToStr(1.5));
  EXPECT_EQ(attrOf(copied, "shown"), T7_Func_BoolToStr(false));
}

}  // namespace
