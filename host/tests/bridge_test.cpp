#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "head/command_chain.h"
#include "head/lifecycle.h"
#include "host/editor_metamodel.h"
#include "host/trovi.h"
#include "plano/callbacks.h"
#include "plano/diagram_host.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/host_project.h"
#include "window/callback_bridge.h"
#include "window/command_execution.h"
#include "window/compartment_links.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host_testing {
namespace {

using namespace main_test_kit;
using host::TMyMDIForm;
using platform::testing::testUi;

constexpr int32_t kUnchanged = kPresetYes;

class BridgeTest : public HostProjectTest {
 protected:
  void SetUp() override {
    HostProjectTest::SetUp();
    // The head library's opening gives the project its command chain.
    VL_Mavo_OpenProject();
    window = open(classes);
    control = &controlOf(window);
    // The announce of the opened diagram is done; the tests start without events.
    QApplication::sendPostedEvents();
    for (const int32_t event : objectsOf("Event")) DeleteObjectHard(event);
  }
  // Opened through the head library, closed through it, so its command chain goes with the project.
  void TearDown() override {
    VL_Mavo_CloseProject();
    HostProjectTest::TearDown();
  }

  // A box in the window's diagram showing a new element of the class; 0: a box without element.
  int32_t boxOf(int32_t element) {
    const int32_t box = control->addBox(window->EditorDiagram, 1);
    control->extIds[box] = element;
    return box;
  }
  static int32_t newNode() { return createObject("Node"); }
  // The one event there is, after checking that there is one.
  static int32_t theEvent() {
    const std::vector<int32_t> events = objectsOf("Event");
    EXPECT_EQ(events.size(), 1u);
    return events.empty() ? 0 : events.front();
  }
  std::vector<int32_t> mirrored() const { return partnersOf(window->Collection, "element"); }
  int32_t report(int32_t code, int32_t x, int32_t y, int32_t symbol) { return control->report(code, x, y, symbol); }
  QToolButton* button(size_t index) const { return window->PaletteButtons()[index]; }  // 0 deselect, 1 Class, 2 Association

