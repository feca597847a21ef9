// Moving nodes by drag and drop, with a drop indicator of the tree's own: the upper quarter of a
// node puts the dragged node before it, the lower quarter after it, the middle half makes it the
// node's last child.
#include <QCursor>
#include <QDrag>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>
#include <string>
#include <utility>

#include "dialog_tree.h"
#include "events/dialog_events.h"
#include "forms/dialog_form.h"
#include "link_order.h"
#include "state/debug_log.h"

namespace formara {

using metamodel::TreeNode;

// Paints the row under the drag as the drop indicator and leaves other rows to the standard
// delegate. It reads the tree's drag state as a friend and works out the position again from
// lastDragY_ and the row's rectangle.
class DropTargetDelegate final : public QStyledItemDelegate {
 public:
  explicit DropTargetDelegate(DialogTree& tree) : QStyledItemDelegate(&tree), tree_(tree) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QTreeWidgetItem* item = tree_.itemFromIndex(index);
    if (!tree_.dragging_ || item != tree_.dropTarget_ || item == tree_.draggedItem_) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    const QRect r = option.rect;
    debugLine("WWW: " + std::to_string(tree_.lastDragY_ - r.top()) + " / " + std::to_string(r.height()));
    const int position = tree_.dropPositionAt(tree_.lastDragY_, r);
    const bool asChild = position == DialogTree::AsChild;
    painter->save();
    painter->fillRect(r, asChild ? Qt::blue : Qt::white);
    painter->setPen(asChild ? Qt::white : Qt::black);
    painter->drawText(r.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, item->text(0));
    // A refused drop beside a node gets a white line on the white row, so no mark is seen. An
    // accepted one gets a black line, and a child position has white lines on blue.
    const QColor mark = tree_.dropAccepted_ && !asChild ? Qt::black : Qt::white;
    painter->setPen(mark);
    // A child position passes both tests and so gets a line at the top and at the bottom.
    if (position != DialogTree::After) painter->drawLine(r.left() + 2, r.top(), r.right() - 2, r.top());
    if (position != DialogTree::Before) painter->drawLine(r.left() + 2, r.bottom(), r.right() - 2, r.bottom());
    painter->restore();
  }

 private:
  DialogTree& tree_;
};

void DialogTree::applyDraggable() {
  const bool draggable = tree_.hasDraggableNodes() && tree_.getDraggableNodes();
  // The test keeps repeated rebuilds from creating a new delegate each time. The tree is the
  // delegate's parent and frees it.
  if (draggable && dynamic_cast<DropTargetDelegate*>(itemDelegate()) == nullptr) {
    setItemDelegate(new DropTargetDelegate(*this));
  }
  setDragEnabled(draggable);
  setAcceptDrops(draggable);
  viewport()->setAcceptDrops(draggable);
  setDragDropMode(draggable ? QAbstractItemView::DragDrop : QAbstractItemView::NoDragDrop);
}

QTreeWidgetItem* DialogTree::previousSiblingOf(QTreeWidgetItem* item) const {
  QTreeWidgetItem* parent = item->parent();
  const int index = parent != nullptr ? parent->indexOfChild(item) : indexOfTopLevelItem(item);
  if (index <= 0) return nullptr;
  return parent != nullptr ? parent->child(index - 1) : topLevelItem(index - 1);
}

QTreeWidgetItem* DialogTree::nextSiblingOf(QTreeWidgetItem* item) const {
  QTreeWidgetItem* parent = item->parent();
  const int index = parent != nullptr ? parent->indexOfChild(item) : indexOfTopLevelItem(item);
  // Past the last sibling the lookup gives null, so no range test is needed.
  return parent != nullptr ? parent->child(index + 1) : topLevelItem(index + 1);
}

int DialogTree::dropPositionAt(int y, const QRect& rect) const {
  // For a row with top 100 and height 20, y 104 gives 0.2 and means before, 105 to 115 give 0.25
  // to 0.75 and mean child, and 116 gives 0.8 and means after.
  const double f = static_cast<double>(y - rect.top()) / rect.height();
  if (f < 0.25) return Before;
  return f > 0.75 ? After : AsChild;
}

