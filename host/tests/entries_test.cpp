/*
 * Calls the host's entry functions directly, without pop-ups or forms, and checks what they do to
 * the open diagram windows. A test opens windows for the fixture's diagram "classes" or for one
 * from newDiagram, calls an entry, then compares its result with EditorWindows() and the event
 * objects in the repository. Commands are repository objects too: commandFor makes one, and
 * VL_Trovi_Continue takes its number. Where an entry ends in the editor control, the test reads or
 * sets the control's recorded values.
 */
#include <QApplication>
#include <QMdiArea>
#include <gtest/gtest.h>

#include "host/editor_metamodel.h"
#include "host/trovi.h"
#include "repository/oxu_rep.h"
#include "support/host_project.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host_testing {
namespace {

using namespace main_test_kit;
using host::EditorWindows;
using host::TMyMDIForm;

using EntriesTest = HostProjectTest;

// With diagram 0 the link is left out, which makes a command for the window activated last.
int32_t commandFor(const std::string& commandClass, int32_t diagram) {
  const int32_t command = createObject(commandClass);
  if (diagram != 0) link("Command", "graphDiagram", command, diagram);
  return command;
}

TEST_F(EntriesTest, OpeningADiagramTwiceGivesOneWindow) {
  TMyMDIForm* window = open(classes);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(open(classes), window);
  EXPECT_EQ(EditorWindows().size(), 1u);
  EXPECT_EQ(main.area->subWindowList().size(), 1);
  EXPECT_EQ(DiagramProperties(classes), 1);
  EXPECT_EQ(DiagramProperties(classes + 1000), 0);
}

// Closing all windows goes from the last opened to the first; each close is announced.
TEST_F(EntriesTest, ClosesAllWindowsFromTheLastAnnouncingEach) {
  const int32_t second = newDiagram("Second");
  open(classes);
  open(second);
  // Read while the windows exist; after the closing only these numbers can tell in which order the
  // controls went.
  const int32_t firstEditorDiagram = EditorWindows()[0]->EditorDiagram;
  const int32_t secondEditorDiagram = EditorWindows()[1]->EditorDiagram;

  EXPECT_EQ(VL_Trovi_CloseAllEditors(0), 1);

  EXPECT_TRUE(EditorWindows().empty());
  EXPECT_EQ(RecordingControl::destroyedWithActiveDiagram(),
            (std::vector<int32_t>{secondEditorDiagram, firstEditorDiagram}));
  // This counts the event objects that exist now: one after two closes, not one per window.
  EXPECT_EQ(objectCount("CloseActiveDiagramEvent"), 1);
}

TEST_F(EntriesTest, ClosingADiagramWithoutWindowDoesNothing) {
  open(classes);
  // The result is 1 with or without a window, so only the window and event counts show whether
  // anything was closed.
  EXPECT_EQ(VL_Trovi_CloseEditor(0, newDiagram("Closed")), 1);
  EXPECT_EQ(EditorWindows().size(), 1u);
  EXPECT_EQ(objectCount("CloseActiveDiagramEvent"), 0);
  EXPECT_EQ(VL_Trovi_CloseEditor(0, classes), 1);
  EXPECT_TRUE(EditorWindows().empty());
  EXPECT_EQ(objectCount("CloseActiveDiagramEvent"), 1);
}

// A command goes to the window of its diagram, or without one to the window activated last.
TEST_F(EntriesTest, ContinueRoutesCommandsToTheirWindows) {
  const int32_t closed = newDiagram("Closed");
  TMyMDIForm* window = open(classes);
  main.area->setActiveSubWindow(window);
  ASSERT_EQ(host::ActiveDiagramId(), classes);

  EXPECT_EQ(VL_Trovi_Continue(commandFor("UpdateDgrCmd", classes)), 1);
  EXPECT_EQ(VL_Trovi_Continue(commandFor("UpdateDgrCmd", 0)), 1);
  // A command linked to a diagram without a window gives 0; it does not fall back on the active
  // window, though one is open.
  EXPECT_EQ(VL_Trovi_Continue(commandFor("UpdateDgrCmd", closed)), 0);
  VL_Trovi_CloseEditor(0, classes);
  // With the last window closed, an unlinked command has nowhere to go either.
  EXPECT_EQ(VL_Trovi_Continue(commandFor("UpdateDgrCmd", 0)), 0);
}

TEST_F(EntriesTest, AnActiveElementCommandOpensItsClosedDiagram) {
  const int32_t element = createObject("Node");
  const int32_t command = commandFor("ActiveElementCmd", classes);
  link("ActiveElementCmd", "element", command, element);

  EXPECT_EQ(VL_Trovi_Continue(command), 1);

  ASSERT_EQ(EditorWindows().size(), 1u);
  EXPECT_EQ(EditorWindows()[0]->DiagramId, classes);
  EXPECT_EQ(EditorWindows()[0]->ContextElement, element);
  // Without an element, or any other command, nothing opens.
  VL_Trovi_CloseAllEditors(0);
  // Both commands are linked to the closed diagram: the first lacks its element, the second is of
  // another class. Each gives 0, and the windows were closed above so that a wrongly opened one
  // would show.
  EXPECT_EQ(VL_Trovi_Continue(commandFor("ActiveElementCmd", classes)), 0);
  EXPECT_EQ(VL_Trovi_Continue(commandFor("OkCmd", classes)), 0);
  EXPECT_TRUE(EditorWindows().empty());
}

// Windows left from the previous project go without saving or recording anything in the new one.
TEST_F(EntriesTest, OpeningAProjectFreesTheWindowsLeftOpen) {
  open(classes);
  open(newDiagram("Second"));
  CreateCheckPoint();
  // Taken before the project is opened, so that anything the closing windows record would show as
  // a difference afterwards.
  const int32_t undoable = CanUndo(classes);

  VL_Trovi_OpenProject();

  EXPECT_TRUE(EditorWindows().empty());
  EXPECT_TRUE(main.area->subWindowList().isEmpty());
  EXPECT_EQ(host::ActiveDiagramId(), 0);
  EXPECT_EQ(objectCount("CloseActiveDiagramEvent"), 0);
  EXPECT_EQ(CanUndo(classes), undoable);
  EXPECT_EQ(DiagramAlreadyChanged(classes), 0);
}

TEST_F(EntriesTest, ClearingUndoHistoryReachesTheWindowsControl) {
  TMyMDIForm* window = open(classes);
  EXPECT_EQ(VL_Trovi_ClearUndoHistory(classes, 4), 1);
  // The 4 passed in must arrive unchanged in the control. A diagram without a window has no
  // control to reach, and its call gives 0.
  EXPECT_EQ(controlOf(window).options[42], 4);
  EXPECT_EQ(VL_Trovi_ClearUndoHistory(newDiagram("Closed"), 4), 0);
}

TEST_F(EntriesTest, TheProjectDiagramOpensWhenThereIsOne) {
  EXPECT_FALSE(VL_Trovi_OpenProjectDiagram());
  // Until a diagram type has this id the call fails; giving it to the type of "classes" makes that
  // diagram the one to open.
  setAttr(classDiagramType, "id", "projectDiagram");
  EXPECT_TRUE(VL_Trovi_OpenProjectDiagram());
  ASSERT_EQ(EditorWindows().size(), 1u);
  EXPECT_EQ(EditorWindows()[0]->DiagramId, classes);
}

TEST_F(EntriesTest, TheActiveObjectIsTheElementOfTheActiveSymbol) {
  TMyMDIForm* window = open(classes);
  EXPECT_EQ(GetActiveObjectId(), 0);
  main.area->setActiveSubWindow(window);
  // Symbol 12 is active and its external id is 345, so the entry must answer 345, not the symbol's
  // own number.
  controlOf(window).activeSymbol = 12;
  controlOf(window).extIds[12] = 345;
  EXPECT_EQ(GetActiveObjectId(), 345);
}

}  // namespace
}  // namespace host_testing
