// The events that the transformations answer, done through the real control on a plan of the
// README's tool and on a tool's type diagram, each then undone once and redone once: after every
// step the window shows what the model holds (the same elements, the same ends, the same
// containers); an event that changes the model is taken back whole by one Undo and brought
// again whole by one Redo, and one that the tool does not allow changes nothing.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRect>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt_ui.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/model_and_window.h"
#include "support/editing_road.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

using host::TMyMDIForm;
using main_test_kit::partnersOf;

class AnsweredEventsRoadTest : public EditingRoadTest {
 protected:
  // Which symbol goes next when a diagram is taken apart.
  enum class DeletionOrder { BoxesFirst, FirstLineFirst, LastLineFirst };

  // The element of the window's symbol that goes next in the order; 0 when it shows none.
  static int32_t nextToDelete(TMyMDIForm* window, DeletionOrder order) {
    host::EditorControl& control = window->Control();
    const int32_t diagram = window->EditorDiagram;
    const int32_t boxCount = control.GEDiagramGetBoxCount(diagram);
    const int32_t lineCount = control.GEDiagramGetLineCount(diagram);
    const auto elementOf = [&control](int32_t symbol) { return control.GESymbolGetExtId(symbol); };
    const int32_t firstBox = boxCount > 0 ? elementOf(control.GEDiagramGetBox(diagram, 0)) : 0;
    if (lineCount == 0 || (order == DeletionOrder::BoxesFirst && firstBox != 0)) return firstBox;
    return elementOf(control.GEDiagramGetLine(diagram, order == DeletionOrder::FirstLineFirst ? 0 : lineCount - 1));
  }

  // The window's symbols deleted in turn until none is left, each delete followed by a refresh
  // of the diagram and then undone and redone; what the model held before each delete.
  static std::vector<DiagramTexts> takeApart(TMyMDIForm* window, DeletionOrder order) {
    std::vector<DiagramTexts> beforeEachDelete;
    for (int32_t element = nextToDelete(window, order); element != 0; element = nextToDelete(window, order)) {
      const std::string name = "a delete of element " + std::to_string(element);
      beforeEachDelete.push_back(heldInModel(window));
      doUndoAndRedo(window, {{name.c_str(),
                              [&] {
                                answeringClassDeletions(window, element, [&] { deleteSymbolOf(window, element); });
                                chooseFromDiagramMenu(window, "RefreshDiagram1");
                              },
                              true}});
      if (ObjectExists(element) != 0) {
        ADD_FAILURE() << name << " left the element";
        break;
      }
    }
    EXPECT_EQ(heldInModel(window), DiagramTexts{});
    return beforeEachDelete;
  }

  // The deletes undone newest first, as far as the undo history reaches: each Undo brings back
  // what the model held before its delete, and the window shows it.
  static void undoDeletes(TMyMDIForm* window, const std::vector<DiagramTexts>& beforeEachDelete) {
    for (auto before = beforeEachDelete.rbegin(); before != beforeEachDelete.rend() && CanUndo(window->DiagramId) != 0;
         ++before) {
      chooseFromDiagramMenu(window, "Undo1");
      EXPECT_EQ(heldInModel(window), *before);
      EXPECT_EQ(shownInWindow(window), *before);
    }
    EXPECT_TRUE(platform::testing::testUi().messages().empty());
  }
};

