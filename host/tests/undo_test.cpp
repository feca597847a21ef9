#include <QApplication>
#include <QMdiArea>
#include <QToolButton>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "host/trovi.h"
#include "repository/oxu_rep.h"
#include "support/host_project.h"
#include "window/diagram_window.h"
#include "toolbar/editor_tool_bar.h"
#include "window/editor_windows.h"
#include "window/events.h"
#include "host/editor_metamodel.h"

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

// A destroyed window tells the history that its editor's states are gone: undoing a step of a
// window opened later on the same diagram sends that window no state of the destroyed editor.
TEST_F(UndoTest, ADestroyedWindowsEditorStatesAreNotSentToItsSuccessor) {
  TMyMDIForm* first = open(classes);
  CreateCheckPoint();
  setAttr(classes, "bkgColor", "1");
  DiagramChanged(classes, 5);
  CreateCheckPoint();
  first->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(EditorWindows().empty());

  TMyMDIForm* second = open(classes);
  CreateCheckPoint();
  setAttr(classes, "bkgColor", "2");
  DiagramChanged(classes, 0);
  EXPECT_EQ(VL_Trovi_MakeUndo(classes), 0);
  EXPECT_EQ(attrOf(classes, "bkgColor"), "1");
  EXPECT_TRUE(statesOf(controlOf(second)).empty());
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

namespace host_testing {
namespace {

// The registered editor control and the bridge: each box the user draws or moves is an editor
// state that the host ties to a repository step of its own.
class JointUndoTest : public HostProjectTest {
 protected:
  void SetUp() override {
    HostProjectTest::SetUp();
    host::setEditorControlFactory(nullptr);
    window = open(classes);
    main.area->setActiveSubWindow(window);
    QCoreApplication::processEvents();  // the announcement saves the first state
    ASSERT_TRUE(window->RecordUndoSteps);
  }

  host::EditorControl& control() { return window->Control(); }

  int32_t draw(int32_t mark) {
    const int32_t box = control().GEDiagramCreateBox(window->EditorDiagram, 0);
    control().GESymbolSetExtId(box, mark, 0);
    control().GESaveForUndo(1);
    return box;
  }

  void move(int32_t box, int32_t x) {
    control().GESymbolSetPosition(box, x, 40);
    control().GESaveForUndo(1);
  }

  // The marks of the boxes shown now, and the first box's position.
  std::vector<int32_t> marks() {
    std::vector<int32_t> shown;
    for (int32_t index = 0; index < control().GEDiagramGetBoxCount(window->EditorDiagram); ++index) {
      shown.push_back(control().GESymbolGetExtId(control().GEDiagramGetBox(window->EditorDiagram, index)));
    }
    return shown;
  }
  int32_t firstX() { return control().GESymbolGetPositionX(control().GEDiagramGetBox(window->EditorDiagram, 0)); }

  TMyMDIForm* window = nullptr;
};

TEST_F(JointUndoTest, DrawMoveUndoTwiceAndRedoWithTheToolBarFollowing) {
  const int32_t element = createObject("Node");
  const int32_t box = draw(element);
  const int32_t drawnAt = control().GESymbolGetPositionX(box);
  host::TGEToolBar* bar = host::EditorToolBar();
  EXPECT_TRUE(bar->UndoButton->isEnabled());
  EXPECT_FALSE(bar->RedoButton->isEnabled());
  move(box, drawnAt + 300);
  // Selecting is no step: the next undo takes the move back.
  control().GEDiagramSetSelected(0, 0, 0);
  ASSERT_EQ(partnersOf(window->Collection, "element"), std::vector<int32_t>{element});

  bar->UndoClick();
  EXPECT_EQ(marks(), std::vector<int32_t>{element});
  EXPECT_EQ(firstX(), drawnAt);
  EXPECT_TRUE(bar->RedoButton->isEnabled());
  bar->UndoClick();
  EXPECT_TRUE(marks().empty());

  bar->RedoClick();
  EXPECT_EQ(marks(), std::vector<int32_t>{element});
  EXPECT_EQ(firstX(), drawnAt);
  bar->RedoClick();
  EXPECT_EQ(firstX(), drawnAt + 300);
  EXPECT_FALSE(bar->RedoButton->isEnabled());
}

// A box whose creation the model refused leaves the editor as it was; its event is still a step
// of the model. Each undo takes back one user action: first the refused box, then the move.
TEST_F(JointUndoTest, ARefusedBoxIsAStepOfItsOwnAndTheMoveComesBackNext) {
  const int32_t element = createObject("Node");
  const int32_t box = draw(element);
  const int32_t drawnAt = control().GESymbolGetPositionX(box);
  move(box, drawnAt + 300);
  host::CreateEventObject(host::editorIds().newBoxEvent.cls);
  createObject("Node");

  VL_Trovi_MakeUndo(classes);
  EXPECT_EQ(marks(), std::vector<int32_t>{element});
  EXPECT_EQ(firstX(), drawnAt + 300) << "the refused box took the move with it";
  VL_Trovi_MakeUndo(classes);
  EXPECT_EQ(firstX(), drawnAt);
  VL_Trovi_MakeUndo(classes);
  EXPECT_TRUE(marks().empty());
}

// After an undo and a new edit the editor holds two branches; redo follows the repository to
// the newer one, where the control's own redo would take the older.
TEST_F(JointUndoTest, RedoAfterAnUndoAndANewEditTakesTheNewBranch) {
  draw(1);
  VL_Trovi_MakeUndo(classes);
  ASSERT_TRUE(marks().empty());
  draw(2);
  EXPECT_EQ(CanRedo(classes), 0);

  VL_Trovi_MakeUndo(classes);
  EXPECT_TRUE(marks().empty());
  VL_Trovi_MakeRedo(classes);
  EXPECT_EQ(marks(), std::vector<int32_t>{2});
}

// Once the control's undo tree is full it asks for room: the host drops the state the history
// needs least, and the history keeps every step. Fourteen drawings are fourteen steps to undo,
// the last ten of them with the editor's own states.
TEST_F(JointUndoTest, AFullUndoTreeKeepsTheRepositoryHistory) {
  constexpr int32_t kBoxes = 14;
  for (int32_t mark = 1; mark <= kBoxes; ++mark) draw(mark);
  ASSERT_EQ(marks().size(), static_cast<size_t>(kBoxes));
  for (int32_t undone = 1; undone <= kBoxes; ++undone) {
    ASSERT_NE(CanUndo(classes), 0) << "undo " << undone;
    const size_t before = marks().size();
    VL_Trovi_MakeUndo(classes);
    if (undone <= 10) ASSERT_EQ(marks().size(), before - 1) << "undo " << undone;
  }
}

// A full undo tree taken back to its first state has nothing older to drop: the next edit takes
// the place of a state of the redo branch it ends, and undo and redo keep returning the window
// with the model.
TEST_F(JointUndoTest, AnEditAtTheRootOfAFullUndoTreeIsUndoneAndRedone) {
  for (int32_t mark = 1; mark <= 10; ++mark) draw(mark);
  for (int32_t undone = 0; undone < 10; ++undone) {
    ASSERT_NE(CanUndo(classes), 0) << undone;
    VL_Trovi_MakeUndo(classes);
  }
  ASSERT_TRUE(marks().empty());

  draw(99);
  EXPECT_EQ(marks(), std::vector<int32_t>{99});
  EXPECT_EQ(CanRedo(classes), 0);
  VL_Trovi_MakeUndo(classes);
  EXPECT_TRUE(marks().empty());
  VL_Trovi_MakeRedo(classes);
  EXPECT_EQ(marks(), std::vector<int32_t>{99});
  draw(100);
  VL_Trovi_MakeUndo(classes);
  EXPECT_EQ(marks(), std::vector<int32_t>{99});
  VL_Trovi_MakeUndo(classes);
  EXPECT_TRUE(marks().empty());
  VL_Trovi_MakeRedo(classes);
  VL_Trovi_MakeRedo(classes);
  EXPECT_EQ(marks(), (std::vector<int32_t>{99, 100}));
}

}  // namespace
}  // namespace host_testing
