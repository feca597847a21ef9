/*
 * Builds a modal form for editing the styles of an element type's compartment types, and handles
 * its combo box and its add and delete buttons. The handlers take no arguments: they find the
 * form, tree and combo box again through the active dialog, the handled event and component ids,
 * so the ids set while building must match those looked up. Choosing a caption refills the tree,
 * and each tree node is linked to its style. That link is how deleting, and the attribute panel at
 * the right, get from the selected node to the style.
 */
#include "editors/compartment_style_form.h"

#include <string>

#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "forms/dialog_builders.h"
#include "forms/handled_event.h"
#include "t7/message_natives.h"
#include "tooldef/compartment_styles.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

T7_Var_2 newForm() {
  T7_Var_2 form = newDialogObject(cls::D_Form);
  form.setAttrString(nm(attr::D_Component_id), "Compartment Style");
  form.setAttrString(nm(attr::D_Form_caption), "Compartment Style");
  form.setAttrInt(nm(attr::D_Component_minimumWidth), 400);
  form.setAttrInt(nm(attr::D_Component_minimumHeight), 550);
  form.setAttrInt(nm(attr::D_Container_horizontalAlignment), -1);
  form.setAttrInt(nm(attr::D_Container_verticalAlignment), 0);
  return form;
}

// The click procedure is given by name and must be the exported name without its T7_Func_ prefix,
// as "close_form" is for T7_Func_close_form.
T7_Var_2 newButton(T7_Var_2& box, const char* caption, const char* clickProcedure) {
  T7_Var_2 button = T7_Func_add_Button(T7_Var_2(box), caption, "");
  T7_Func_add_d_eventHandler(T7_Var_2(button), "Click", clickProcedure);
  return button;
}

// The combo box, tree and style buttons, stacked in the form's left column.
void addStyleColumn(T7_Var_2& column, T7_Var_2& comboBox) {
  // The combo box was made without a container; this link puts it in the column, where
  // formComboBox looks for it.
  comboBox.addLink(column, nm(role::D_Component_container));
  const T7_Var_2 tree = T7_Func_add_Tree(T7_Var_2(column));
  T7_Func_add_d_eventHandler(T7_Var_2(tree), "TreeNodeSelect", "selected_compartStyle_treeNode_change");
  T7_Var_2 buttons = T7_Func_add_HorizontalBox(T7_Var_2(column));
  // Both buttons start disabled. AddStyle is enabled once a compartment type is chosen,
  // DeleteStyle when the selected style has no compartment using it.
  newButton(buttons, "AddStyle", "add_compartStyle").setAttrBool(nm(attr::D_Component_enabled), false);
  newButton(buttons, "DeleteStyle", "delete_compartStyle").setAttrBool(nm(attr::D_Component_enabled), false);
}

T7_Var_2 componentById(const T7_Var_2& container, const char* id) {
  return T7_Func_get_exact_component_from_container_by_id(T7_Var_2(container), id, 1);
}

// The combo box of the form, found down the ids from the form.
T7_Var_2 formComboBox(const T7_Var_2& form) {
  // The path mirrors the nesting made in make_compartment_style_form: upper box, left column,
  // combo box. Changing an id or a level there breaks this lookup.
  return componentById(componentById(componentById(form, "HorizontalBox"), "verticalBox"), "combo");
}

// "HorizontalBox" occurs twice on this path: first the form's upper box, then the button box that
// addStyleColumn puts inside the left column.
T7_Var_2 styleButton(const T7_Var_2& form, const char* id) {
  const T7_Var_2 column = componentById(componentById(form, "HorizontalBox"), "verticalBox");
  return componentById(componentById(column, "HorizontalBox"), id);
}

// The caption of the combo box's chosen item; false when nothing is chosen.
bool chosenCaption(const T7_Var_2& comboBox, std::string& caption) {
  T7_Var_2 item(nm(cls::D_Item));
  if (!item.setFirstByRelation(comboBox, nm(role::D_ComboBox_selected))) return false;
  caption = item.getAttrString(nm(attr::D_Item_value));
  return true;
}

// The first compartment type of the type with the caption; null when none has it.
T7_Var_2 compartTypeByCaption(const T7_Var_2& elemType, const std::string& caption) {
  T7_Var_2 compartType(nm(cls::CompartType));
  // A type without compartment types returns here with the cursor unpositioned, so callers need
  // just one isNull test for both kinds of miss.
  if (!compartType.setFirstByRelation(elemType, nm(role::ElemType_compartType))) return compartType;
  do {
    if (compartType.getAttrString(nm(attr::CompartType_caption)) == caption) return compartType;
  } while (compartType.next());
  return compartType;
}

// Finds the edited type again from the active element, by the same relation that filled the combo
// box. Captions match only while the active element is the one the form was opened for.
T7_Var_2 activeTargetType() {
  T7_Var_2 elemType(nm(cls::ElemType));
  elemType.setFirstByRelation(T7_Func_get_active_element(), nm(role::Element_target_type));
  return elemType;
}