TEST_F(AnsweredEventsRoadTest, OnAPlanOfTheREADMEsToolTheWindowShowsWhatTheModelHoldsAfterEachStep) {
  TMyMDIForm* plan = drawnMonday(addCutAndPaste);
  ASSERT_NE(plan, nullptr);
  enlarge(plan);
  EXPECT_EQ(shownInWindow(plan), heldInModel(plan));
  const int32_t task = elementAt(plan, kTaskAt);
  const int32_t goal = elementAt(plan, kGoalAt);
  int32_t secondTask = 0;
  int32_t secondGoal = 0;
  const auto draw = [plan](const char* button, QPoint at, int32_t& element) {
    drawBox(plan, paletteButton(plan, button), at);
    element = elementAt(plan, at);
  };
  const auto moveEnd = [plan](int32_t start, int32_t end, bool startMoves, int32_t target) {
    const int32_t edge = edgeBetween(plan, start, end);
    ASSERT_NE(edge, 0);
    dragEnd(plan, edge, startMoves, centreOfElement(plan, target));
  };
  doUndoAndRedo(
      plan,
      {
          {"a new box", [&] { draw("Task", kSecondTaskAt, secondTask); }, true},
          {"a new box of another type", [&] { draw("Goal", kSecondGoalAt, secondGoal); }, true},
          {"a new line", [&] { drawLine(plan, "Leads to", kSecondTaskAt, kSecondGoalAt); }, true},
          {"a line-end move that replaces the line", [&] { moveEnd(task, goal, false, secondGoal); }, true},
          {"a line-end move the tool does not allow", [&] { moveEnd(task, secondGoal, false, secondTask); }, false},
          {"a line-start move the tool does not allow", [&] { moveEnd(task, secondGoal, true, goal); }, false},
          {"a change of parent the tool does not allow",
           [&] { drag(plan, centreOfElement(plan, secondTask), centreOfElement(plan, goal)); }, false},
          {"a delete", [&] { deleteBox(plan, secondTask); }, true},
          {"a cut", [&] { cut(plan, QRect(QPoint(60, 60), QPoint(800, 200)), kSecondGoalAt); }, true},
          {"a paste", [&] { paste(plan, kFreePlace); }, true},
      });
}

TEST_F(AnsweredEventsRoadTest, OnATypeDiagramTheWindowShowsWhatTheModelHoldsAfterEachStep) {
  TMyMDIForm* typeDiagram = startTasksTool(std::filesystem::current_path() / "Tools" / "Tasks");
  ASSERT_NE(typeDiagram, nullptr);
  enlarge(typeDiagram);
  const auto draw = [typeDiagram](const char* button, QPoint at) {
    drawBox(typeDiagram, paletteButton(typeDiagram, button), at);
  };
  const auto moveEnd = [typeDiagram](QPoint target) {
    const int32_t edge = edgeBetween(typeDiagram, elementAt(typeDiagram, kFirstBoxAt), elementAt(typeDiagram, kSecondBoxAt));
    ASSERT_NE(edge, 0);
    dragEnd(typeDiagram, edge, false, target);
  };
  doUndoAndRedo(
      typeDiagram,
      {
          {"a new box", [&] { draw("Box", kFirstBoxAt); }, true},
          {"a second new box", [&] { draw("Box", kSecondBoxAt); }, true},
          {"a third new box", [&] { draw("Box", kThirdBoxAt); }, true},
          {"a new line", [&] { drawLine(typeDiagram, "Line", kFirstBoxAt, kSecondBoxAt); }, true},
          {"a new domain", [&] { draw("Domain", kFirstDomainAt); }, true},
          {"a second new domain", [&] { draw("Domain", kSecondDomainAt); }, true},
          {"a new class in a domain", [&] { draw("Domain Class", kClassAt); }, true},
          {"a line-end move the type diagram does not allow", [&] { moveEnd(kFirstDomainAt + QPoint(0, 150)); }, false},
          {"a line-end move that reconnects the line", [&] { moveEnd(kThirdBoxAt); }, true},
          {"a change of parent", [&] { drag(typeDiagram, kClassAt, kSecondDomainAt); }, true},
          {"a delete", [&] { deleteBox(typeDiagram, elementAt(typeDiagram, kFirstDomainAt)); }, true},
      });
}

