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

// The types from the walk's start down to the node being made: a type may stand under several
// owners and gets a node under each, but one met again below itself is reported, the first time
// only, and its walk ends there.
class TypePath {
 public:
  bool enter(const T7_Var_2& compartType) {
    const int32_t id = compartType.getCurrentObjID();
    if (std::find(path_.begin(), path_.end(), id) == path_.end()) {
      path_.push_back(id);
      return true;
    }
    if (!reported_) {
      reported_ = true;
      T7_Func_showMsg("Error in make_compart_tree, the sub-compartment types of compartment type \"" +
                      compartType.getAttrString(nm(attr::CompartType_id)) + "\" form a cycle.");
    }
    return false;
  }
  void leave() { path_.pop_back(); }

 private:
  std::vector<int32_t> path_;
  bool reported_ = false;
};

void addTypeNodes(T7_Var_2& compartType, const T7_Var_2& parentNode, TypePath& path) {
  if (!path.enter(compartType)) return;
  T7_Var_2 node = T7_Func_add_Tree_Node(T7_Var_2(parentNode));
  T7_Var_2 subType(nm(cls::CompartType));
  node.setAttrString(nm(attr::D_TreeNode_text), compartType.getAttrString(nm(attr::CompartType_caption)));
  compartType.addLink(node, nm(role::Mapping_TypeWithMapping_treeNode));
  if (subType.setFirstByRelation(compartType, nm(role::CompartType_subCompartType))) {
    do {
      addTypeNodes(subType, node, path);
    } while (subType.next());
  }
  path.leave();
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
  TypePath path;
  addTypeNodes(compartType, parentNode, path);
}

}  // extern "C"
