// Stand-in for storing diagrams in the repository: a window loads an empty editor diagram,
// and saving and style writing do nothing.
#include "window/diagram_storage.h"
#include "window/diagram_window.h"

namespace host {

namespace {
constexpr int32_t kUniversalLayout = 3;
}

bool LoadDiagramFromRepository(TMyMDIForm& window) {
  window.EditorDiagram = window.NewEditorDiagram(kUniversalLayout);
  return false;
}

void SaveDiagramToRepository(TMyMDIForm&) {}
void SaveStylesToRepository(TMyMDIForm&) {}

}  // namespace host
