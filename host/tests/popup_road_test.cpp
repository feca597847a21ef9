// Pop-up menus and navigation through the whole product, offscreen, with the registered editor
// control and the main transformation library: a right click on a box shows the menu its type
// defines and "Delete" takes the box and its line away; a double click on a seed of the project
// diagram opens the diagram the seed stands for, building it first when it does not exist.
#include <QMdiArea>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "repository/oxu_rep.h"
#include "support/road_fixture.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host_testing {
namespace {

using namespace main_test_kit;
using host::EditorControl;
using host::TMyMDIForm;

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// The seeded road tool whose boxes have a menu of two items.
ToolTable popUpTool() {
  ToolTable table = seededRoadTool();
  table.popUps = {{"Process", "Delete", "delete"}, {"Process", "Atv\u0113rt", "navigate"}};
  return table;
}

class PopUpRoadTest : public RoadTest {
 protected:
  void SetUp() override {
    createProjectFrom(popUpTool());
    project = onlyWindow();
    ASSERT_NE(project, nullptr);
    ASSERT_EQ(project->PaletteItems.size(), 3u);
  }

  TMyMDIForm* activeWindow() const { return static_cast<TMyMDIForm*>(main.area->activeSubWindow()); }

  TMyMDIForm* project = nullptr;
};

TEST_F(PopUpRoadTest, ARightClickOnABoxShowsItsMenuAndDeleteRemovesTheBoxAndItsLine) {
  const int32_t first = drawBox(project, paletteButton(project, "Process"), {150, 120});
  const int32_t second = drawBox(project, paletteButton(project, "Process"), {420, 300});
  paletteButton(project, "Flow")->click();
  drag(project, {150, 120}, {420, 300});
  EditorControl& control = project->Control();
  ASSERT_EQ(control.GEDiagramGetLineCount(project->EditorDiagram), 1);
  const Ids elements = elementsOf(project, {first, second, control.GEDiagramGetLine(project->EditorDiagram, 0)});

  click(project, {150, 120}, Qt::RightButton);
  // The tool's items in their order, then the host's own item for the clicked symbol.
  EXPECT_EQ(shownPopUpMenu(project), (Texts{"Delete", "Atv\u0113rt", "", "Symbol style"}));
  choosePopUpItem(project, "Delete");

  EXPECT_TRUE(shownPopUpMenu(project).empty());
  EXPECT_EQ(boxes(project), Ids{second});
  EXPECT_EQ(control.GEDiagramGetLineCount(project->EditorDiagram), 0);
  EXPECT_EQ(ObjectExists(elements[0]), 0);
  EXPECT_EQ(ObjectExists(elements[2]), 0);
  EXPECT_EQ(partnersOf(project->DiagramId, "element"), Ids{elements[1]});
}

TEST_F(PopUpRoadTest, ADoubleClickOnASeedOpensTheDiagramItStandsFor) {
  const int32_t seedBox = drawBox(project, paletteButton(project, "Seed"), {200, 150});
  const int32_t seed = elementsOf(project, {seedBox}).front();
  const size_t diagramCount = objectsOf("GraphDiagram").size();

  // The first double click builds the diagram of the seed's name, with a seed of its own on the
  // project diagram, and opens it.
  doubleClick(project, {200, 150});
  const Ids targets = partnersOf(seed, "target");
  ASSERT_EQ(targets.size(), 1u);
  const int32_t sub = targets.front();
  EXPECT_EQ(attrOf(sub, "caption"), "Sub");
  EXPECT_EQ(partnersOf(sub, "graphDiagramType"), Ids{objectsById("GraphDiagramType").at("Process")});
  EXPECT_EQ(objectsOf("GraphDiagram").size(), diagramCount + 1);
  ASSERT_EQ(host::EditorWindows().size(), 2u);
  TMyMDIForm* opened = host::FindEditorWindow(sub);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(activeWindow(), opened);
  const Ids projectBoxes = boxes(project);
  ASSERT_EQ(projectBoxes.size(), 2u);
  const int32_t builtSeed = elementsOf(project, {projectBoxes[1]}).front();
  EXPECT_EQ(partnersOf(builtSeed, "target"), Ids{sub});
  const Ids captions = partnersOf(builtSeed, "compartment");
  ASSERT_EQ(captions.size(), 1u);
  EXPECT_EQ(attrOf(captions.front(), "input"), "Sub");

  // Later double clicks on either seed bring the same window to the front; nothing is built.
  for (const int32_t box : projectBoxes) {
    main.area->setActiveSubWindow(project);
    ASSERT_EQ(activeWindow(), project);
    doubleClick(project, centreOf(project, box));
    EXPECT_EQ(host::EditorWindows().size(), 2u);
    EXPECT_EQ(activeWindow(), opened);
  }
  EXPECT_EQ(objectsOf("GraphDiagram").size(), diagramCount + 1);
  EXPECT_EQ(boxes(project), projectBoxes);
}

}  // namespace
}  // namespace host_testing