  TMyMDIForm* window = nullptr;
  RecordingControl* control = nullptr;
};

struct SymbolEventCase {
  int32_t code;
  const char* eventClass;
};

// A click, right click, double click or delete becomes its event with the element clicked.
TEST_F(BridgeTest, ClicksBecomeEventsOfTheClickedElement) {
  const SymbolEventCase cases[] = {
      {cbt_LeftMouseUp, "LClickEvent"}, {cbt_RightMouseUp, "RClickEvent"}, {cbt_CallAction, "L2ClickEvent"}};
  const int32_t node = newNode();
  const int32_t box = boxOf(node);
  for (const SymbolEventCase& test : cases) {
    SCOPED_TRACE(test.eventClass);
    // A double click names no compartment here.
    const int32_t x = test.code == cbt_CallAction ? -1 : 40;
    EXPECT_EQ(report(test.code, x, 60, box), box);
    const int32_t event = theEvent();
    EXPECT_EQ(classNameOf(event), test.eventClass);
    EXPECT_EQ(partnersOf(event, "element"), std::vector<int32_t>{node});
  }
  EXPECT_EQ(window->RightClickX, 40);
  EXPECT_EQ(window->RightClickY, 60);
  EXPECT_EQ(main.panels[0].text().toStdString(), "x=40,y=60");
}

// Empty space and symbols without element make the event without a link.
TEST_F(BridgeTest, ClicksOnNothingMakeEventsWithoutElement) {
  for (const int32_t symbol : {0, boxOf(0)}) {
    report(cbt_LeftMouseUp, 1, 2, symbol);
    EXPECT_TRUE(partnersOf(theEvent(), "element").empty());
  }
}

TEST_F(BridgeTest, DeleteIsLeftToTheTransformations) {
  EXPECT_EQ(report(cbt_StartDelete, 0, 0, boxOf(newNode())), 0);
  EXPECT_EQ(classNameOf(theEvent()), "DeleteCollectionEvent");
}

// Moves the host does not follow, and codes it does not know, change nothing.
TEST_F(BridgeTest, IgnoredCodesLeaveTheAnswerAndTheModel) {
  const int32_t box = boxOf(newNode());
  for (const int32_t code : {cbt_StartMoveBox, cbt_StartMoveLine, cbt_EndMoveBox, cbt_ChangedZoom, 79, 100}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(report(code, 1, 2, box), box);
  }
  EXPECT_EQ(objectCount("Event"), 0);
}

struct KeyCase {
  int32_t virtualKey;
  const char* name;
};

// Every key that is no menu shortcut is told with its name; the control goes on with its own
// handling of it.
TEST_F(BridgeTest, KeysAreToldByName) {
  const KeyCase cases[] = {{'A', "A"}, {'5', "5"}, {192, "`"}, {187, "="}, {'0', "0"}, {46, "Delete"}, {113, "F2"}};
  for (const KeyCase& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(report(cbt_KeyDownMessage, test.virtualKey, 0, kUnchanged), kUnchanged);
    const int32_t event = theEvent();
    EXPECT_EQ(classNameOf(event), "KeyDownEvent");
    EXPECT_EQ(attrOf(event, "info"), test.name);
  }
}

// F5 and F7 are the window's own shortcuts: they run their menu items and are not told.
TEST_F(BridgeTest, MenuShortcutsRunTheirItemsAndAreNotTold) {
  EXPECT_EQ(report(cbt_KeyDownMessage, 116, 0, kUnchanged), 0);
  EXPECT_TRUE(window->RetainIconSelection);
  EXPECT_EQ(report(cbt_KeyDownMessage, 118, 0, kUnchanged), 0);
  EXPECT_EQ(objectCount("Event"), 0);
}

// Full stop and comma zoom through the menu once the report has returned.
TEST_F(BridgeTest, FullStopAndCommaPostTheZoomItems) {
  int zoomIn = 0;
  int zoomOut = 0;
  QObject::connect(window->MenuItem("ZoomIn1"), &QAction::triggered, [&] { ++zoomIn; });
  QObject::connect(window->MenuItem("ZoomOut1"), &QAction::triggered, [&] { ++zoomOut; });
  EXPECT_EQ(report(cbt_KeyDown, 190, 4, 190), 0);
  EXPECT_EQ(report(cbt_KeyDown, 188, 0, 188), 0);
  EXPECT_EQ(report(cbt_KeyDown, 'A', 0, 'A'), 0);
  EXPECT_EQ(zoomIn + zoomOut, 0);
  QApplication::sendPostedEvents();
  EXPECT_EQ(zoomIn, 1);
  EXPECT_EQ(zoomOut, 1);
  EXPECT_EQ(objectCount("Event"), 0);
}

// A box drawn with the armed box item is told with the item and the box under the click.
TEST_F(BridgeTest, ANewBoxIsToldWithItsPaletteItemAndTheBoxUnderIt) {
  const int32_t node = newNode();
  const int32_t under = boxOf(node);
  button(1)->click();
  EXPECT_EQ(report(cbt_NewBox, 10, 20, under), under);
  const int32_t event = theEvent();
  EXPECT_EQ(classNameOf(event), "NewBoxEvent");
  EXPECT_EQ(partnersOf(event, "paletteBox"), std::vector<int32_t>{window->PaletteItems[0].Element});
  EXPECT_EQ(partnersOf(event, "node"), std::vector<int32_t>{node});
  EXPECT_EQ(window->PendingAction, 28);
  // The palette is disarmed.
  EXPECT_FALSE(window->Creating);
  EXPECT_EQ(window->ArmedButton, nullptr);
  EXPECT_TRUE(button(0)->isChecked());
}

// A box drawn with an armed pin item is told as a new pin, with the item and the box it goes on.
TEST_F(BridgeTest, ANewPinIsToldWithItsPaletteItemAndTheBoxItGoesOn) {
  const int32_t pinItem = createObject("PalettePin");
  setAttr(pinItem, "caption", "Pin");
  setAttr(pinItem, "nr", "3");
  link("Palette", "paletteElement", partnersOf(classDiagramType, "palette").at(0), pinItem);
  window->RebuildPaletteAndToolbar();
  const int32_t node = newNode();
  const int32_t under = boxOf(node);
  ASSERT_EQ(window->PaletteButtons().size(), 4u);
  button(3)->click();
  EXPECT_EQ(report(cbt_NewBox, 10, 20, under), under);
  const int32_t event = theEvent();
  EXPECT_EQ(classNameOf(event), "NewPinEvent");
  EXPECT_EQ(partnersOf(event, "palettePin"), std::vector<int32_t>{pinItem});
  EXPECT_EQ(partnersOf(event, "node"), std::vector<int32_t>{node});
  EXPECT_EQ(window->PendingAction, 38);
  EXPECT_FALSE(window->Creating);
}

TEST_F(BridgeTest, ABoxWithoutArmedBoxItemIsNotTold) {
  report(cbt_NewBox, 10, 20, 0);
  EXPECT_EQ(objectCount("Event"), 0);
  // A line item drawing a box: nothing told, the palette disarmed all the same.
  button(2)->click();
  report(cbt_NewBox, 10, 20, 0);
  EXPECT_EQ(objectCount("Event"), 0);
  EXPECT_FALSE(window->Creating);
  EXPECT_EQ(window->PendingAction, 0);
}

// A line from empty space to a box has an end but no start.
TEST_F(BridgeTest, ANewLineIsToldWithTheElementsItJoins) {
  const int32_t node = newNode();
  control->lineStart = 0;
  control->lineEnd = boxOf(node);
  button(2)->click();
  report(cbt_NewLine, 0, 0, 0);
  const int32_t event = theEvent();
  EXPECT_EQ(classNameOf(event), "NewLineEvent");
  EXPECT_EQ(partnersOf(event, "paletteLine"), std::vector<int32_t>{window->PaletteItems[1].Element});
  EXPECT_TRUE(partnersOf(event, "start").empty());
  EXPECT_EQ(partnersOf(event, "end"), std::vector<int32_t>{node});
  EXPECT_EQ(window->PendingAction, 29);
  EXPECT_EQ(window->ArmedButton, nullptr);
}

// With "Retain Icon Selection" the same item is armed again once the report has returned.
TEST_F(BridgeTest, RetainedSelectionArmsTheItemAgainLater) {
  window->RetainIconSelection = true;
  button(1)->click();
  report(cbt_NewBox, 10, 20, 0);
  EXPECT_FALSE(window->Creating);
  EXPECT_EQ(window->ArmedButton, button(1));
  QApplication::sendPostedEvents();
  EXPECT_TRUE(window->Creating);
  EXPECT_EQ(window->ArmedButton, button(1));
}

// A palette rebuilt before the message arrives took the armed button with it: nothing is armed.
TEST_F(BridgeTest, ARebuiltPaletteIsNotArmedAgain) {
  window->RetainIconSelection = true;
  button(1)->click();
  report(cbt_NewBox, 10, 20, 0);
  window->RebuildPaletteAndToolbar();
  QApplication::sendPostedEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(window->Creating);
  EXPECT_EQ(window->ArmedButton, nullptr);
}

TEST_F(BridgeTest, CancelDisarmsAndForgetsTheRetainedSelection) {
  window->RetainIconSelection = true;
  button(1)->click();
  report(cbt_CancelNew, 0, 0, 0);
  EXPECT_FALSE(window->Creating);
  EXPECT_FALSE(window->RetainIconSelection);
  EXPECT_EQ(window->ArmedButton, nullptr);
  EXPECT_TRUE(button(0)->isChecked());
}

// The diagram's collection follows the editor's selection, without undo steps of the model.
TEST_F(BridgeTest, TheSelectionIsMirroredIntoTheCollection) {
  const int32_t first = newNode();
  const int32_t second = newNode();
  const int32_t firstBox = boxOf(first);
  const int32_t secondBox = boxOf(second);
  const int32_t bare = boxOf(0);
  CreateCheckPoint();
  const int32_t undoable = CanUndo(0);

  report(cbt_SetActiveSymbol, 0, 0, firstBox);
  EXPECT_EQ(mirrored(), std::vector<int32_t>{first});
  report(cbt_SelectSymbol, 0, 0, secondBox);
  EXPECT_EQ(mirrored(), (std::vector<int32_t>{first, second}));
  // A symbol without element neither empties nor joins the mirror.
  report(cbt_SelectSymbol, 0, 0, bare);
  report(cbt_UnselectSymbol, 0, 0, bare);
  EXPECT_EQ(mirrored(), (std::vector<int32_t>{first, second}));
  report(cbt_UnselectSymbol, 0, 0, firstBox);
  EXPECT_EQ(mirrored(), std::vector<int32_t>{second});
  report(cbt_UnselectSymbol, 0, 0, 0);
  EXPECT_TRUE(mirrored().empty());
  report(cbt_SelectSymbol, 0, 0, secondBox);
  report(cbt_SetActiveSymbol, 0, 0, bare);
  EXPECT_TRUE(mirrored().empty());
  EXPECT_EQ(CanUndo(0), undoable);
  EXPECT_EQ(objectCount("Event"), 0);
}

// While the host rebuilds the editor diagram, the control's reports are its own changes.
TEST_F(BridgeTest, ReportsAreIgnoredWhileTheHostRebuilds) {
  window->Rebuilding = 2;
  const int32_t box = boxOf(newNode());
  report(cbt_LeftMouseUp, 0, 0, box);
  report(cbt_SetActiveSymbol, 0, 0, box);
  EXPECT_EQ(objectCount("Event"), 0);
  EXPECT_TRUE(mirrored().empty());
  window->Rebuilding = 0;
}

// An editor undo step is tied to the diagram; it records a check point of its own only when the
// user made it.
TEST_F(BridgeTest, UndoStepsAreTiedToTheDiagram) {
  window->RecordUndoSteps = true;
  report(cbt_UndoSaved, 3, 0, 0);
  EXPECT_NE(DiagramAlreadyChanged(classes), 0);
  EXPECT_EQ(report(cbt_UndoStateDrop, 1, 0, 0), 1);
}

struct ChainCommand {
  const char* cls;
  int32_t diagram;  // 0: the window's
};

// Three OkCmds of the same diagram in a row reconcile once: the first stays in the chain and
// leads to the command after the third; an OkCmd of another diagram is kept.
TEST_F(BridgeTest, FollowingOkCommandsOfTheDiagramAreMerged) {
  const int32_t other = newDiagram("Other");
  const ChainCommand chain[] = {{"OkCmd", 0}, {"OkCmd", 0}, {"OkCmd", 0}, {"OkCmd", other}, {"OkCmd", 0}};
  std::vector<int32_t> commands;
  for (const ChainCommand& row : chain) {
    const int32_t command = createObject(row.cls);
    link("Command", "graphDiagram", command, row.diagram == 0 ? classes : row.diagram);
    if (!commands.empty()) link("Command", "next", commands.back(), command);
    commands.push_back(command);
  }
  EXPECT_EQ(host::ExecuteCommand(*window, commands[0]), 1);
  EXPECT_EQ(partnersOf(commands[0], "next"), std::vector<int32_t>{commands[3]});
  EXPECT_EQ(objectCount("OkCmd"), 3);
  EXPECT_EQ(partnersOf(commands[3], "next"), std::vector<int32_t>{commands[4]});
}

// Commands the host does not carry out are unknown; an active-element command selects the
// element's symbol, or nothing when the element has none.
TEST_F(BridgeTest, CommandsByClass) {
  const int32_t node = newNode();
  const int32_t box = boxOf(node);
  const int32_t unknown = createObject("ActiveDgrCmd");
  EXPECT_EQ(host::ExecuteCommand(*window, unknown), -1);
  const int32_t activate = createObject("ActiveElementCmd");
  link("ActiveElementCmd", "element", activate, node);
  EXPECT_EQ(host::ExecuteCommand(*window, activate), 1);
  EXPECT_EQ(control->activeSymbol, box);
  const int32_t elsewhere = createObject("ActiveElementCmd");
  link("ActiveElementCmd", "element", elsewhere, newNode());
  EXPECT_EQ(host::ExecuteCommand(*window, elsewhere), 1);
  EXPECT_EQ(control->activeSymbol, box);
  EXPECT_EQ(host::ExecuteCommand(*window, createObject("ActiveElementCmd")), 1);
  EXPECT_EQ(control->activeSymbol, 0);
  EXPECT_TRUE(window->RecordUndoSteps);
}

// The style dialog closed with OK asks the transformations for an answer; Cancel is done.
TEST_F(BridgeTest, TheStyleDialogAnswersByItsButton) {
  control->activeSymbol = boxOf(newNode());
  EXPECT_EQ(host::ExecuteCommand(*window, createObject("StyleDialogCmd")), 1);
  EXPECT_EQ(objectCount("Event"), 0);
  control->styleDialogAnswer = true;
  EXPECT_EQ(host::ExecuteCommand(*window, createObject("StyleDialogCmd")), 2);
  EXPECT_EQ(classNameOf(theEvent()), "OKStyleDialogEvent");
  EXPECT_EQ(control->styleDialogs.size(), 2u);
}

struct PopUpCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> items;  // caption, visibility
  bool activeSymbol;
  int32_t selectedBoxes;
  std::vector<std::string> shown;  // empty: no menu
};

