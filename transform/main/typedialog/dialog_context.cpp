/*
 * Looks up, from the model on each call and with nothing cached, the source of the first dialog
 * event and the type behind a tree's selected node.
 */
#include "typedialog/dialog_context.h"

#include "entry/tool_names.h"

using t7::T7_Var_2;

namespace t7main {

bool currentEventSource(T7_Var_2& source) {
  T7_Var_2 dialogEvent(nm(cls::D_Event));
  return dialogEvent.setFirstToRoot(nm(cls::D_Event)) && source.setFirstByRelation(dialogEvent, nm(role::D_Event_source));
}

bool selectedNodeType(const T7_Var_2& tree, T7_Var_2& type) {
  T7_Var_2 node(nm(cls::D_TreeNode));
  return node.setFirstByRelation(tree, nm(role::D_Tree_selected)) &&
         type.setFirstByRelation(node, nm(role::D_TreeNode_typeWithMapping));
}

}  // namespace t7main
