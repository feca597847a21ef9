#pragma once
// The project tree's control on the main window's left panel: a read-only tree of the project,
// its diagram types and their diagrams. A double click on a diagram opens it; the pop-up menu
// prints the diagram under the pointer or exports the project.
#include <QTreeWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/project_contents.h"

class QAction;
class QMenu;

namespace vltree {

class TMyTreeView final : public QTreeWidget {
 public:
  // The view fills the panel, which owns it.
  explicit TMyTreeView(QWidget* panel);

  void showNoProject();
  void showProject(const WideString& projectName, const std::vector<DiagramTypeEntry>& types);

  // Called with the diagram of a node that was double-clicked.
  std::function<void(int32_t diagramId)> openDiagram;

  // The diagram a node stands for; 0 for the project and diagram-type nodes.
  static int32_t diagramOf(const QTreeWidgetItem* item);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void PrintDiagramClick();
  void ExportHTMLClick();

  QMenu* TreePopup = nullptr;
  QAction* PrintDiagram = nullptr;
  QAction* ExportHTML = nullptr;
  // The diagram of the node under the pointer when the menu last opened; printing takes this
  // one even if the selection has moved since.
  int32_t PopupDiagramId = 0;
  bool projectShown_ = false;
};

}  // namespace vltree
