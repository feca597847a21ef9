/*
 * Builds view items from the tree's nodes and writes the user's selection and expansion back to
 * them. Two maps, one from item to node and one from node id to item, tie both sides together and
 * must change together. A rebuild empties and refills them with signals blocked, then restores the
 * selection from the stored link. Later changes of the current item arrive through the signal,
 * update that link and may raise an event.
 */
#include "dialog_tree.h"

#include <QSignalBlocker>

#include "events/dialog_events.h"
#include "forms/dialog_form.h"
#include "platform/qt_ui.h"
#include "state/debug_log.h"

namespace formara {

using metamodel::TreeNode;

DialogTree::DialogTree(QWidget* parent, DialogForm& window, const metamodel::Tree& tree)
    : QTreeWidget(parent), window_(&window), tree_(tree) {
  setHeaderHidden(true);
  setColumnCount(1);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setDropIndicatorShown(false);
  rebuildTree();
  connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (window_) window_->runHandler("tree selection", [&] { selectionChanged(item); });
  });
  connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { nodeOf(item).setExpanded(true); });
  connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { nodeOf(item).setExpanded(false); });
}

QTreeWidgetItem* DialogTree::itemOf(const TreeNode& node) const {
  const auto entry = itemOfNode_.find(node.id());
  return entry == itemOfNode_.end() ? nullptr : entry->second;
}

TreeNode DialogTree::nodeOf(QTreeWidgetItem* item) const {
  const auto entry = nodeOfItem_.find(item);
  return entry == nodeOfItem_.end() ? TreeNode() : entry->second;
}

QTreeWidgetItem* DialogTree::newItem(const TreeNode& node) const {
  return new QTreeWidgetItem(QStringList(platform::toQString(node.getText())));
}

// Project data may link a node twice, as root and as child, or in a cycle of children: such a
// node is shown once, where it is met first.
void DialogTree::addSubtree(QTreeWidgetItem* item, const TreeNode& node) {
  // Both entries are made before the children are visited, which ends cycles: with A above B and B
  // above A, A already has an item when B's children are read.
  nodeOfItem_[item] = node;
  itemOfNode_[node.id()] = item;
  const auto children = node.childNode();
  for (int32_t i = 0; i < children.count(); ++i) {
    const TreeNode child = children.at(i);
    if (itemOf(child) != nullptr) continue;
    QTreeWidgetItem* childItem = newItem(child);
    item->addChild(childItem);
    addSubtree(childItem, child);
  }
  // An item can be expanded only once it is in the tree, so callers attach it before calling
  // addSubtree.
  if (node.hasExpanded() && node.getExpanded()) item->setExpanded(true);
}

// The items of a subtree leave both maps.
void DialogTree::forget(QTreeWidgetItem* item) {
  for (int i = 0; i < item->childCount(); ++i) forget(item->child(i));
  // Looks the node up through the entry that the next line erases, so the order matters.
  itemOfNode_.erase(nodeOf(item).id());
  nodeOfItem_.erase(item);
}

void DialogTree::rebuildTree() {
  // Without this, emptying the view could reach selectionChanged and lose the selected link before
  // it is restored.
  const QSignalBlocker quiet(this);
  clear();
  nodeOfItem_.clear();
  itemOfNode_.clear();
  const auto roots = tree_.treeNode();
  for (int32_t i = 0; i < roots.count(); ++i) {
    const TreeNode node = roots.at(i);
    if (itemOf(node) != nullptr) continue;
    QTreeWidgetItem* item = newItem(node);
    addTopLevelItem(item);
    addSubtree(item, node);
  }
  rebuilding_ = true;
  restoreSelection();
  rebuilding_ = false;
  applyDraggable();
}

void DialogTree::restoreSelection() {
  const auto selected = tree_.selected();
  if (selected.count() > 0) {
    if (QTreeWidgetItem* item = itemOf(selected.at(0))) {
      setCurrentItem(item);
      return;
    }
    // The linked node has no item in the view, so the link is dropped and the view's own current
    // item, if there is one, takes its place.
    selected.remove(selected.at(0));
  }
  if (currentItem() != nullptr) selected.add(nodeOf(currentItem()));
}

// The view makes a node current when the focus arrives and none is: nobody chose that node, and
// a later click on it must still count as a choice.
void DialogTree::focusInEvent(QFocusEvent* event) {
  const bool noneCurrent = currentItem() == nullptr;
  // Covers both the view's choice and its undoing, so neither reaches selectionChanged.
  const QSignalBlocker quiet(this);
  QTreeWidget::focusInEvent(event);
  if (noneCurrent && currentItem() != nullptr) setCurrentItem(nullptr);
}

void DialogTree::selectionChanged(QTreeWidgetItem* item) {
  if (window_ && !hasFocus()) setFocus(Qt::OtherFocusReason);
  const auto selected = tree_.selected();
  // Kept before the link is removed, because the event names the old node as well as the new one.
  TreeNode previous;
  if (selected.count() > 0) {
    previous = selected.at(0);
    selected.remove(previous);
  }
  // A null item gives a node with id 0: the selected link then stays empty and the event gets no
  // treeNode.
  const TreeNode node = nodeOf(item);
  if (node.isNotId(0)) selected.add(node);
  // The link is already updated here; only the event is left out during a rebuild or once the
  // window is gone.
  if (rebuilding_ || !window_) return;
  const HandlerChoice choice = findEventHandler(*window_, tree_.asComponent(), u"TreeNodeSelect");
  if (!choice.raise) return;
  debugLine("Formara: Creating event: D#TreeNodeSelectEvent");
  const auto event = metamodel::TreeNodeSelectEvent::create();
  event.setInfo(u"TreeNodeSelect");
  event.setEventName(u"TreeNodeSelect");
  event.source().add(tree_.asEventSource());
  if (previous.isNotId(0)) event.previous().add(previous);
  if (node.isNotId(0)) event.treeNode().add(node);
  event.form().add(window_->form());
  dispatchDialogEvent(choice.handler, metamodel::Button());
}

}  // namespace formara