// The pop-up menu shows the visible items in their order, then the symbol's style or the
// alignment of the selected boxes.
TEST_F(BridgeTest, PopUpMenus) {
  const PopUpCase cases[] = {
      {"visible items", {{"Open", "true"}, {"Hidden", "false"}, {"Case", "True"}, {"Delete", "true"}}, false, 0,
       {"Open", "Delete"}},
      {"only hidden", {{"Hidden", "false"}}, false, 1, {}},
      {"style alone", {{"Hidden", "false"}}, true, 0, {"Symbol style"}},
      {"items and style", {{"Open", "true"}}, true, 3, {"Open", "", "Symbol style"}},
      {"alignment", {}, false, 2, {"Align selected boxes..."}},
      // Captions show in the project's code page, a character it cannot hold as "?".
      {"8-bit captions", {{"Dz\u0113st", "true"}, {"\u4e2d", "true"}}, false, 0, {"Dz\u0113st", "?"}},
  };
  for (const PopUpCase& test : cases) {
    SCOPED_TRACE(test.name);
    const int32_t popUpDiagram = createObject("PopUpDiagram");
    for (const auto& [caption, visibility] : test.items) {
      const int32_t item = createObject("PopUpElement");
      setAttr(item, "caption", caption);
      setAttr(item, "visibility", visibility);
      link("PopUpDiagram", "popUpElement", popUpDiagram, item);
    }
    const int32_t command = createObject("PopUpCmd");
    link("PopUpCmd", "popUpDiagram", command, popUpDiagram);
    control->activeSymbol = test.activeSymbol ? boxOf(newNode()) : 0;
    control->selectedBoxes = test.selectedBoxes;
    EXPECT_EQ(host::ExecuteCommand(*window, command), 1);
    std::vector<std::string> shown;
    for (QAction* item : window->UserMenu().actions()) shown.push_back(item->text().toStdString());
    EXPECT_EQ(shown, test.shown);
    EXPECT_EQ(window->UserMenu().isVisible(), !test.shown.empty());
    window->UserMenu().hide();
  }
}

