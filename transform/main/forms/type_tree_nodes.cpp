#include "forms/type_tree_nodes.h"

#include "elements/dialog_utilities.h"
#include "entry/tool_names.h"
#include "forms/dialog_builders.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

T7_Var_2 newTreeNode() {
  T7_Var_2 node = newDialogObject(cls::D_TreeNode);
  node.setAttrString(nm(attr::D_TreeNode_text), "NewCompartment");
  node.setAttrBool(nm(attr::D_TreeNode_expanded), true);
  return node;
}

// Without a tree the handlers would belong to nothing.
void bindTreeHandlers(const T7_Var_2& tree) {
  if (tree.isNull()) return;
  T7_Func_add_d_eventHandler(T7_Var_2(tree), "TreeNodeSelect", "selected_treeNode_change");
  T7_Func_add_d_eventHandler(T7_Var_2(tree), "TreeNodeMove", "tree_node_change");
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_add_Tree_Node(T7_Var_2 parent) {
  const T7_Var_2 tree = T7_Func_get_tree();
  T7_Var_2 node = newTreeNode();
  node.addLink(parent, nm(role::D_TreeNode_parentNode));
  bindTreeHandlers(tree);
  return node;
}

T7_Var_2 T7_Func_add_Node() {
  const T7_Var_2 tree = T7_Func_get_tree();
  T7_Var_2 node = newTreeNode();
  T7_Var_2 selected(nm(cls::D_TreeNode));
  bindTreeHandlers(tree);
  if (selected.setFirstByRelation(tree, nm(role::D_Tree_selected)))
    node.addLink(selected, nm(role::D_TreeNode_parentNode));
  return node;
}

}  // extern "C"
