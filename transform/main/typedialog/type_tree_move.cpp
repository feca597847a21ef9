#include "typedialog/type_tree_move.h"

#include <algorithm>
#include <string>
#include <vector>

#include "elements/commands.h"
#include "elements/log_and_events.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "t7/message_natives.h"
#include "tooldef/compartment_lookup.h"
#include "tooldef/compartment_styles.h"
#include "typedialog/compartment_order.h"
#include "typedialog/type_tree_sync.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The drop as the event tells it; false when the old parent, the moved node or a type is missing.
struct Move {
  T7_Var_2 event{nm(cls::D_TreeNodeMoveEvent)};
  T7_Var_2 oldParentNode{nm(cls::D_TreeNode)};
  T7_Var_2 oldParentType{nm(cls::Mapping_TypeWithMapping)};
  T7_Var_2 node{nm(cls::D_TreeNode)};
  T7_Var_2 type{nm(cls::CompartType)};

  bool read() {
    return oldParentNode.setFirstByRelation(event, nm(role::D_TreeNodeMoveEvent_previousParent)) &&
           oldParentType.setFirstByRelation(oldParentNode, nm(role::D_TreeNode_typeWithMapping)) &&
           node.setFirstByRelation(event, nm(role::D_TreeNodeMoveEvent_treeNode)) &&
           type.setFirstByRelation(node, nm(role::D_TreeNode_typeWithMapping));
  }
};

bool isCompartType(const T7_Var_2& type) { return type.isTypeOf(nm(cls::CompartType)); }

// The old parent's children from the first that the node preceded, in order.
std::vector<T7_Var_2> followersOf(const Move& move) {
  std::vector<T7_Var_2> followers;
  T7_Var_2 child(nm(cls::D_TreeNode));
  T7_Var_2 wasBefore(nm(cls::D_TreeNode));
  T7_Var_2 wasAfter(nm(cls::D_TreeNode));
  wasBefore.setFirstByRelation(move.event, nm(role::D_TreeNodeMoveEvent_wasBefore));
  wasAfter.setFirstByRelation(move.event, nm(role::D_TreeNodeMoveEvent_wasAfter));
  if (!child.setFirstByRelation(move.oldParentNode, nm(role::D_TreeNode_childNode))) return followers;
  bool following = wasBefore.isNull() && !wasAfter.isNull();
  do {
    if (!following && !wasAfter.isNull() && child.isEqual(wasAfter)) following = true;
    if (following) followers.emplace_back(nm(cls::D_TreeNode)).assign(child);
    if (!wasBefore.isNull() && child.isEqual(wasBefore)) following = true;
  } while (child.next());
  return followers;
}

// The node back among its old siblings, between the two it stood between; last when the
// event names neither. The siblings behind it are taken off and appended again after it.
void restorePlace(Move& move) {
  std::vector<T7_Var_2> followers = followersOf(move);
  for (T7_Var_2& follower : followers) follower.deleteLink(move.oldParentNode, nm(role::D_TreeNode_parentNode));
  addLinkTraced(move.node, move.oldParentNode, nm(role::D_TreeNode_parentNode));
  for (T7_Var_2& follower : followers) addLinkTraced(follower, move.oldParentNode, nm(role::D_TreeNode_parentNode));
}

// A drop at the top level would make a second root: it is undone and nothing else changes.
bool undoTopLevelDrop(Move& move) {
  T7_Var_2 tree(nm(cls::D_Tree));
  T7_Var_2 firstTree(nm(cls::D_Tree));
  if (!tree.setFirstByRelation(move.node, nm(role::D_TreeNode_tree)) || !firstTree.setFirstToRoot(nm(cls::D_Tree))) {
    return false;
  }
  tree.deleteLink(move.node, nm(role::D_Tree_treeNode));
  restorePlace(move);
  refreshTree();
  return true;
}

std::vector<int32_t> typesFromRootTo(const T7_Var_2& node) {
  std::vector<int32_t> types;
  T7_Var_2 up(nm(cls::D_TreeNode));
  up.assign(node);
  do {
    types.push_back(typeShownBy(up).getCurrentObjID());
  } while (up.setFirstByRelation(T7_Var_2(up), nm(role::D_TreeNode_parentNode)));
  return types;
}

// The first type of the subtree that the list holds; null when there is none.
T7_Var_2 firstTypeAmong(const T7_Var_2& node, const std::vector<int32_t>& types) {
  T7_Var_2 found(nm(cls::CompartType));
  const T7_Var_2 type = typeShownBy(node);
  if (std::find(types.begin(), types.end(), type.getCurrentObjID()) != types.end()) {
    found.assign(type);
    return found;
  }
  T7_Var_2 child(nm(cls::D_TreeNode));
  if (!child.setFirstByRelation(node, nm(role::D_TreeNode_childNode))) return found;
  do {
    found.assign(firstTypeAmong(child, types));
  } while (found.isNull() && child.next());
  return found;
}

bool standsBesideItsType(const Move& move, const T7_Var_2& newParentNode) {
  T7_Var_2 sibling(nm(cls::D_TreeNode));
  if (!sibling.setFirstByRelation(newParentNode, nm(role::D_TreeNode_childNode))) return false;
  do {
    if (!sibling.isEqual(move.node) && typeShownBy(sibling).isEqual(move.type)) return true;
  } while (sibling.next());
  return false;
}

// The parent compartment type that the moved type keeps when it leaves its old parent; null when
// it has none besides the old parent. A compartment type has one parent compartment type: a link
// to a second one would take the type from this one.
T7_Var_2 keptParentCompartType(const Move& move) {
  T7_Var_2 parent(nm(cls::CompartType));
  if (parent.setFirstByRelation(move.type, nm(role::CompartType_parentCompartType)) &&
      parent.isEqual(move.oldParentType)) {
    parent.setNull();
  }
  return parent;
}