// A chosen item is told to the transformations; "Symbol style" opens the dialog of the symbol.
TEST_F(BridgeTest, PopUpItemsAreToldAndTheStyleItemOpensTheDialog) {
  const int32_t popUpDiagram = createObject("PopUpDiagram");
  const int32_t item = createObject("PopUpElement");
  setAttr(item, "caption", "Open");
  setAttr(item, "visibility", "true");
  link("PopUpDiagram", "popUpElement", popUpDiagram, item);
  const int32_t command = createObject("PopUpCmd");
  link("PopUpCmd", "popUpDiagram", command, popUpDiagram);
  control->activeSymbol = boxOf(newNode());
  host::ExecuteCommand(*window, command);
  // As the chain walk does after carrying it out.
  DeleteObjectHard(command);
  const QList<QAction*> items = window->UserMenu().actions();
  items.front()->trigger();
  const int32_t event = theEvent();
  EXPECT_EQ(classNameOf(event), "PopUpElemSelectEvent");
  EXPECT_EQ(partnersOf(event, "popUpElement"), std::vector<int32_t>{item});
  items.back()->trigger();
  EXPECT_EQ(control->styleDialogs, std::vector<int32_t>{control->activeSymbol});
  window->UserMenu().hide();
}

// The opened diagram is announced once the window exists, and its state becomes the first undo
// step; the context element is made active and scrolled to.
TEST_F(BridgeTest, TheOpenedDiagramIsAnnouncedWithItsFirstUndoStep) {
  const int32_t node = newNode();
  const int32_t second = newDiagram("Second");
  TMyMDIForm* other = open(second, node);
  RecordingControl& otherControl = controlOf(other);
  const int32_t box = otherControl.addBox(other->EditorDiagram, 0);
  otherControl.extIds[box] = node;
  EXPECT_EQ(objectCount("OpenDgrEvent"), 0);
  QApplication::sendPostedEvents();
  const int32_t event = theEvent();
  EXPECT_EQ(classNameOf(event), "OpenDgrEvent");
  EXPECT_EQ(partnersOf(event, "graphDiagram"), std::vector<int32_t>{second});
  EXPECT_EQ(otherControl.undoSaves, std::vector<int32_t>{0});
  EXPECT_EQ(otherControl.activeSymbol, box);
  EXPECT_EQ(otherControl.scrolledTo, std::vector<int32_t>{box});
  EXPECT_TRUE(other->RecordUndoSteps);
}

