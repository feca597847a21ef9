// The diagram window as the user works it, with the registered editor control and the main
// library of the runtime folder: keys typed in the editor reach the window's zoom and the
// transformations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt_ui.h"
#include "platform/testing/recording_ui.h"
#include "support/road_fixture.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

using namespace main_test_kit;
using host::EditorControl;
using host::TMyMDIForm;

class DiagramWindowRoadTest : public RoadTest {
 protected:
  void TearDown() override {
    platform::setModalHook({});
    RoadTest::TearDown();
  }
};

TEST_F(DiagramWindowRoadTest, FullStopZoomsInAndCommaZoomsOut) {
  createProjectFrom(roadTool());
  TMyMDIForm* window = onlyWindow();
  ASSERT_NE(window, nullptr);
  EditorControl& control = window->Control();
  const int32_t shown = control.GEDiagramGetZoom(window->EditorDiagram);
  pressKey(window, Qt::Key_Period);
  const int32_t zoomedIn = control.GEDiagramGetZoom(window->EditorDiagram);
  EXPECT_GT(zoomedIn, shown);
  pressKey(window, Qt::Key_Comma);
  EXPECT_LT(control.GEDiagramGetZoom(window->EditorDiagram), zoomedIn);
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

TEST_F(DiagramWindowRoadTest, BackquoteOpensTheConsole) {
  createProjectFrom(roadTool());
  TMyMDIForm* window = onlyWindow();
  ASSERT_NE(window, nullptr);
  std::vector<std::string> shown;
  platform::setModalHook([&shown](QDialog& form) {
    shown.push_back(form.windowTitle().toStdString());
    clickButton(form, "Exit");
  });
  pressKey(window, Qt::Key_QuoteLeft);
  EXPECT_EQ(shown, std::vector<std::string>{"Console"});
}

}  // namespace
}  // namespace host_testing
