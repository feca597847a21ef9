// The main road through the whole product, offscreen, with the registered editor control and
// the main transformation library of the runtime folder: a project created from a tool opens
// its project diagram, boxes and a line are drawn from the palette, and they come back the
// same after the diagram was saved, closed and opened again.
#include <QApplication>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "head/lifecycle.h"
#include "host/editor_metamodel.h"
#include "host/trovi.h"
#include "platform/path.h"
#include "repository/oxu_rep.h"
#include "support/road_fixture.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host_testing {
namespace {

namespace fs = std::filesystem;
using namespace main_test_kit;
using host::EditorControl;
using host::TMyMDIForm;

using MainRoadTest = RoadTest;

TEST_F(MainRoadTest, ANewProjectFromTheDefaultToolOpensItsProjectDiagram) {
  createProjectFrom(fs::path(platform::runtimeFolder()) / "Tools" / "Default");
  TMyMDIForm* window = onlyWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->DiagramId, host::FindProjectDiagram());
  EXPECT_TRUE(window->PaletteItems.empty());
  // The opened diagram was announced, and its state is the first undo step.
  EXPECT_TRUE(window->RecordUndoSteps);
}

TEST_F(MainRoadTest, BoxesAndALineDrawnFromThePaletteComeBackAfterReopening) {
  createProjectFrom(roadTool());
  TMyMDIForm* window = onlyWindow();
  ASSERT_NE(window, nullptr);
  const int32_t diagram = window->DiagramId;
  ASSERT_EQ(window->PaletteItems.size(), 2u);
  QToolButton* processButton = window->PaletteButtons()[1];
  QToolButton* flowButton = window->PaletteButtons()[2];

  const int32_t first = drawBox(window, processButton, {150, 120});
  const int32_t second = drawBox(window, processButton, {420, 300});
  ASSERT_EQ(boxes(window), (std::vector<int32_t>{first, second}));
  const BoxPlace firstPlace = placeOf(window, first);
  const BoxPlace secondPlace = placeOf(window, second);

  flowButton->click();
  drag(window, {150, 120}, {420, 300});
  EditorControl& control = window->Control();
  ASSERT_EQ(control.GEDiagramGetLineCount(window->EditorDiagram), 1);
  const int32_t line = control.GEDiagramGetLine(window->EditorDiagram, 0);
  EXPECT_EQ(control.GELineGetStartBox(line), first);
  EXPECT_EQ(control.GELineGetEndBox(line), second);
  const std::vector<int32_t> elements = elementsOf(window, {first, second, line});
  EXPECT_EQ(classNameOf(elements[0]), "Node");
  EXPECT_EQ(classNameOf(elements[2]), "Edge");
  EXPECT_EQ(partnersOf(elements[2], "start"), std::vector<int32_t>{elements[0]});
  EXPECT_EQ(partnersOf(elements[2], "end"), std::vector<int32_t>{elements[1]});

  VL_Trovi_CloseEditor(0, diagram);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(host::EditorWindows().empty());
  window = static_cast<TMyMDIForm*>(VL_Trovi_OpenEditor(0, diagram, 0));
  ASSERT_NE(window, nullptr);
  QApplication::sendPostedEvents();

  const std::vector<int32_t> reopened = boxes(window);
  ASSERT_EQ(reopened.size(), 2u);
  EXPECT_EQ(elementsOf(window, reopened), (std::vector<int32_t>{elements[0], elements[1]}));
  EXPECT_EQ(placeOf(window, reopened[0]), firstPlace);
  EXPECT_EQ(placeOf(window, reopened[1]), secondPlace);
  EditorControl& again = window->Control();
  ASSERT_EQ(again.GEDiagramGetLineCount(window->EditorDiagram), 1);
  const int32_t line2 = again.GEDiagramGetLine(window->EditorDiagram, 0);
  EXPECT_EQ(again.GESymbolGetExtId(line2), elements[2]);
  EXPECT_EQ(again.GELineGetStartBox(line2), reopened[0]);
  EXPECT_EQ(again.GELineGetEndBox(line2), reopened[1]);

  // The project saved to its folder and opened again shows the diagram the same.
  saveCloseAndReopen();
  window = onlyWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->DiagramId, diagram);
  const std::vector<int32_t> fromDisk = boxes(window);
  ASSERT_EQ(fromDisk.size(), 2u);
  EXPECT_EQ(placeOf(window, fromDisk[0]), firstPlace);
  EXPECT_EQ(placeOf(window, fromDisk[1]), secondPlace);
  EXPECT_EQ(window->Control().GEDiagramGetLineCount(window->EditorDiagram), 1);
}

}  // namespace
}  // namespace host_testing