// A change of parent or line end told to the transformations waits for their OkCmd: without one
// the control keeps its old state and nothing is posted.
TEST_F(BridgeTest, MovedEndsWithoutAnswerKeepTheOldState) {
  const int32_t node = newNode();
  const int32_t box = boxOf(node);
  const int32_t edge = createObject("Edge");
  const int32_t line = control->addLine(window->EditorDiagram);
  control->extIds[line] = edge;
  const struct {
    int32_t code;
    int32_t symbol;
    const char* role;
    int32_t element;
  } cases[] = {{cbt_ChangeParent, box, "node", node}, {cbt_ChangeStart, line, "edge", edge}, {cbt_ChangeEnd, line, "edge", edge}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.code);
    EXPECT_EQ(report(test.code, 0, box, test.symbol), 0);
    const int32_t event = theEvent();
    EXPECT_EQ(partnersOf(event, test.role), std::vector<int32_t>{test.element});
    EXPECT_EQ(partnersOf(event, "target"), std::vector<int32_t>{node});
  }
  // A symbol without element tells nothing and leaves the answer.
  const int32_t bare = boxOf(0);
  EXPECT_EQ(report(cbt_ChangeEnd, 0, 0, bare), bare);
}

// The OkCmd answering a move: the control keeps a change of parent that the host applied, and
// waits for the reconciliation otherwise; the rest of the chain runs once the report returned.
TEST_F(BridgeTest, OkCommandsAnswerMovesByTheirElement) {
  const int32_t node = newNode();
  const int32_t box = boxOf(node);
  const struct {
    int32_t code;
    bool withElement;
    int32_t answer;
    int32_t pending;
  } cases[] = {{17, true, 17, 0}, {17, false, 0, 17}, {cbt_ChangeEnd, true, 0, 0}, {cbt_ChangeStart, false, 0, 21}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.code);
    window->PendingAction = 0;
    const int32_t ok = createObject("OkCmd");
    link("Command", "graphDiagram", ok, classes);
    if (test.withElement) link("OkCmd", "element", ok, node);
    VL_Mavo_EnqueueCmd();
    EXPECT_EQ(host::ApplyOkCommand(*window, test.code, box, 0), test.answer);
    EXPECT_EQ(window->PendingAction, test.pending);
    EXPECT_EQ(objectCount("OkCmd"), 0);
    EXPECT_TRUE(window->RecordUndoSteps);
    QApplication::sendPostedEvents();
  }
  EXPECT_EQ(control->extIds[box], node);
  // The box that changed its parent takes the look of a box prototype, which the window's
  // template diagram holds.
  ASSERT_EQ(control->shapes.size(), 1u);
  EXPECT_EQ(control->shapes[0].first, box);
  const std::vector<int32_t>& prototypes = control->boxes[window->TemplateDiagram];
  EXPECT_NE(std::find(prototypes.begin(), prototypes.end(), control->shapes[0].second), prototypes.end());
}

