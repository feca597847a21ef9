// The editor host's entries: the window list over a project's life, and the commands of the
// chain that reach the editors.
#include <QMdiArea>
#include <algorithm>
#include <exception>
#include <vector>

#include "head/debug_output.h"
#include "head/window_access.h"
#include "host/editor_metamodel.h"
#include "host/trovi.h"
#include "platform/com/class_factory.h"
#include "repository/oxu_rep.h"
#include "toolbar/editor_tool_bar.h"
#include "undo/undo_floor.h"
#include "window/command_execution.h"
#include "window/diagram_storage.h"
#include "window/diagram_window.h"
#include "window/editor_windows.h"

using host::EditorWindows;
using host::TMyMDIForm;

namespace {

// Written to the debug output by NotifyEditor and GetContext when the diagram has no window.
constexpr int32_t kNoWindowMark = 99999;
// The one code for which NotifyEditor does not look for a window.
constexpr int32_t kNotifyNothing = 9;
constexpr int32_t kCloseOverview = 60;

// From the last window to the first, so that the windows are handled in reverse order of
// opening. The transformations that a close calls may close other windows meanwhile.
template <typename Action>
void eachWindowFromLast(Action action) {
  // A copy, because the action may change the list while the loop runs.
  const std::vector<TMyMDIForm*> windows = EditorWindows();
  for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
    // Looks into the current list before each action. With windows A, B and C, if handling C also
    // closes B, B is no longer found and is skipped, and A follows. The pointer is merely compared
    // until it has been found, so a destroyed window is not touched.
    const auto& open = EditorWindows();
    if (std::find(open.begin(), open.end(), *window) != open.end()) action(**window);
  }
}

template <typename Action>
void eachOrdinaryWindowFromLast(Action action) {
  eachWindowFromLast([&action](TMyMDIForm& window) {
    if (window.IsOrdinary()) action(window);
  });
}

// The shared way to close a window, used for a single diagram and for all of them; the preparation
// has to come first.
void closeWindow(TMyMDIForm& window) {
  window.PrepareClose();
  window.CloseWhenIdle();
}

// Windows still open when another project opens belong to the one that is gone: freed
// without saving into, or recording anything in, the new one.
bool startProject() {
  eachWindowFromLast([](TMyMDIForm& window) { window.Discard(); });
  // Clearing drops the pointers and destroys no window, so it has to follow the Discard calls.
  EditorWindows().clear();
  // 0 means that no diagram is active; GetActiveObjectId tests for it.
  host::ActiveDiagramId() = 0;
  // Commands are recognised by these ids, so they are bound anew with each project, before a
  // command can arrive.
  host::BindEditorMetamodelIds();
  host::GetCurrentDgrPointer();
  host::ExpectUndoFloor();
  return true;
}

// Wraps the bodies of the C entries, whose callers cannot receive a C++ exception. A
// std::exception is logged and turned into the given failure value; anything else thrown ends the
// program, because the function is noexcept.
template <typename Result, typename Body>
Result guarded(Result failure, Body body) noexcept {
  try {
    return body();
  } catch (const std::exception& error) {
    DebugOutputC(error.what());
    return failure;
  }
}

// Handles a command whose diagram has no window. The command that activates an element opens the
// diagram with that element as context and answers 1 if a window results; other commands answer 0.
int32_t continueWithoutWindow(int32_t command, int32_t diagram) {
  const host::EditorMetamodel& ids = host::editorIds();
  if (GetObjectTypeId(command) != ids.activeElementCmd.cls) return 0;
  const int32_t element = GetLinkedObjectId(command, ids.activeElementCmd.first);
  // Ids that are 0 or negative count as missing links.
  if (element <= 0 || diagram <= 0) return 0;
  return VL_Trovi_OpenEditor(0, diagram, element) ? 1 : 0;
}

}  // namespace