// Records what the later steps compare against: the neighbours, to recognise a drop that changes
// nothing, and the whole subtree, to refuse a drop inside it. With no current item the drag has no
// dragged item, and nodeDragOver refuses each point.
void DialogTree::startNodeDrag() {
  dragging_ = true;
  draggedItem_ = currentItem();
  previousSibling_ = nullptr;
  nextSibling_ = nullptr;
  draggedSubtree_.clear();
  if (draggedItem_ == nullptr) return;
  previousSibling_ = previousSiblingOf(draggedItem_);
  nextSibling_ = nextSiblingOf(draggedItem_);
  std::vector<QTreeWidgetItem*> open{draggedItem_};
  while (!open.empty()) {
    QTreeWidgetItem* item = open.back();
    open.pop_back();
    draggedSubtree_.insert(item);
    for (int i = 0; i < item->childCount(); ++i) open.push_back(item->child(i));
  }
}

// A drop that would leave the node where it is, or put it inside itself, is refused.
bool DialogTree::nodeDragOver(const QPoint& point) {
  lastDragY_ = point.y();
  QTreeWidgetItem* target = itemAt(point);
  // Reset first, so that a point over no node also withdraws an earlier acceptance.
  dropAccepted_ = false;
  if (target == nullptr || draggedItem_ == nullptr) return false;
  dragging_ = true;
  const QRect r = visualItemRect(target);
  dropPosition_ = dropPositionAt(point.y(), r);
  // The old target is repainted to remove its mark. update() only schedules painting, so the
  // delegate runs after dropAccepted_ is set below.
  if (dropTarget_ != nullptr) viewport()->update(visualItemRect(dropTarget_));
  dropTarget_ = target;
  viewport()->update(r);
  // With siblings A, B, C and B dragged, after A and before C are refused because B already stands
  // there. Becoming a child of A or C is accepted, and so is any place before A or after C.
  dropAccepted_ = draggedSubtree_.count(target) == 0 && !(target == nextSibling_ && dropPosition_ == Before) &&
                  !(target == previousSibling_ && dropPosition_ == After);
  return dropAccepted_;
}

// Leaves dropPosition_ alone, because dropNode calls this before placeDroppedNode reads it.
void DialogTree::endNodeDrag(const QPoint&) {
  dragging_ = false;
  draggedItem_ = nullptr;
  dropTarget_ = nullptr;
  draggedSubtree_.clear();
  viewport()->update();
}

// Needs a nodeDragOver at the same point that was accepted: it sets dropPosition_ and keeps the
// target out of the dragged subtree, whose items are deleted here.
void DialogTree::dropNode(const QPoint& point) {
  QTreeWidgetItem* item = draggedItem_;
  QTreeWidgetItem* target = itemAt(point);
  // A missing neighbour is a null item and gives a node with id 0, which the event leaves out.
  const TreeNode wasBefore = nodeOf(previousSibling_);
  const TreeNode wasAfter = nodeOf(nextSibling_);
  endNodeDrag(point);
  if (item == nullptr || target == nullptr) return;
  const QString text = item->text(0);
  const TreeNode node = nodeOf(item);
  const auto parents = node.parentNode();
  const TreeNode previousParent = parents.count() > 0 ? parents.at(0) : TreeNode();
  // Text and node are read before this, since the map entry and the item are about to go. The
  // child items go too; addSubtree builds them again from the node's links.
  forget(item);
  delete item;
  // The old link goes before the new one is made, so a move among the same siblings leaves the
  // node linked once, at its new place.
  if (previousParent.isNotId(0)) previousParent.childNode().remove(node);
  else tree_.treeNode().remove(node);
  placeDroppedNode(node, target, text);
  raiseMoveEvent(node, previousParent, wasBefore, wasAfter);
}