// A moved line end that put a new edge in the line's place: the control keeps the drop, and the
// dragged line shows the new edge in the look of a line prototype, so that what ends on it stays.
// An edge already shown, or a line whose own edge still stands, waits for the reconciliation.
TEST_F(BridgeTest, AMovedLineEndKeepsItsDropWhenANewEdgeTookTheLinesPlace) {
  const struct {
    const char* name;
    bool oldEdgeGone;
    bool successorShown;
    int32_t code;
  } cases[] = {{"end moved", true, false, cbt_ChangeEnd},
               {"start moved", true, false, cbt_ChangeStart},
               {"old edge stands", false, false, cbt_ChangeEnd},
               {"successor shown already", true, true, cbt_ChangeEnd}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    control->shapes.clear();
    const int32_t edge = createObject("Edge");
    const int32_t line = control->addLine(window->EditorDiagram);
    control->extIds[line] = edge;
    const int32_t successor = createObject("Edge");
    if (test.successorShown) control->extIds[control->addLine(window->EditorDiagram)] = successor;
    if (test.oldEdgeGone) DeleteObjectHard(edge);
    const int32_t ok = createObject("OkCmd");
    link("Command", "graphDiagram", ok, classes);
    link("OkCmd", "element", ok, successor);
    VL_Mavo_EnqueueCmd();
    const bool handedOver = test.oldEdgeGone && !test.successorShown;
    EXPECT_EQ(host::ApplyOkCommand(*window, test.code, line, 0), handedOver ? line : 0);
    EXPECT_EQ(control->extIds[line], handedOver ? successor : edge);
    ASSERT_EQ(control->shapes.size(), handedOver ? 1u : 0u);
    if (handedOver) {
      const std::vector<int32_t>& prototypes = control->lines[window->TemplateDiagram];
      EXPECT_NE(std::find(prototypes.begin(), prototypes.end(), control->shapes[0].second), prototypes.end());
    }
    QApplication::sendPostedEvents();
  }
}

