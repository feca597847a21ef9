#include "undo/undo_redo.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "head/debug_output.h"
#include "head/lifecycle.h"
#include "host/editor_metamodel.h"
#include "host/trovi.h"
#include "platform/ui_services.h"
#include "repository/oxu_rep.h"
#include "repository/shown_state.h"
#include "toolbar/editor_tool_bar.h"
#include "window/diagram_storage.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

namespace host {
namespace {

constexpr int32_t kGoToState = 41;
constexpr int32_t kShowModel = -2;
// The editor kept no state for the step: its undo tree was full while the history still needed
// every state in it, so the state was not stored (the control answers slot 0 for it).
constexpr int32_t kNoState = 0;
constexpr int32_t kNewUndoStep = 0;

// Windows whose diagram the step removed are freed without saving: there is nothing left to
// save or to announce. The metamodel and profile windows name no object and stay.
void followDiagrams() {
  const std::vector<TMyMDIForm*> windows = EditorWindows();
  for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
    const auto& open = EditorWindows();
    if (std::find(open.begin(), open.end(), *window) == open.end()) continue;
    if (!(*window)->IsOrdinary()) continue;
    if (ObjectExists((*window)->DiagramId) != 0) {
      (*window)->UpdateCaption();
      (*window)->ShowStoredBackground();
      (*window)->FollowPaletteAndToolbar();
    } else {
      (*window)->CloseWhenIdle();
    }
  }
}

// A window opened after the step was made has no editor state of it: it is brought in line
// with the model, and the state it then shows is where the history stands.
void showModelAnew(TMyMDIForm& window) {
  const int32_t shownBefore = window.LastUndoStep;
  window.ShowsHistoryState = true;
  ReconcileAtStoredPlaces(window);
  if (window.LastUndoStep == shownBefore) window.Control().GESaveForUndo(kNewUndoStep);
  window.ShowsHistoryState = false;
}

// Each pair (diagram, state) of the step puts that diagram's window into the editor state, or has
// it show the model anew where its editor has no state of the step.
void returnEditors(const OxuIdList& pairs) {
  for (int32_t index = 0; index + 1 < pairs.Count(); index += 2) {
    const int32_t diagram = pairs.Item(index);
    const int32_t state = pairs.Item(index + 1);
    TMyMDIForm* window = diagram != 0 ? FindEditorWindow(diagram) : nullptr;
    if (window == nullptr) continue;
    if (state == kShowModel || state == kNoState) {
      showModelAnew(*window);
    } else {
      window->Control().GESetOption(kGoToState, state);
    }
  }
}

// A step that would remove the project diagram is made again at once: without it the project
// cannot be used.
bool tookProjectDiagramAway(int32_t projectDiagram, int32_t diagram) {
  if (projectDiagram == 0 || ObjectExists(projectDiagram) != 0) return false;
  Redo(diagram)->Destroy();
  return true;
}

int32_t moveThroughHistory(OxuIdList* (*step)(int32_t), int32_t diagram) noexcept {
  try {
    const int32_t projectDiagram = FindProjectDiagram();
    OxuIdList* pairs = step(diagram);
    if (step == &Undo && tookProjectDiagramAway(projectDiagram, diagram)) {
      pairs->Destroy();
      return 0;
    }
    followDiagrams();
    if (pairs) {
      returnEditors(*pairs);
      pairs->Destroy();
    }
    VL_Mavo_RefreshTree();
  } catch (const std::exception& error) {
    DebugOutputC(error.what());
  }
  return 0;
}

void fromWindow(int32_t (*action)(int32_t), int32_t diagram) {
  const platform::WaitCursor hourglass;
  action(diagram);
  ShowUndoAndRedoOffered();
}

}  // namespace

void ShowUndoAndRedoOffered() {
  if (TGEToolBar* bar = EditorToolBar()) bar->EnableButtons();
  for (TMyMDIForm* window : EditorWindows()) window->UpdateUndoItems();
}

void UndoFromWindow(int32_t diagram) { fromWindow(&VL_Trovi_MakeUndo, diagram); }

void RedoFromWindow(int32_t diagram) { fromWindow(&VL_Trovi_MakeRedo, diagram); }

}  // namespace host

extern "C" {

int32_t VL_Trovi_MakeUndo(int32_t diagramId) noexcept { return host::moveThroughHistory(&Undo, diagramId); }

int32_t VL_Trovi_MakeRedo(int32_t diagramId) noexcept { return host::moveThroughHistory(&Redo, diagramId); }

}  // extern "C"