// Takes the first object of the class in the whole model, not in a given form; callers asking for
// D_Tree rely on the style tree being the first tree there.
T7_Var_2 firstObject(const toolmm::Name& objectClass) {
  T7_Var_2 object(nm(objectClass));
  object.setFirstToRoot(nm(objectClass));
  return object;
}

// The node is tied to the tree only. The caller must also link it to its style, or selecting it
// leads nowhere.
T7_Var_2 newStyleNode(T7_Var_2& tree, const std::string& text) {
  T7_Var_2 node = newDialogObject(cls::D_TreeNode);
  node.setAttrString(nm(attr::D_TreeNode_text), text);
  node.setAttrBool(nm(attr::D_TreeNode_expanded), true);
  tree.addLink(node, nm(role::D_Tree_treeNode));
  return node;
}

// The tree shows the compartment type's styles anew, in the type's order.
void fillStyleTree(T7_Var_2& tree, const T7_Var_2& compartType) {
  // Deleting a node leaves the cursor nothing to step on from, so the loop below takes the tree's
  // first node afresh each round until none is left.
  T7_Var_2 node(nm(cls::D_TreeNode));
  T7_Var_2 style(nm(cls::CompartStyle));
  while (node.setFirstByRelation(tree, nm(role::D_Tree_treeNode))) node.deleteObj();
  // The old nodes are already gone here, so a type without styles ends with an empty tree.
  if (!style.setFirstByRelation(compartType, nm(role::CompartType_compartStyle))) return;
  do {
    // This link lets the selection handlers go from a node back to its style; the caption alone
    // would not do, since several styles may share one.
    style.addLink(newStyleNode(tree, style.getAttrString(nm(attr::CompartStyle_caption))),
                  nm(role::CompartStyle_treeNode));
  } while (style.next());
}

// A copy of the compartment type's first style; the default style for a type that has none.
T7_Var_2 newCompartStyle(const T7_Var_2& compartType) {
  // Stays unpositioned when the type has no style, which is the case that yields the default
  // style.
  T7_Var_2 first(nm(cls::CompartStyle));
  first.setFirstByRelation(compartType, nm(role::CompartType_compartStyle));
  T7_Var_2 style = T7_Func_addCompartStyle(T7_Var_2(first));
  // Id and caption are overwritten so that a copy does not carry the name of the style it came
  // from. Adding twice gives two styles called "CompartStyle", told apart by their nodes until
  // renamed.
  style.setAttrString(nm(attr::CompartStyle_id), "CompartStyle");
  style.setAttrString(nm(attr::CompartStyle_caption), "CompartStyle");
  return style;
}

}  // namespace

