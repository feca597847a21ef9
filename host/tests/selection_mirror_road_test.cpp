// Delete, Cut and Copy take what the window shows selected, through the real control, whatever
// the control's selection went through before: a project or a window opened again, an undo or a
// redo that puts the control back into an undo state without a report, an undo of the model
// that brings back an element which was selected when it went. On a tool's type diagram (a
// Domain Class named in its dialog is what the control had active) and on a project diagram
// whose selection menu offers Cut and Copy.
#include <QApplication>
#include <QRect>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/trovi.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/editing_road.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

using host::TMyMDIForm;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using platform::testing::testUi;

// The road tool whose "Process" boxes are named in their form and offer Cut in their menu, and
// whose selection menu offers Cut and Copy.
main_test_kit::ToolTable cutAndCopyTool() {
  main_test_kit::ToolTable table = roadTool();
  table.elemTypes.front().attributes["l2ClickEvent"] = "properties_test";
  table.compartTypes.push_back({"Process", "Name", {{"caption", "Name"}, {"procCompose", "default_compose"}}});
  table.compartStyles.push_back({"Name", "NameStyle"});
  table.propertyForms.push_back({"Process", "Name", "InputRow"});
  table.popUps = {{"Process", "Cut", "cut"}};
  table.diagramMenus = {{"projectDiagram", "RClickCollection", "Cut", "cut"},
                        {"projectDiagram", "RClickCollection", "Copy", "copy"}};
  return table;
}

// The diagram of the cases: three boxes in a row, and the box that the roads name, click and
// delete (a Domain Class in its Domain on the type diagram); its window found again after the
// project was opened again, and its window closed and opened again.
struct SelectingDiagram {
  const char* name;
  std::function<void()> start;
  std::function<TMyMDIForm*()> openedAgainInItsProject;
  std::function<TMyMDIForm*(TMyMDIForm*)> windowOpenedAgain;
};

// What the user then does to the selection, on one of its boxes: Delete and Cut take the boxes
// within the band out of the diagram, Copy fills the clipboard with their copies alone.
struct ActionOnTheSelection {
  const char* name;
  std::function<void(TMyMDIForm*, QPoint)> act;
  bool takesOut;
};

class SelectionMirrorRoadTest : public EditingRoadTest {
 protected:
  void startTypeDiagram() {
    window = startTasksTool(std::filesystem::current_path() / std::to_string(++tools) / "Tools" / "Tasks");
    ASSERT_NE(window, nullptr);
    enlarge(window);
    const int32_t domain = drawn("Domain", kFirstDomainAt);
    drawBoxesInARow("Box");
    named = drawn("Domain Class", kClassAt);
    ASSERT_EQ(partnersOf(named, "container"), std::vector<int32_t>{domain});
  }

  void startProjectDiagram() {
    createProjectFrom(cutAndCopyTool());
    window = onlyWindow();
    ASSERT_NE(window, nullptr);
    enlarge(window);
    drawBoxesInARow("Process");
    named = drawn("Process", kSecondTaskAt);
  }

  void drawBoxesInARow(const char* button) {
    firstBox = drawn(button, kFirstBoxAt);
    secondBox = drawn(button, kSecondBoxAt);
    thirdBox = drawn(button, kThirdBoxAt);
  }

  int32_t drawn(const char* button, QPoint at) {
    const int32_t symbol = drawBox(window, paletteButton(window, button), at);
    return symbol == 0 ? 0 : elementsOf(window, {symbol}).front();
  }

  void reopenProject(const SelectingDiagram& diagram) {
    saveCloseAndReopen();
    window = diagram.openedAgainInItsProject();
    ASSERT_NE(window, nullptr);
    enlarge(window);
  }
  void reopenWindow(const SelectingDiagram& diagram) {
    window = diagram.windowOpenedAgain(window);
    ASSERT_NE(window, nullptr);
    enlarge(window);
  }

  void nameTheBox() {
    nameClass(window, centreOfElement(window, named), QString::fromStdString("Named" + std::to_string(++names)));
  }
  void clickOn(int32_t element) { click(window, centreOfElement(window, element), Qt::LeftButton); }
  void deleteByClick(int32_t element) { answeringClassDeletions(window, element, [&] { deleteBox(window, element); }); }
  void cutByItsMenu(int32_t element) {
    answeringClassDeletions(window, element, [&] {
      clickOn(element);
      click(window, centreOfElement(window, element), Qt::RightButton);
      choosePopUpItem(window, "Cut");
    });
  }
  void undo() { chooseFromDiagramMenu(window, "Undo1"); }
  void redo() { chooseFromDiagramMenu(window, "Redo1"); }

  std::vector<int32_t> shownBoxElements() {
    std::vector<int32_t> elements = elementsOf(window, boxes(window));
    std::sort(elements.begin(), elements.end());
    return elements;
  }

  // The elements of the boxes the control shows selected, or of its active symbol.
  std::vector<int32_t> shownSelection() {
    host::EditorControl& control = window->Control();
    if (const int32_t active = control.GEDiagramGetActiveSymbol(); active != 0) return elementsOf(window, {active});
    std::vector<int32_t> symbols;
    for (int32_t index = 0; index < control.GEDiagramGetSelectedCount(window->EditorDiagram, kBoxClass); ++index) {
      symbols.push_back(control.GEDiagramGetSelected(window->EditorDiagram, kBoxClass, index));
    }
    std::vector<int32_t> elements = elementsOf(window, symbols);
    std::sort(elements.begin(), elements.end());
    return elements;
  }

