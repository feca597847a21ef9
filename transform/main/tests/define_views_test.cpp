// The Define Views dialog as defineViews builds it: its 46 objects in their order with their
// values, links and handlers, the lists it opens with, and the views-window state its buttons
// and "Close" leave on the current diagram.
#include <algorithm>
#include <map>

#include "main_test_kit/chain_inspector.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/views_tool.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommandNames;
using main_test_kit::setAttr;

namespace {

using Texts = std::vector<std::string>;

class DefineViews : public main_testing::ViewsToolTest {
 protected:
  // The dialog's objects in creation order: every component and event handler.
  static std::vector<int32_t> dialogObjects() {
    // Objects of the subclasses are included, which is why forms, rows and buttons all appear in
    // the snapshot. Event handlers are not components and are added separately. Sorting by id then
    // merges both lists into creation order.
    std::vector<int32_t> objects = objectsOf("D#Component");
    for (int32_t handler : objectsOf("D#EventHandler")) objects.push_back(handler);
    std::sort(objects.begin(), objects.end());
    return objects;
  }

  // "<class> name=value ..." for the values set; "[<n> ...]" for the components in container
  // order, "on <n>" for the handler's source, "cancels <n>" for a cancel button's form.
  static Texts snapshot() {
    const std::vector<int32_t> objects = dialogObjects();
    std::map<int32_t, size_t> number;
    // Numbers start at 1, so object n is the n-th line of the snapshot. Ids vary with the
    // repository's contents, while these numbers depend only on the order in which the dialog is
    // built.
    for (size_t index = 0; index < objects.size(); ++index) number[objects[index]] = index + 1;
    const auto numbers = [&number](const std::vector<int32_t>& partners) {
      std::string text;
      // at() throws for a partner outside the dialog, so a link to a foreign object cannot slip
      // into the text unnoticed.
      for (int32_t partner : partners) text += (text.empty() ? "" : " ") + std::to_string(number.at(partner));
      return text;
    };
    Texts lines;
    for (int32_t object : objects) {
      std::string line = classNameOf(object);
      // Values are printed in the order of this list, whatever order they were set in. An
      // attribute missing from the list is invisible to the comparison, so a newly set one has to
      // be added here to be checked.
      for (const char* name : {"id", "caption", "multiSelect", "horizontalAlignment", "preferredRelativeWidth",
                               "preferredRelativeHeight", "preferredHeight", "minimumHeight", "maximumWidth",
                               "closeOnClick", "deleteOnClick", "eventName", "procedureName", "transformationName"}) {
        const std::string value = attrOf(object, name);
        // Unset and empty values look alike and are both left out; a label without a caption is
        // therefore just "D#Label".
        if (!value.empty()) line += std::string(" ") + name + "=" + value;
      }
      const auto components = partnersOf(object, "component");
      if (!components.empty()) line += " [" + numbers(components) + "]";
      const auto sources = partnersOf(object, "eventSource");
      if (!sources.empty()) line += " on " + numbers(sources);
      const auto cancelled = partnersOf(object, "cancelButtonForm");
      if (!cancelled.empty()) line += " cancels " + numbers(cancelled);
      lines.push_back(line);
    }
    return lines;
  }
};

// Both the creation order and the container order are fixed here. Object 3, for example, is a
// label that sits in box 4, so it is made before its box, and row 2 then lists the boxes as [4 6 8
// 10]. Adding one object in the middle shifts the numbers of all later ones, including those in
// brackets and after "on" and "cancels".
TEST_F(DefineViews, BuildsItsFortySixObjectsInTheirOrder) {
  defineViews();
  const Texts expected{
      "D#Form id=defineViews caption=Define Views [2 11 23 30 37 44]",
      "D#Row id=r1 horizontalAlignment=0 [4 6 8 10]",
      "D#Label caption=All views:",
      "D#HorizontalBox [3]",
      "D#Label caption=Element types:",
      "D#HorizontalBox [5]",
      "D#Label",
      "D#HorizontalBox [7]",
      "D#Label caption=Styles:",
      "D#HorizontalBox [9]",
      "D#Row id=r2 [12 14 16 19 20]",
      "D#ListBox id=allViews multiSelect=false preferredRelativeWidth=1 preferredRelativeHeight=1 "
      "preferredHeight=200 minimumHeight=200",
      "D#EventHandler eventName=Change procedureName=allViewsClick on 12",
      "D#ListBox id=classes multiSelect=false preferredRelativeWidth=1 preferredRelativeHeight=1",
      "D#EventHandler eventName=Change procedureName=classesClick on 14",
      "D#VerticalBox id=vb1 maximumWidth=0 [17]",
      "D#Button caption=Change attribute styles",
      "D#EventHandler eventName=Click procedureName=changeCompartStyles on 17",
      "D#ListBox id=styles multiSelect=false preferredRelativeWidth=1 preferredRelativeHeight=1",
      "D#VerticalBox id=vb_styles maximumWidth=0 [21]",
      "D#Button caption=Change element style",
      "D#EventHandler eventName=Click procedureName=changeElemStyle on 21",
      "D#Row id=r2 [24 26 27 28]",
      "D#Button caption=Make New View",
      "D#EventHandler eventName=Click procedureName=makeNewView on 24",
      "D#Label",
      "D#Label",
      "D#Button caption=Make New Style",
      "D#EventHandler eventName=Click procedureName=makeNewStyle on 28",
      "D#Row id=r3 [31 33 34 35]",
      "D#Button caption=Delete View",
      "D#EventHandler eventName=Click procedureName=deleteView on 31",
      "D#Label",
      "D#Label",
      "D#Button caption=Delete Style",
      "D#EventHandler eventName=Click procedureName=deleteStyle on 35",
      "D#Row id=r4 [38 40 41 42]",
      "D#Button caption=Rename View",
      "D#EventHandler eventName=Click procedureName=renameView on 38",
      "D#Label",
      "D#Label",
      "D#Button caption=Rename Style",
      "D#EventHandler eventName=Click procedureName=renameStyle on 42",
      "D#HorizontalBox id=hb4 horizontalAlignment=1 [45]",
      "D#Button id=Close caption=Close closeOnClick=true deleteOnClick=true cancels 1",
      "D#EventHandler eventName=Click procedureName=closeViews on 45",
  };
  EXPECT_EQ(snapshot(), expected);
  // The form is created before everything inside it, so it has the lowest id.
  const int32_t form = dialogObjects().front();
  EXPECT_TRUE(partnersOf(form, "defaultButton").empty());
  // These attributes are not among the names snapshot() prints, so they need a check of their own.
  for (const char* unset : {"left", "top", "width", "height", "buttonClickOnClose"}) EXPECT_EQ(attrOf(form, unset), "") << unset;
  // Only showing is queued, with no Delete command after it as the console has. Here the Close
  // button carries closeOnClick and deleteOnClick instead.
  EXPECT_EQ(queuedCommandNames(), Texts{"D#Command ShowModal"});
  EXPECT_EQ(dialogCommandsFor("defineViews"), Texts{"D#Command ShowModal"});
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(DefineViews, OpensWithTheViewsAndTheElementTypesListedAndNothingSelected) {
  // Views are listed one for one in creation order: the repeated "Detailed" appears twice, the
  // empty caption keeps its row, and quotes and line breaks pass through unchanged. Element types
  // follow another rule and are listed once per caption.
  for (const char* caption : {"Detailed", "", "Brief \"quoted\"\nsecond line", "Detailed"}) newView(caption);
  // A caption borne by the own class and a subclass is listed once; own-class objects come after
  // every subclass's in the walk, an element type without caption is left out.
  const int32_t plain = createObject("ElemType");
  setAttr(plain, "caption", "class");
  // "Free" is borne by no subclass, so it shows where objects of the own class land: at the very
  // end of the list. The "class" caption set above adds no second row.
  setAttr(createObject("ElemType"), "caption", "Free");
  defineViews();
  EXPECT_EQ(itemsOf(listBox("allViews")), (Texts{"Detailed", "", "Brief \"quoted\"\nsecond line", "Detailed"}));
  EXPECT_EQ(itemsOf(listBox("classes")),
            (Texts{"box", "stereotypeBox", "diagramType", "class", "actor", "line", "diagramLine", "Free"}));
  EXPECT_TRUE(itemsOf(listBox("styles")).empty());
  for (const char* id : {"allViews", "classes", "styles"}) EXPECT_TRUE(partnersOf(listBox(id), "selected").empty()) << id;
}

TEST_F(DefineViews, ADialogWithoutViewsListsNone) {
  defineViews();
  EXPECT_TRUE(itemsOf(listBox("allViews")).empty());
}

// With no element type chosen the style buttons make no sample, and say so.
const char* const kNoClassChosen = "Please select the class whose style you want to define!";

TEST_F(DefineViews, TheButtonsAndCloseSetTheStateOfTheCurrentDiagramsOneActiveView) {
  // Three answers suffice for the four steps below, because closeViews shows no box; the two runs
  // of changeCompartStyles and the one of changeElemStyle show one each.
  for (int answer = 0; answer < 3; ++answer) ui().answerMessage(platform::ButtonOk);
  defineViews();
  // Each state differs from the one before it (1, 2, 0, 1), so a handler that failed to write its
  // state would be caught by the old value. The last step also shows that the state can be set
  // again after closing.
  const std::vector<std::pair<const char*, int32_t>> steps{
      {"changeCompartStyles", 1}, {"changeElemStyle", 2}, {"closeViews", 0}, {"changeCompartStyles", 1}};
  for (const auto& [handler, state] : steps) {
    run(handler);
    EXPECT_EQ(viewsWindowState(), state) << handler;
  }
  // The ActiveView is made once and then reused: after four handler runs there is still a single
  // object with a single link from the diagram.
  EXPECT_EQ(partnersOf(diagram, "activeView").size(), 1u);
  EXPECT_EQ(objectCount("ActiveView"), 1);
  run("allViewsClick");
  EXPECT_EQ(viewsWindowState(), 1) << "a view's selection changes nothing";
  EXPECT_EQ(boxTexts(), std::vector<std::string>(3, kNoClassChosen));
}

TEST_F(DefineViews, WithoutACurrentDiagramTheStateIsKeptNowhere) {
  // With the pointers gone there is no current diagram, although the diagram itself stays in the
  // repository.
  for (int32_t pointer : objectsOf("CurrentDgrPointer")) DeleteObjectHard(pointer);
  run("closeViews");
  // The answer is queued only after closeViews, which has to finish without a box. The style
  // button still shows its message although it finds no diagram to keep the state on.
  ui().answerMessage(platform::ButtonOk);
  run("changeCompartStyles");
  EXPECT_EQ(objectCount("ActiveView"), 0);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{kNoClassChosen}) << "no link to a null diagram is attempted";
}

// There are two ways to have no current diagram: a pointer whose link is gone, and no pointer at
// all. Both have to give a cursor on object 0, which callers can test for.
TEST_F(DefineViews, TheCurrentDiagramIsTheFirstPointersDiagram) {
  using Current = t7::T7_Var_2 (*)();
  EXPECT_EQ(procedure<Current>("getCurrentDiagram")().getCurrentObjID(), diagram);
  const int32_t pointer = objectsOf("CurrentDgrPointer").at(0);
  // The link is removed before the pointer, so that the first case is seen with the pointer still
  // present.
  DeleteLink(main_test_kit::roleId("CurrentDgrPointer", "graphDiagram"), pointer, diagram);
  EXPECT_EQ(procedure<Current>("getCurrentDiagram")().getCurrentObjID(), 0);
  DeleteObjectHard(pointer);
  EXPECT_EQ(procedure<Current>("getCurrentDiagram")().getCurrentObjID(), 0);
}

TEST_F(DefineViews, ElementTypesAreAppendedAtEveryFill) {
  const int32_t list = createObject("D#ListBox");
  const auto fill = procedure<void (*)(t7::T7_Var_2)>("fillWithTypes");
  fill(cursorOn("D#ListBox", list));
  fill(cursorOn("D#ListBox", list));
  // One fill gives seven captions, so two fills give 14: duplicates are dropped within one fill,
  // but not against what the list already holds. A caller that refills a list has to clear it
  // first.
  EXPECT_EQ(itemsOf(list).size(), 14u);
  procedure<void (*)(t7::T7_Var_2)>("clearListBox")(cursorOn("D#ListBox", list));
  EXPECT_TRUE(itemsOf(list).empty());
  // Clearing deletes the items themselves; merely unlinking them would leave 14 orphans in the
  // repository.
  EXPECT_EQ(objectCount("D#Item"), 0);
  // A cursor on object 0 stands for a list box that does not exist, and clearing it has to pass
  // silently.
  procedure<void (*)(t7::T7_Var_2)>("clearListBox")(cursorOn("D#ListBox", 0));
  EXPECT_TRUE(ui().messages().empty());
}

}  // namespace
