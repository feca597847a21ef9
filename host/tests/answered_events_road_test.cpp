// The events that the transformations answer, done through the real control on a plan of the
// README's tool and on a tool's type diagram, each then undone once and redone once: after every
// step the window shows what the model holds (the same elements, the same ends, the same
// containers); an event that changes the model is taken back whole by one Undo and brought
// again whole by one Redo, and one that the tool does not allow changes nothing.
#include <QApplication>
#include <QRect>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/model_and_window.h"
#include "support/tasks_tool.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

using host::TMyMDIForm;
using main_test_kit::partnersOf;

struct AnsweredEvent {
  const char* name;
  std::function<void()> act;
  bool changesTheModel;
};

class AnsweredEventsRoadTest : public TasksToolRoadTest {
 protected:
  // Where the boxes of the tables go; a place names the box drawn there.
  static constexpr QPoint kSecondTaskAt{150, 450};
  static constexpr QPoint kSecondGoalAt{700, 120};
  static constexpr QPoint kFreePlace{500, 600};
  static constexpr QPoint kFirstBoxAt{150, 120};
  static constexpr QPoint kSecondBoxAt{450, 120};
  static constexpr QPoint kThirdBoxAt{750, 120};
  static constexpr QPoint kFirstDomainAt{250, 600};
  static constexpr QPoint kSecondDomainAt{750, 600};
  static constexpr QPoint kClassAt{200, 550};

  // The window made large enough for the places of the tables, as the user drags its corner.
  static void enlarge(TMyMDIForm* window) {
    window->resize(1200, 1100);
    QApplication::sendPostedEvents();
  }

  // Each event done, undone and redone in turn, the window and the model compared after each.
  static void doUndoAndRedo(TMyMDIForm* window, const std::vector<AnsweredEvent>& events) {
    for (const AnsweredEvent& event : events) {
      SCOPED_TRACE(event.name);
      const DiagramTexts before = heldInModel(window);
      event.act();
      const DiagramTexts after = heldInModel(window);
      EXPECT_EQ(after != before, event.changesTheModel);
      EXPECT_EQ(shownInWindow(window), after) << "done";
      chooseFromDiagramMenu(window, "Undo1");
      if (event.changesTheModel) EXPECT_EQ(heldInModel(window), before) << "undone";
      EXPECT_EQ(shownInWindow(window), heldInModel(window)) << "undone";
      chooseFromDiagramMenu(window, "Redo1");
      EXPECT_EQ(heldInModel(window), after) << "redone";
      EXPECT_EQ(shownInWindow(window), after) << "redone";
      EXPECT_TRUE(platform::testing::testUi().messages().empty());
    }
  }

  // The edge of the window's diagram from the one element to the other; 0 when there is none.
  static int32_t edgeBetween(TMyMDIForm* window, int32_t start, int32_t end) {
    for (const int32_t edge : edgesHeldIn(window)) {
      if (partnersOf(edge, "start") == std::vector<int32_t>{start} && partnersOf(edge, "end") == std::vector<int32_t>{end}) {
        return edge;
      }
    }
    return 0;
  }

  // The symbols within the rectangle selected by a rubber band and taken out by the pop-up item
  // "Cut" that a right click on one of them offers for the selection.
  static void cut(TMyMDIForm* window, QRect around, QPoint at) {
    drag(window, around.topLeft(), around.bottomRight());
    click(window, at, Qt::RightButton);
    choosePopUpItem(window, "Cut");
  }

  static void paste(TMyMDIForm* window, QPoint at) {
    click(window, at, Qt::RightButton);
    choosePopUpItem(window, "Paste");
  }

  static void deleteBox(TMyMDIForm* window, int32_t element) {
    click(window, centreOfElement(window, element), Qt::LeftButton);
    pressKey(window, Qt::Key_Delete);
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

}  // namespace
}  // namespace host_testing