extern "C" {

void T7_Func_make_compartment_style_form(T7_Var_2& element) {
  T7_Var_2 form = newForm();
  T7_Var_2 comboBox = newDialogObject(cls::D_ComboBox);
  comboBox.setAttrString(nm(attr::D_Component_id), "combo");
  T7_Func_add_d_eventHandler(T7_Var_2(comboBox), "Change", "update_tree_with_compartStyle");
  // Filled before the form is shown, so the captions are there when it opens.
  T7_Func_fill_compartment_style_comboBox(element, comboBox);
  T7_Var_2 upper = T7_Func_add_HorizontalBox(T7_Var_2(form));
  T7_Var_2 column = T7_Func_add_VerticalBox(T7_Var_2(upper));
  column.setAttrString(nm(attr::D_Component_id), "verticalBox");
  addStyleColumn(column, comboBox);
  // Left empty here; selecting a tree node fills it with the attribute rows, finding it by this
  // id.
  T7_Func_add_VerticalBox(T7_Var_2(upper)).setAttrString(nm(attr::D_Component_id), "verticalBox2");
  T7_Var_2 lower = T7_Func_add_HorizontalBox(T7_Var_2(form));
  form.addLink(newButton(lower, "Close", "close_form"), nm(role::D_Form_defaultButton));
  T7_Func_d_cmd(T7_Var_2(form), "ShowModal");
  // The form is deleted only after the modal showing ends, because the handlers work on its
  // components while it is open.
  T7_Func_d_cmd(T7_Var_2(form), "Delete");
}

void T7_Func_fill_compartment_style_comboBox(T7_Var_2& element, T7_Var_2& comboBox) {
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 compartType(nm(cls::CompartType));
  // A missing target type is reported, while a type that merely has no compartment types leaves
  // the combo box empty without a message.
  if (!elemType.setFirstByRelation(element, nm(role::Element_target_type))) {
    T7_Func_showMsg("Error in fill_compartment_style_comboBox");
    return;
  }
  if (!compartType.setFirstByRelation(elemType, nm(role::ElemType_compartType))) return;
  do {
    T7_Var_2 item = newDialogObject(cls::D_Item);
    item.setAttrString(nm(attr::D_Item_value), compartType.getAttrString(nm(attr::CompartType_caption)));
    comboBox.addLink(item, nm(role::D_ComboBox_item));
  } while (compartType.next());
}

void T7_Func_update_tree_with_compartStyle() {
  T7_Var_2 tree = firstObject(cls::D_Tree);
  // The combo box is taken from the event that called this handler, whereas add_compartStyle,
  // called by a button, has to look it up through the form.
  const T7_Var_2 comboBox = alongEventPath(handledDialogEvent(), "source");
  const T7_Var_2 form = activeDialogForm();
  std::string caption;
  if (tree.isNull() || form.isNull() || !chosenCaption(comboBox, caption)) {
    T7_Func_showMsg("Error in update_tree_with_compartStyle");
    return;
  }
  // AddStyle is enabled before the styles are looked at, so that a type with none can still be
  // given its first.
  T7_Var_2 addStyle = styleButton(form, "AddStyle");
  if (addStyle.isNull()) return;
  addStyle.setAttrBool(nm(attr::D_Component_enabled), true);
  T7_Func_d_componentRefreshCmd(T7_Var_2(addStyle), "Refresh");
  const T7_Var_2 elemType = activeTargetType();
  T7_Var_2 anyCompartType(nm(cls::CompartType));
  if (elemType.isNull()) {
    T7_Func_showMsg("Error in update_tree_with_compartStyle");
    return;
  }
  // Only tests that the type has compartment types at all; the one wanted is found by caption
  // below.
  if (!anyCompartType.setFirstByRelation(elemType, nm(role::ElemType_compartType))) return;
  const T7_Var_2 compartType = compartTypeByCaption(elemType, caption);
  if (compartType.isNull()) {
    T7_Func_showMsg("Error in update_tree_with_compartStyle");
    return;
  }
  fillStyleTree(tree, compartType);
  // The refresh comes before the selection, so that the node to select is already among those
  // shown.
  T7_Func_d_componentRefreshCmd(T7_Var_2(tree), "Refresh");
  T7_Var_2 first(nm(cls::D_TreeNode));
  // An empty tree ends here with the message: there is no first style to select.
  if (!first.setFirstByRelation(tree, nm(role::D_Tree_treeNode))) {
    T7_Func_showMsg("Error in update_tree_with_compartStyle");
    return;
  }
  T7_Func_select_TreeNodeCmd(T7_Var_2(tree), T7_Var_2(first));
}

// Everything is looked up before the node is made, so that a refusal leaves no stray node.
void T7_Func_add_compartStyle() {
  T7_Var_2 tree = firstObject(cls::D_Tree);
  const T7_Var_2 form = activeDialogForm();
  std::string caption;
  if (tree.isNull() || form.isNull() || !chosenCaption(formComboBox(form), caption)) {
    T7_Func_showMsg("Error in add_compartStyle");
    return;
  }
  T7_Var_2 compartType = compartTypeByCaption(activeTargetType(), caption);
  if (compartType.isNull()) {
    T7_Func_showMsg("Error in add_compartStyle");
    return;
  }
  T7_Var_2 style = newCompartStyle(compartType);
  const T7_Var_2 node = newStyleNode(tree, "CompartStyle");
  // Both links are made before the tree commands, so that a handler run by the selection can
  // already get from the node to the style.
  style.addLink(node, nm(role::CompartStyle_treeNode));
  compartType.addLink(style, nm(role::CompartType_compartStyle));
  // Adds the one new node to the shown tree instead of refilling it, so the existing nodes and
  // their style links stay.
  T7_Func_add_TreeNodeCmd(T7_Var_2(tree), T7_Var_2(node));
  T7_Func_select_TreeNodeCmd(T7_Var_2(tree), T7_Var_2(node));
}

void T7_Func_delete_compartStyle() {
  const T7_Var_2 tree = firstObject(cls::D_Tree);
  T7_Var_2 node(nm(cls::D_TreeNode));
  T7_Var_2 style(nm(cls::CompartStyle));
  T7_Var_2 user(nm(cls::Compartment));
  // The last condition is a refusal: one compartment found through the style is enough to keep it.
  // The check stands here as well as in the button's enabled state, so the rule holds however the
  // procedure is called.
  if (!node.setFirstByRelation(tree, nm(role::D_Tree_selected)) ||
      !style.setFirstByRelation(node, nm(role::D_TreeNode_compartStyle)) ||
      user.setFirstByRelation(style, nm(role::CompartStyle_compartment))) {
    T7_Func_showMsg("Error in delete_compartStyle");
    return;
  }
  // The node goes before its style; the other way round, the tree would for a while hold a node
  // without a style, which the selection handler reports as an error.
  T7_Func_d_componentDeleteTreeNodeCmd(T7_Var_2(tree), T7_Var_2(node), "DeleteTreeNode");
  style.deleteObj();
}

}  // extern "C"
