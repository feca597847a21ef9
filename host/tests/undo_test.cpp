#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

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

using UndoTest = HostProjectTest;

// The editor states the control was sent to, in order.
std::vector<intptr_t> statesOf(const RecordingControl& control) {
  std::vector<intptr_t> states;
  for (const auto& [option, value] : control.optionLog) {
    if (option == 41) states.push_back(value);
  }
  return states;
}

TEST_F(UndoTest, AStepThatChangedTwoDiagramsReturnsBothWindows) {
  const int32_t second = newDiagram("Second");
  TMyMDIForm* first = open(classes);
  TMyMDIForm* other = open(second);
  CreateCheckPoint();
  DiagramChanged(classes, 1);
  DiagramChanged(second, 1);
  CreateCheckPoint();
  setAttr(classes, "bkgColor", "255");
  DiagramChanged(classes, 2);
  DiagramChanged(second, 3);

  EXPECT_EQ(VL_Trovi_MakeUndo(classes), 0);
  EXPECT_EQ(attrOf(classes, "bkgColor"), "");
  EXPECT_EQ(statesOf(controlOf(first)), std::vector<intptr_t>{1});
  EXPECT_EQ(statesOf(controlOf(other)), std::vector<intptr_t>{1});

  EXPECT_EQ(VL_Trovi_MakeRedo(classes), 0);
  EXPECT_EQ(attrOf(classes, "bkgColor"), "255");
  EXPECT_EQ(statesOf(controlOf(first)), (std::vector<intptr_t>{1, 2}));
  EXPECT_EQ(statesOf(controlOf(other)), (std::vector<intptr_t>{1, 3}));
}

// The window of a diagram the undo removed is freed without being saved or announced; the
// others stay, their captions read again. Redo brings the diagram back.
TEST_F(UndoTest, UndoingADiagramsCreationClosesItsWindowAndRedoStillWorks) {
  TMyMDIForm* first = open(classes);
  CreateCheckPoint();
  setAttr(classes, "caption", "Renamed");
  CreateCheckPoint();
  const int32_t second = newDiagram("Second");
  open(second);
  DiagramChanged(second, 1);
  ASSERT_EQ(EditorWindows().size(), 2u);

  VL_Trovi_MakeUndo(second);

  EXPECT_EQ(ObjectExists(second), 0);
  EXPECT_EQ(EditorWindows(), std::vector<TMyMDIForm*>{first});
  EXPECT_EQ(first->windowTitle().toStdString(), "Class Diagram Renamed");
  EXPECT_EQ(objectCount("CloseActiveDiagramEvent"), 0);
  ASSERT_NE(CanRedo(second), 0);

  VL_Trovi_MakeRedo(second);
  EXPECT_NE(ObjectExists(second), 0);
  EXPECT_EQ(attrOf(second, "caption"), "Second");
  EXPECT_EQ(EditorWindows(), std::vector<TMyMDIForm*>{first});
}

TEST_F(UndoTest, TheMetamodelWindowSurvivesUndoAndRedo) {
  open(classes);
  VL_Trovi_OpenMetaModel();
  TMyMDIForm* metamodel = host::FindEditorWindow(host::kMetamodelDiagram);
  ASSERT_NE(metamodel, nullptr);
  CreateCheckPoint();
  setAttr(classes, "caption", "Renamed");

  VL_Trovi_MakeUndo(classes);
  EXPECT_EQ(host::FindEditorWindow(host::kMetamodelDiagram), metamodel);
  VL_Trovi_MakeRedo(classes);
  EXPECT_EQ(host::FindEditorWindow(host::kMetamodelDiagram), metamodel);
  EXPECT_EQ(metamodel->windowTitle().toStdString(), "Metamodel Demo");
}

TEST_F(UndoTest, TheDiagramMenuOffersUndoAndRedoAsTheRepositoryAllows) {
  TMyMDIForm* window = open(classes);
  CreateCheckPoint();
  setAttr(classes, "caption", "Renamed");
  QMenu* diagram = window->MainMenu1()->findChild<QMenu*>(QStringLiteral("Diagram1"));
  ASSERT_NE(diagram, nullptr);

  emit diagram->aboutToShow();
  EXPECT_TRUE(window->MenuItem("Undo1")->isEnabled());
  EXPECT_FALSE(window->MenuItem("Redo1")->isEnabled());

  window->MenuItem("Undo1")->trigger();
  EXPECT_EQ(attrOf(classes, "caption"), "Classes");
  emit diagram->aboutToShow();
  EXPECT_TRUE(window->MenuItem("Redo1")->isEnabled());
  window->MenuItem("Redo1")->trigger();
  EXPECT_EQ(attrOf(classes, "caption"), "Renamed");
}

}  // namespace
}  // namespace host_testing