// On a type diagram boxes are drawn in domains and lines between them, and lines on lines on
// lines, and then taken apart as a user does: a box or a line with what hangs on it, a domain with
// its classes and their lines. After a save and a reopening, what was read is taken apart again,
// each delete followed by a refresh of the diagram, box by box, then line by line from the first
// and from the last, the deletes undone after each round as far as the undo history reaches.
TEST_F(AnsweredEventsRoadTest, OnATypeDiagramLinesOnLinesAndDomainsAreTakenApartAlsoAfterAReopening) {
  TMyMDIForm* typeDiagram = startTasksTool(std::filesystem::current_path() / "Tools" / "Tasks");
  ASSERT_NE(typeDiagram, nullptr);
  enlarge(typeDiagram);
  // Two domains, three classes in the first and two in the second.
  constexpr QPoint kFirstClassAt{150, 500}, kSecondClassAt{350, 500}, kThirdClassAt{250, 700};
  constexpr QPoint kFourthClassAt{650, 500}, kFifthClassAt{850, 700};
  // Boxes joined by a line that a line from the box below ends on, a line from the box beside
  // ending on that one, and a subtype line from the last onto the first; and three more boxes
  // with a line and a line on it.
  constexpr QPoint kBelowAt{300, 300}, kBesideAt{750, 300};
  constexpr QPoint kFourthBoxAt{1000, 120}, kSecondBelowAt{950, 300};
  const auto at = [typeDiagram](QPoint place) { return elementAt(typeDiagram, place); };
  const auto between = [typeDiagram](int32_t start, int32_t end) { return edgeBetween(typeDiagram, start, end); };
  const auto along = [typeDiagram](int32_t line, double fraction) {
    return pointAlong(pointsOf(typeDiagram, line), fraction);
  };
  const auto draw = [typeDiagram](const char* button, QPoint place) {
    drawBox(typeDiagram, paletteButton(typeDiagram, button), place);
  };
  const auto join = [typeDiagram](const char* button, QPoint from, QPoint to) {
    ASSERT_NE(drawLine(typeDiagram, button, from, to), 0);
  };
  const auto firstLine = [&] { return between(at(kFirstBoxAt), at(kSecondBoxAt)); };
  const auto lineBelow = [&] { return between(at(kBelowAt), firstLine()); };
  const auto lineBeside = [&] { return between(at(kBesideAt), lineBelow()); };
  const auto association = [&] { return between(at(kFirstClassAt), at(kSecondClassAt)); };
  doUndoAndRedo(
      typeDiagram,
      {
          {"a domain", [&] { draw("Domain", kFirstDomainAt); }, true},
          {"a class in it", [&] { draw("Domain Class", kFirstClassAt); }, true},
          {"a second class in it", [&] { draw("Domain Class", kSecondClassAt); }, true},
          {"a third class in it", [&] { draw("Domain Class", kThirdClassAt); }, true},
          {"a second domain", [&] { draw("Domain", kSecondDomainAt); }, true},
          {"a class in the second domain", [&] { draw("Domain Class", kFourthClassAt); }, true},
          {"a second class in the second domain", [&] { draw("Domain Class", kFifthClassAt); }, true},
      });
  // A subclass line joins named classes.
  for (const auto& [place, name] : {std::pair{kFirstClassAt, "Order"}, std::pair{kSecondClassAt, "Item"},
                                    std::pair{kThirdClassAt, "Entry"}, std::pair{kFourthClassAt, "Customer"},
                                    std::pair{kFifthClassAt, "Address"}}) {
    nameClass(typeDiagram, place, name);
  }
  doUndoAndRedo(
      typeDiagram,
      {
          {"an association", [&] { join("Domain Association", kFirstClassAt, kSecondClassAt); }, true},
          {"a subclass line", [&] { join("Domain SubclassOf", kThirdClassAt, kFirstClassAt); }, true},
          {"a composition", [&] { join("Domain Composition", kSecondClassAt, kThirdClassAt); }, true},
          {"an association in the second domain", [&] { join("Domain Association", kFourthClassAt, kFifthClassAt); }, true},
          {"a box", [&] { draw("Box", kFirstBoxAt); }, true},
          {"a second box", [&] { draw("Box", kSecondBoxAt); }, true},
          {"a box below", [&] { draw("Box", kBelowAt); }, true},
          {"a box beside", [&] { draw("Box", kBesideAt); }, true},
          {"a line", [&] { join("Line", kFirstBoxAt, kSecondBoxAt); }, true},
          {"a line on the line", [&] { join("Line", kBelowAt, along(firstLine(), 0.5)); }, true},
          {"a line on the line on the line", [&] { join("Line", kBesideAt, along(lineBelow(), 0.5)); }, true},
          {"a subtype line from a line onto a line",
           [&] { join("SubType", along(lineBeside(), 0.5), along(firstLine(), 0.75)); }, true},
          {"a line onto an association the type diagram does not allow",
           [&] { drawLine(typeDiagram, "Line", kBesideAt, along(association(), 0.5)); }, false},
          {"a third box", [&] { draw("Box", kThirdBoxAt); }, true},
          {"a fourth box", [&] { draw("Box", kFourthBoxAt); }, true},
          {"a second box below", [&] { draw("Box", kSecondBelowAt); }, true},
          {"a second line", [&] { join("Line", kThirdBoxAt, kFourthBoxAt); }, true},
          {"a line on the second line",
           [&] { join("Line", kSecondBelowAt, along(between(at(kThirdBoxAt), at(kFourthBoxAt)), 0.5)); }, true},
      });

  // Each event takes the elements with it.
  const auto deleting = [](const std::vector<int32_t>& elements, const std::function<void()>& act) {
    for (const int32_t element : elements) ASSERT_NE(element, 0);
    act();
    for (const int32_t element : elements) EXPECT_EQ(ObjectExists(element), 0) << element;
  };
  doUndoAndRedo(
      typeDiagram,
      {
          {"a delete of a class that two lines hang on",
           [&] {
             const int32_t third = at(kThirdClassAt);
             deleting({third, between(third, at(kFirstClassAt)), between(at(kSecondClassAt), third)},
                      [&] { answeringClassDeletions(typeDiagram, third, [&] { deleteBox(typeDiagram, third); }); });
           },
           true},
          {"a delete of a domain with its classes and the line between them",
           [&] {
             const int32_t domain = at(kFirstDomainAt);
             deleting({domain, at(kFirstClassAt), at(kSecondClassAt), association()}, [&] {
               answeringClassDeletions(typeDiagram, domain, [&] { deleteBox(typeDiagram, domain); });
             });
           },
           true},
          {"a delete of the box that a line on a line and the subtype line on that hang on",
           [&] {
             const int32_t beside = lineBeside();
             deleting({at(kBesideAt), beside, between(beside, firstLine())},
                      [&] { deleteBox(typeDiagram, at(kBesideAt)); });
           },
           true},
          {"a delete of the line that a line ends on",
           [&] { deleting({firstLine(), lineBelow()}, [&] { deleteLine(typeDiagram, firstLine()); }); }, true},
      });
  const DiagramTexts remaining = heldInModel(typeDiagram);

  saveCloseAndReopen();
  TMyMDIForm* reopened = openPlanType(onlyWindow());
  ASSERT_NE(reopened, nullptr);
  enlarge(reopened);
  EXPECT_EQ(heldInModel(reopened), remaining);
  EXPECT_EQ(shownInWindow(reopened), remaining);
  for (const DeletionOrder order :
       {DeletionOrder::BoxesFirst, DeletionOrder::FirstLineFirst, DeletionOrder::LastLineFirst}) {
    SCOPED_TRACE(static_cast<int>(order));
    undoDeletes(reopened, takeApart(reopened, order));
    ASSERT_NE(heldInModel(reopened), DiagramTexts{}) << "the undo history brings back what was read";
  }
}

}  // namespace
}  // namespace host_testing
