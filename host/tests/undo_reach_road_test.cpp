// Undo reaches back to the state the project was opened in however many steps a window made: an
// editor keeps eleven states of its diagram, and when they are all taken it drops the one the
// project's history needs least, so that the steps that returned to it show the model anew with
// the places they stored. Undo is offered at every step after the first and takes one back each
// time; Redo brings them all again, and a save writes what was shown.
#include <QApplication>
#include <QPoint>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/testing/recording_ui.h"
#include "support/editing_road.h"
#include "support/walked_state.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

using host::TMyMDIForm;
using platform::testing::testUi;

class UndoReachRoadTest : public EditingRoadTest {
 protected:
  void undo() { chooseFromDiagramMenu(window, "Undo1"); }
  void redo() { chooseFromDiagramMenu(window, "Redo1"); }
  bool undoOffered() { return window->MenuItem("Undo1")->isEnabled(); }

  WalkedState now() { return walkedStateOf(window, true); }

  // A project of the road tool, its project diagram enlarged; the states start with the one it
  // opened in.
  void startRoadProject() {
    createProjectFrom(roadTool());
    window = onlyWindow();
    ASSERT_NE(window, nullptr);
    enlarge(window);
    kept = {now()};
  }

  // A "Process" box drawn at the place of the grid the number names; a step the history keeps.
  void drawProcess(int number) {
    drawBox(window, paletteButton(window, "Process"), placeOnGrid(number));
    kept.push_back(now());
    ASSERT_NE(kept.back(), kept[kept.size() - 2]) << "box " << number << " drawn";
  }

  static QPoint placeOnGrid(int number) { return {110 + 170 * (number % 6), 90 + 130 * (number / 6)}; }

  // From the last state kept: every Undo offered takes one step back, in the window and the
  // model, down to the state the project opened in, where Undo is grey; then every Redo brings a
  // step again. The project saved, closed and opened again shows the last state.
  void expectEveryStepUndoneAndRedone() {
    for (size_t step = kept.size() - 1; step > 0; --step) {
      SCOPED_TRACE("undo of step " + std::to_string(step));
      ASSERT_TRUE(undoOffered()) << "Undo is grey";
      undo();
      expectShowing(kept[step - 1]);
    }
    EXPECT_FALSE(undoOffered()) << "Undo offered at the project's start";
    for (size_t step = 1; step < kept.size(); ++step) {
      SCOPED_TRACE("redo of step " + std::to_string(step));
      redo();
      expectShowing(kept[step]);
    }
    saveCloseAndReopen();
    window = onlyWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(walkedStateOf(window, false), withoutPlaces(kept.back())) << "the project opened again";
  }

  // The model holds the state, and the window shows it.
  void expectShowing(const WalkedState& expected) {
    const WalkedState held = now();
    EXPECT_TRUE(held == expected) << differencesBetween(expected, held);
    EXPECT_EQ(shownInWindow(window), held.symbols) << "the window shows what the model holds";
    EXPECT_EQ(textsShownInWindow(window), held.texts);
  }

  static WalkedState withoutPlaces(WalkedState state) {
    state.places.clear();
    return state;
  }

  TMyMDIForm* window = nullptr;
  // The states the history keeps, from the project's start to the last step.
  std::vector<WalkedState> kept;
};

// More boxes than the editor keeps states are drawn one after the other: each Undo takes one
// away, back to the empty diagram, and the Redos bring them all again.
TEST_F(UndoReachRoadTest, ThirteenBoxesAreUndoneOneByOneBackToTheProjectsStart) {
  startRoadProject();
  for (int number = 0; number < 13; ++number) drawProcess(number);
  expectEveryStepUndoneAndRedone();
}

