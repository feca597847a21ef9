/*
 * Checks how diagram windows behave inside the main window: what they set on their control when
 * opened, how activation moves the current diagram, what their menu items do, and where new
 * windows land. A typical test opens a window on a diagram, acts through a menu item, the MDI area
 * or a sent event, and reads the outcome from the recording control, the test user interface or
 * the repository. Answers to a dialog are given before the menu item that asks for them is
 * triggered. The embedding test clears the control factory, so it reads through the control's own
 * calls rather than recorded fields.
 */
#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "head/window_access.h"
#include "host/editor_metamodel.h"
#include "host/trovi.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/host_project.h"
#include "window/default_place.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host_testing {
namespace {

using namespace main_test_kit;
using host::TMyMDIForm;

using WindowTest = HostProjectTest;

TEST_F(WindowTest, ShowsItsDiagramWithTheControlPreset) {
  TMyMDIForm* window = open(classes);
  RecordingControl& control = controlOf(window);

  EXPECT_EQ(window->windowTitle().toStdString(), "Class Diagram Classes");
  EXPECT_EQ(window->DiagramType, classDiagramType);
  EXPECT_EQ(control.names[window->EditorDiagram], u"Classes");
  EXPECT_EQ(control.activeDiagram, window->EditorDiagram);
  EXPECT_EQ(control.picturePath, platform::fromUtf8(main.repository) + u"/Pictures/");
  // Keyed by option number. The values are pointer-sized because option 55 carries the main
  // window's handle among plain numbers and colours.
  const std::map<int32_t, intptr_t> presets = {
      {64, 6}, {65, 2}, {4, 0}, {14, 1}, {7, 0xEE0000}, {8, 0xB97D53}, {10, 0xFF0000}, {11, 0x804000}, {13, 0x800000},
      {55, reinterpret_cast<intptr_t>(VL_Mavo_GetMainHandle())}};
  for (const auto& [option, value] : presets) EXPECT_EQ(control.options[option], value) << "option " << option;
  // For option 56 it matters just that it was set; its value is left open.
  EXPECT_NE(control.options.count(56), 0u);
  // The template is a second diagram in the same control, and its one box is the
  // CompartmentHolder.
  EXPECT_NE(window->TemplateDiagram, window->EditorDiagram);
  EXPECT_EQ(control.boxes[window->TemplateDiagram], std::vector<int32_t>{window->CompartmentHolder});
  // The selection collection is linked to the diagram.
  EXPECT_EQ(partnersOf(classes, "collection"), std::vector<int32_t>{window->Collection});
  // The window's menus are offered to the main window as a hidden menu bar.
  QMenuBar* menus = window->MainMenu1();
  // Asserted, not expected, because the next lines dereference the menu bar.
  ASSERT_NE(menus, nullptr);
  EXPECT_EQ(menus->actions().size(), 2);
  EXPECT_EQ(menus->actions()[0]->text().toStdString(), "Diagram");
  EXPECT_EQ(menus->actions()[1]->text().toStdString(), "Commands");
}

// The caption shows in the project's code page: a character the code page cannot hold as "?".
TEST_F(WindowTest, TheTitleShowsTheCaptionAs8BitText) {
  const int32_t second = newDiagram("Dz\u0113sts \u4e2d");
  EXPECT_EQ(open(second)->windowTitle().toStdString(), "Class Diagram Dz\u0113sts ?");
}

// The current-diagram pointer follows the active window without leaving an undo step.
TEST_F(WindowTest, ActivationMovesTheCurrentDiagramLinkWithoutUndoStep) {
  const int32_t second = newDiagram("Second");
  TMyMDIForm* first = open(classes);
  TMyMDIForm* other = open(second);
  // Taken after both windows are open, so that what opening them recorded lies behind the count
  // read next and a difference at the end can come from the activations alone.
  CreateCheckPoint();
  const int32_t undoable = CanUndo(0);
  const int32_t pointer = host::currentDgrPointerObject();

  main.area->setActiveSubWindow(first);
  EXPECT_EQ(partnersOf(classes, "currentDgrPointer"), std::vector<int32_t>{pointer});
  main.area->setActiveSubWindow(other);

  EXPECT_EQ(host::ActiveDiagramId(), second);
  // Together with the next check this shows that the link was moved: the first diagram must lose
  // it when the second gains it.
  EXPECT_TRUE(partnersOf(classes, "currentDgrPointer").empty());
  EXPECT_EQ(partnersOf(second, "currentDgrPointer"), std::vector<int32_t>{pointer});
  EXPECT_EQ(CanUndo(0), undoable);
}

// One background attribute on the diagram type and the colour the control must then show.
struct BackgroundCase {
  const char* typeColour;  // null: none
  int32_t shown;
};

TEST_F(WindowTest, ApplyDefaultTakesTheTypesBackgroundOrLightGrey) {
  // The null case has to come first: the later ones set the attribute on the shared type and
  // nothing takes it off again. "255" is read as a decimal colour, while "blue" and the empty text
  // are no numbers and give 0xEEEEEE.
  const BackgroundCase cases[] = {{nullptr, 0xEEEEEE}, {"255", 255}, {"blue", 0xEEEEEE}, {"", 0xEEEEEE}};
  TMyMDIForm* window = open(classes);
  for (const BackgroundCase& test : cases) {
    SCOPED_TRACE(test.typeColour ? test.typeColour : "none");
    // A null leaves the attribute unset, which is a different case from storing an empty text.
    if (test.typeColour) setAttr(classDiagramType, "bkgColor", test.typeColour);
    window->MenuItem("DefaultDiagramBackground1")->trigger();
    EXPECT_EQ(controlOf(window).backgrounds[window->EditorDiagram], test.shown);
  }
  // Applying the default changes what is shown but stores nothing on the diagram itself.
  EXPECT_EQ(attrOf(classes, "bkgColor"), "");
}

TEST_F(WindowTest, SetColorStoresTheChosenBackground) {
  TMyMDIForm* window = open(classes);
  // The answer must be in place before the trigger, since the colour is asked for while the menu
  // item runs.
  platform::testing::testUi().answerColor(0x123456);
  window->MenuItem("DiagrramBackground1")->trigger();
  // The chosen colour is recorded under diagram 0, whereas the default background is recorded
  // under EditorDiagram.
  EXPECT_EQ(controlOf(window).backgrounds[0], 0x123456);
  // Stored as decimal text: 0x123456 becomes "1193046".
  EXPECT_EQ(attrOf(classes, "bkgColor"), std::to_string(0x123456));
}

// Compact mode hides every compartment but the first and spreads the diagram; switched off it
// shows them again.
TEST_F(WindowTest, CompactModeHidesAllButTheFirstCompartment) {
  TMyMDIForm* window = open(classes);
  RecordingControl& control = controlOf(window);
  // The box with three compartments has two to hide. The box with one has none, so it must stay
  // visible and must not be rearranged.
  const int32_t box = control.addBox(window->EditorDiagram, 3);
  const int32_t single = control.addBox(window->EditorDiagram, 1);
  const std::vector<int32_t>& parts = control.compartments[box];
  QAction* compact = window->MenuItem("CompactDiagramMode1");

  compact->trigger();
  EXPECT_TRUE(window->CompactMode);
  EXPECT_TRUE(control.visible[parts[0]]);
  EXPECT_FALSE(control.visible[parts[1]]);
  EXPECT_FALSE(control.visible[parts[2]]);
  EXPECT_TRUE(control.visible[control.compartments[single][0]]);
  EXPECT_EQ(control.rearranged, std::vector<int32_t>{box});
  EXPECT_EQ(control.refreshed.back(), window->EditorDiagram);
  // The size is asserted before element 0 is read; the second value of the pair is the factor of
  // the spread.
  ASSERT_EQ(control.stretched.size(), 1u);
  EXPECT_DOUBLE_EQ(control.stretched[0].second, 1.2);

  // Remembered so that switching off can be held to exactly one more refresh, however many
  // switching on needed.
  const size_t refreshes = control.refreshed.size();
  compact->trigger();
  EXPECT_FALSE(window->CompactMode);
  EXPECT_TRUE(control.visible[parts[1]]);
  EXPECT_TRUE(control.visible[parts[2]]);
  EXPECT_EQ(control.rearranged, (std::vector<int32_t>{box, box}));
  ASSERT_EQ(control.refreshed.size(), refreshes + 1);
  EXPECT_EQ(control.refreshed.back(), window->EditorDiagram);
  // Still one entry: switching compact mode off does not pull the diagram together again.
  EXPECT_EQ(control.stretched.size(), 1u);
}

TEST_F(WindowTest, InformationCountsTheDiagramAndTheTemplate) {
  TMyMDIForm* window = open(classes);
  // A box without compartments, which accounts for the "1 boxes" in the expected text.
  controlOf(window).addBox(window->EditorDiagram, 0);
  platform::testing::testUi().answerMessage(platform::ButtonOk);
  window->MenuItem("Information1")->trigger();
  ASSERT_EQ(platform::testing::testUi().messages().size(), 1u);
  EXPECT_EQ(platform::toUtf8(platform::testing::testUi().messages()[0].text),
            "Diagram contains 1 boxes and 0 lines Template contains 0 items:0 boxes;0 lines;0 compartments");
}

TEST_F(WindowTest, TheUsersCloseAnnouncesTheClose) {
  TMyMDIForm* window = open(classes);
  window->close();
  // Deferred deletions are delivered by hand, because no event loop runs here to do it after
  // close().
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(host::EditorWindows().empty());
  EXPECT_EQ(objectCount("CloseActiveDiagramEvent"), 1);
}

// A right press on the control of an inactive window activates that window first.
TEST_F(WindowTest, ARightPressActivatesAnInactiveWindow) {
  TMyMDIForm* first = open(classes);
  TMyMDIForm* other = open(newDiagram("Second"));
  main.area->setActiveSubWindow(other);
  // Without this the test could pass although the press did nothing.
  ASSERT_NE(host::ActiveDiagramId(), classes);
  QWidget* control = first->Control().widget();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), control->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  // Sent to the control's widget and not to the window, as a real press would arrive, so the
  // activation has to come from the handling of the control's events.
  QApplication::sendEvent(control, &press);
  EXPECT_EQ(host::ActiveDiagramId(), classes);
  EXPECT_EQ(main.area->activeSubWindow(), first);
}

