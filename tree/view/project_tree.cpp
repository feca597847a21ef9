// The project tree on the main window's left panel. Filling it with the project's diagram
// types and diagrams comes with the tree's own commands; until then an open project leaves
// the tree as it is.
#include <QLayout>
#include <QPointer>
#include <QTreeWidget>

#include "head/window_access.h"
#include "tree/vl_tree.h"

namespace {

// The panel owns the tree; the pointer clears itself should the panel go first.
QPointer<QTreeWidget> gTree;

void showNoProject() {
  gTree->clear();
  gTree->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("No project open")}));
}

}  // namespace

extern "C" {

void VL_Tree_Init() noexcept {
  QWidget* panel = VL_Mavo_GetLeftPanel();
  if (!panel || gTree) return;
  gTree = new QTreeWidget(panel);
  gTree->setObjectName(QStringLiteral("ProjectTree"));
  gTree->setHeaderHidden(true);
  gTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  if (panel->layout()) panel->layout()->addWidget(gTree);
  showNoProject();
}

void VL_Tree_Close() noexcept {
  delete gTree.data();
  gTree = nullptr;
}

bool VL_Tree_OpenProject() noexcept { return true; }
bool VL_Tree_CreateProject() noexcept { return true; }

int32_t VL_Tree_CloseProject() noexcept {
  if (gTree) showNoProject();
  return 1;
}

int32_t VL_Tree_Continue(int32_t) noexcept { return 0; }

}  // extern "C"
