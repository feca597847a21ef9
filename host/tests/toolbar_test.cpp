/*
 * Tests the editor's tool bar and its zoom dialog against a recording control, which keeps zooms
 * and options in maps and logs the options sent to it. A test opens diagram windows, makes one
 * active so that the bar binds to it, then works the bar, a menu item or the dialog and reads back
 * what the control was told. Zooms are in tenths of a percent, so 1000 is shown as 100%. The bar
 * is shared by the windows and follows the active one, so activation has to come before its
 * buttons are used.
 */
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMdiArea>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "host/trovi.h"
#include "platform/qt_ui.h"
#include "repository/oxu_rep.h"
#include "support/host_project.h"
#include "toolbar/editor_tool_bar.h"
#include "toolbar/zoom_dialog.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

using namespace main_test_kit;
using host::EditorToolBar;
using host::TGEToolBar;
using host::TMyMDIForm;
using host::TZoomDialog;

class ToolBarTest : public HostProjectTest {
 protected:
  void TearDown() override {
    // The hook outlives the test that set it, so it is cleared before the base class closes down,
    // where a dialog would otherwise still run it.
    platform::setModalHook({});
    HostProjectTest::TearDown();
  }

  static std::vector<std::string> itemsOf(const QComboBox& combo) {
    std::vector<std::string> items;
    for (int index = 0; index < combo.count(); ++index) items.push_back(combo.itemText(index).toStdString());
    return items;
  }

  // The caption must match the button's text exactly, with the ampersand of its shortcut, as in
  // "&Close". When no button matches, the failure is recorded and the caller goes on.
  static void press(QDialog& dialog, const char* caption) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->text() == QString::fromLatin1(caption)) {
        button->click();
        return;
      }
    }
    FAIL() << "no button " << caption;
  }
};

TEST_F(ToolBarTest, TheBarReadsUndoToZoomInWithItsHintsAndPictures) {
  TGEToolBar* bar = EditorToolBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->parentWidget(), main.controlBar);
  EXPECT_TRUE(bar->isHidden());
  main.area->setActiveSubWindow(open(classes));
  ASSERT_FALSE(bar->isHidden());
  // The positions read below are settled by the layout, which works through posted events once the
  // bar is shown.
  QCoreApplication::processEvents();
  const std::vector<std::pair<QToolButton*, std::string>> buttons = {
      {bar->UndoButton, "Undo"},         {bar->RedoButton, "Redo"},
      {bar->PreviousButton, "Previous diagram"}, {bar->NextButton, "Next diagram"},
      {bar->OverviewButton, "Diagram overview"}, {bar->ZoomOutButton, "Zoom out"},
      {bar->ZoomInButton, "Zoom in"}};
  // Starting at -1 lets the first button stand at 0. After that each button must lie strictly to
  // the right of the one before.
  int left = -1;
  for (const auto& [button, hint] : buttons) {
    EXPECT_EQ(button->toolTip().toStdString(), hint);
    EXPECT_FALSE(button->icon().isNull()) << hint;
    EXPECT_GT(button->pos().x(), left) << hint;
    left = button->pos().x();
  }
  EXPECT_GT(bar->ZoomTrackBar->pos().x(), bar->ZoomOutButton->pos().x());
  EXPECT_LT(bar->ZoomTrackBar->pos().x(), bar->ZoomInButton->pos().x());
  // The bounds are 10% and 190%.
  EXPECT_EQ(bar->ZoomTrackBar->minimum(), 100);
  EXPECT_EQ(bar->ZoomTrackBar->maximum(), 1900);
}