// In a small area new windows are cut to fit it and open one below the other from its corner,
// never partly left of or above it.
TEST_F(WindowTest, NewWindowsCascadeFromTheCornerOfASmallArea) {
  // The area is made small before the first open, because the windows take their size and place
  // when they open.
  main.window.resize(600, 400);
  const TMyMDIForm* first = open(classes);
  const TMyMDIForm* second = open(newDiagram("Second"));
  const TMyMDIForm* third = open(newDiagram("Third"));
  // Makes sure the area has been laid out; the width comparison below means nothing against an
  // empty viewport.
  ASSERT_GT(main.area->viewport()->width(), 0);
  EXPECT_LE(first->width(), main.area->viewport()->width());

  // The step is read from the second window instead of being fixed here; the third must then lie
  // at exactly twice that distance.
  const int32_t step = second->x();
  EXPECT_GT(step, 0);
  EXPECT_EQ(first->pos(), QPoint(0, 0));
  EXPECT_EQ(second->pos(), QPoint(step, step));
  EXPECT_EQ(third->pos(), QPoint(2 * step, 2 * step));
}

// The number of windows already open, the size of the area, and the place the next window must get
// with a step of 24.
struct PlaceCase {
  int32_t openWindows;
  QSize area;
  QPoint place;
};

// Places go round once the next would pass the middle of the area's shorter side.
TEST_F(WindowTest, DefaultPlacesGoRoundWithinHalfTheArea) {
  // Half of 522 is 261, which holds ten whole steps of 24: with ten windows open the next starts
  // at the corner again, and with eleven it lies at 24. Half of 100 holds two steps, so two open
  // windows lead back to the corner. Half of 40 holds none, and an empty area must give the corner
  // too.
  const PlaceCase cases[] = {
      {0, {677, 522}, {0, 0}},     {1, {677, 522}, {24, 24}},  {10, {677, 522}, {0, 0}},
      {11, {677, 522}, {24, 24}},  {3, {40, 40}, {0, 0}},      {2, {1000, 100}, {0, 0}},
      {2, {0, 0}, {0, 0}},
  };
  for (const PlaceCase& place : cases) {
    EXPECT_EQ(host::DefaultPlace(place.openWindows, 24, place.area), place.place) << place.openWindows;
  }
  // A step of 0 has to give the corner as well, without a division by zero.
  EXPECT_EQ(host::DefaultPlace(3, 0, {677, 522}), QPoint(0, 0));
}

}  // namespace
}  // namespace host_testing

