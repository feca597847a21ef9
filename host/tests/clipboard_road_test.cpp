// Copy and paste through the whole product, offscreen: what the user selects with the mouse in
// one diagram is copied by the diagram's pop-up item "Copy" and pasted by "Paste" into another
// diagram of the same type, through the editor control, the host bridge and the main
// transformations; and what a save writes after such a paste and the user's other acts.
#include <QApplication>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "head/lifecycle.h"
#include "host/trovi.h"
#include "platform/testing/recording_ui.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "repository/project_state.h"
#include "support/editing_road.h"
#include "support/project_snapshot.h"
#include "support/road_fixture.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

using namespace main_test_kit;
using host::EditorControl;
using host::TMyMDIForm;

// The road tool whose project diagram type offers "Copy" on a right click on a selection and
// "Paste" on a right click on the empty diagram.
ToolTable clipboardTool() {
  ToolTable table = roadTool();
  table.diagramMenus = {{"projectDiagram", "RClickCollection", "Copy", "copy"},
                        {"projectDiagram", "RClickEmpty", "Paste", "paste"}};
  return table;
}

BoxPlace movedBy(BoxPlace place, QPoint offset) {
  place.x += offset.x();
  place.y += offset.y();
  return place;
}

// A second diagram of the project diagram's type, opened in its own window.
TMyMDIForm* openSecondDiagram() {
  const int32_t diagram = createObject("GraphDiagram");
  setAttr(diagram, "caption", "Second");
  link("GraphDiagram", "graphDiagramType", diagram, objectsById("GraphDiagramType").at("projectDiagram"));
  auto* window = static_cast<TMyMDIForm*>(VL_Trovi_OpenEditor(0, diagram, 0));
  QApplication::sendPostedEvents();
  return window;
}

using ClipboardRoadTest = RoadTest;

