// One window fills its editor's undo tree while another diagram's window was closed and opened
// again between its steps: the steps of the editor that closed are no states of the one that
// opened, so the states the full editor drops for room are its own, and every step still takes
// both windows back with the model.
#include <QApplication>
#include <QMdiArea>
#include <gtest/gtest.h>

#include <vector>

#include "host/trovi.h"
#include "repository/oxu_rep.h"
#include "support/host_project.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

using host::TMyMDIForm;

// Two windows with the registered editor control: each box drawn is an editor state that the
// host ties to a step of the history.
class RoomAcrossWindowsRoadTest : public HostProjectTest {
 protected:
  void SetUp() override {
    HostProjectTest::SetUp();
    host::setEditorControlFactory(nullptr);
    first = openShown(classes);
    other = newDiagram("Other");
    second = openShown(other);
    ASSERT_TRUE(first != nullptr && second != nullptr);
  }

  TMyMDIForm* openShown(int32_t diagram) {
    TMyMDIForm* window = open(diagram);
    main.area->setActiveSubWindow(window);
    QCoreApplication::processEvents();  // the announcement saves the first state
    return window;
  }

  static void draw(TMyMDIForm* window, int32_t mark) {
    host::EditorControl& control = window->Control();
    const int32_t box = control.GEDiagramCreateBox(window->EditorDiagram, 0);
    control.GESymbolSetExtId(box, mark, 0);
    control.GESaveForUndo(1);
  }

  // The marks of the boxes the window shows.
  static std::vector<int32_t> marks(TMyMDIForm* window) {
    host::EditorControl& control = window->Control();
    std::vector<int32_t> shown;
    for (int32_t index = 0; index < control.GEDiagramGetBoxCount(window->EditorDiagram); ++index) {
      shown.push_back(control.GESymbolGetExtId(control.GEDiagramGetBox(window->EditorDiagram, index)));
    }
    return shown;
  }

  TMyMDIForm* first = nullptr;
  TMyMDIForm* second = nullptr;
  int32_t other = 0;
};

// The second window's editor reaches its states 2 and 3, then the window is closed and opened
// again and its new editor reaches its states 2 and 3 too. The first window fills its undo tree
// and makes room for its later states: the new editor keeps all its states, and undoing its boxes
// takes them away in its window one by one.
TEST_F(RoomAcrossWindowsRoadTest, AWindowMakingRoomLeavesTheStatesOfAWindowOpenedAgain) {
  draw(second, 21);
  draw(second, 22);
  draw(first, 1);
  draw(first, 2);
  second->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  second = openShown(other);
  ASSERT_NE(second, nullptr);
  const std::vector<int32_t> reopened = marks(second);
  draw(second, 31);
  draw(second, 32);
  for (int32_t mark = 3; mark <= 11; ++mark) draw(first, mark);
  ASSERT_EQ(marks(first).size(), 11u);

  // Undone down to the second window's first box drawn after it opened again; the steps before
  // reach back to the making of its diagram, whose undo closes it.
  std::vector<std::vector<int32_t>> shownByTheSecond;
  for (int32_t undone = 0; undone < 11; ++undone) {
    ASSERT_NE(CanUndo(classes), 0) << undone;
    VL_Trovi_MakeUndo(classes);
    shownByTheSecond.push_back(marks(second));
  }
  std::vector<int32_t> withOne = reopened;
  withOne.push_back(31);
  std::vector<int32_t> withBoth = withOne;
  withBoth.push_back(32);
  EXPECT_EQ(shownByTheSecond[8], withBoth) << "the first window's boxes undone";
  EXPECT_EQ(shownByTheSecond[9], withOne) << "the second window's last box undone";
  EXPECT_EQ(shownByTheSecond[10], reopened) << "the second window's first box undone";
  EXPECT_EQ(marks(second), reopened);
}

}  // namespace
}  // namespace host_testing