TEST_F(ToolBarTest, ActivationBindsTheBarAndDeactivationHidesIt) {
  const int32_t second = newDiagram("Second");
  TMyMDIForm* first = open(classes);
  TMyMDIForm* other = open(second);
  // Both values are put into the control before its window is activated, so the bar can show them
  // only by reading them at the binding.
  controlOf(first).zooms[first->EditorDiagram] = 1200;
  controlOf(first).options[59] = 1;

  main.area->setActiveSubWindow(first);
  TGEToolBar* bar = EditorToolBar();
  EXPECT_EQ(bar->BoundWindow(), first);
  EXPECT_EQ(bar->BoundDiagram(), classes);
  EXPECT_FALSE(bar->isHidden());
  EXPECT_EQ(bar->ZoomTrackBar->value(), 1200);
  EXPECT_TRUE(bar->OverviewButton->isChecked());
  // The last option sent tells the change of window: 57 to the one that becomes active, and 58 to
  // the one that is left.
  EXPECT_EQ(controlOf(first).optionLog.back(), std::make_pair(57, intptr_t{0}));

  main.area->setActiveSubWindow(other);
  EXPECT_EQ(controlOf(first).optionLog.back(), std::make_pair(58, intptr_t{0}));
  EXPECT_EQ(bar->BoundWindow(), other);
  EXPECT_FALSE(bar->OverviewButton->isChecked());
  // Showing the other window's zoom does not change it.
  EXPECT_EQ(controlOf(other).zooms.count(other->EditorDiagram), 0u);
}

TEST_F(ToolBarTest, TheTrackBarZoomsWithinItsBounds) {
  TMyMDIForm* window = open(classes);
  main.area->setActiveSubWindow(window);
  TGEToolBar* bar = EditorToolBar();
  RecordingControl& control = controlOf(window);

  window->MenuItem("ZoomIn1")->trigger();
  EXPECT_EQ(control.GEDiagramGetZoom(0), 1100);
  // Moving the track bar sets the control's zoom at once. At the upper bound a further step in
  // changes nothing.
  bar->ZoomTrackBar->setValue(1900);
  EXPECT_EQ(control.GEDiagramGetZoom(0), 1900);
  bar->ZoomInClick();
  EXPECT_EQ(control.GEDiagramGetZoom(0), 1900);
  // From 150 a step out stops at the lower bound of 100, and the next click leaves it there.
  bar->ZoomTrackBar->setValue(150);
  window->MenuItem("ZoomOut1")->trigger();
  EXPECT_EQ(control.GEDiagramGetZoom(0), 100);
  bar->ZoomOutClick();
  EXPECT_EQ(control.GEDiagramGetZoom(0), 100);

  // A zoom the control reports is shown without being set again, even beyond the bar's range.
  control.zooms[window->EditorDiagram] = 40;
  // The bar cannot go below 100, so it shows 40 as 100. Were that value written back, the control
  // would read 100 instead of 40.
  bar->ZoomChanged();
  EXPECT_EQ(bar->ZoomTrackBar->value(), 100);
  EXPECT_EQ(control.GEDiagramGetZoom(0), 40);
}

TEST_F(ToolBarTest, TheOverviewButtonAndMenuOpenAndCloseTheOverview) {
  TMyMDIForm* window = open(classes);
  main.area->setActiveSubWindow(window);
  TGEToolBar* bar = EditorToolBar();
  RecordingControl& control = controlOf(window);

  // The one menu item both opens and closes: it sends 59 first and, once option 59 reads 1, sends
  // 60.
  window->MenuItem("DiagramOverview1")->trigger();
  EXPECT_EQ(control.optionLog.back(), std::make_pair(59, intptr_t{0}));
  EXPECT_TRUE(bar->OverviewButton->isChecked());
  control.options[59] = 1;  // the control opened it
  window->MenuItem("DiagramOverview1")->trigger();
  EXPECT_EQ(control.optionLog.back(), std::make_pair(60, intptr_t{0}));
  EXPECT_FALSE(bar->OverviewButton->isChecked());

  // The button is checked by hand so that the control's report of a closed overview has something
  // to clear.
  bar->OverviewButton->setChecked(true);
  bar->SchemaClosed();
  EXPECT_FALSE(bar->OverviewButton->isChecked());
}

