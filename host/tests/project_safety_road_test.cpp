// What a user of a new project's window must not lose: Undo stops at the state the project was
// created in, one action is one step, printing shows what the window shows, and a new window
// fits the area it opens in.
#include <QApplication>
#include <QMdiArea>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "head/lifecycle.h"
#include "host/editor_metamodel.h"
#include "host/property_text.h"
#include "host/trovi.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/road_fixture.h"
#include "toolbar/editor_tool_bar.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host_testing {
namespace {

using host::TMyMDIForm;

class ProjectSafetyRoadTest : public RoadTest {
 protected:
  // The Diagram menu's item, chosen as the user does; windows it closed are gone after.
  static void choose(TMyMDIForm* window, const char* item) {
    QAction* action = window->MenuItem(item);
    ASSERT_NE(action, nullptr) << item;
    if (action->isEnabled()) action->trigger();
    QApplication::sendPostedEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static bool canUndo(TMyMDIForm* window) { return CanUndo(window->DiagramId) != 0; }
};

TEST_F(ProjectSafetyRoadTest, UndoStopsAtTheStateANewProjectWasCreatedIn) {
  createProjectFrom(roadTool());
  TMyMDIForm* window = onlyWindow();
  ASSERT_NE(window, nullptr);
  const int32_t diagram = window->DiagramId;
  EXPECT_FALSE(canUndo(window));
  // The tool bar shows it at once, before anything else refreshes the bar.
  ASSERT_NE(host::EditorToolBar(), nullptr);
  EXPECT_FALSE(host::EditorToolBar()->UndoButton->isEnabled());
  for (int click = 0; click < 3; ++click) choose(window, "Undo1");
  ASSERT_EQ(host::EditorWindows().size(), 1u) << "the project diagram's window stays";
  EXPECT_EQ(host::FindProjectDiagram(), diagram);
  EXPECT_NE(ObjectExists(diagram), 0);

  // What the user did is undone, and no further.
  const int32_t box = drawBox(window, paletteButton(window, "Process"), {150, 120});
  ASSERT_NE(box, 0);
  EXPECT_TRUE(canUndo(window));
  choose(window, "Undo1");
  EXPECT_TRUE(boxes(window).empty());
  EXPECT_FALSE(canUndo(window));
  choose(window, "Undo1");
  ASSERT_EQ(host::EditorWindows().size(), 1u);
  EXPECT_NE(ObjectExists(diagram), 0);
  choose(window, "Redo1");
  EXPECT_EQ(boxes(window).size(), 1u);

  // Saved and opened again, the project still has its diagram.
  saveCloseAndReopen();
  window = onlyWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->DiagramId, diagram);
  EXPECT_FALSE(canUndo(window));
}

TEST_F(ProjectSafetyRoadTest, EachUndoTakesBackOneUserAction) {
  createProjectFrom(roadTool());
  TMyMDIForm* window = onlyWindow();
  ASSERT_NE(window, nullptr);
  QToolButton* process = paletteButton(window, "Process");
  const int32_t first = drawBox(window, process, {150, 120});
  const int32_t second = drawBox(window, process, {420, 300});
  const BoxPlace secondPlace = placeOf(window, second);
  drag(window, centreOf(window, first), {200, 200});
  const BoxPlace moved = placeOf(window, first);

  choose(window, "Undo1");
  EXPECT_EQ(boxes(window).size(), 2u) << "the move only";
  EXPECT_NE(placeOf(window, boxes(window).front()), moved);
  choose(window, "Undo1");
  ASSERT_EQ(boxes(window).size(), 1u) << "the second box only";
  EXPECT_NE(placeOf(window, boxes(window).front()), secondPlace);
  choose(window, "Undo1");
  EXPECT_TRUE(boxes(window).empty());
  EXPECT_FALSE(canUndo(window));
}

// The seeded road tool whose "Process" diagrams join "Task" boxes by "Link" lines.
main_test_kit::ToolTable seededTool() {
  main_test_kit::ToolTable table = seededRoadTool();
  addBoxAndLineTypes(table, "Process", "Task", "Link");
  return table;
}

// Everything undone and redone, the diagram whose window the undo closed opens again with its
// boxes where the user drew them.
TEST_F(ProjectSafetyRoadTest, RedoneBoxesOfAClosedDiagramOpenWhereTheyWereDrawn) {
  createProjectFrom(seededTool());
  TMyMDIForm* project = onlyWindow();
  ASSERT_NE(project, nullptr);
  const QPoint seedAt{200, 150};
  ASSERT_NE(drawBox(project, paletteButton(project, "Seed"), seedAt), 0);
  doubleClick(project, seedAt);
  ASSERT_EQ(host::EditorWindows().size(), 2u);
  TMyMDIForm* sub = host::EditorWindows().back();
  const int32_t diagram = sub->DiagramId;
  const int32_t first = drawBox(sub, paletteButton(sub, "Task"), {150, 120});
  const int32_t second = drawBox(sub, paletteButton(sub, "Task"), {420, 300});
  paletteButton(sub, "Link")->click();
  drag(sub, {150, 120}, {420, 300});
  ASSERT_EQ(sub->Control().GEDiagramGetLineCount(sub->EditorDiagram), 1);
  const std::vector<BoxPlace> drawn{placeOf(sub, first), placeOf(sub, second)};

  while (canUndo(host::EditorWindows().back())) choose(host::EditorWindows().back(), "Undo1");
  ASSERT_EQ(host::EditorWindows(), std::vector<TMyMDIForm*>{project});
  ASSERT_EQ(ObjectExists(diagram), 0);
  while (CanRedo(project->DiagramId) != 0) choose(project, "Redo1");
  ASSERT_NE(ObjectExists(diagram), 0);

  main.area->setActiveSubWindow(project);
  doubleClick(project, seedAt);
  TMyMDIForm* reopened = host::FindEditorWindow(diagram);
  ASSERT_NE(reopened, nullptr);
  std::vector<BoxPlace> shown;
  for (const int32_t box : boxes(reopened)) shown.push_back(placeOf(reopened, box));
  EXPECT_EQ(shown, drawn);
  EXPECT_EQ(reopened->Control().GEDiagramGetLineCount(reopened->EditorDiagram), 1);
}

// Opening a diagram that is already there (its seed double-clicked) changes nothing that Undo
// could take back: the tool bar offers Undo only for what the user did.
class OpeningDiagramsRoadTest : public ProjectSafetyRoadTest {
 protected:
  static constexpr QPoint kSeedAt{200, 150};

