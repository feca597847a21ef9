// The diagram window as the user works it, with the registered editor control and the main
// library of the runtime folder: keys typed in the editor reach the window's zoom and the
// transformations, and compact mode hides compartments and brings them back.
#include <QAction>
#include <gtest/gtest.h>

#include <algorithm>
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

  // Each compartment of the editor's boxes as shown or hidden with its width and height, the
  // first box's first.
  static std::vector<std::string> compartments(TMyMDIForm* window) {
    std::vector<std::string> shown;
    for (const auto& box : savedBlock(window).boxes) {
      for (const auto& compartment : box.symbol.compartments) {
        shown.push_back(std::string(compartment.visible ? "shown " : "hidden ") + std::to_string(compartment.width) +
                        "x" + std::to_string(compartment.height));
      }
    }
    return shown;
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

struct NamedKeyCase {
  const char* what;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  quint32 scanCode;  // as X numbers the key; 0 unknown
  const char* name;
};

// The Windows, menu, help, browser and media keys and the keypad's separator reach the
// transformations by their names; a character of another layout by the key at its place on a US
// keyboard.
TEST_F(DiagramWindowRoadTest, KeysReachTheTransformationsByName) {
  const NamedKeyCase cases[] = {
      {"left Windows", Qt::Key_Super_L, Qt::NoModifier, 0, "Left Windows"},
      {"right Windows", Qt::Key_Super_R, Qt::NoModifier, 0, "Right Windows"},
      {"Menu", Qt::Key_Menu, Qt::NoModifier, 0, "Application"},
      {"Help", Qt::Key_Help, Qt::NoModifier, 0, "Help"},
      {"Clear", Qt::Key_Clear, Qt::NoModifier, 0, "Num 5"},
      {"Sleep", Qt::Key_Sleep, Qt::NoModifier, 0, "Sleep"},
      {"Browser Back", Qt::Key_Back, Qt::NoModifier, 0, "Browser Back"},
      {"Volume Up", Qt::Key_VolumeUp, Qt::NoModifier, 0, "Volume Up"},
      {"Play", Qt::Key_MediaTogglePlayPause, Qt::NoModifier, 0, "Play/Pause Media"},
      {"Calculator", Qt::Key_Calculator, Qt::NoModifier, 0, "Start Application 2"},
      {"keypad separator", Qt::Key_Comma, Qt::KeypadModifier, 0, "Num ,"},
      {"German sharp s", Qt::Key_ssharp, Qt::NoModifier, 20, "-"},
      {"German u umlaut", Qt::Key_Udiaeresis, Qt::NoModifier, 34, "["},
      {"French e acute", Qt::Key_Eacute, Qt::NoModifier, 11, "2"},
      {"the key beside the left Shift", Qt::Key_unknown, Qt::NoModifier, 94, "\\"},
  };
  createProjectFrom(roadTool());
  TMyMDIForm* window = onlyWindow();
  ASSERT_NE(window, nullptr);
  for (const NamedKeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<int32_t> before = objectsOf("KeyDownEvent");
    pressKey(window, c.key, c.modifiers, c.scanCode);
    std::vector<int32_t> made = objectsOf("KeyDownEvent");
    std::erase_if(made, [&](int32_t event) { return std::find(before.begin(), before.end(), event) != before.end(); });
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(attrOf(made[0], "info"), c.name);
  }
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

// Compact mode shows each box's first compartment only; switched off, the others are shown and
// laid out again and the box takes them back in.
TEST_F(DiagramWindowRoadTest, CompactModeOffShowsTheHiddenCompartmentsAtTheirSize) {
  ToolTable tool = roadTool();
  tool.compartTypes.push_back({"Process", "Name", {{"startValue", "Pump"}, {"procCompose", "default_compose"}}});
  tool.compartTypes.push_back({"Process", "Note", {{"startValue", "Runs all day"}, {"procCompose", "default_compose"}}});
  tool.compartStyles.push_back({"Name", "NameStyle"});
  tool.compartStyles.push_back({"Note", "NoteStyle"});
  createProjectFrom(tool);
  TMyMDIForm* window = onlyWindow();
  ASSERT_NE(window, nullptr);
  const int32_t box = drawBox(window, paletteButton(window, "Process"), QPoint(200, 150));
  ASSERT_NE(box, 0);
  const std::vector<std::string> shown = compartments(window);
  ASSERT_EQ(shown.size(), 2u);
  ASSERT_EQ(shown[1].substr(0, 6), "shown ");
  EditorControl& control = window->Control();
  const int32_t shownHeight = control.GEBoxGetSizeY(box);
  QAction* compact = window->MenuItem("CompactDiagramMode1");

  compact->trigger();
  const std::vector<std::string> compacted = compartments(window);
  ASSERT_EQ(compacted.size(), 2u);
  EXPECT_EQ(compacted[0], shown[0]);
  EXPECT_EQ(compacted[1].substr(0, 7), "hidden ");
  EXPECT_LT(control.GEBoxGetSizeY(box), shownHeight);

  compact->trigger();
  EXPECT_EQ(compartments(window), shown);
  EXPECT_EQ(control.GEBoxGetSizeY(box), shownHeight);
}

}  // namespace
}  // namespace host_testing