// With three windows the middle one has both neighbours; the position is taken at the click,
// so a closed window is never named.
TEST_F(ToolBarTest, PreviousAndNextFollowTheWindowList) {
  TMyMDIForm* first = open(classes);
  TMyMDIForm* middle = open(newDiagram("Middle"));
  const int32_t lastDiagram = newDiagram("Last");
  open(lastDiagram);
  TGEToolBar* bar = EditorToolBar();

  main.area->setActiveSubWindow(middle);
  EXPECT_TRUE(bar->PreviousButton->isEnabled());
  EXPECT_TRUE(bar->NextButton->isEnabled());
  main.area->setActiveSubWindow(first);
  EXPECT_FALSE(bar->PreviousButton->isEnabled());
  EXPECT_TRUE(bar->NextButton->isEnabled());

  // The bar moves by activating the neighbour, which in turn binds the bar to it.
  bar->ForwardClick();
  EXPECT_EQ(main.area->activeSubWindow(), middle);
  EXPECT_EQ(bar->BoundWindow(), middle);

  // Closing the last window leaves the middle one at the end of the list. It is activated again
  // before the buttons are read.
  VL_Trovi_CloseEditor(0, lastDiagram);
  main.area->setActiveSubWindow(middle);
  EXPECT_TRUE(bar->PreviousButton->isEnabled());
  EXPECT_FALSE(bar->NextButton->isEnabled());
  // Called directly, the handler runs although its button is disabled, and must stay on the window
  // when there is no next one.
  bar->ForwardClick();
  EXPECT_EQ(bar->BoundWindow(), middle);
  bar->BackClick();
  EXPECT_EQ(main.area->activeSubWindow(), first);
}

struct StepCase {
  int32_t zoom;
  int32_t delta;
  int32_t expected;
};

TEST_F(ToolBarTest, ZoomStepGoesToTheNextMultipleOrByTheDelta) {
  // A step of 50 goes to the next multiple of 50 in its direction: 1010 comes to 1000 or 1050, not
  // to 960 or 1060. Steps of 10 add the delta, and 0 leaves the zoom alone.
  const StepCase cases[] = {{1000, 50, 1050}, {1000, 10, 1010}, {1000, -50, 950}, {1010, -50, 1000},
                            {1010, 50, 1050}, {1000, -10, 990}, {1000, 0, 1000}};
  TMyMDIForm* window = open(classes);
  RecordingControl& control = controlOf(window);
  for (const StepCase& test : cases) {
    SCOPED_TRACE(std::to_string(test.zoom) + " by " + std::to_string(test.delta));
    control.zooms[window->EditorDiagram] = test.zoom;
    // The dialog is made after the zoom is set and anew for each case, so no case starts from the
    // display of the one before.
    TZoomDialog dialog(nullptr, control);
    dialog.ZoomStep(test.delta);
    EXPECT_EQ(control.GEDiagramGetZoom(0), test.expected);
  }
}

TEST_F(ToolBarTest, AZoomNotListedIsShownAsAnInsertedItemUntilAListedOneIsReached) {
  TMyMDIForm* window = open(classes);
  RecordingControl& control = controlOf(window);
  control.zooms[window->EditorDiagram] = 850;
  TZoomDialog dialog(nullptr, control);

  const std::vector<std::string> listed = {"25%", "50%", "80%", "100%", "125%", "150%", "200%", "Window"};
  std::vector<std::string> withInserted = listed;
  // 85 belongs between 80% and 100%, at index 3. An inserted item carries no percent sign, which
  // sets it apart from the listed ones.
  withInserted.insert(withInserted.begin() + 3, "85");
  EXPECT_EQ(itemsOf(*dialog.ZoomCombo), withInserted);
  EXPECT_EQ(dialog.ZoomCombo->currentText().toStdString(), "85");

  press(dialog, "+5");
  EXPECT_EQ(dialog.ZoomCombo->currentText().toStdString(), "90");
  // The presses lead from 850 over 900 and 950 to 1000. As 100% is listed, the inserted item goes.
  press(dialog, "+5");
  press(dialog, "+5");
  EXPECT_EQ(control.GEDiagramGetZoom(0), 1000);
  EXPECT_EQ(itemsOf(*dialog.ZoomCombo), listed);
  EXPECT_EQ(dialog.ZoomCombo->currentText().toStdString(), "100%");

  // An item after the inserted one is found one place earlier once that item is gone.
  control.zooms[window->EditorDiagram] = 1240;
  // A step of 0 keeps the zoom at 1240 but brings the list up to date. 124 then takes index 4 and
  // moves 125% to 5; at 1250 it is removed and 125% is back at 4.
  dialog.ZoomStep(0);
  EXPECT_EQ(dialog.ZoomCombo->currentText().toStdString(), "124");
  press(dialog, "+1");
  EXPECT_EQ(itemsOf(*dialog.ZoomCombo), listed);
  EXPECT_EQ(dialog.ZoomCombo->currentText().toStdString(), "125%");
}