// A moved line end that the line's own edge took in the model: the control keeps the drop, and
// its undo step joins the transformations' step. An edge whose moved end is elsewhere in the
// model waits for the reconciliation.
TEST_F(BridgeTest, AMovedLineEndKeepsItsDropWhereTheLinesEdgeTookTheNewEnd) {
  const struct {
    const char* name;
    int32_t code;
    const char* role;  // the edge's role that the model links
    bool toTarget;     // to the element of the box under the drop, or to another
    bool kept;
  } cases[] = {{"end", cbt_ChangeEnd, "end", true, true},
               {"start", cbt_ChangeStart, "start", true, true},
               {"end elsewhere", cbt_ChangeEnd, "end", false, false},
               {"the other end on the target", cbt_ChangeStart, "end", true, false}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const int32_t target = newNode();
    const int32_t targetBox = boxOf(target);
    const int32_t edge = createObject("Edge");
    link("Edge", test.role, edge, test.toTarget ? target : newNode());
    const int32_t line = control->addLine(window->EditorDiagram);
    control->extIds[line] = edge;
    const int32_t ok = createObject("OkCmd");
    link("Command", "graphDiagram", ok, classes);
    link("OkCmd", "element", ok, edge);
    VL_Mavo_EnqueueCmd();
    EXPECT_EQ(host::ApplyOkCommand(*window, test.code, line, targetBox), test.kept ? line : 0);
    EXPECT_EQ(window->KeptChangeJoinsStep, test.kept);
    EXPECT_EQ(control->extIds[line], edge);
    QApplication::sendPostedEvents();
    EXPECT_FALSE(window->KeptChangeJoinsStep);
  }
}

struct DoubleClickCase {
  const char* name;
  const char* text;
  int32_t compartment;  // -1: the click names none
  const char* opened;   // null: none
  bool told;
};