namespace host_testing {
namespace {

// Without a factory of its own, a window creates the registered editor control and shows its
// widget.
TEST_F(WindowTest, EmbedsTheRegisteredEditorControl) {
  // Must come before open, as the window makes its control while it is being opened.
  host::setEditorControlFactory(nullptr);
  TMyMDIForm* window = open(classes);
  ASSERT_NE(window, nullptr);
  QWidget* control = window->Control().widget();
  ASSERT_NE(control, nullptr);
  EXPECT_TRUE(window->isAncestorOf(control));
  EXPECT_NE(window->EditorDiagram, 0);
  EXPECT_EQ(window->windowTitle().toStdString(), "Class Diagram Classes");
  EXPECT_EQ(window->Control().GEGetOption(64), 6);
  EXPECT_EQ(window->Control().GEGetOption(65), 2);
  EXPECT_EQ(window->Control().GEGetOption(7), 0xEE0000);
  EXPECT_EQ(window->Control().GEDiagramGetBoxCount(window->TemplateDiagram), 1);
  // Closes by diagram id. The list must be empty right after the call, with no deferred deletion
  // delivered first as in the user's close.
  VL_Trovi_CloseEditor(0, classes);
  EXPECT_TRUE(host::EditorWindows().empty());
}

}  // namespace
}  // namespace host_testing