TEST_F(ToolBarTest, WindowFitsTheDiagramAndShowsTheZoomItCameTo) {
  TMyMDIForm* window = open(classes);
  RecordingControl& control = controlOf(window);
  control.fittedZoom = 730;
  TZoomDialog dialog(nullptr, control);

  // The signal is emitted as if the user had chosen the item: 7 is "Window", the last of the
  // eight. The fitted 730 is not listed, so 73 is inserted at index 2, between 50% and 80%.
  dialog.ZoomCombo->activated(7);
  EXPECT_EQ(control.GEDiagramGetZoom(0), 730);
  EXPECT_EQ(dialog.ZoomCombo->currentText().toStdString(), "73");
  EXPECT_EQ(dialog.ZoomCombo->currentIndex(), 2);

  dialog.ZoomCombo->activated(1);
  EXPECT_EQ(control.GEDiagramGetZoom(0), 500);
  // Eight items again: 73 was taken out when the listed 50% was chosen.
  EXPECT_EQ(dialog.ZoomCombo->count(), 8);
}

TEST_F(ToolBarTest, CustomZoomRunsTheDialogAndRefreshesAfterClose) {
  TMyMDIForm* window = open(classes);
  main.area->setActiveSubWindow(window);
  RecordingControl& control = controlOf(window);
  // Refreshes made while the window opened are dropped, so the one found below comes from the
  // dialog's run.
  control.refreshed.clear();
  // The hook must be set before the menu item is triggered, because it works the dialog while the
  // trigger is still running. From 1000, "-5" gives 950.
  platform::setModalHook([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Zoom");
    press(dialog, "-5");
    press(dialog, "&Close");
  });

  window->MenuItem("ZoomCustom1")->trigger();

  EXPECT_EQ(control.GEDiagramGetZoom(0), 950);
  EXPECT_EQ(control.refreshed, std::vector<int32_t>{0});
  EXPECT_EQ(EditorToolBar()->ZoomTrackBar->value(), 950);
}

// Undo and redo of the bound window follow the repository's answers.
TEST_F(ToolBarTest, UndoAndRedoButtonsFollowCanUndoAndCanRedo) {
  TMyMDIForm* window = open(classes);
  main.area->setActiveSubWindow(window);
  TGEToolBar* bar = EditorToolBar();
  // The check point comes before the change, so that Undo has a state to return to. The attribute
  // is set past the bar, which therefore has to be told to update its buttons.
  CreateCheckPoint();
  setAttr(classes, "caption", "Renamed");
  bar->EnableButtons();
  EXPECT_TRUE(bar->UndoButton->isEnabled());
  EXPECT_FALSE(bar->RedoButton->isEnabled());

  bar->UndoButton->click();
  EXPECT_EQ(attrOf(classes, "caption"), "Classes");
  // Whether more can be undone depends on the steps that built the project, so the button is held
  // against the repository's answer and not a fixed value.
  EXPECT_EQ(bar->UndoButton->isEnabled(), CanUndo(classes) != 0);
  EXPECT_TRUE(bar->RedoButton->isEnabled());

  bar->RedoButton->click();
  EXPECT_EQ(attrOf(classes, "caption"), "Renamed");
  EXPECT_TRUE(bar->UndoButton->isEnabled());
  EXPECT_FALSE(bar->RedoButton->isEnabled());
}

}  // namespace
}  // namespace host_testing
