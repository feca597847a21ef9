// Putting a view on the current diagram and taking it off: the Change View dialog, the merge of
// a view's style into a compartment's, the styles set back when the view changes, and the one
// redraw queued for the diagram.
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/view_switching_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommands;
using main_test_kit::queuedCommandNames;
using main_test_kit::setAttr;

namespace {

using Texts = std::vector<std::string>;

// Fixture that drives the Change View dialog as a user would: changeView opens it, choose picks an
// entry and confirms, and putInForce does both. The results are read from the diagram's links, the
// compartments' styles and the command queue.
class ViewSwitching : public main_testing::ViewSwitchingToolTest {
 protected:
  void changeView() { run("changeView"); }
  // Returns the first combo box with the id "cb1", or 0 when there is none. A box left over from
  // an earlier dialog could be found instead of the new one, so old dialogs have to be cleared
  // away between openings.
  static int32_t comboBox() {
    for (int32_t box : objectsOf("D#ComboBox"))
      if (attrOf(box, "id") == "cb1") return box;
    return 0;
  }
  static Texts choices() {
    Texts values;
    for (int32_t item : partnersOf(comboBox(), "item")) values.push_back(attrOf(item, "value"));
    return values;
  }
  static Texts chosen() {
    Texts values;
    for (int32_t item : partnersOf(comboBox(), "selected")) values.push_back(attrOf(item, "value"));
    return values;
  }
  // The user's choice as the dialog engine writes it back, then OK.
  void choose(const std::string& value) {
    const int32_t box = comboBox();
    // The dialog opens with an entry already selected. That link has to go first, or the box would
    // have two selected items when viewSelected reads it. A value that matches no entry leaves the
    // box with nothing selected.
    for (int32_t item : partnersOf(box, "selected")) DeleteLink(main_test_kit::roleId("D#ComboBox", "selected"), box, item);
    for (int32_t item : partnersOf(box, "item"))
      if (attrOf(item, "value") == value) link("D#ComboBox", "selected", box, item);
    run("viewSelected");
    // The engine deletes the dialog after its OK.
    for (const char* dialogClass : {"D#Form", "D#Component", "D#Item"})
      for (int32_t object : objectsOf(dialogClass)) DeleteObjectHard(object);
  }
  // Each call leaves two commands in the queue when there is a current diagram: the ShowModal from
  // opening the dialog and the DefaultStyleCmd from confirming it.
  void putInForce(const std::string& caption) {
    changeView();
    choose(caption);
  }
  // Follows the diagram to its ActiveView and from there to the view. Either link may be missing,
  // and both cases count as no view in force and give 0.
  int32_t viewInForce() const {
    const auto activeViews = partnersOf(diagram, "activeView");
    if (activeViews.empty()) return 0;
    const auto views = partnersOf(activeViews.front(), "view");
    return views.empty() ? 0 : views.front();
  }
};

TEST_F(ViewSwitching, TheDialogOpensOnTheViewInForceAlone) {
  newView("Print");
  newView("Screen");
  changeView();
  // The entry for no view comes first, ahead of the views, and its surrounding spaces are part of
  // the value that choose has to match.
  EXPECT_EQ(choices(), (Texts{" - no view - ", "Print", "Screen"}));
  EXPECT_EQ(chosen(), Texts{" - no view - "});
  EXPECT_EQ(queuedCommandNames(), Texts{"D#Command ShowModal"});
  choose("Screen");
  changeView();
  // Reads the last combo box listed, where chosen() would take the first one with the matching id,
  // so that the check is on the dialog opened second.
  const auto boxes = objectsOf("D#ComboBox");
  Texts second;
  for (int32_t item : partnersOf(boxes.back(), "selected")) second.push_back(attrOf(item, "value"));
  EXPECT_EQ(second, Texts{"Screen"});
}

TEST_F(ViewSwitching, TheDialogIsWholeWithoutViewsOrWithoutCurrentDiagram) {
  changeView();
  EXPECT_EQ(choices(), Texts{" - no view - "});
  EXPECT_EQ(chosen(), Texts{" - no view - "});
  EXPECT_EQ(objectCount("D#Button"), 2);
  // Clears the first dialog so that comboBox() finds the new box. The final count of two buttons
  // also depends on this: the first pair has to be gone when the second is made.
  for (int32_t form : objectsOf("D#Form")) DeleteObjectHard(form);
  for (int32_t box : objectsOf("D#ComboBox")) DeleteObjectHard(box);
  newView("Print");
  for (int32_t pointer : objectsOf("CurrentDgrPointer")) DeleteObjectHard(pointer);
  for (int32_t graphDiagram : objectsOf("GraphDiagram")) DeleteObjectHard(graphDiagram);
  changeView();
  EXPECT_EQ(choices(), (Texts{" - no view - ", "Print"}));
  EXPECT_EQ(chosen(), Texts{" - no view - "});
  EXPECT_EQ(objectCount("D#Button"), 2) << "OK and Cancel made also without any diagram";
}

TEST_F(ViewSwitching, WithoutCurrentDiagramOkChangesNothing) {
  newView("Print");
  changeView();
  // The pointer is removed while the dialog is open, so opening works normally and only the
  // confirmation meets a missing diagram. The counts are taken after this point, which keeps the
  // ShowModal already queued out of the comparison.
  for (int32_t pointer : objectsOf("CurrentDgrPointer")) DeleteObjectHard(pointer);
  const int32_t activeViews = objectCount("ActiveView");
  const size_t queued = queuedCommands().size();
  choose("Print");
  EXPECT_EQ(objectCount("ActiveView"), activeViews);
  EXPECT_EQ(queuedCommands().size(), queued);
}

// One row for StyleMerge: the fontSize in the view's style, in the type's own style and in the
// style the compartment shows, all as text, and the value it must show once the view is in force.
struct MergeCase {
  const char* what;
  std::string viewValue, typeValue, currentValue;
  bool privateStyle;  // the compartment shows a style of its own rather than its type's
  std::string expected;
};

void PrintTo(const MergeCase& mergeCase, std::ostream* out) { *out << mergeCase.what; }

class StyleMerge : public ViewSwitching, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(StyleMerge, TakesTheViewsValueWhereItDiffersFromTheTypes) {
  const MergeCase& c = GetParam();
  const int32_t own = ownStyle("Name");
  setAttr(own, "fontSize", c.typeValue);
  const int32_t viewed = newStyle("CompartStyle", "viewed");
  setAttr(viewed, "fontSize", c.viewValue);
  compartViewOf(newView("Print"), "Name", viewed);
  // Where view and type agree, a new private style takes the value the compartment showed.
  setAttr(own, "fontColor", "255");
  setAttr(viewed, "fontColor", "255");
  const int32_t shown = c.privateStyle ? newStyle("CompartStyle", "private") : own;
  // When the compartment shows the type's style, this writes to that same object and replaces the
  // type value set above. Rows with privateStyle false must therefore give equal type and current
  // values, or the check that the type's style is unchanged would fail.
  setAttr(shown, "fontSize", c.currentValue);
  const int32_t name = classBoxName(diagram, shown);
  putInForce("Print");
  const int32_t result = styleOf(name);
  EXPECT_EQ(attrOf(result, "fontSize"), c.expected);
  EXPECT_NE(result, own) << "the type's own style is never changed";
  EXPECT_EQ(attrOf(own, "fontSize"), c.typeValue);
  // Whether the old style is remembered on the CompartView depends on what was shown. A private
  // style is edited in place and leaves nothing to remember, while a type's style is swapped for a
  // new private one and kept under oldCompartStyle for setting back.
  const int32_t compartView = partnersOf(viewed, "compartView").at(0);
  if (c.privateStyle) {
    EXPECT_EQ(result, shown) << "a private style changes in place";
    EXPECT_TRUE(partnersOf(compartView, "oldCompartStyle").empty());
  } else {
    EXPECT_EQ(partnersOf(result, "compartType").size(), 0u) << "a new private style";
    EXPECT_EQ(attrOf(result, "fontColor"), "255");
    EXPECT_EQ(partnersOf(compartView, "oldCompartStyle"), std::vector<int32_t>{own});
  }
  EXPECT_EQ(queuedCommandNames().back(), "DefaultStyleCmd");
}

// With view 14 and type 10 the values differ, so the view wins and even a private 8 becomes 14.
// With 10 and 10 they agree, so the private 8 stays. An empty view value splits by style: a
// private 8 is kept, whereas a new private style takes the empty value.
INSTANTIATE_TEST_SUITE_P(Cases, StyleMerge,
                         ::testing::Values(MergeCase{"view differs, type style", "14", "10", "10", false, "14"},
                                           MergeCase{"view differs, private style", "14", "10", "8", true, "14"},
                                           MergeCase{"view agrees, private style", "10", "10", "8", true, "8"},
                                           MergeCase{"view agrees, type style", "10", "10", "10", false, "10"},
                                           MergeCase{"view empty, private style", "", "10", "8", true, "8"},
                                           MergeCase{"view empty, type style", "", "10", "10", false, ""}));

TEST_F(ViewSwitching, SettingBackGivesTheKeptStyleToTheFirstAndTheTypesToTheRest) {
  const int32_t own = ownStyle("Name");
  const int32_t viewed = newStyle("CompartStyle", "viewed");
  setAttr(viewed, "fontSize", "20");
  compartViewOf(newView("Print"), "Name", viewed);
  // Two compartments on the current diagram show the same type style, but one CompartView serves
  // both. The first gets back the style kept there and the second falls back to the type's own,
  // which is the same object here.
  const int32_t first = classBoxName(diagram, own);
  const int32_t second = classBoxName(diagram, own);
  const int32_t other = otherDiagram();
  const int32_t elsewhere = classBoxName(other, own);
  putInForce("Print");
  EXPECT_NE(styleOf(first), own);
  EXPECT_NE(styleOf(second), own);
  // Each compartment gets a private style of its own, so a later change to one does not show in
  // the other.
  EXPECT_NE(styleOf(first), styleOf(second));
  EXPECT_EQ(styleOf(elsewhere), own) << "another diagram's compartment";
  putInForce(" - no view - ");
  EXPECT_EQ(styleOf(first), own);
  EXPECT_EQ(styleOf(second), own);
  EXPECT_EQ(viewInForce(), 0);
  // Taking the view off queues a redraw of its own, just as putting it on does.
  EXPECT_EQ(queuedCommandNames(),
            (Texts{"D#Command ShowModal", "DefaultStyleCmd", "D#Command ShowModal", "DefaultStyleCmd"}));
}

TEST_F(ViewSwitching, ACompartmentKeepsItsStyleWhenNothingCanBeGivenBack) {
  const int32_t viewed = newStyle("CompartStyle", "viewed");
  const int32_t compartView = compartViewOf(newView("Print"), "Name", viewed);
  // A private style is changed in place, so no old style is kept on the CompartView. Once the
  // type's own style is unlinked as well, neither source for setting back is left, and the
  // compartment stays on the style it shows.
  const int32_t shown = newStyle("CompartStyle", "private");
  const int32_t name = classBoxName(diagram, shown);
  putInForce("Print");
  EXPECT_EQ(styleOf(name), shown);
  // The type loses its own style while the view is in force.
  DeleteLink(main_test_kit::roleId("CompartType", "compartStyle"), compartType("Name"), ownStyle("Name"));
  EXPECT_TRUE(partnersOf(compartView, "oldCompartStyle").empty());
  putInForce(" - no view - ");
  EXPECT_EQ(styleOf(name), shown);
}

TEST_F(ViewSwitching, ASecondViewReplacesTheFirstAndTheRedrawIsQueuedOnce) {
  const int32_t own = ownStyle("Name");
  const int32_t big = newStyle("CompartStyle", "big");
  setAttr(big, "fontSize", "30");
  const int32_t red = newStyle("CompartStyle", "red");
  // Only the colour is set in this view. Had the merge for "Red" started from the style "Big" left
  // behind, a size of 30 would still show, so the compartment must be set back before the second
  // view is applied.
  setAttr(red, "fontColor", "255");
  compartViewOf(newView("Big"), "Name", big);
  compartViewOf(newView("Red"), "Name", red);
  const int32_t name = classBoxName(diagram, own);
  putInForce("Big");
  putInForce("Red");
  EXPECT_EQ(attrOf(styleOf(name), "fontColor"), "255");
  EXPECT_EQ(attrOf(styleOf(name), "fontSize"), attrOf(own, "fontSize")) << "Big's size is gone";
  EXPECT_EQ(attrOf(viewInForce(), "caption"), "Red");
  const auto queued = queuedCommands();
  // Changing from one view to another both sets styles back and merges new ones, yet it adds a
  // single DefaultStyleCmd: two switches give four commands in total.
  ASSERT_EQ(queuedCommandNames(),
            (Texts{"D#Command ShowModal", "DefaultStyleCmd", "D#Command ShowModal", "DefaultStyleCmd"}));
  EXPECT_EQ(queued.back().graphDiagram, diagram);
}

TEST_F(ViewSwitching, IntegratingAppliesTheViewInForceToOneCompartment) {
  const int32_t own = ownStyle("Name");
  const int32_t viewed = newStyle("CompartStyle", "viewed");
  setAttr(viewed, "fontSize", "22");
  compartViewOf(newView("Print"), "Name", viewed);
  putInForce("Print");
  const size_t queued = queuedCommands().size();
  // Made after the view came into force, so this compartment still shows the type's own style and
  // has missed the merge that the switch ran over the diagram.
  const int32_t name = classBoxName(diagram, own);
  const int32_t stereotype = compartmentOf(main_test_kit::partnersOf(name, "element").at(0), "Stereotype");
  procedure<void (*)(t7::T7_Var_2)>("integrateViewChanges")(cursorOn("Compartment", name));
  EXPECT_EQ(attrOf(styleOf(name), "fontSize"), "22");
  ASSERT_EQ(queuedCommands().size(), queued + 1);
  // The redraw names just the element that holds the compartment, unlike a view switch, which
  // redraws the diagram.
  EXPECT_EQ(queuedCommands().back().elements, std::vector<int32_t>{partnersOf(name, "element").at(0)});
  // The view has a CompartView for Name only, so for the Stereotype compartment there is nothing
  // to merge and no redraw is queued.
  procedure<void (*)(t7::T7_Var_2)>("integrateViewChanges")(cursorOn("Compartment", stereotype));
  EXPECT_EQ(queuedCommands().size(), queued + 1) << "a type the view does not cover";
}

}  // namespace
