// The project tree's entries. The head library creates the tree at start-up, has it bind the
// tool's names and show the project when one opens, tells it the class of each command the
// editor host carried out, empties it when the project closes and destroys it at shut-down.
#include <QPointer>

#include "control/diagram_opening.h"
#include "entries/entry_guard.h"
#include "head/window_access.h"
#include "metamodel/tree_metamodel.h"
#include "model/project_contents.h"
#include "platform/bstr.h"
#include "tree/vl_tree.h"
#include "view/my_tree_view.h"

namespace vltree {
namespace {

// The panel owns the view; the pointer clears itself should the panel go first.
QPointer<TMyTreeView> gView;
// Kept from one opening to the next, as closing the project leaves it.
TreeMetamodelIds gIds;

void FillProjectTree() {
  if (!gView) return;
  const platform::BstrHolder projectName(VL_Mavo_GetProjectNameW());
  gView->showProject(projectName.text(), readProjectContents(gIds));
}

bool showProject(const char* entry) {
  guardedEntry(entry, [] {
    gIds = BindTreeMetamodelIds();
    FillProjectTree();
  });
  return true;
}

// Only these classes themselves change what the tree shows; their sub classes do not.
bool refreshesTree(int32_t commandClassId) {
  return commandClassId != 0 &&
         (commandClassId == gIds.okCmd || commandClassId == gIds.pasteCmd || commandClassId == gIds.updateDgrCmd);
}

}  // namespace
}  // namespace vltree

using namespace vltree;

extern "C" {

void VL_Tree_Init() noexcept {
  guardedEntry(__func__, [] {
    QWidget* panel = VL_Mavo_GetLeftPanel();
    if (!panel || gView) return;
    gView = new TMyTreeView(panel);
    gView->openDiagram = [](int32_t diagramId) { openDiagram(gIds, diagramId); };
    gView->showNoProject();
  });
}

void VL_Tree_Close() noexcept {
  delete gView.data();
  gView = nullptr;
}

bool VL_Tree_OpenProject() noexcept { return showProject(__func__); }
bool VL_Tree_CreateProject() noexcept { return showProject(__func__); }

int32_t VL_Tree_CloseProject() noexcept {
  guardedEntry(__func__, [] {
    if (gView) gView->showNoProject();
  });
  return 1;
}

bool VL_Tree_OpenProjectDiagram() noexcept { return true; }

int32_t VL_Tree_Continue(int32_t commandClassId) noexcept {
  guardedEntry(__func__, [&] {
    if (refreshesTree(commandClassId)) FillProjectTree();
  });
  return 0;
}

int32_t VL_Tree_Refresh() noexcept {
  guardedEntry(__func__, [] { FillProjectTree(); });
  return 0;
}

}  // extern "C"
