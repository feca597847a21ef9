/*
 * Builds the nodes of the type tree in two ways. The filler creates the root, ties it to the
 * element's type and hangs a subtree below it for each compartment type. The other procedure
 * leaves the tree untouched and queues a command that carries a new node.
 */
#include "typedialog/type_tree_filling.h"

#include "elements/commands.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/compartment_type_tree.h"
#include "typedialog/dialog_types.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_fill_tree(T7_Var_2 tree, T7_Var_2 element) {
  auto trace = TracedProcedure::function("fill_tree", {{"tree", tree}, {"element", element}});
  trace.step(1, "create the root node");
  T7_Var_2 root = T7_Func_add_rootNode(T7_Var_2(tree));
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 compartType(nm(cls::CompartType));
  trace.step(2, "take the element's target type");
  // An element without type gets one here, and the compartment walk is skipped.
  if (!elemType.setFirstByRelation(element, nm(role::Element_target_type))) {
    trace.step(6, "link the root node to a new element type");
    addLinkTraced(root, T7_Func_add_elemType(T7_Var_2(element)), nm(role::D_TreeNode_typeWithMapping));
    trace.step(7, "return the tree");
    return tree;
  }
  trace.step(3, "name the root node and link the element type to it");
  // Replaces the text that the root was created with.
  root.setAttrString(nm(attr::D_TreeNode_text), elemType.getAttrString(nm(attr::ElemType_caption)));
  addLinkTraced(elemType, root, nm(role::Mapping_TypeWithMapping_treeNode));
  trace.step(4, "a node tree for each compartment type");
  // A type without compartment types is no error; the root then stands alone.
  if (compartType.setFirstByRelation(elemType, nm(role::ElemType_compartType))) {
    do {
      // Each walk stops where a type comes round again, so a cycle of sub-compartment types ends.
      T7_Func_make_compart_tree(T7_Var_2(compartType), T7_Var_2(root));
    } while (compartType.next());
  }
  trace.step(7, "return the tree");
  return tree;
}

void T7_Func_add_rootNode2(T7_Var_2 tree, std::string name) {
  auto trace = TracedProcedure::procedure("add_rootNode2", {{"tree", tree}, {"name", name}});
  T7_Var_2 node(nm(cls::D_TreeNode));
  T7_Var_2 command(nm(cls::D_AddTreeNodeCmd));
  trace.step(1, "create the node");
  addObjTraced(node, nm(cls::D_TreeNode));
  // The node is given no link to the tree here; only the command refers to both.
  node.setAttrString(nm(attr::D_TreeNode_text), name);
  node.setAttrBool(nm(attr::D_TreeNode_expanded), true);
  trace.step(2, "create the command that adds it to the tree");
  addObjTraced(command, nm(cls::D_AddTreeNodeCmd));
  addLinkTraced(command, tree, nm(role::D_Command_receiver));
  addLinkTraced(command, node, nm(role::D_AddTreeNodeCmd_treeNode));
  trace.step(3, "queue the command");
  // Queued last, when the command already has its receiver and its node.
  T7_Func_add_Command(T7_Var_2(command));
}

}  // extern "C"
