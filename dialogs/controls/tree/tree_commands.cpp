/*
 * Carries out commands that add, delete, select, expand or collapse tree nodes. The free function
 * finds the tree control, the method picks the command's class, and each branch checks that a node
 * is linked and shown before it acts. A false result means that nothing was done. Adding and
 * deleting change the view, the maps and the stored nodes together.
 */
#include "tree_commands.h"

#include <string>

#include "dialog_tree.h"
#include "link_order.h"
#include "state/debug_log.h"
#include "state/engine_messages.h"

namespace formara {
namespace {

using metamodel::TreeNode;

bool notLinked(const char* commandClass) {
  showFormaraMessage(std::string("Formara: command ") + commandClass + " is not linked to any D#TreeNode");
  return false;
}

bool notShown(const char* commandClass) {
  debugLine(std::string("Formara: ") + commandClass + " names a D#TreeNode the tree does not show");
  return false;
}

// An empty link set gives a node with id 0, which callers test before they look for an item.
TreeNode firstOf(const metamodel::LinkSet<TreeNode>& links) { return links.count() > 0 ? links.at(0) : TreeNode(); }

}  // namespace

bool DialogTree::executeTreeCommand(const metamodel::Command& command) {
  if (command.isAddTreeNodeCmd()) return addNode(command.asAddTreeNodeCmd());
  if (command.isDeleteTreeNodeCmd()) {
    const TreeNode node = firstOf(command.asDeleteTreeNodeCmd().treeNode());
    if (node.isId(0)) return notLinked("D#DeleteTreeNodeCmd");
    return itemOf(node) != nullptr ? deleteNode(node) : notShown("D#DeleteTreeNodeCmd");
  }
  if (command.isSelectTreeNodeCmd()) {
    const TreeNode node = firstOf(command.asSelectTreeNodeCmd().treeNode());
    if (node.isId(0)) return notLinked("D#SelectTreeNodeCmd");
    return itemOf(node) != nullptr ? selectNode(node) : notShown("D#SelectTreeNodeCmd");
  }
  if (command.isExpandTreeNodeCmd() || command.isCollapseTreeNodeCmd()) {
    const bool expand = command.isExpandTreeNodeCmd();
    const char* name = expand ? "D#ExpandTreeNodeCmd" : "D#CollapseTreeNodeCmd";
    const TreeNode node =
        firstOf(expand ? command.asExpandTreeNodeCmd().treeNode() : command.asCollapseTreeNodeCmd().treeNode());
    if (node.isId(0)) return notLinked(name);
    return itemOf(node) != nullptr ? expandNode(node, expand) : notShown(name);
  }
  return false;
}

// With a `before` node the new node becomes its sibling, whatever `parent` says.
bool DialogTree::addNode(const metamodel::AddTreeNodeCmd& command) {
  const TreeNode node = firstOf(command.treeNode());
  if (node.isId(0)) return notLinked("D#AddTreeNodeCmd");
  // A node has one item at most, so adding a shown node again is refused.
  if (itemOf(node) != nullptr) return notShown("D#AddTreeNodeCmd (already shown)");
  TreeNode parent = firstOf(command.parent());
  const TreeNode before = firstOf(command.before());
  QTreeWidgetItem* beforeItem = before.isNotId(0) ? itemOf(before) : nullptr;
  if (before.isNotId(0) && beforeItem == nullptr) return notShown("D#AddTreeNodeCmd (before)");
  // The parent is taken from the sibling; if that has none, the new node becomes a root. The
  // checks up to here come before any change, so a refused command leaves links and view as they
  // were.
  if (beforeItem != nullptr) parent = firstOf(before.parentNode());
  QTreeWidgetItem* parentItem = parent.isNotId(0) ? itemOf(parent) : nullptr;
  if (parent.isNotId(0) && parentItem == nullptr) return notShown("D#AddTreeNodeCmd (parent)");
  QTreeWidgetItem* item = newItem(node);
  if (beforeItem != nullptr) {
    if (parentItem != nullptr) {
      // Links and items are placed by the same neighbour to keep both orders equal: adding n
      // before b in a, b gives a, n, b in each.
      insertLinkBefore(parent.childNode(), node, before);
      parentItem->insertChild(parentItem->indexOfChild(beforeItem), item);
    } else {
      insertLinkBefore(tree_.treeNode(), node, before);
      insertTopLevelItem(indexOfTopLevelItem(beforeItem), item);
    }
  } else if (parentItem != nullptr) {
    parent.childNode().add(node);
    parentItem->addChild(item);
  } else {
    tree_.treeNode().add(node);
    addTopLevelItem(item);
  }
  // Runs after the item is attached, so that a stored expanded state takes effect, and also shows
  // the children the node already has.
  addSubtree(item, node);
  return true;
}

// The descendants' entries go with the node: no entry is left for an item that no longer exists.
bool DialogTree::deleteNode(const TreeNode& node) {
  QTreeWidgetItem* item = itemOf(node);
  // Must come first, since it walks the child items that the delete frees. The node is destroyed
  // last: removing the current item can set off a selection change that still links the node as
  // the previous one.
  forget(item);
  delete item;
  node.destroy();
  return true;
}

bool DialogTree::selectNode(const TreeNode& node) {
  // Goes through the same signal as a click, so the command updates the selected link and can
  // raise TreeNodeSelect. Nothing is signalled if the node is already current.
  setCurrentItem(itemOf(node));
  return true;
}

bool DialogTree::expandNode(const TreeNode& node, bool expand) {
  // The node's own flag follows through the signals connected in the constructor.
  itemOf(node)->setExpanded(expand);
  return true;
}

bool executeTreeCommand(const metamodel::Command& command, QWidget* treeControl) {
  // The cast gives null both for a null control and for a widget of another class.
  auto* tree = qobject_cast<DialogTree*>(treeControl);
  if (tree == nullptr) {
    debugLine("Formara: the tree of the command is not shown");
    return false;
  }
  return tree->executeTreeCommand(command);
}

}  // namespace formara