extern "C" {

void VL_Trovi_Init() noexcept {
  guarded(0, [] {
    EditorWindows().clear();
    // The tool bar is created once: a second call finds it and leaves it alone, and without a
    // control bar none is made.
    if (QWidget* controlBar = VL_Mavo_GetMainControlBar(); controlBar && !host::EditorToolBar()) {
      host::CreateEditorToolBar(controlBar);
    }
    return 0;
  });
}

// Forgets the windows without closing them; closing is the work of VL_Trovi_CloseAllEditors.
void VL_Trovi_Close() noexcept { EditorWindows().clear(); }

bool VL_Trovi_OpenProject() noexcept {
  // The failure value is true as well, so the caller is not told of an exception except through
  // the debug output.
  return guarded(true, [] { return startProject(); });
}

bool VL_Trovi_CreateProject() noexcept {
  return guarded(true, [] { return startProject(); });
}

// The overview goes with the project; the next project does not bring it back by itself.
bool VL_Trovi_CloseProject() noexcept {
  // Guarded by itself, so that an exception here does not keep the editors below from closing.
  guarded(0, [] {
    // Any window's control will do, and the first is taken. This must come before the editors are
    // closed, because that empties the list.
    if (!EditorWindows().empty()) EditorWindows().front()->Control().GESetOption(kCloseOverview, 0);
    return 0;
  });
  VL_Trovi_CloseAllEditors(0);
  return true;
}

bool VL_Trovi_OpenProjectDiagram() noexcept {
  return guarded(false, [] {
    const int32_t diagram = host::FindProjectDiagram();
    if (diagram == 0) return false;
    // The window's pointer is not examined: true says that the project has a diagram, not that its
    // window opened.
    VL_Trovi_OpenEditor(0, diagram, 0);
    return true;
  });
}

QWidget* VL_Trovi_OpenEditor(int32_t, int32_t diagramId, int32_t contextId) noexcept {
  return guarded<QWidget*>(nullptr, [&]() -> QWidget* {
    QMdiArea* area = VL_Mavo_GetMainForm() ? VL_Mavo_GetMainForm()->mdiArea() : nullptr;
    // An open window is shown and activated instead of making a second one, and contextId is then
    // not used. Id 0 is excluded because a search for 0 may still yield a window, as
    // GetActiveObjectId relies on.
    if (TMyMDIForm* window = host::FindEditorWindow(diagramId); window && diagramId != 0) {
      window->show();
      if (window->mdiArea()) window->mdiArea()->setActiveSubWindow(window);
      return window;
    }
    // The area is required for a new window alone, so this test comes after the search.
    if (!area || diagramId == 0) return nullptr;
    // Each window holds COM for its control until it is destroyed.
    CoInitialize(nullptr);
    std::unique_ptr<host::EditorControl> control = host::createEditorControl();
    if (!control) {
      // No window will take over the hold on COM, so it is given back here.
      CoUninitialize();
      return nullptr;
    }
    // The window takes the control over. Its constructor expects the context before the diagram,
    // the reverse of this function's order.
    return new TMyMDIForm(*area, std::move(control), contextId, diagramId);
  });
}

int32_t VL_Trovi_CloseEditor(int32_t, int32_t diagramId) noexcept {
  return guarded(1, [diagramId] {
    if (TMyMDIForm* window = host::FindEditorWindow(diagramId); window && diagramId != 0) closeWindow(*window);
    return 1;
  });
}

int32_t VL_Trovi_CloseAllEditors(int32_t) noexcept {
  return guarded(1, [] {
    eachWindowFromLast(closeWindow);
    // Leaves the list empty even if a window has not removed itself from it yet.
    EditorWindows().clear();
    return 1;
  });
}

int32_t VL_Trovi_SaveAllEditors(int32_t) noexcept {
  return guarded(1, [] {
    eachOrdinaryWindowFromLast(host::SaveDiagramToRepository);
    return 1;
  });
}

int32_t VL_Trovi_AfterConfiguration(int32_t) noexcept {
  return guarded(1, [] {
    eachOrdinaryWindowFromLast([](TMyMDIForm& window) { window.RebuildPaletteAndToolbar(); });
    return 1;
  });
}

int32_t VL_Trovi_Continue(int32_t commandId) noexcept {
  return guarded(0, [commandId] {
    const int32_t diagram = GetLinkedObjectId(commandId, host::editorIds().command.graphDiagram);
    // A missing or negative link becomes 0 for the search, while the unchanged value goes to
    // continueWithoutWindow, which refuses it.
    if (TMyMDIForm* window = host::FindEditorWindow(diagram > 0 ? diagram : 0)) {
      return host::ExecuteCommand(*window, commandId);
    }
    return continueWithoutWindow(commandId, diagram);
  });
}

int32_t VL_Trovi_ClearUndoHistory(int32_t diagramId, int32_t state) noexcept {
  return guarded(0, [=] {
    // Here 0 does not fall back to the active window: the caller must name the diagram.
    TMyMDIForm* window = diagramId != 0 ? host::FindEditorWindow(diagramId) : nullptr;
    if (!window) return 0;
    window->Control().GESetOption(42, state);
    return 1;
  });
}

int32_t GetActiveObjectId() noexcept {
  return guarded(0, [] {
    TMyMDIForm* window = host::ActiveDiagramId() != 0 ? host::FindEditorWindow(0) : nullptr;
    if (!window) return 0;
    const int32_t symbol = window->Control().GEDiagramGetActiveSymbol();
    // Translates the control's symbol number to the id stored with it, the first of the symbol's
    // two. Without an active symbol the answer is 0.
    return symbol != 0 ? window->Control().GESymbolGetExtId(symbol) : 0;
  });
}

int32_t DiagramProperties(int32_t diagramId) noexcept {
  return diagramId != 0 && host::FindEditorWindow(diagramId) ? 1 : 0;
}

int32_t NotifyEditor(int32_t code, int32_t, int32_t diagramId) noexcept {
  // The window is looked up for the debug mark alone; the answer is 0 in every case.
  if (code != kNotifyNothing && DiagramProperties(diagramId) == 0) DebugOutput(kNoWindowMark);
  return 0;
}

int32_t GetContext(int32_t, int32_t, int32_t diagramId) noexcept {
  if (DiagramProperties(diagramId) == 0) DebugOutput(kNoWindowMark);
  return 0;
}

}  // extern "C"
