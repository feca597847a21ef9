// The default tool's own road through the whole product, offscreen: the project diagram's
// pop-up opens the specification diagram in a window of its own; a "Diagram Type" box drawn
// there puts its diagram type on the project diagram's palette; saved, closed and reopened, box
// and palette entry are still there, and a double click on the box opens its diagram.
#include <QApplication>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "head/lifecycle.h"
#include "host/trovi.h"
#include "platform/path.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/road_fixture.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host_testing {
namespace {

namespace fs = std::filesystem;
using main_test_kit::partnersOf;
using host::TMyMDIForm;

class DefaultToolRoadTest : public RoadTest {
 protected:
  void SetUp() override { createProjectFrom(fs::path(platform::runtimeFolder()) / "Tools" / "Default"); }

  // The specification diagram, opened from the project diagram's pop-up in a window of its own.
  static TMyMDIForm* openSpecificationDiagram(TMyMDIForm* project) {
    click(project, kEmptyPlace, Qt::RightButton);
    choosePopUpItem(project, "Specification Diagram");
    const int32_t type = main_test_kit::objectsById("GraphDiagramType").at("specificationDgr");
    const std::vector<int32_t> diagrams = partnersOf(type, "graphDiagram");
    return diagrams.size() == 1 ? host::FindEditorWindow(diagrams.front()) : nullptr;
  }

  static std::vector<std::u16string> paletteCaptions(TMyMDIForm* window) {
    std::vector<std::u16string> captions;
    for (const auto& item : window->PaletteItems) captions.push_back(item.Caption);
    return captions;
  }

  static constexpr QPoint kEmptyPlace{300, 250};
};

TEST_F(DefaultToolRoadTest, ADiagramTypeDrawnOnTheSpecificationDiagramIsOnTheProjectPaletteAfterReopening) {
  TMyMDIForm* project = onlyWindow();
  ASSERT_NE(project, nullptr);
  const int32_t projectDiagram = project->DiagramId;
  EXPECT_TRUE(project->PaletteItems.empty());

  TMyMDIForm* specification = openSpecificationDiagram(project);
  ASSERT_NE(specification, nullptr);
  EXPECT_EQ(host::EditorWindows().size(), 2u);
  QToolButton* diagramTypeButton = paletteButton(specification, "Diagram Type");
  ASSERT_NE(diagramTypeButton, nullptr);

  const QPoint at{200, 150};
  const int32_t box = drawBox(specification, diagramTypeButton, at);
  ASSERT_NE(box, 0);
  const BoxPlace drawn = placeOf(specification, box);
  const int32_t element = elementsOf(specification, {box}).front();
  const std::vector<int32_t> targets = partnersOf(element, "target");
  ASSERT_EQ(targets.size(), 1u);
  const int32_t diagram = targets.front();
  // The program rebuilds the palettes of its windows once the tool changed.
  EXPECT_EQ(paletteCaptions(project), std::vector<std::u16string>{u"my new diagram"});
  ASSERT_EQ(project->PaletteButtons().size(), 2u);
  EXPECT_EQ(project->PaletteButtons()[1]->toolTip(), QStringLiteral("my new diagram"));
  EXPECT_TRUE(platform::testing::testUi().messages().empty());

  saveCloseAndReopen();
  project = onlyWindow();
  ASSERT_NE(project, nullptr);
  EXPECT_EQ(project->DiagramId, projectDiagram);
  EXPECT_EQ(paletteCaptions(project), std::vector<std::u16string>{u"my new diagram"});
  specification = openSpecificationDiagram(project);
  ASSERT_NE(specification, nullptr);
  const std::vector<int32_t> reopened = boxes(specification);
  ASSERT_EQ(reopened.size(), 1u);
  EXPECT_EQ(elementsOf(specification, reopened), std::vector<int32_t>{element});
  EXPECT_EQ(placeOf(specification, reopened.front()), drawn);

  doubleClick(specification, at);
  ASSERT_EQ(host::EditorWindows().size(), 3u);
  EXPECT_EQ(host::EditorWindows().back()->DiagramId, diagram);
  EXPECT_EQ(host::ActiveDiagramId(), diagram);
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

}  // namespace
}  // namespace host_testing
