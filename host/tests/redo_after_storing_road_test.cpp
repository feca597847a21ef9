// A step redone after what its window shows was stored anew with another look: the window zoomed
// after the Undo, then the project saved or the window closed. The stored texts that changed are
// taken back before the step is made again, so the project holds what the step left, and no text
// of the later storing beside it.
#include <QApplication>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "head/lifecycle.h"
#include "platform/testing/recording_ui.h"
#include "platform/wide_string.h"
#include "repository/my_heap.h"
#include "repository/my_model.h"
#include "repository/my_object.h"
#include "repository/oxu_rep.h"
#include "support/editing_road.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host_testing {
namespace {

using host::TMyMDIForm;

class RedoAfterStoringRoadTest : public EditingRoadTest {
 protected:
  // Every value of the diagram's stored screen zoom, in the order the project holds them.
  static std::vector<std::string> storedZoomsOf(int32_t diagram) {
    const int32_t zoom = GetPropertyTypeIdByName(main_test_kit::classId("GraphDiagram"), u"screenZoom");
    const MyObject* object = GetModel()->GetObjectById(0, diagram);
    std::vector<std::string> zooms;
    if (object == nullptr) return zooms;
    const MyIdList& values = object->values();
    for (int32_t index = 0; index < values.Count(); ++index) {
      if (values.Id(index) == zoom) zooms.push_back(platform::toUtf8(GetModel()->heap().TextOrEmpty(values.Value(index))));
    }
    return zooms;
  }

  static std::string zoomOf(TMyMDIForm* window) {
    return std::to_string(window->Control().GEDiagramGetZoom(window->EditorDiagram));
  }

  // A Goal drawn where the user clicks in the window, whatever its zoom.
  static void drawGoal(TMyMDIForm* window, QPoint at) {
    const size_t shown = boxes(window).size();
    paletteButton(window, "Goal")->click();
    drag(window, at, at);
    ASSERT_EQ(boxes(window).size(), shown + 1);
  }

  static void zoomIn(TMyMDIForm* window) {
    window->MenuItem("ZoomIn1")->trigger();
    QApplication::sendPostedEvents();
  }
};

// A Goal drawn after a zoom, so that its step stores the new zoom; Undo; the window zoomed again
// and the plan stored by a save, or by closing the window and choosing Redo from the project
// diagram. After the Redo the plan holds the Goal and the zoom of its step alone, and a save
// keeps it so.
TEST_F(RedoAfterStoringRoadTest, ARedoneStepLeavesTheStoredTextsItMadeAlone) {
  struct Storing {
    const char* name;
    bool closesTheWindow;
  };
  const Storing storings[] = {{"a save", false}, {"the window closed", true}};
  TMyMDIForm* plan = drawnMonday();
  ASSERT_NE(plan, nullptr);
  enlarge(plan);
  TMyMDIForm* project = host::EditorWindows().front();
  const int32_t diagram = plan->DiagramId;
  int32_t column = 0;
  for (const Storing& storing : storings) {
    SCOPED_TRACE(storing.name);
    const DiagramTexts before = heldInModel(plan);
    zoomIn(plan);
    const std::string stepZoom = zoomOf(plan);
    drawGoal(plan, QPoint(150 + 250 * column++, 600));
    const DiagramTexts drawn = heldInModel(plan);
    ASSERT_NE(drawn, before);
    ASSERT_EQ(storedZoomsOf(diagram), std::vector<std::string>{stepZoom});
    chooseFromDiagramMenu(plan, "Undo1");
    ASSERT_EQ(heldInModel(plan), before);
    zoomIn(plan);
    const std::string laterZoom = zoomOf(plan);
    if (storing.closesTheWindow) {
      plan->close();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } else {
      VL_Mavo_SaveAllDiagrams();
      ASSERT_EQ(SaveRequest(11), 1);
    }
    ASSERT_EQ(storedZoomsOf(diagram), std::vector<std::string>{laterZoom});
    chooseFromDiagramMenu(storing.closesTheWindow ? project : plan, "Redo1");
    EXPECT_EQ(storedZoomsOf(diagram), std::vector<std::string>{stepZoom}) << "redone";
    if (storing.closesTheWindow) {
      plan = openMonday(project);
      ASSERT_NE(plan, nullptr);
      enlarge(plan);
      EXPECT_EQ(zoomOf(plan), stepZoom);
    }
    EXPECT_EQ(heldInModel(plan), drawn);
    EXPECT_EQ(shownInWindow(plan), drawn);
    VL_Mavo_SaveAllDiagrams();
    ASSERT_EQ(SaveRequest(11), 1);
    EXPECT_EQ(storedZoomsOf(diagram), std::vector<std::string>{zoomOf(plan)}) << "saved after the redo";
    EXPECT_TRUE(platform::testing::testUi().messages().empty());
  }
}

}  // namespace
}  // namespace host_testing
