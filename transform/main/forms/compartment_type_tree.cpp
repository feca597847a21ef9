#include "forms/compartment_type_tree.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "entry/tool_names.h"
#include "forms/type_tree_nodes.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The types already given a node in one walk; a type met again is reported, the first time only.
class VisitedTypes {
 public:
  bool enter(const T7_Var_2& compartType) {
    const int32_t id = compartType.getCurrentObjID();
    if (std::find(visited_.begin(), visited_.end(), id) == visited_.end()) {
      visited_.push_back(id);
      return true;
    }
    if (!reported_) {
      reported_ = true;
      T7_Func_showMsg("Error in make_compart_tree, the sub-compartment types of compartment type \"" +
                      compartType.getAttrString(nm(attr::CompartType_id)) + "\" form a cycle.");
    }
    return false;
  }

 private:
  std::vector<int32_t> visited_;
  bool reported_ = false;
};

void addTypeNodes(T7_Var_2& compartType, const T7_Var_2& parentNode, VisitedTypes& visited) {
  if (!visited.enter(compartType)) return;
  T7_Var_2 node = T7_Func_add_Tree_Node(T7_Var_2(parentNode));
  T7_Var_2 subType(nm(cls::CompartType));
  node.setAttrString(nm(attr::D_TreeNode_text), compartType.getAttrString(nm(attr::CompartType_caption)));
  compartType.addLink(node, nm(role::Mapping_TypeWithMapping_treeNode));
  if (!subType.setFirstByRelation(compartType, nm(role::CompartType_subCompartType))) return;
  do {
    addTypeNodes(subType, node, visited);
  } while (subType.next());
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
  VisitedTypes visited;
  addTypeNodes(compartType, parentNode, visited);
}

}  // extern "C"