  // A rubber band drawn from an empty place round the first two boxes.
  void bandTheFirstTwoBoxes() {
    QRect around;
    for (const int32_t element : {firstBox, secondBox}) {
      const BoxPlace place =
          placeOf(window, window->Control().GEDiagramGetSymbolByExtId(window->EditorDiagram, element, kBoxClass));
      around = around.united(QRect(place.x, place.y, place.width, place.height));
    }
    around.adjust(-12, -12, 12, 12);
    drag(window, around.topLeft(), around.bottomRight());
  }

  // The first two boxes selected by a rubber band, and the action taken on them: it takes them
  // and nothing else.
  void expectTakesTheBand(const ActionOnTheSelection& action) {
    bandTheFirstTwoBoxes();
    const std::vector<int32_t> selected = {std::min(firstBox, secondBox), std::max(firstBox, secondBox)};
    ASSERT_EQ(shownSelection(), selected);
    std::vector<int32_t> staying = shownBoxElements();
    if (action.takesOut) {
      std::erase_if(staying, [&](int32_t element) { return element == firstBox || element == secondBox; });
    }
    action.act(window, centreOfElement(window, firstBox));
    EXPECT_EQ(shownBoxElements(), staying);
    for (const int32_t element : staying) EXPECT_EQ(ObjectExists(element), 1) << element;
    EXPECT_TRUE(testUi().messages().empty()) << "a class that was not selected went too";
    if (!action.takesOut) EXPECT_EQ(partnersOf(objectsOf("GraphClipboard").front(), "element").size(), 2u);
    testUi().clear();
  }

  static TMyMDIForm* projectDiagramOpenedAgain(TMyMDIForm* shown) {
    const int32_t diagram = shown->DiagramId;
    shown->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* opened = static_cast<TMyMDIForm*>(VL_Trovi_OpenEditor(0, diagram, 0));
    QApplication::sendPostedEvents();
    return opened;
  }

  static constexpr int32_t kBoxClass = 9;

  TMyMDIForm* window = nullptr;
  int32_t firstBox = 0, secondBox = 0, thirdBox = 0, named = 0;
  int tools = 0, names = 0;
};

// What the user did before selecting: each leaves the control showing another selection than
// the one it reported last.
struct RoadBeforeSelecting {
  const char* name;
  std::function<void(const SelectingDiagram&)> walk;
};

TEST_F(SelectionMirrorRoadTest, DeleteCutAndCopyTakeWhatTheWindowShowsSelected) {
  const std::vector<RoadBeforeSelecting> roads = {
      {"the project saved, closed and opened again, the box named in its dialog and undone",
       [&](const SelectingDiagram& diagram) {
         reopenProject(diagram);
         nameTheBox();
         undo();
       }},
      {"the window closed and opened again, the box named and undone",
       [&](const SelectingDiagram& diagram) {
         reopenWindow(diagram);
         nameTheBox();
         undo();
       }},
      {"a box deleted, the box named and undone",
       [&](const SelectingDiagram&) {
         deleteByClick(thirdBox);
         nameTheBox();
         undo();
       }},
      {"a box deleted and undone, the box clicked, the deletion redone",
       [&](const SelectingDiagram&) {
         deleteByClick(thirdBox);
         undo();
         clickOn(named);
         redo();
       }},
      {"the box deleted, another deleted and undone",
       [&](const SelectingDiagram&) {
         deleteByClick(named);
         deleteByClick(thirdBox);
         undo();
       }},
      {"a box deleted, the box cut by its own menu and undone",
       [&](const SelectingDiagram&) {
         deleteByClick(thirdBox);
         cutByItsMenu(named);
         undo();
       }},
  };
  const ActionOnTheSelection deleteKey = {"Delete", [](TMyMDIForm* w, QPoint) { pressKey(w, Qt::Key_Delete); }, true};
  const auto menuItem = [](const char* name, const char* item, bool takesOut) {
    return ActionOnTheSelection{name,
                                [item](TMyMDIForm* w, QPoint on) {
                                  click(w, on, Qt::RightButton);
                                  choosePopUpItem(w, item);
                                },
                                takesOut};
  };
  const std::vector<std::pair<SelectingDiagram, std::vector<ActionOnTheSelection>>> diagrams = {
      {{"the type diagram", [&] { startTypeDiagram(); }, [] { return openPlanType(onlyWindow()); },
        &closeAndReopenPlanType},
       {deleteKey, menuItem("Delete in the selection's menu", "Delete", true)}},
      {{"the project diagram", [&] { startProjectDiagram(); }, [] { return onlyWindow(); },
        &projectDiagramOpenedAgain},
       {deleteKey, menuItem("Cut", "Cut", true), menuItem("Copy", "Copy", false)}},
  };
  for (const auto& [diagram, actions] : diagrams) {
    for (const ActionOnTheSelection& action : actions) {
      for (const RoadBeforeSelecting& road : roads) {
        SCOPED_TRACE(std::string(action.name) + " on " + diagram.name + " after " + road.name);
        diagram.start();
        if (HasFatalFailure()) return;
        road.walk(diagram);
        if (HasFatalFailure()) return;
        expectTakesTheBand(action);
        if (HasFatalFailure()) return;
        saveAndClose();
      }
    }
  }
}

}  // namespace
}  // namespace host_testing
