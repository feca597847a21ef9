#include "typedialog/type_tree_filling.h"

#include "elements/commands.h"
#include "entry/tool_names.h"
#include "forms/compartment_type_tree.h"
#include "typedialog/dialog_types.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_fill_tree(T7_Var_2 tree, T7_Var_2 element) {
  T7_Var_2 root = T7_Func_add_rootNode(T7_Var_2(tree));
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 compartType(nm(cls::CompartType));
  if (!elemType.setFirstByRelation(element, nm(role::Element_target_type))) {
    root.addLink(T7_Func_add_elemType(T7_Var_2(element)), nm(role::D_TreeNode_typeWithMapping));
    return tree;
  }
  root.setAttrString(nm(attr::D_TreeNode_text), elemType.getAttrString(nm(attr::ElemType_caption)));
  elemType.addLink(root, nm(role::Mapping_TypeWithMapping_treeNode));
  if (!compartType.setFirstByRelation(elemType, nm(role::ElemType_compartType))) return tree;
  do {
    // Each walk stops where a type comes round again, so a cycle of sub-compartment types ends.
    T7_Func_make_compart_tree(T7_Var_2(compartType), T7_Var_2(root));
  } while (compartType.next());
  return tree;
}

void T7_Func_add_rootNode2(T7_Var_2 tree, std::string name) {
  T7_Var_2 node(nm(cls::D_TreeNode));
  T7_Var_2 command(nm(cls::D_AddTreeNodeCmd));
  node.addObj(nm(cls::D_TreeNode));
  node.setAttrString(nm(attr::D_TreeNode_text), name);
  node.setAttrBool(nm(attr::D_TreeNode_expanded), true);
  command.addObj(nm(cls::D_AddTreeNodeCmd));
  command.addLink(tree, nm(role::D_Command_receiver));
  command.addLink(node, nm(role::D_AddTreeNodeCmd_treeNode));
  T7_Func_add_Command(T7_Var_2(command));
}

}  // extern "C"