void DialogTree::placeDroppedNode(const TreeNode& node, QTreeWidgetItem* target, const QString& text) {
  auto* item = new QTreeWidgetItem(QStringList(text));
  const TreeNode targetNode = nodeOf(target);
  QTreeWidgetItem* parent = target->parent();
  const auto links = parent != nullptr ? nodeOf(parent).childNode() : tree_.treeNode();
  // The dragged item is already gone, so the index needs no correction. Dropping A after B in A,
  // B, C finds B at 0 and inserts at 1, which gives B, A, C.
  const int index = parent != nullptr ? parent->indexOfChild(target) : indexOfTopLevelItem(target);
  if (dropPosition_ == AsChild) {
    target->addChild(item);
    targetNode.childNode().add(node);
  } else {
    const int at = dropPosition_ == Before ? index : index + 1;
    if (parent != nullptr) parent->insertChild(at, item);
    else insertTopLevelItem(at, item);
    if (dropPosition_ == Before) insertLinkBefore(links, node, targetNode);
    else insertLinkAfter(links, node, targetNode);
  }
  addSubtree(item, node);
}

// Called once links and items are in place, so the handler sees the finished move. The old
// neighbours and the old parent are passed in because they can no longer be read from the tree.
// For a former root, previousParent is left unlinked.
void DialogTree::raiseMoveEvent(const TreeNode& node, const TreeNode& previousParent, const TreeNode& wasBefore,
                                const TreeNode& wasAfter) {
  if (!window_) return;
  const HandlerChoice choice = findEventHandler(*window_, tree_.asComponent(), u"TreeNodeMove");
  if (!choice.raise) return;
  debugLine("Formara: Creating event: D#TreeNodeMoveEvent");
  const auto event = metamodel::TreeNodeMoveEvent::create();
  event.setInfo(u"TreeNodeMove");
  event.setEventName(u"TreeNodeMove");
  event.source().add(tree_.asEventSource());
  if (wasBefore.isNotId(0)) event.wasBefore().add(wasBefore);
  if (wasAfter.isNotId(0)) event.wasAfter().add(wasAfter);
  event.treeNode().add(node);
  event.form().add(window_->form());
  if (previousParent.isNotId(0)) event.previousParent().add(previousParent);
  dispatchDialogEvent(choice.handler, metamodel::Button());
}

// The drop is carried out once the drag is over. A window system runs the drag in an event loop
// of its own, and a refresh the drop's handler asks for replaces this tree: freed in that loop,
// the tree would be gone before the drag returned to it.
void DialogTree::startDrag(Qt::DropActions) {
  startNodeDrag();
  auto* drag = new QDrag(this);
  // QDrag does not start without mime data. It stays empty because the moved node is known from
  // draggedItem_.
  drag->setMimeData(new QMimeData);
  drag->exec(Qt::MoveAction);
  // The point is taken out of droppedAt_ before the handler runs, so it cannot be used for a
  // second drop.
  if (const std::optional<QPoint> dropped = std::exchange(droppedAt_, std::nullopt); dropped && window_) {
    window_->runHandler("tree drop", [&] { dropNode(*dropped); });
  }
  // Still set when nothing was dropped, as after a cancelled drag; dropNode ends the drag itself.
  if (dragging_) endNodeDrag(viewport()->mapFromGlobal(QCursor::pos()));
}

void DialogTree::dragEnterEvent(QDragEnterEvent* event) {
  // Only a drag this tree started is under way while `dragging_` holds.
  if (dragging_) event->acceptProposedAction();
  else event->ignore();
}

void DialogTree::dragMoveEvent(QDragMoveEvent* event) {
  // nodeDragOver is asked on each move, also where it refuses, because it moves the indicator too.
  if (dragging_ && nodeDragOver(event->position().toPoint())) event->acceptProposedAction();
  else event->ignore();
}

void DialogTree::dropEvent(QDropEvent* event) {
  const QPoint point = event->position().toPoint();
  // Checks the final point again, which also sets dropPosition_ for exactly that point.
  if (!dragging_ || !nodeDragOver(point)) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  // Only the point is kept; startDrag moves the node after exec returns.
  droppedAt_ = point;
}

}  // namespace formara