TEST_F(ClipboardRoadTest, TwoBoxesAndTheirLineCopiedByThePopUpItemArePastedJoinedIntoAnotherDiagram) {
  createProjectFrom(clipboardTool());
  TMyMDIForm* first = onlyWindow();
  ASSERT_NE(first, nullptr);
  const int32_t left = drawBox(first, first->PaletteButtons()[1], {150, 120});
  const int32_t right = drawBox(first, first->PaletteButtons()[1], {420, 300});
  first->PaletteButtons()[2]->click();
  drag(first, {150, 120}, {420, 300});
  ASSERT_EQ(first->Control().GEDiagramGetLineCount(first->EditorDiagram), 1);
  const BoxPlace leftPlace = placeOf(first, left);
  const BoxPlace rightPlace = placeOf(first, right);
  const std::vector<int32_t> originals =
      elementsOf(first, {left, right, first->Control().GEDiagramGetLine(first->EditorDiagram, 0)});

  // A rubber band around both boxes selects them and their line; a right click on a selected
  // box keeps the selection and offers the selection's menu.
  drag(first, {20, 20}, {560, 420});
  ASSERT_EQ(partnersOf(first->Collection, "element").size(), 3u);
  click(first, {150, 120}, Qt::RightButton);
  EXPECT_EQ(shownPopUpMenu(first), (std::vector<std::string>{"Copy", "", "Align selected boxes..."}));
  choosePopUpItem(first, "Copy");
  const std::vector<int32_t> copies = partnersOf(objectsOf("GraphClipboard").front(), "element");
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_EQ(partnersOf(copies[2], "start"), std::vector<int32_t>{copies[0]});

  // In another diagram of the type, a right click on empty space offers "Paste".
  TMyMDIForm* second = openSecondDiagram();
  ASSERT_NE(second, nullptr);
  click(second, {300, 250}, Qt::RightButton);
  EXPECT_EQ(shownPopUpMenu(second), std::vector<std::string>{"Paste"});
  choosePopUpItem(second, "Paste");

  EditorControl& control = second->Control();
  const std::vector<int32_t> pastedBoxes = boxes(second);
  ASSERT_EQ(pastedBoxes.size(), 2u);
  ASSERT_EQ(control.GEDiagramGetLineCount(second->EditorDiagram), 1);
  const int32_t line = control.GEDiagramGetLine(second->EditorDiagram, 0);
  EXPECT_EQ(control.GELineGetStartBox(line), pastedBoxes[0]);
  EXPECT_EQ(control.GELineGetEndBox(line), pastedBoxes[1]);

  const std::vector<int32_t> pasted = elementsOf(second, {pastedBoxes[0], pastedBoxes[1], line});
  for (size_t index = 0; index < pasted.size(); ++index) {
    EXPECT_NE(pasted[index], originals[index]);
    EXPECT_NE(pasted[index], copies[index]);
    EXPECT_EQ(classNameOf(pasted[index]), classNameOf(originals[index]));
    EXPECT_EQ(partnersOf(pasted[index], "graphDiagram"), std::vector<int32_t>{second->DiagramId});
  }
  EXPECT_EQ(partnersOf(pasted[2], "start"), std::vector<int32_t>{pasted[0]});
  EXPECT_EQ(partnersOf(pasted[2], "end"), std::vector<int32_t>{pasted[1]});

  // The group keeps its arrangement and sizes, its top left corner where the user clicked.
  const QPoint offset = QPoint(300, 250) - QPoint(leftPlace.x, leftPlace.y);
  EXPECT_EQ(placeOf(second, pastedBoxes[0]), movedBy(leftPlace, offset));
  EXPECT_EQ(placeOf(second, pastedBoxes[1]), movedBy(rightPlace, offset));

  // The first diagram and the clipboard keep what they had.
  EXPECT_EQ(boxes(first), (std::vector<int32_t>{left, right}));
  EXPECT_EQ(elementsOf(first, {left, right}), (std::vector<int32_t>{originals[0], originals[1]}));
  EXPECT_EQ(first->Control().GEDiagramGetLineCount(first->EditorDiagram), 1);
  EXPECT_EQ(partnersOf(objectsOf("GraphClipboard").front(), "element"), copies);
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

enum class LastAct { AClickOnTheEmptyDiagramAfterAPasteThatMadeNothing, AClickOnTheClass, AKeyPressed, TheWindowClosed };

// The user's last act before the save leaves its event's object in the project until the next event
// is made: the save writes what the user made and no event object, nor a link to one.
class EventsNotSaved : public EditingRoadTest {
 protected:
  static constexpr QPoint kEmptyPlace{500, 300};

  static void act(LastAct last, TMyMDIForm* typeDiagram) {
    switch (last) {
      case LastAct::AClickOnTheEmptyDiagramAfterAPasteThatMadeNothing: {
        click(typeDiagram, kClassAt, Qt::RightButton);
        choosePopUpItem(typeDiagram, "Copy");
        const std::vector<int32_t> before = boxes(typeDiagram);
        // The type diagram takes no copy of the class.
        paste(typeDiagram, kEmptyPlace);
        EXPECT_EQ(boxes(typeDiagram), before);
        click(typeDiagram, kEmptyPlace, Qt::LeftButton);
        break;
      }
      case LastAct::AClickOnTheClass:
        click(typeDiagram, kClassAt, Qt::LeftButton);
        break;
      case LastAct::AKeyPressed:
        pressKey(typeDiagram, Qt::Key_A);
        break;
      case LastAct::TheWindowClosed:
        typeDiagram->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        break;
    }
  }
};

struct LastActBeforeTheSave {
  const char* name;
  LastAct act;
};

class LastActBeforeTheSaveRoadTest : public EventsNotSaved, public testing::WithParamInterface<LastActBeforeTheSave> {};

// On a tool's type diagram with a class, the act, then "Save project": the files read back hold no
// event object, and hold what the project holds.
TEST_P(LastActBeforeTheSaveRoadTest, TheSavedDataHoldsNoEventObject) {
  TMyMDIForm* typeDiagram = startWithTwoDomainsAndAClass();
  ASSERT_NE(typeDiagram, nullptr);
  act(GetParam().act, typeDiagram);
  ASSERT_FALSE(objectsOf("Event").empty()) << "the act's event stays until the next one";
  VL_Mavo_SaveAllDiagrams();
  ASSERT_EQ(SaveRequest(11), 1);
  EXPECT_EQ(eventObjectsInTheFiles(), DiagramTexts{});
  EXPECT_EQ(filesBehindTheProject(), DiagramTexts{});
  EXPECT_EQ(ProjectModified(), 0);
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Acts, LastActBeforeTheSaveRoadTest,
    testing::Values(LastActBeforeTheSave{"AClickOnTheEmptyDiagramAfterAPasteThatMadeNothing",
                                         LastAct::AClickOnTheEmptyDiagramAfterAPasteThatMadeNothing},
                    LastActBeforeTheSave{"AClickOnTheClass", LastAct::AClickOnTheClass},
                    LastActBeforeTheSave{"AKeyPressed", LastAct::AKeyPressed},
                    LastActBeforeTheSave{"TheWindowClosed", LastAct::TheWindowClosed}),
    [](const testing::TestParamInfo<LastActBeforeTheSave>& info) { return std::string(info.param.name); });

// "Close project" closes the project's windows, each with an event of its own, before the save
// the user agreed to: none of them is in the files read back.
TEST_F(EventsNotSaved, TheProjectClosedWithItsSave) {
  TMyMDIForm* typeDiagram = startWithTwoDomainsAndAClass();
  ASSERT_NE(typeDiagram, nullptr);
  ASSERT_TRUE(closeAndOpenAgain(ProjectClosing::Alone));
  EXPECT_EQ(eventObjectsInTheFiles(), DiagramTexts{});
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

}  // namespace
}  // namespace host_testing
