#include "forms/compartment_type_tree.h"

#include "entry/tool_names.h"
#include "forms/compart_type_path.h"
#include "forms/type_tree_nodes.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// A type met again below itself is reported, the first time only, and its walk ends there.
struct TreeWalk {
  CompartTypePath path;
  bool cycleReported = false;
};

bool enterType(TreeWalk& walk, const T7_Var_2& compartType) {
  if (walk.path.enter(compartType)) return true;
  if (!walk.cycleReported) {
    walk.cycleReported = true;
    T7_Func_showMsg("Error in make_compart_tree, the sub-compartment types of compartment type \"" +
                    compartType.getAttrString(nm(attr::CompartType_id)) + "\" form a cycle.");
  }
  return false;
}

void addTypeNodes(T7_Var_2& compartType, const T7_Var_2& parentNode, TreeWalk& walk) {
  if (!enterType(walk, compartType)) return;
  T7_Var_2 node = T7_Func_add_Tree_Node(T7_Var_2(parentNode));
  T7_Var_2 subType(nm(cls::CompartType));
  node.setAttrString(nm(attr::D_TreeNode_text), compartType.getAttrString(nm(attr::CompartType_caption)));
  compartType.addLink(node, nm(role::Mapping_TypeWithMapping_treeNode));
  if (subType.setFirstByRelation(compartType, nm(role::CompartType_subCompartType))) {
    do {
      addTypeNodes(subType, node, walk);
    } while (subType.next());
  }
  walk.path.leave();
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_add_rootNode(T7_Var_2 tree) {
  T7_Var_2 node = T7_Func_add_Node();
  node.setAttrString(nm(attr::D_TreeNode_text), "NewElement");
  node.addLink(tree, nm(role::D_TreeNode_tree));
  return node;
}

void T7_Func_make_compart_tree(T7_Var_2 compartType, T7_Var_2 parentNode) {
  TreeWalk walk;
  addTypeNodes(compartType, parentNode, walk);
}

}  // extern "C"
