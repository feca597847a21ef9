/*
 * Carries a name typed in a text field from the current event to the selected tree node, to the
 * node's type and, for a caption, to the type's first style. The source's component id says which
 * attribute to write, and its text gives the value. The style step reads the name from the event
 * again, so it has to run while the event still exists; the tree's refresh is queued last.
 */
#include "typedialog/tree_node_text.h"

#include "elements/commands.h"
#include "elements/log_and_events.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/dialog_builders.h"
#include "t7/message_natives.h"
#include "typedialog/dialog_context.h"
#include "typedialog/type_tree_sync.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Deletes the event as well, so a caller must have taken what it needs from the event's source
// before this.
void rename(T7_Var_2& style, const toolmm::Name& idAttr, const toolmm::Name& captionAttr, const std::string& name) {
  style.setAttrString(nm(idAttr), name);
  style.setAttrString(nm(captionAttr), name);
  T7_Func_delete_event();
}

// False for a box or line type without style and for a type of another kind; a compartment type
// without style is left as it is.
bool renameFirstStyle(T7_Var_2& type, const std::string& name) {
  T7_Var_2 compartStyle(nm(cls::CompartStyle));
  T7_Var_2 elemStyle(nm(cls::ElemStyle));
  // Compartment types are handled apart because their styles are of another class, reached by a
  // relation of their own.
  if (type.isTypeOf(nm(cls::CompartType))) {
    if (compartStyle.setFirstByRelation(type, nm(role::CompartType_compartStyle))) {
      rename(compartStyle, attr::CompartStyle_id, attr::CompartStyle_caption, name);
    }
    return true;
  }
  // Past this test only box and line types remain, and both reach their style through the same
  // relation.
  if (!type.isTypeOf(nm(cls::EdgeType)) && !type.isTypeOf(nm(cls::NodeType))) return false;
  if (!elemStyle.setFirstByRelation(type, nm(role::ElemType_elemStyle))) return false;
  rename(elemStyle, attr::ElemStyle_id, attr::ElemStyle_caption, name);
  return true;
}

}  // namespace

extern "C" {

// Every lookup comes before the first write, so a failure changes nothing.
void T7_Func_update_treeNode() {
  auto trace = TracedProcedure::procedure("update_treeNode");
  trace.step(1, "find the tree");
  const T7_Var_2 tree = T7_Func_get_tree();
  T7_Var_2 node(nm(cls::D_TreeNode));
  T7_Var_2 type(nm(cls::Mapping_TypeWithMapping));
  T7_Var_2 source;
  trace.step(2, "take the tree's selected node");
  trace.step(3, "take the node's type");
  trace.step(4, "take the event");
  trace.step(5, "take the event's source");
  if (!node.setFirstByRelation(tree, nm(role::D_Tree_selected)) ||
      !type.setFirstByRelation(node, nm(role::D_TreeNode_typeWithMapping)) || !currentEventSource(source)) {
    T7_Func_showMsg("Error in update_treeNode");
    return;
  }
  // The field's id doubles as the attribute's name. With the id "caption" and the text "Person",
  // the node reads "Person", and so do the type's caption and id and its first style's id and
  // caption; with another id the steps for id and style are skipped. Both strings are kept here,
  // before the event goes.
  const std::string attrName = source.getAttrByObjType(nm(attr::D_Component_id));
  const std::string name = source.getAttrByObjType(nm(attr::D_TextBox_text));
  trace.step(6, "read the attribute " + attrName + " and the name \"" + name + "\"");
  trace.step(7, "set the node's text");
  node.setAttrString(nm(attr::D_TreeNode_text), name);
  // Gets the node and not the name, so the node's text has to be set first.
  nameAlikeAtEveryNodeOfItsType(node);
  trace.step(8, "set the type's attribute");
  type.setAttr(attrName, name);
  if (attrName == "caption") {
    trace.step(10, "set the type's id and rename its style");
    type.setAttr(nm(attr::ElemType_id), name);
    // Has to come before the deletion below, as it takes the name from the event's source and not
    // from an argument.
    T7_Func_update_style_id_and_caption(T7_Var_2(type));
  }
  trace.step(11, "delete the event and queue the tree's refresh");
  T7_Func_delete_event();
  T7_Func_d_cmd(T7_Var_2(tree), "Refresh");
}

void T7_Func_update_style_id_and_caption(T7_Var_2 typeWithMapping) {
  auto trace = TracedProcedure::procedure("update_style_id_and_caption", {{"typeWithMapping", typeWithMapping}});
  T7_Var_2 source;
  trace.step(1, "take the event");
  trace.step(2, "take the event's source");
  trace.step(4, "rename the type's first style");
  // The source is looked up first because the name is read from it; when there is none, the rename
  // is not tried. False from either part leads to the one message below.
  if (currentEventSource(source) && renameFirstStyle(typeWithMapping, source.getAttrByObjType(nm(attr::D_TextBox_text)))) {
    return;
  }
  T7_Func_showMsg("Error in update_style_id_and_caption");
}

}  // extern "C"