// A double click on an address link opens it instead of being told; element links and plain
// text are told.
TEST_F(BridgeTest, DoubleClicksOpenAddressLinksOrAreTold) {
  const DoubleClickCase cases[] = {
      {"web link", "see <L HREF=\"https://example.org/x\">the site</L>", 0, "https://example.org/x", false},
      {"anchor", "<A HREF=\"mailto:a@example.org\">mail</A>", 0, "mailto:a@example.org", false},
      {"element link", "<L LREF=\"1</>2</>3\">other</L>", 0, nullptr, true},
      {"plain text", "just text", 0, nullptr, true},
      {"no compartment", "<A HREF=\"https://example.org\">site</A>", -1, nullptr, true},
  };
  const int32_t node = newNode();
  const int32_t box = boxOf(node);
  for (const DoubleClickCase& test : cases) {
    SCOPED_TRACE(test.name);
    testUi().clear();
    for (const int32_t event : objectsOf("Event")) DeleteObjectHard(event);
    control->texts[control->compartments[box][0]] = platform::fromUtf8(test.text);
    report(cbt_CallAction, test.compartment, 0, box);
    const std::vector<WideString> opened =
        test.opened ? std::vector<WideString>{platform::fromUtf8(test.opened)} : std::vector<WideString>{};
    EXPECT_EQ(testUi().openedLinks(), opened);
    EXPECT_EQ(objectCount("L2ClickEvent"), test.told ? 1 : 0);
  }
}

// A link that could run something is refused with a message and not told either.
TEST_F(BridgeTest, AnUnsafeLinkUnderADoubleClickIsRefused) {
  const int32_t box = boxOf(newNode());
  control->texts[control->compartments[box][0]] = u"<A HREF=\"/bin/sh\">shell</A>";
  testUi().answerMessage(platform::ButtonOk, u"/bin/sh");
  report(cbt_CallAction, 0, 0, box);
  EXPECT_TRUE(testUi().openedLinks().empty());
  ASSERT_EQ(testUi().messages().size(), 1u);
  EXPECT_EQ(testUi().messages()[0].icon, platform::MessageIcon::Warning);
  EXPECT_EQ(objectCount("L2ClickEvent"), 0);
}

struct LinkCase {
  std::string target;
  std::string opened;  // empty: refused
};

// Only web and mail addresses and existing documents are handed to the desktop.
TEST_F(BridgeTest, OnlySafeAddressesAreOpened) {
  std::filesystem::create_directories("docs");
  { std::ofstream("docs/readme.txt") << "text"; }
  { std::ofstream("docs/run.sh") << "#!/bin/sh\n"; }
  std::filesystem::permissions("docs/run.sh", std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
  const std::string here = std::filesystem::current_path().string();
  const LinkCase cases[] = {
      {"https://example.org/a?b=c", "https://example.org/a?b=c"},
      {"http://example.org", "http://example.org"},
      {"mailto:someone@example.org", "mailto:someone@example.org"},
      {"docs/readme.txt", "file://" + here + "/docs/readme.txt"},
      {"file://" + here + "/docs/readme.txt", "file://" + here + "/docs/readme.txt"},
      {"docs/missing.txt", ""},
      {"docs/run.sh", ""},
      {"docs", ""},
      {"javascript:alert(1)", ""},
      {"ftp://example.org/file", ""},
      {"calc.exe", ""},
      {"", ""},
  };
  for (const LinkCase& test : cases) {
    SCOPED_TRACE(test.target);
    testUi().clear();
    if (test.opened.empty()) testUi().answerMessage(platform::ButtonOk, u"was not opened");
    host::OpenAddressLink(platform::fromUtf8(test.target));
    if (test.opened.empty()) {
      EXPECT_TRUE(testUi().openedLinks().empty());
      ASSERT_EQ(testUi().messages().size(), 1u);
      EXPECT_EQ(testUi().messages()[0].caption, u"Error");
    } else {
      EXPECT_EQ(testUi().openedLinks(), std::vector<WideString>{platform::fromUtf8(test.opened)});
    }
  }
}

// A window closed by the transformations while it handles a report goes once the report
// has returned.
TEST_F(BridgeTest, AWindowClosedInsideItsReportGoesAfterwards) {
  QPointer<TMyMDIForm> watched(window);
  ++window->BusyDepth;
  VL_Trovi_CloseEditor(0, classes);
  EXPECT_TRUE(host::EditorWindows().empty());
  ASSERT_FALSE(watched.isNull());
  --window->BusyDepth;
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watched.isNull());
}

}  // namespace
}  // namespace host_testing
