/*
 * Keeps the window list and the last active diagram id as function-local statics, handed out by
 * reference so that callers change them in place, and finds a window by its diagram.
 */
#include "window/editor_windows.h"

#include <algorithm>

#include "window/diagram_window.h"

namespace host {

std::vector<TMyMDIForm*>& EditorWindows() {
  static std::vector<TMyMDIForm*> windows;
  return windows;
}

int32_t& ActiveDiagramId() {
  static int32_t diagram = 0;
  return diagram;
}

TMyMDIForm* FindEditorWindow(int32_t diagram) {
  // The active id may belong to a closed window; unless another one shows that diagram, the result
  // is null.
  const int32_t wanted = diagram == 0 ? ActiveDiagramId() : diagram;
  const auto& windows = EditorWindows();
  const auto found = std::find_if(windows.begin(), windows.end(),
                                  [wanted](const TMyMDIForm* window) { return window->DiagramId == wanted; });
  return found == windows.end() ? nullptr : *found;
}

}  // namespace host
