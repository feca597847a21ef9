#pragma once
// The control of a D#Tree: shows the D#TreeNode objects a transformation built, keeps the tree's
// `selected` link and each node's `expanded` equal to what the user sees, carries out the tree
// commands and, where the tree allows it, lets the user move nodes by drag and drop. Selections
// and moves become events when the dialog handles them.
#include <QPointer>
#include <QTreeWidget>
#include <map>
#include <optional>
#include <set>

#include "metamodel/accessors.h"

namespace formara {

class DialogForm;

class DialogTree final : public QTreeWidget {
  Q_OBJECT

 public:
  enum DropPosition { Before = -1, AsChild = 0, After = 1 };

  DialogTree(QWidget* parent, DialogForm& window, const metamodel::Tree& tree);

  const metamodel::Tree& tree() const { return tree_; }
  void rebuildTree();
  bool executeTreeCommand(const metamodel::Command& command);
  // The item that shows the node, or null.
  QTreeWidgetItem* itemOf(const metamodel::TreeNode& node) const;
  metamodel::TreeNode nodeOf(QTreeWidgetItem* item) const;

  // A drag runs from its start to its drop or end; the mouse drives it through Qt's drag and
  // drop, a scripted user through these steps.
  void startNodeDrag();
  // Answers whether a drop at the point of the viewport would be taken.
  bool nodeDragOver(const QPoint& point);
  void dropNode(const QPoint& point);
  void endNodeDrag(const QPoint& point);
  bool isDragging() const { return dragging_; }
  int dropPosition() const { return dropPosition_; }
  bool dropAccepted() const { return dropAccepted_; }
  // The position a drop at the height would take over the item's rectangle.
  int dropPositionAt(int y, const QRect& rect) const;

 protected:
  void startDrag(Qt::DropActions actions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void selectionChanged(QTreeWidgetItem* item);
  void addSubtree(QTreeWidgetItem* item, const metamodel::TreeNode& node);
  QTreeWidgetItem* newItem(const metamodel::TreeNode& node) const;
  void forget(QTreeWidgetItem* item);
  void restoreSelection();
  void applyDraggable();
  bool addNode(const metamodel::AddTreeNodeCmd& command);
  bool deleteNode(const metamodel::TreeNode& node);
  bool selectNode(const metamodel::TreeNode& node);
  bool expandNode(const metamodel::TreeNode& node, bool expand);
  void placeDroppedNode(const metamodel::TreeNode& node, QTreeWidgetItem* target, const QString& text);
  void raiseMoveEvent(const metamodel::TreeNode& node, const metamodel::TreeNode& previousParent,
                      const metamodel::TreeNode& wasBefore, const metamodel::TreeNode& wasAfter);
  QTreeWidgetItem* nextSiblingOf(QTreeWidgetItem* item) const;
  QTreeWidgetItem* previousSiblingOf(QTreeWidgetItem* item) const;

  QPointer<DialogForm> window_;
  metamodel::Tree tree_;
  std::map<QTreeWidgetItem*, metamodel::TreeNode> nodeOfItem_;
  std::map<int32_t, QTreeWidgetItem*> itemOfNode_;
  bool rebuilding_ = false;
  bool dragging_ = false;
  int dropPosition_ = AsChild;
  QTreeWidgetItem* previousSibling_ = nullptr;
  QTreeWidgetItem* draggedItem_ = nullptr;
  QTreeWidgetItem* nextSibling_ = nullptr;
  QTreeWidgetItem* dropTarget_ = nullptr;
  int lastDragY_ = 0;
  // Where the drag now under way was dropped, until the drag is over.
  std::optional<QPoint> droppedAt_;
  std::set<QTreeWidgetItem*> draggedSubtree_;
  bool dropAccepted_ = false;

  friend class DropTargetDelegate;
};

}  // namespace formara