// What the tool definition cannot hold: a type below itself, which a type shown at several
// places makes possible, a type twice below one owner, or a type below two compartment types.
// Empty when the drop can be followed.
std::string refusalOf(const Move& move, const T7_Var_2& newParentNode) {
  const T7_Var_2 looping = firstTypeAmong(move.node, typesFromRootTo(newParentNode));
  if (!looping.isNull()) {
    return "Error in tree_node_change, compartment type \"" + looping.getAttrString(nm(attr::CompartType_id)) +
           "\" would lie below itself.";
  }
  if (standsBesideItsType(move, newParentNode)) {
    return "Error in tree_node_change, compartment type \"" + move.type.getAttrString(nm(attr::CompartType_id)) +
           "\" stands there already.";
  }
  const T7_Var_2 keptParent = keptParentCompartType(move);
  const T7_Var_2 newParentType = typeShownBy(newParentNode);
  if (!keptParent.isNull() && isCompartType(newParentType) && !newParentType.isEqual(keptParent)) {
    return "Error in tree_node_change, compartment type \"" + move.type.getAttrString(nm(attr::CompartType_id)) +
           "\" lies below \"" + keptParent.getAttrString(nm(attr::CompartType_id)) + "\" already.";
  }
  return "";
}

// Such a drop is undone as one at the top level is, and the message says why.
bool undoRefusedDrop(Move& move, const T7_Var_2& newParentNode) {
  const std::string refusal = refusalOf(move, newParentNode);
  if (refusal.empty()) return false;
  move.node.deleteLink(newParentNode, nm(role::D_TreeNode_parentNode));
  restorePlace(move);
  refreshTree();
  T7_Func_showMsg(refusal);
  return true;
}

void detachFromOldParent(Move& move, const T7_Var_2& element) {
  if (isCompartType(move.oldParentType)) {
    move.type.deleteLink(move.oldParentType, nm(role::CompartType_parentCompartType));
    return;
  }
  move.type.deleteLink(move.oldParentType, nm(role::CompartType_elemType));
  T7_Var_2 compartment = T7_Func_get_compartment_from_element_by_id(
      T7_Var_2(element), move.type.getAttrString(nm(attr::CompartType_id)));
  if (!compartment.isNull()) compartment.deleteObj();
}

// The type's first style, else a new default one named after the type's id.
T7_Var_2 compartStyleFor(T7_Var_2& compartType) {
  T7_Var_2 existing(nm(cls::CompartStyle));
  if (existing.setFirstByRelation(compartType, nm(role::CompartType_compartStyle))) return existing;
  T7_Var_2 made = T7_Func_add_default_compartStyle();
  const std::string id = compartType.getAttrString(nm(attr::CompartType_id));
  made.setAttrString(nm(attr::CompartStyle_id), id);
  made.setAttrString(nm(attr::CompartStyle_caption), id);
  addLinkTraced(made, compartType, nm(role::CompartStyle_compartType));
  return made;
}

void attachToElemType(Move& move, T7_Var_2& elemType, T7_Var_2& element) {
  T7_Var_2 compartment(nm(cls::Compartment));
  addLinkTraced(elemType, move.type, nm(role::ElemType_compartType));
  addObjTraced(compartment, nm(cls::Compartment));
  addLinkTraced(compartment, move.type, nm(role::Compartment_compartType));
  addLinkTraced(compartment, compartStyleFor(move.type), nm(role::Compartment_compartStyle));
  addLinkTraced(element, compartment, nm(role::Element_compartment));
}

// False when the move could not be carried over.
bool carryOver(Move& move) {
  T7_Var_2 element = T7_Func_get_active_element();
  T7_Var_2 newParentNode(nm(cls::D_TreeNode));
  T7_Var_2 newParentType(nm(cls::Mapping_TypeWithMapping));
  if (!move.read()) return false;
  if (!newParentNode.setFirstByRelation(move.node, nm(role::D_TreeNode_parentNode))) return undoTopLevelDrop(move);
  if (undoRefusedDrop(move, newParentNode)) return true;
  detachFromOldParent(move, element);
  if (!newParentType.setFirstByRelation(newParentNode, nm(role::D_TreeNode_typeWithMapping))) return false;
  if (isCompartType(newParentType)) {
    addLinkTraced(newParentType, move.type, nm(role::CompartType_subCompartType));
  } else {
    attachToElemType(move, newParentType, element);
  }
  // Every other node of the two parents' types shows what they show now, so that the order is
  // rebuilt alike from whichever node of a type comes first.
  const bool oldParentsFollowed = showAlikeAtEveryNodeOfItsType(move.oldParentNode);
  if (showAlikeAtEveryNodeOfItsType(newParentNode) || oldParentsFollowed) refreshTree();
  return true;
}

}  // namespace

extern "C" {

void T7_Func_tree_node_change() {
  auto trace = TracedProcedure::procedure("tree_node_change");
  Move move;
  trace.step(1, "find the node move event");
  if (!move.event.setFirstToRoot(nm(cls::D_TreeNodeMoveEvent))) return;
  trace.step(3, "find the nodes and types of the move and carry it over");
  if (!carryOver(move)) {
    trace.step(11, "show the error");
    T7_Func_showMsg("Error in tree_node_change");
  }
  trace.step(12, "rebuild the compartment order");
  T7_Func_make_compartType_order();
  trace.step(13, "delete the event");
  T7_Func_delete_event();
}

}  // extern "C"
