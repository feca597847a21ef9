/*
 * Makes tree nodes with a placeholder text and hangs them either below a given parent or below the
 * tree's selected node. Both ways find the tree first, build the node with the same helper and
 * bind the handlers to the tree, not to the node. Each step is traced just before it runs, so the
 * step numbers must follow the order of the code.
 */
#include "forms/type_tree_nodes.h"

#include "elements/dialog_utilities.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/dialog_builders.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

T7_Var_2 newTreeNode() {
  T7_Var_2 node = newTracedDialogObject(cls::D_TreeNode);
  node.setAttrString(nm(attr::D_TreeNode_text), "NewCompartment");
  node.setAttrBool(nm(attr::D_TreeNode_expanded), true);
  return node;
}

// Without a tree the handlers would belong to nothing.
void bindTreeHandlers(const T7_Var_2& tree) {
  if (tree.isNull()) return;
  // Handlers are given by name: a select event leads to selected_treeNode_change, a move to
  // tree_node_change. Renaming either procedure means changing its text here.
  T7_Func_add_d_eventHandler(T7_Var_2(tree), "TreeNodeSelect", "selected_treeNode_change");
  T7_Func_add_d_eventHandler(T7_Var_2(tree), "TreeNodeMove", "tree_node_change");
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_add_Tree_Node(T7_Var_2 parent) {
  auto trace = TracedProcedure::function("add_Tree_Node", {{"parent", parent}});
  trace.step(1, "find the tree");
  const T7_Var_2 tree = T7_Func_get_tree();
  trace.step(2, "create the node \"NewCompartment\"");
  T7_Var_2 node = newTreeNode();
  trace.step(3, "link it below the parent");
  // The link needs only the parent, so the node is made and linked even when no tree was found.
  addLinkTraced(node, parent, nm(role::D_TreeNode_parentNode));
  trace.step(4, "bind the tree's handlers");
  bindTreeHandlers(tree);
  trace.step(5, "return the node");
  return node;
}

T7_Var_2 T7_Func_add_Node() {
  auto trace = TracedProcedure::function("add_Node");
  trace.step(1, "find the tree");
  const T7_Var_2 tree = T7_Func_get_tree();
  trace.step(2, "create the node \"NewCompartment\"");
  T7_Var_2 node = newTreeNode();
  T7_Var_2 selected(nm(cls::D_TreeNode));
  trace.step(3, "bind the tree's handlers");
  bindTreeHandlers(tree);
  trace.step(4, "link it below the selected node");
  // Linked only after a hit, since otherwise the cursor stands on no node that could be the
  // parent.
  if (selected.setFirstByRelation(tree, nm(role::D_Tree_selected)))
    addLinkTraced(node, selected, nm(role::D_TreeNode_parentNode));
  trace.step(5, "return the node");
  return node;
}

}  // extern "C"
