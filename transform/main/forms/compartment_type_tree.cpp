/*
 * Builds the nodes by recursion: each call makes one node, ties it to its type and hands it down
 * as the parent for the sub-types. One TreeWalk is made per outer call and passed by reference, so
 * the path and the reported flag cover the whole walk.
 */
#include "forms/compartment_type_tree.h"

#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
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

// After true the caller owes one leave() on the path; after false nothing was added, so it must
// not call it.
bool enterType(TreeWalk& walk, const T7_Var_2& compartType) {
  if (walk.path.enter(compartType)) return true;
  if (!walk.cycleReported) {
    walk.cycleReported = true;
    T7_Func_showMsg("Error in make_compart_tree, the sub-compartment types of compartment type \"" +
                    compartType.getAttrString(nm(attr::CompartType_id)) + "\" form a cycle.");
  }
  return false;
}

// Each type's node is made by a call of its own, as the walk goes down.
void addTypeNodes(T7_Var_2& compartType, const T7_Var_2& parentNode, TreeWalk& walk) {
  auto trace =
      TracedProcedure::procedure("make_compart_tree", {{"compartType", compartType}, {"parentNode", parentNode}});
  // This comes before the node is made, so a repeated type adds none: if A holds B and B holds A,
  // the nodes are A and B, and the second A returns here.
  if (!enterType(walk, compartType)) return;
  trace.step(1, "create the node below the parent node");
  T7_Var_2 node = T7_Func_add_Tree_Node(T7_Var_2(parentNode));
  // Each call has its own cursor, so the calls below do not move the loop of the call above.
  T7_Var_2 subType(nm(cls::CompartType));
  trace.step(2, "set its text to the compartment type's caption");
  node.setAttrString(nm(attr::D_TreeNode_text), compartType.getAttrString(nm(attr::CompartType_caption)));
  trace.step(3, "link the compartment type to it");
  addLinkTraced(compartType, node, nm(role::Mapping_TypeWithMapping_treeNode));
  trace.step(4, "the nodes of each sub-compartment type below it");
  if (subType.setFirstByRelation(compartType, nm(role::CompartType_subCompartType))) {
    do {
      addTypeNodes(subType, node, walk);
    } while (subType.next());
  }
  // Takes the type off again so that the path holds only ancestors. If A owns B and C, and both
  // own D, the path is A, B, D and later A, C, D; without this step the second D would be reported
  // as a cycle.
  walk.path.leave();
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_add_rootNode(T7_Var_2 tree) {
  auto trace = TracedProcedure::function("add_rootNode", {{"tree", tree}});
  trace.step(1, "create the node");
  T7_Var_2 node = T7_Func_add_Node();
  trace.step(2, "set its text to \"NewElement\"");
  node.setAttrString(nm(attr::D_TreeNode_text), "NewElement");
  trace.step(3, "link it to the tree");
  addLinkTraced(node, tree, nm(role::D_TreeNode_tree));
  trace.step(4, "return the node");
  return node;
}

void T7_Func_make_compart_tree(T7_Var_2 compartType, T7_Var_2 parentNode) {
  TreeWalk walk;
  addTypeNodes(compartType, parentNode, walk);
}

}  // extern "C"
