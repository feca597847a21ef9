/*
 * Turns the reports of a window's editor control into event objects in the repository and runs the
 * transformations on them. DiagramWindowCallback takes each report and hands it to the ordinary or
 * the special handling, depending on the window. An event and its links are created first and the
 * transformations are called after, since they work from what the event is linked to. Handlers
 * share state kept in the window: the armed palette button, the pending action, the last undo step
 * and the flag that lets a kept change join the step before it. The answer to the control travels
 * back in symbolId.
 */
#include "window/callback_bridge.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <algorithm>
#include <string>

#include "head/command_chain.h"
#include "head/window_access.h"
#include "host/editor_metamodel.h"
#include "host/trovi.h"
#include "plano/callbacks.h"
#include "plano/diagram_host.h"
#include "plano/undo_room.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "repository/shown_state.h"
#include "toolbar/editor_tool_bar.h"
#include "undo/undo_redo.h"
#include "window/busy_scope.h"
#include "window/command_execution.h"
#include "window/compartment_links.h"
#include "window/diagram_storage.h"
#include "window/diagram_window.h"
#include "window/events.h"
#include "window/key_names.h"
#include "window/selection_mirror.h"

namespace host {
namespace {

constexpr int32_t kRebuildingDiagram = 2;
constexpr int32_t kBoxClass = 9;
constexpr int32_t kFullStopKey = 190;
constexpr int32_t kCommaKey = 188;
constexpr int32_t kNewBoxAction = 28;
constexpr int32_t kNewLineAction = 29;
constexpr int32_t kNewPinAction = 38;
constexpr int32_t kFirstFunctionKey = 112;

const EditorMetamodel& ids() { return editorIds(); }

// An element of 0 leaves the event without that link, so a click on empty ground still makes an
// event, only one that names no element.
void linkElement(int32_t role, int32_t event, int32_t element) {
  if (element != 0) CreateLink(role, event, element);
}

void setStatus(int32_t panel, const std::string& text) {
  VL_Mavo_SetMainStatusBar(panel, platform::fromUtf8(text).c_str());
}

// An event about one symbol: its element linked, then the transformations.
void reportSymbolEvent(TMyMDIForm& window, const ClassRoleIds& eventIds, int32_t symbol) {
  const int32_t event = CreateEventObject(eventIds.cls);
  linkElement(eventIds.first, event, ElementOfSymbol(window, symbol));
  VL_Mavo_CallTransformationMain();
}

// A line end or a box moved by the user: the model decides whether the control keeps it. The
// boxes of a selection moved together are one step: a box after one whose move was kept joins it.
void reportMove(TMyMDIForm& window, const ClassRoleIds& eventIds, int32_t code, int32_t target, int32_t& symbolId) {
  // A symbol without an element has nothing to report, and symbolId then goes back as it came.
  const int32_t element = symbolId != 0 ? ElementOfSymbol(window, symbolId) : 0;
  if (element == 0) return;
  // A kept move sets KeptChangeJoinsStep, which stays set until undoSaved or the deferred continue
  // message clears it. A second box reported in between passes false here and so opens no step of
  // its own.
  const int32_t event = CreateEventObject(eventIds.cls, !window.KeptChangeJoinsStep);
  CreateLink(eventIds.first, event, element);
  linkElement(eventIds.second, event, ElementOfSymbol(window, target));
  // ApplyOkCommand runs the transformations itself, so they must not be called here as well. Its
  // result is the control's answer: 0 when the change waits for the reconciliation, otherwise not
  // 0.
  symbolId = ApplyOkCommand(window, code, symbolId, target);
}

void disarmPalette(TMyMDIForm& window) {
  window.Creating = false;
  // ArmedButton must stay set on this path: message 1 is delivered after the report has returned
  // and clicks that same button again.
  if (window.RetainIconSelection) {
    PostWindowMessage(window, 1);
    return;
  }
  window.ArmedButton = nullptr;
  window.PressDeselectButton();
}

void newBox(TMyMDIForm& window, int32_t symbolUnderClick) {
  if (!window.Creating) return;
  const TPaletteItem* item = window.ArmedItem();
  // A line item, or no armed item, makes no event here, but the palette is still disarmed below.
  if (item && item->ItemKind != PaletteItemKind::Line) {
    const bool pin = item->ItemKind == PaletteItemKind::Pin;
    const ClassRoleIds& eventIds = pin ? ids().newPinEvent : ids().newBoxEvent;
    const int32_t event = CreateEventObject(eventIds.cls);
    CreateLink(eventIds.first, event, item->Element);
    if (symbolUnderClick != 0) linkElement(eventIds.second, event, ElementOfSymbol(window, symbolUnderClick));
    // Set before the transformations run, so that it already names the kind of creation while they
    // work.
    window.PendingAction = pin ? kNewPinAction : kNewBoxAction;
    VL_Mavo_CallTransformationMain();
  }
  disarmPalette(window);
}

void newLine(TMyMDIForm& window) {
  if (!window.Creating) return;
  const TPaletteItem* item = window.ArmedItem();
  EditorControl& control = window.Control();
  const ClassRoleIds& eventIds = ids().newLineEvent;
  const int32_t start = control.GENewLineStartBox();
  const int32_t end = control.GENewLineEndBox();
  const int32_t event = CreateEventObject(eventIds.cls);
  if (item) CreateLink(eventIds.first, event, item->Element);
  linkElement(eventIds.second, event, ElementOfSymbol(window, start));
  linkElement(eventIds.third, event, ElementOfSymbol(window, end));
  window.PendingAction = kNewLineAction;
  VL_Mavo_CallTransformationMain();
  disarmPalette(window);
}

void cancelNew(TMyMDIForm& window) {
  window.Creating = false;
  window.ArmedButton = nullptr;
  // Cleared here, unlike in disarmPalette, so that a message 1 still in the queue finds nothing to
  // arm again.
  window.RetainIconSelection = false;
  window.PressDeselectButton();
}

void postMenuCommand(TMyMDIForm& window, const char* item) {
  // Queued, so the item runs from the event loop once the control's report has returned; an
  // unknown item name is passed over.
  if (QAction* action = window.MenuItem(item)) QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
}

// The key as the Qt key a menu shortcut names; 0 for keys no shortcut of the window uses.
int32_t qtKeyOf(int32_t virtualKey) {
  // Digits and capital letters have the same codes in Qt. Function keys are shifted: 116 is 4 past
  // kFirstFunctionKey and gives Qt::Key_F5; the range ends with F24 at 135.
  if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z')) return virtualKey;
  if (virtualKey >= kFirstFunctionKey && virtualKey < kFirstFunctionKey + 24) {
    return Qt::Key_F1 + (virtualKey - kFirstFunctionKey);
  }
  return 0;
}

// A shortcut of the window's menus runs its item.
bool runMenuShortcut(TMyMDIForm& window, int32_t virtualKey) {
  const int32_t key = qtKeyOf(virtualKey);
  if (key == 0 || !window.MainMenu1()) return false;
  // The report carries only the key, so the modifiers are asked of the application. Others, such
  // as the keypad flag, are masked out because they would spoil an exact match.
  const Qt::KeyboardModifiers modifiers =
      QGuiApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const QKeySequence pressed(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
  for (QAction* item : window.MainMenu1()->findChildren<QAction*>()) {
    const QList<QKeySequence> keys = item->shortcuts();
    const bool matches = std::any_of(keys.begin(), keys.end(), [&](const QKeySequence& shortcut) {
      return shortcut.matches(pressed) == QKeySequence::ExactMatch;
    });
    if (matches) {
      // A disabled item still counts as a match, so its key does not go on to the transformations
      // as a key event.
      if (item->isEnabled()) item->trigger();
      return true;
    }
  }
  return false;
}

void keyDownMessage(TMyMDIForm& window, int32_t virtualKey, int32_t& symbolId) {
  if (runMenuShortcut(window, virtualKey)) {
    symbolId = 0;
    return;
  }
  const int32_t event = CreateEventObject(ids().keyDownEvent);
  AddProperty(event, ids().event.info, platform::fromUtf8(KeyName(virtualKey)).c_str());
  VL_Mavo_CallTransformationMain();
}

// Each step keeps the diagram its editor state shows, places and looks alike, so that a redo
// brings its elements back as they were even into a window opened after the undo had closed
// theirs without storing it. The opened state changes nothing.
void undoSaved(TMyMDIForm& window, int32_t editorStep) {
  // Must be read before LastUndoStep is overwritten: a negative value means that no state has been
  // saved yet.
  const bool opened = window.LastUndoStep < 0;
  window.LastUndoStep = editorStep;
  // While a state from the history is shown, only the step it belongs to is noted; a checkpoint or
  // a save here would record an undo as a new change.
  if (window.ShowsHistoryState) {
    DiagramShowsStep(window.DiagramId, editorStep);
    return;
  }
  // No checkpoint is made for the host's own changes, which run with RecordUndoSteps off, nor for
  // a kept change that joins the step its event opened. The flag is used up here, so the next
  // change gets its own step.
  if (window.RecordUndoSteps && !window.KeptChangeJoinsStep) CreateCheckPoint();
  window.KeptChangeJoinsStep = false;
  if (!opened) SaveDiagramToRepository(window);
  DiagramChanged(window.DiagramId, editorStep);
  ShowUndoAndRedoOffered();
}

// The editor's states are all taken while the project's history may still need each of them: the
// state the history needs least goes alone, and the steps that returned to it show the model anew.
// Dropping the oldest states, as the editor would, would end every older step of the project.
bool makeRoomForUndoState(TMyMDIForm& window, int32_t shownState) {
  const int32_t dropped = DropEditorState(window.DiagramId, shownState, kHighestUndoState);
  // 0 means that no state can be given up; the caller turns the result into the answer 1 or 0 in
  // symbolId.
  if (dropped == 0) return false;
  window.Control().GESetOption(kOptionDropUndoState, dropped);
  return true;
}

// The zoom and the overview window as the editor tool bar shows them.
void toolBarReport(int32_t eventType) {
  TGEToolBar* bar = EditorToolBar();
  if (!bar) return;
  if (eventType == cbt_ChangedZoom) bar->ZoomChanged();
  if (eventType == cbt_ClosedOverview) bar->SchemaClosed();
}


void mouseOverSymbol(const char* label, int32_t symbol) {
  setStatus(1, symbol == 0 ? std::string() : label + std::to_string(symbol));
}

// The metamodel and profile windows offer their pop-up menu on a symbol, follow the zoom and
// show where the mouse is; they change nothing.
void specialWindowCallback(TMyMDIForm& window, int32_t eventType, int32_t mouseX, int32_t mouseY, int32_t symbolId) {
  switch (eventType) {
    case cbt_RightMouseUp:
      // The coordinates go to popup unchanged, which takes them as a position on the screen.
      if (QMenu* menu = window.DiagramId == kMetamodelDiagram ? window.MetamodelMenu : window.ProfileMenu;
          menu && symbolId != 0) {
        menu->popup(QPoint(mouseX, mouseY));
      }
      break;
    case cbt_ChangedZoom:
    case cbt_ClosedOverview:
      toolBarReport(eventType);
      break;
    case cbt_MouseOverSymbol:
      mouseOverSymbol("TypeId=", symbolId);
      break;
    default:
      break;
  }
}

// The parameters change their meaning with the event. mouseX is a compartment index for
// cbt_CallAction, a key code for the key events and the editor step for cbt_UndoSaved; mouseY is
// the target symbol of a move, or the shown state for cbt_UndoStateDrop.
void ordinaryWindowCallback(TMyMDIForm& window, int32_t eventType, int32_t mouseX, int32_t mouseY,
                            int32_t& symbolId) {
  switch (eventType) {
    case cbt_CallAction:
      // A double click that hits a link in a compartment is used up by it and makes no event.
      if (!OpenCompartmentLink(window, mouseX, mouseY, symbolId)) reportSymbolEvent(window, ids().l2ClickEvent, symbolId);
      break;
    case cbt_RightMouseUp: {
      const int32_t event = CreateEventObject(ids().rClickEvent.cls);
      linkElement(ids().rClickEvent.first, event, ElementOfSymbol(window, symbolId));
      // Stored before the transformations run, because a pop-up command they answer with shows its
      // menu at this point.
      window.RightClickX = mouseX;
      window.RightClickY = mouseY;
      VL_Mavo_CallTransformationMain();
      break;
    }
    case cbt_KeyDown:
      if (mouseX == kFullStopKey) postMenuCommand(window, "ZoomIn1");
      if (mouseX == kCommaKey) postMenuCommand(window, "ZoomOut1");
      symbolId = 0;
      break;
    case cbt_LeftMouseUp:
      setStatus(0, "x=" + std::to_string(mouseX) + ",y=" + std::to_string(mouseY));
      reportSymbolEvent(window, ids().lClickEvent, symbolId);
      break;
    case cbt_ChangeParent:
      reportMove(window, ids().changeParentEvent, eventType, mouseY, symbolId);
      break;
    case cbt_ChangeStart:
      reportMove(window, ids().moveLineStartPointEvent, eventType, mouseY, symbolId);
      break;
    case cbt_ChangeEnd:
      reportMove(window, ids().moveLineEndPointEvent, eventType, mouseY, symbolId);
      break;
    case cbt_ChangedZoom:
    case cbt_ClosedOverview:
      toolBarReport(eventType);
      break;
    case cbt_NewBox:
      newBox(window, symbolId);
      break;
    case cbt_NewLine:
      newLine(window);
      break;
    case cbt_StartDelete:
      // The event is linked to no element; the selection is mirrored separately by the select and
      // unselect reports.
      CreateEventObject(ids().deleteCollectionEvent);
      VL_Mavo_CallTransformationMain();
      symbolId = 0;
      break;
    case cbt_CancelNew:
      cancelNew(window);
      break;
    case cbt_SetActiveSymbol:
      MirrorActiveSymbol(window, symbolId);
      break;
    case cbt_SelectSymbol:
    case cbt_UnselectSymbol:
      MirrorSelectedSymbol(window, symbolId, eventType == cbt_SelectSymbol);
      break;
    case cbt_KeyDownMessage:
      keyDownMessage(window, mouseX, symbolId);
      break;
    case cbt_UndoSaved:
      undoSaved(window, mouseX);
      break;
    case cbt_UndoStateDrop:
      symbolId = makeRoomForUndoState(window, mouseY) ? 1 : 0;
      break;
    case cbt_MouseOverSymbol:
      mouseOverSymbol("SymbolId=", symbolId);
      break;
    default:
      break;
  }
}

}  // namespace

void DiagramWindowCallback(TMyMDIForm& window, int32_t eventType, int32_t mouseX, int32_t mouseY, int32_t& symbolId) {
  // Reports that come while the diagram is being rebuilt would otherwise become events and undo
  // steps; they are dropped with symbolId untouched.
  if (window.Rebuilding == kRebuildingDiagram) return;
  // Covers the whole dispatch, as the transformations may ask to close this window while the
  // handlers still use it.
  BusyScope busy(window);
  if (window.IsOrdinary()) {
    ordinaryWindowCallback(window, eventType, mouseX, mouseY, symbolId);
  } else {
    specialWindowCallback(window, eventType, mouseX, mouseY, symbolId);
  }
}

void DropUndoStatesBefore(TMyMDIForm& window, int32_t editorStep) {
  OxuIdList* list = ClearOldHistory(window.DiagramId, editorStep);
  // The list holds pairs of diagram and state: 5, 3, 8, 2 means state 3 for diagram 5 and state 2
  // for diagram 8. A last item without a partner is not read.
  for (int32_t index = 0; index + 1 < list->Count(); index += 2) {
    const int32_t diagram = list->Item(index);
    const int32_t state = list->Item(index + 1);
    if (diagram == window.DiagramId) {
      window.Control().GESetOption(42, state);
    } else {
      VL_Trovi_ClearUndoHistory(diagram, state);
    }
  }
  // The list belongs to this function once it is returned, and is given back only after its last
  // item was read.
  list->Destroy();
}

int32_t ElementOfSymbol(TMyMDIForm& window, int32_t symbol) {
  return symbol != 0 ? window.Control().GESymbolGetExtId(symbol) : 0;
}

int32_t SymbolOfElement(TMyMDIForm& window, int32_t element) {
  // The class argument 0 sets no box class, so lines are found too; BoxOfElement narrows the same
  // lookup to boxes.
  return window.Control().GEDiagramGetSymbolByExtId(window.EditorDiagram, element, 0);
}

int32_t BoxOfElement(TMyMDIForm& window, int32_t element) {
  return window.Control().GEDiagramGetSymbolByExtId(window.EditorDiagram, element, kBoxClass);
}

}  // namespace host
