// The main road through the whole product, offscreen, with the registered editor control and
// the main transformation library of the runtime folder: a project created from a tool opens
// its project diagram, boxes and a line are drawn from the palette, and they come back the
// same after the diagram was saved, closed and opened again.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "head/lifecycle.h"
#include "head/window_access.h"
#include "host/editor_metamodel.h"
#include "host/trovi.h"
#include "main_test_kit/tool_fixture.h"
#include "platform/path.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "repository/testing_hooks.h"
#include "support/host_project.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host_testing {
namespace {

namespace fs = std::filesystem;
using namespace main_test_kit;
using host::EditorControl;
using host::TMyMDIForm;

struct BoxPlace {
  int32_t x, y, width, height;
  bool operator==(const BoxPlace&) const = default;
};

class MainRoadTest : public ::testing::Test {
 protected:
  // The tool's folder and the project made from it; the runtime folder's transformations run.
  void createProjectFrom(const fs::path& toolFolder) {
    const fs::path here = fs::current_path();
    SetSoftwareRootForTesting(platform::fromUtf8(here.string()));
    copyToolIntoProject(toolFolder, here / "Project");
    ASSERT_EQ(ConnectRepository4(platform::fromUtf8((here / "Project").string()).c_str()), 1);
    main.runtime = platform::runtimeFolder();
    main.repository = (here / "Project").string();
    main.tool = toolFolder.string();
    main.name = "Road";
    head::setMainWindow(&main, qApp, QGuiApplication::primaryScreen());
    host::setEditorControlFactory(nullptr);
    VL_Trovi_Init();
    ASSERT_TRUE(VL_Mavo_CreateProject());
    QApplication::sendPostedEvents();
  }

  void TearDown() override {
    VL_Trovi_CloseProject();
    VL_Trovi_Close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    head::setMainWindow(nullptr, nullptr, nullptr);
    SaveRequest(12);
    DisconnectRepository4();
    SetSoftwareRootForTesting(u"");
  }

  static TMyMDIForm* onlyWindow() {
    const std::vector<TMyMDIForm*>& windows = host::EditorWindows();
    EXPECT_EQ(windows.size(), 1u);
    return windows.empty() ? nullptr : windows.front();
  }

  // The press and release of the left button at a place of the diagram, as the user makes them.
  static void drag(TMyMDIForm* window, QPoint from, QPoint to) {
    QWidget* control = window->Control().widget();
    auto* area = qobject_cast<QAbstractScrollArea*>(control);
    if (!area) area = control->findChild<QAbstractScrollArea*>();
    ASSERT_NE(area, nullptr);
    QWidget* viewport = area->viewport();
    const auto send = [viewport](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
      QMouseEvent event(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
      QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    if (from != to) {
      QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(viewport->mapToGlobal(to)), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(viewport, &move);
    }
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    QApplication::sendPostedEvents();
  }

  // A box drawn with the palette button at the place; it appears centred there.
  static int32_t drawBox(TMyMDIForm* window, QToolButton* button, QPoint at) {
    const std::vector<int32_t> before = boxes(window);
    button->click();
    drag(window, at, at);
    const std::vector<int32_t> after = boxes(window);
    EXPECT_EQ(after.size(), before.size() + 1);
    if (after.size() != before.size() + 1) return 0;
    const BoxPlace place = placeOf(window, after.back());
    EXPECT_EQ(QPoint(place.x + place.width / 2, place.y + place.height / 2), at);
    return after.back();
  }

  static std::vector<int32_t> boxes(TMyMDIForm* window) {
    std::vector<int32_t> found;
    EditorControl& control = window->Control();
    for (int32_t index = 0; index < control.GEDiagramGetBoxCount(window->EditorDiagram); ++index) {
      found.push_back(control.GEDiagramGetBox(window->EditorDiagram, index));
    }
    return found;
  }
  static BoxPlace placeOf(TMyMDIForm* window, int32_t box) {
    EditorControl& control = window->Control();
    return {control.GESymbolGetPositionX(box), control.GESymbolGetPositionY(box), control.GEBoxGetSizeX(box),
            control.GEBoxGetSizeY(box)};
  }
  static std::vector<int32_t> elementsOf(TMyMDIForm* window, const std::vector<int32_t>& symbols) {
    std::vector<int32_t> elements;
    for (const int32_t symbol : symbols) elements.push_back(window->Control().GESymbolGetExtId(symbol));
    return elements;
  }

  HostMainWindow main;
};

// A tool whose project diagram type offers a box type and a line type joining two boxes.
ToolTable roadTool() {
  ToolTable table = projectDiagramTool("");
  table.elemTypes.push_back({"NodeType", "Process", "projectDiagram", {}, {}});
  table.elemTypes.push_back({"EdgeType", "Flow", "projectDiagram", {}, {}});
  table.pairs.push_back({"Flow", "Process", "Process"});
  table.palette.push_back({"projectDiagram", "Process", "Process"});
  table.palette.push_back({"projectDiagram", "Flow", "Flow"});
  table.styles.push_back({"Process", "ProcessStyle"});
  table.styles.push_back({"Flow", "FlowStyle"});
  return table;
}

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
  const fs::path tool = fs::current_path() / "Tool";
  writeToolFolder(tool, roadTool());
  createProjectFrom(tool);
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
  VL_Trovi_CloseProject();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  SaveRequest(11);
  DisconnectRepository4();
  ASSERT_EQ(ConnectRepository4(platform::fromUtf8(main.repository).c_str()), 1);
  ASSERT_TRUE(VL_Mavo_OpenProject());
  QApplication::sendPostedEvents();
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