  // The seed drawn in the project diagram and its diagram opened; its window, null when none.
  static TMyMDIForm* drawSeedAndOpenIt(TMyMDIForm* project) {
    if (drawBox(project, paletteButton(project, "Seed"), kSeedAt) == 0) return nullptr;
    return openSeedDiagram(project);
  }
  // The project diagram's window active, the seed's diagram opened by a double click.
  TMyMDIForm* openSeedDiagramFrom(TMyMDIForm* project) {
    main.area->setActiveSubWindow(project);
    return openSeedDiagram(project);
  }
  static TMyMDIForm* openSeedDiagram(TMyMDIForm* project) {
    const size_t before = host::EditorWindows().size();
    doubleClick(project, kSeedAt);
    return host::EditorWindows().size() == before + 1 ? host::EditorWindows().back() : nullptr;
  }
  static void closeWindow(TMyMDIForm* window) {
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The tool bar's Undo as the user sees it, for the window it serves.
  static bool undoOffered(TMyMDIForm* window) {
    host::TGEToolBar* bar = host::EditorToolBar();
    EXPECT_EQ(bar->BoundWindow(), window);
    return bar->UndoButton->isEnabled();
  }
  static void clickUndoOnToolBar() {
    host::EditorToolBar()->UndoButton->click();
    QApplication::sendPostedEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(OpeningDiagramsRoadTest, AReopenedProjectOffersNoUndoAsItsDiagramsOpen) {
  createProjectFrom(seededTool());
  TMyMDIForm* sub = drawSeedAndOpenIt(onlyWindow());
  ASSERT_NE(sub, nullptr);
  ASSERT_NE(drawBox(sub, paletteButton(sub, "Task"), {150, 120}), 0);
  saveCloseAndReopen();
  TMyMDIForm* project = onlyWindow();
  ASSERT_NE(project, nullptr);
  EXPECT_FALSE(undoOffered(project)) << "the project diagram";

  sub = openSeedDiagramFrom(project);
  ASSERT_NE(sub, nullptr);
  EXPECT_FALSE(undoOffered(sub)) << "its diagram opened";
  EXPECT_EQ(CanUndo(sub->DiagramId), 0);
  clickUndoOnToolBar();
  EXPECT_EQ(host::EditorWindows().size(), 2u);
  EXPECT_EQ(boxes(sub).size(), 1u);

  closeWindow(sub);
  sub = openSeedDiagramFrom(project);
  ASSERT_NE(sub, nullptr);
  EXPECT_FALSE(undoOffered(sub)) << "its window closed and opened again";
  EXPECT_EQ(CanUndo(sub->DiagramId), 0);
  main.area->setActiveSubWindow(project);
  EXPECT_FALSE(undoOffered(project)) << "the project diagram active again";
}

// In a new project, the diagram the seed's first double click made is the step before the
// window opened again: the next Undo takes it away, and Undo all ends at the start.
TEST_F(OpeningDiagramsRoadTest, AfterADiagramOpensAgainUndoTakesBackTheStepBefore) {
  createProjectFrom(seededTool());
  TMyMDIForm* project = onlyWindow();
  ASSERT_NE(project, nullptr);
  TMyMDIForm* sub = drawSeedAndOpenIt(project);
  ASSERT_NE(sub, nullptr);
  const int32_t diagram = sub->DiagramId;
  EXPECT_TRUE(undoOffered(sub)) << "the diagram was made";
  closeWindow(sub);
  sub = openSeedDiagramFrom(project);
  ASSERT_NE(sub, nullptr);
  ASSERT_EQ(sub->DiagramId, diagram);
  EXPECT_TRUE(undoOffered(sub));

  clickUndoOnToolBar();
  EXPECT_EQ(ObjectExists(diagram), 0) << "one Undo takes the diagram back";
  ASSERT_EQ(host::EditorWindows(), std::vector<TMyMDIForm*>{project});
  main.area->setActiveSubWindow(project);
  EXPECT_TRUE(undoOffered(project)) << "the seed";
  clickUndoOnToolBar();
  EXPECT_TRUE(boxes(project).empty());
  EXPECT_FALSE(undoOffered(project)) << "back at the start";
  EXPECT_EQ(CanUndo(project->DiagramId), 0);
}

TEST_F(ProjectSafetyRoadTest, PrintingStoresWhatTheOpenWindowShowsFirst) {
  createProjectFrom(roadTool());
  TMyMDIForm* window = onlyWindow();
  ASSERT_NE(window, nullptr);
  const int32_t box = drawBox(window, paletteButton(window, "Process"), {150, 120});
  ASSERT_NE(box, 0);
  const int32_t element = window->Control().GESymbolGetExtId(box);
  const int32_t yellow = 0x00FFFF;
  const int32_t styleAttribute = host::editorIds().element.style;
  // The user's colour, not stored yet.
  window->Control().GESymbolSetColors(box, 1, yellow, 0);
  ASSERT_EQ(platform::toUtf8(host::propertyText(element, styleAttribute)).find(std::to_string(yellow)),
            std::string::npos);
  for (const auto& [name, command] :
       std::vector<std::pair<const char*, int32_t (*)(int32_t)>>{
           {"print", [](int32_t diagram) { return VL_Mavo_PrintDiagram(diagram); }},
           {"export", [](int32_t) { return VL_Mavo_ExportProjectToHTML(); }}}) {
    window->Control().GESymbolSetColors(box, 1, yellow, 0);
    AddProperty(element, styleAttribute, u"");
    command(window->DiagramId);
    EXPECT_NE(platform::toUtf8(host::propertyText(element, styleAttribute)).find(std::to_string(yellow)),
              std::string::npos)
        << name;
  }
}

TEST_F(ProjectSafetyRoadTest, ANewWindowFitsTheAreaItOpensIn) {
  main.window.resize(824, 594);
  QApplication::sendPostedEvents();
  createProjectFrom(roadTool());
  TMyMDIForm* window = onlyWindow();
  ASSERT_NE(window, nullptr);
  const QRect area(QPoint(0, 0), main.area->viewport()->size());
  EXPECT_TRUE(area.contains(window->geometry())) << "window " << window->geometry().width() << " x "
                                                 << window->geometry().height() << " in " << area.width() << " x "
                                                 << area.height();
}

// An entry whose picture the tool does not have is found without hovering over it.
TEST_F(ProjectSafetyRoadTest, APaletteEntryWithoutItsPictureShowsItsCaption) {
  createProjectFrom(roadTool());
  TMyMDIForm* window = onlyWindow();
  ASSERT_NE(window, nullptr);
  QToolButton* button = paletteButton(window, "Process");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "Pr");
  EXPECT_FALSE(button->autoRaise()) << "framed while the pointer is elsewhere";
}

}  // namespace
}  // namespace host_testing
