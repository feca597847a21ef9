/*
 * Carries out the two tree buttons, which add or delete a compartment type. Model changes happen
 * at once, while changes to the visible tree are queued as commands. Adding makes the node first,
 * then queues its commands, then creates its type and brings the other nodes of the parent's type
 * into line. Deleting works the other way round: the types go first, and the nodes to remove are
 * then found by their lack of a type.
 */
#include "typedialog/type_tree_buttons.h"

#include "elements/commands.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/dialog_builders.h"
#include "forms/type_tree_nodes.h"
#include "t7/message_natives.h"
#include "tooldef/delete_element_types.h"
#include "typedialog/dialog_types.h"
#include "typedialog/tab_refresh.h"
#include "typedialog/type_tree_sync.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Null for a node at the top level, which is how the root is told from the others.
T7_Var_2 parentOf(const T7_Var_2& node) {
  T7_Var_2 parent(nm(cls::D_TreeNode));
  parent.setFirstByRelation(node, nm(role::D_TreeNode_parentNode));
  return parent;
}

bool hasParentNode(const T7_Var_2& node) { return !parentOf(node).isNull(); }

// Compartments of the type on any element: left behind they would show a deleted type.
void deleteCompartmentsOf(const T7_Var_2& compartType) {
  T7_Var_2 compartment(nm(cls::Compartment));
  if (!compartment.setFirstByRelation(compartType, nm(role::CompartType_compartment))) return;
  do {
    compartment.deleteObj();
  } while (compartment.next());
}

// The removal of every node below the node that shows a type no longer there: the one the
// user selected, and the others of a type that stood at several places or below the deleted one.
void queueRemovalOfUntypedNodes(const T7_Var_2& tree, const T7_Var_2& node) {
  T7_Var_2 child(nm(cls::D_TreeNode));
  if (!child.setFirstByRelation(node, nm(role::D_TreeNode_childNode))) return;
  do {
    // A queued node is not descended into; only nodes that still have a type are searched further.
    // The nodes themselves stay during the walk, as only commands are made.
    if (typeShownBy(child).isNull()) {
      T7_Func_d_componentDeleteTreeNodeCmd(T7_Var_2(tree), T7_Var_2(child), "DeleteTreeNode");
    } else {
      queueRemovalOfUntypedNodes(tree, child);
    }
  } while (child.next());
}

void queueRemovalOfUntypedNodes(const T7_Var_2& tree) {
  T7_Var_2 topNode(nm(cls::D_TreeNode));
  if (!topNode.setFirstByRelation(tree, nm(role::D_Tree_treeNode))) return;
  do {
    // Top nodes are only starting points and are never queued themselves.
    queueRemovalOfUntypedNodes(tree, topNode);
  } while (topNode.next());
}

}  // namespace

extern "C" {

void T7_Func_add_Node_Dinamic() {
  auto trace = TracedProcedure::procedure("add_Node_Dinamic");
  T7_Var_2 node(nm(cls::D_TreeNode));
  trace.step(1, "make the node");
  node.assign(T7_Func_add_Node());
  trace.step(2, "find the tree");
  const T7_Var_2 tree = T7_Func_get_tree();
  // False when the new node got no parent. Selection, the update of alike nodes and the final
  // deletion all depend on it.
  const bool belowSelection = hasParentNode(node);
  trace.step(3, "queue the node's insertion");
  T7_Func_add_child_TreeNodeCmd(T7_Var_2(tree), T7_Var_2(node));
  trace.step(4, "queue its selection");
  if (belowSelection) T7_Func_select_TreeNodeCmd(T7_Var_2(tree), T7_Var_2(node));
  trace.step(5, "create the compartment type");
  T7_Func_add_compartType(T7_Var_2(node));
  // Comes after the type's creation, so that the parent's other nodes can be given a node for the
  // new type.
  if (belowSelection && showAlikeAtEveryNodeOfItsType(parentOf(node))) refreshTree();
  trace.step(6, "rebuild the active tab");
  T7_Func_refresh_tab();
  if (!belowSelection) node.deleteObj();
}

void T7_Func_delete_treeNode() {
  auto trace = TracedProcedure::procedure("delete_treeNode");
  const T7_Var_2 tree = T7_Func_get_tree();
  T7_Var_2 node(nm(cls::D_TreeNode));
  T7_Var_2 compartType(nm(cls::CompartType));
  trace.step(1, "take the tree's selected node");
  if (!node.setFirstByRelation(tree, nm(role::D_Tree_selected))) goto Failure;
  trace.step(2, "stop at the root node");
  // Tested before the type, since the root's element type would otherwise fail the class test and
  // show the error message.
  if (!hasParentNode(node)) return;
  trace.step(3, "take the node's type");
  if (!compartType.setFirstByRelation(node, nm(role::D_TreeNode_typeWithMapping)) ||
      !compartType.isTypeOf(nm(cls::CompartType))) {
    goto Failure;
  }
  trace.step(4, "delete the compartment type with its subtypes, styles and first compartment");
  // The subtypes and styles are reached through the type, so it has to be deleted after them.
  T7_Func_delete_compartments(T7_Var_2(compartType));
  T7_Func_delete_Style_(T7_Var_2(compartType), nm(role::CompartType_compartStyle));
  deleteCompartmentsOf(compartType);
  compartType.deleteObj();
  trace.step(5, "queue the node's removal");
  // Runs after the deletion because it recognises nodes by their missing type. If the deleted type
  // stood at two places, both nodes are queued, not just the selected one.
  queueRemovalOfUntypedNodes(tree);
  return;
Failure:
  T7_Func_showMsg("Error in delete_treeNode");
}

}  // extern "C"
