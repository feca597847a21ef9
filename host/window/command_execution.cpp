#include "window/command_execution.h"

#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>

#include "consolidation/compartments.h"
#include "consolidation/prototypes.h"
#include "head/command_chain.h"
#include "host/editor_metamodel.h"
#include "host/property_text.h"
#include "plano/callbacks.h"
#include "repository/oxu_rep.h"
#include "undo/undo_floor.h"
#include "window/busy_scope.h"
#include "window/callback_bridge.h"
#include "window/diagram_storage.h"
#include "window/diagram_window.h"
#include "window/events.h"
#include "window/shown_text.h"

namespace host {
namespace {

constexpr int32_t kDone = 1;
constexpr int32_t kRunTransformations = 2;
constexpr int32_t kUnknownClass = -1;
constexpr int32_t kChangeParent = 17;
constexpr int32_t kKeepChange = 17;
constexpr int32_t kPasteAction = 24;
// The editor's current undo state replaced by what it shows now.
constexpr int32_t kSameUndoStep = -1;
constexpr int32_t kBoxClass = 9;

enum WindowMessage : int32_t { kArmAgain = 1, kAnnounceOpened = 2, kReconcileThenContinue = 3, kContinue = 4 };

const EditorMetamodel& ids() { return editorIds(); }

// The host's own changes to the editor are tied to the step the starting event recorded.
template <typename Work>
auto withoutOwnUndoSteps(TMyMDIForm& window, Work work) {
  window.RecordUndoSteps = false;
  auto result = work();
  window.RecordUndoSteps = true;
  return result;
}

// The OkCmds of this diagram that follow the command in the chain go: one consolidation
// answers them all. The chain joins again behind the command.
void mergeFollowingOkCommands(TMyMDIForm& window, int32_t command) {
  const int32_t nextRole = ids().command.next;
  int32_t next = GetLinkedObjectId(command, nextRole);
  bool merged = false;
  while (next > 0 && GetObjectTypeId(next) == ids().okCmd.cls &&
         GetLinkedObjectId(next, ids().command.graphDiagram) == window.DiagramId) {
    const int32_t after = GetLinkedObjectId(next, nextRole);
    DeleteObjectHard(next);
    next = after;
    merged = true;
  }
  if (merged && next > 0) CreateLink(nextRole, command, next);
}

// The refresh that ends the reconciliation settles the pasted group (boxes the paste laid over
// each other are moved apart), after the paste's step was saved: the step is brought up to what
// the window then shows, in the editor's state and in the stored texts, so that its Redo, or a
// window that shows the model anew, puts the group where the paste left it.
void paste(TMyMDIForm& window, int32_t command) {
  if (!PasteFromRepository(window, command)) return;
  window.PendingAction = kPasteAction;
  window.Control().GESaveForUndo(DiagramAlreadyChanged(window.DiagramId) != 0 ? kSameUndoStep : kPasteAction);
  ReconcileEditorDiagram(window);
  window.Control().GESaveForUndo(kSameUndoStep);
  SaveDiagramToRepository(window);
}

void makeElementActive(TMyMDIForm& window, int32_t command) {
  const int32_t element = GetLinkedObjectId(command, ids().activeElementCmd.first);
  if (element <= 0) {
    window.Control().GEDiagramSetActiveSymbol(0);
    return;
  }
  if (const int32_t symbol = SymbolOfElement(window, element); symbol != 0) {
    window.Control().GEDiagramSetActiveSymbol(symbol);
  }
}

int32_t showStyleDialog(TMyMDIForm& window) {
  const int32_t symbol = window.Control().GEDiagramGetActiveSymbol();
  if (symbol == 0 || !window.Control().GESymbolStyleDialog(symbol)) return kDone;
  CreateEventObject(ids().okStyleDialogEvent.cls);
  return kRunTransformations;
}

int32_t executeByClass(TMyMDIForm& window, int32_t command) {
  const EditorMetamodel& model = ids();
  const int32_t cls = GetObjectTypeId(command);
  if (cls <= 0) return kUnknownClass;
  if (cls == model.popUpCmd.cls) {
    ShowUserMenu(window, command);
  } else if (cls == model.okCmd.cls) {
    ReconcileEditorDiagram(window);
    mergeFollowingOkCommands(window, command);
  } else if (cls == model.pasteCmd.cls) {
    paste(window, command);
  } else if (cls == model.updateDgrCmd) {
    window.UpdateCaption();
  } else if (cls == model.saveDgrCmd) {
    SaveDiagramToRepository(window);
  } else if (cls == model.saveStylesCmd) {
    SaveStylesToRepository(window);
  } else if (cls == model.defaultStyleCmd) {
    ReapplyElementStyles(window);
  } else if (cls == model.activeElementCmd.cls) {
    makeElementActive(window, command);
  } else if (cls == model.styleDialogCmd.cls) {
    return showStyleDialog(window);
  } else {
    return kUnknownClass;
  }
  return kDone;
}

// The box takes the look of its element's style; the commands after the OkCmd wait for the
// deferred message.
void applyChangeOfParent(TMyMDIForm& window, int32_t element) {
  const int32_t style = GetLinkedObjectId(element, ids().element.elemStyle);
  const int32_t box = BoxOfElement(window, element);
  if (box == 0) return;
  window.Control().GESymbolSetShape(box, GetBoxPrototype(window, style > 0 ? style : 0));
  window.Control().GESymbolSetExtId(box, element, style > 0 ? style : 0);
  SynchronizeCompartments(window, box, element);
}

// A line whose moved end made a new edge in its place: the dragged line keeps the drop and shows
// the new edge, in its style and compartments, so the lines that end on it stay where they are.
// False when the edge is not such a successor.
bool handOverLine(TMyMDIForm& window, int32_t line, int32_t edge) {
  if (line == 0 || GetObjectTypeId(edge) != ids().edge.cls || SymbolOfElement(window, edge) != 0) return false;
  if (ObjectExists(ElementOfSymbol(window, line)) != 0) return false;
  const int32_t style = GetLinkedObjectId(edge, ids().element.elemStyle);
  window.Control().GESymbolSetShape(line, GetLinePrototype(window, style > 0 ? style : 0));
  window.Control().GESymbolSetExtId(line, edge, style > 0 ? style : 0);
  SynchronizeCompartments(window, line, edge);
  return true;
}

// A line whose own edge took the moved end in the model: the control keeps the drop it shows.
bool keepsReconnection(TMyMDIForm& window, int32_t action, int32_t line, int32_t target, int32_t edge) {
  if (line == 0 || ElementOfSymbol(window, line) != edge) return false;
  const int32_t targetElement = ElementOfSymbol(window, target);
  const int32_t movedEnd = action == cbt_ChangeStart ? ids().edge.start : ids().edge.end;
  return targetElement != 0 && GetLinkedObjectId(edge, movedEnd) == targetElement;
}

// The control keeps a change the transformations made within the step their event opened: its
// undo step joins that one, so that one Undo takes the change back in the model and the window.
void keepChange(TMyMDIForm& window) {
  window.KeptChangeJoinsStep = true;
  PostWindowMessage(window, kContinue);
}

int32_t answerOkCommand(TMyMDIForm& window, int32_t action, int32_t symbol, int32_t target) {
  VL_Mavo_CallTransformation(1);
  const int32_t command = VL_Mavo_GetCurrentCommand(ids().okCmd.cls);
  if (command <= 0) return 0;
  int32_t answer = 0;
  const int32_t element = GetLinkedObjectNum(command, ids().okCmd.first) > 0 ? GetLinkedObjectId(command, ids().okCmd.first) : 0;
  if (element <= 0) {
    window.PendingAction = action;
    PostWindowMessage(window, kReconcileThenContinue);
  } else if (action == kChangeParent) {
    applyChangeOfParent(window, element);
    keepChange(window);
    answer = kKeepChange;
  } else {
    const bool lineEnd = action == cbt_ChangeStart || action == cbt_ChangeEnd;
    if (lineEnd && (handOverLine(window, symbol, element) || keepsReconnection(window, action, symbol, target, element))) {
      answer = symbol;
      keepChange(window);
    } else {
      PostWindowMessage(window, kReconcileThenContinue);
    }
  }
  DeleteObjectHard(command);
  return answer;
}

void armAgain(TMyMDIForm& window) {
  // A palette rebuilt meanwhile took the button with it.
  if (window.RetainIconSelection && window.ArmedButton) window.PaletteButtonClick(window.ArmedButton);
}

// The opened state becomes the first undo step of both the repository and the editor.
void announceOpened(TMyMDIForm& window) {
  const int32_t event = CreateEventObject(ids().openDgrEvent.cls);
  CreateLink(ids().openDgrEvent.first, event, window.DiagramId);
  VL_Mavo_CallTransformationMain();
  withoutOwnUndoSteps(window, [&] {
    if (window.IncompleteLoad) ReconcileEditorDiagram(window);
    window.IncompleteLoad = false;
    CreateCheckPoint();
    window.Control().GESaveForUndo(0);
    SetUndoFloorAt(window);
    return 0;
  });
  if (window.ContextElement == 0) return;
  if (const int32_t symbol = SymbolOfElement(window, window.ContextElement); symbol != 0) {
    window.Control().GEDiagramSetActiveSymbol(symbol);
    window.Control().GEDiagramScrollToCurrent();
  }
}

void popUpItemClick(TMyMDIForm& window, int32_t popUpElement) {
  if (popUpElement == 0) return;
  BusyScope busy(window);
  const int32_t event = CreateEventObject(ids().popUpElemSelectEvent.cls);
  CreateLink(ids().popUpElemSelectEvent.first, event, popUpElement);
  VL_Mavo_CallTransformationMain();
}

}  // namespace

int32_t ExecuteCommand(TMyMDIForm& window, int32_t command) {
  BusyScope busy(window);
  return withoutOwnUndoSteps(window, [&] { return executeByClass(window, command); });
}

int32_t ApplyOkCommand(TMyMDIForm& window, int32_t action, int32_t symbol, int32_t target) {
  return withoutOwnUndoSteps(window, [&] { return answerOkCommand(window, action, symbol, target); });
}

void ShowUserMenu(TMyMDIForm& window, int32_t command) {
  QMenu& menu = window.UserMenu();
  menu.clear();
  int32_t count = 0;
  if (const int32_t popUpDiagram = GetLinkedObjectId(command, ids().popUpCmd.first); popUpDiagram > 0) {
    const int32_t role = ids().popUpDiagram.first;
    for (int32_t index = 0, items = GetLinkedObjectNum(popUpDiagram, role); index < items; ++index) {
      const int32_t element = GetLinkedObjectIdByIndex(popUpDiagram, role, index);
      if (propertyText(element, ids().popUpElement.visibility) != u"true") continue;
      QAction* item = menu.addAction(ShownAs8Bit(propertyText(element, ids().popUpElement.caption)));
      item->setData(element);
      QObject::connect(item, &QAction::triggered, &window, [&window, element] { popUpItemClick(window, element); });
      ++count;
    }
  }
  EditorControl& control = window.Control();
  if (const int32_t active = control.GEDiagramGetActiveSymbol(); active != 0) {
    if (count > 0) menu.addSeparator();
    QObject::connect(menu.addAction(QStringLiteral("Symbol style")), &QAction::triggered, &window,
                     [&control, active] { control.GESymbolStyleDialog(active); });
    ++count;
  } else if (control.GEDiagramGetSelectedCount(0, kBoxClass) > 1) {
    if (count > 0) menu.addSeparator();
    QObject::connect(menu.addAction(QStringLiteral("Align selected boxes...")), &QAction::triggered, &window,
                     [&control] { control.GEAlignSizeDialog(); });
    ++count;
  }
  if (count > 0) menu.popup(QPoint(window.RightClickX, window.RightClickY));
}

void PostWindowMessage(TMyMDIForm& window, int32_t wParam) {
  QCoreApplication::postEvent(&window, new DeferredMessage(wParam));
}

void HandleWindowMessage(TMyMDIForm& window, int32_t wParam) {
  BusyScope busy(window);
  switch (wParam) {
    case kArmAgain:
      armAgain(window);
      break;
    case kAnnounceOpened:
      announceOpened(window);
      break;
    case kReconcileThenContinue:
      withoutOwnUndoSteps(window, [&] {
        ReconcileEditorDiagram(window);
        return 0;
      });
      VL_Mavo_Continue();
      break;
    case kContinue:
      window.KeptChangeJoinsStep = false;
      VL_Mavo_Continue();
      break;
    default:
      break;
  }
}

}  // namespace host