// A box moved, then ten times a box drawn and its drawing undone: the states of the drawings no
// step returns to take no room from the steps kept, and the move is still undone to the place the
// box stood, then the box's drawing.
TEST_F(UndoReachRoadTest, StepsUndoneAndReplacedTakeNoRoomFromTheStepsKept) {
  startRoadProject();
  drawProcess(0);
  const int32_t moved = elementAt(window, placeOnGrid(0));
  drag(window, centreOfElement(window, moved), placeOnGrid(0) + QPoint(40, 25));
  QApplication::sendPostedEvents();
  kept.push_back(now());
  ASSERT_NE(kept.back(), kept[1]) << "the box moved";
  for (int round = 1; round <= 11; ++round) {
    drawBox(window, paletteButton(window, "Process"), placeOnGrid(6 + round % 6));
    undo();
    expectShowing(kept.back());
  }
  drawProcess(13);
  drawProcess(14);
  expectEveryStepUndoneAndRedone();
}

// Twenty boxes, the window closed and opened again after the tenth: the editor opened again
// fills its states with its ten steps, the steps before show the model anew, and every Redo,
// also of the first box drawn after the window opened again, shows what the model holds.
TEST_F(UndoReachRoadTest, TwentyStepsWithTheWindowOpenedAgainAfterTheTenth) {
  startRoadProject();
  for (int number = 0; number < 10; ++number) drawProcess(number);
  window = reopened(window);
  ASSERT_NE(window, nullptr);
  for (int number = 10; number < 20; ++number) drawProcess(number);
  expectEveryStepUndoneAndRedone();
}

// On a tool's type diagram, a Domain drawn, then five rounds of a Domain Class drawn inside it,
// deleted (the tool says classes stay in the metamodel) and both undone: the Domain is still
// undone after them, and the diagram comes back empty.
TEST_F(UndoReachRoadTest, RoundsOfAClassDrawnDeletedAndUndoneLeaveTheDomainUndoable) {
  window = startTasksTool(std::filesystem::current_path() / "Tools" / "Tasks");
  ASSERT_NE(window, nullptr);
  enlarge(window);
  kept = {now()};
  drawBox(window, paletteButton(window, "Domain"), kFirstDomainAt);
  kept.push_back(now());
  for (int round = 1; round <= 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int32_t cls = elementsOf(window, {drawBox(window, paletteButton(window, "Domain Class"), kClassAt)}).front();
    ASSERT_NE(cls, 0);
    answeringClassDeletions(window, cls, [&] { deleteBox(window, cls); });
    undo();
    undo();
    expectShowing(kept.back());
    EXPECT_TRUE(testUi().messages().empty());
    testUi().clear();
  }
  ASSERT_TRUE(undoOffered());
  undo();
  expectShowing(kept.front());
  redo();
  expectShowing(kept.back());
}

// A "Diagram Type" box drawn in a tool's definition gives the tool's project diagram a palette
// entry: Undo takes the entry from that window's palette, and Redo brings it back, so
// that no button is left for a type the tool no longer holds.
TEST_F(UndoReachRoadTest, UndoAndRedoOfADiagramTypeTakeItsPaletteEntryAlong) {
  createToolInto(std::filesystem::current_path() / "Tools" / "Tasks");
  TMyMDIForm* project = onlyWindow();
  ASSERT_NE(project, nullptr);
  window = openSpecification(project);
  ASSERT_NE(window, nullptr);
  const auto captions = [project] {
    std::vector<std::string> shown;
    for (const QToolButton* button : project->PaletteButtons()) shown.push_back(button->toolTip().toStdString());
    return shown;
  };
  const std::vector<std::string> before = captions();
  ASSERT_NE(drawBox(window, paletteButton(window, "Diagram Type"), {200, 150}), 0);
  const std::vector<std::string> drawn = captions();
  ASSERT_NE(drawn, before) << "the type's palette entry";
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    undo();
    EXPECT_EQ(captions(), before) << "the type's drawing undone";
    redo();
    EXPECT_EQ(captions(), drawn) << "the type's drawing redone";
  }
  EXPECT_TRUE(testUi().messages().empty());
}

}  // namespace
}  // namespace host_testing
