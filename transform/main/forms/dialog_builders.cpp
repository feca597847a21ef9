/*
 * Creates dialog objects with preset ids and attributes, links them to their parents, and finds
 * parts of the active dialog again by id. Most builders take the parent as an argument, so a
 * dialog is put together from the form downwards; table types are the exception, made loose and
 * tied in when the table is added. The lookups at the end go down one level at a time, so they
 * depend on both the nesting and the exact id strings.
 */
#include "forms/dialog_builders.h"

#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "entry/tool_names.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The box kinds share their size and placement.
T7_Var_2 addBox(const toolmm::Name& boxClass, const char* id, T7_Var_2& container) {
  // The id names the kind of box, not the single box, so two boxes of one kind in the same
  // container share it.
  T7_Var_2 box = newDialogObject(boxClass);
  box.setAttrString(nm(attr::D_Component_id), id);
  box.setAttrInt(nm(attr::D_Component_minimumWidth), 160);
  box.setAttrInt(nm(attr::D_Component_minimumHeight), 30);
  box.setAttrInt(nm(attr::D_Container_horizontalAlignment), 1);
  container.addLink(box, nm(role::D_Container_component));
  return box;
}

// The common part of both table types. The result is linked to nothing yet; T7_Func_add_Table ties
// it to a table.
T7_Var_2 newTableType() {
  T7_Var_2 tableType = newDialogObject(cls::D_VTableType);
  tableType.setAttrString(nm(attr::D_Component_id), "VTableType");
  tableType.setAttrBool(nm(attr::D_VTableType_editable), true);
  tableType.setAttrInt(nm(attr::D_Component_minimumWidth), 300);
  return tableType;
}

// The active dialog's form, reported when there is none.
T7_Var_2 elementTypeDialogForm() {
  T7_Var_2 form = activeDialogForm();
  // Both T7_Func_get_tree and T7_Func_get_tab start here, so this text appears for either of them.
  if (form.isNull()) T7_Func_showMsg("Error in get_tree");
  return form;
}

// The direct component of the container with the id; null below a null container.
T7_Var_2 componentById(const T7_Var_2& container, const char* id) {
  // Passing null through lets the lookups be chained without a check at each level. Only a missing
  // form is reported; a missing box further down just gives null.
  if (container.isNull()) return T7_Var_2(nm(cls::D_Component));
  return T7_Func_get_component_from_container_by_id(T7_Var_2(container), id);
}

}  // namespace

namespace t7main {

T7_Var_2 newButtonClosedForm(const std::string& caption) {
  T7_Var_2 form = T7_Func_add_Form(caption);
  form.setAttrBool(nm(attr::D_Form_buttonClickOnClose), true);
  return form;
}

// The procedure name goes to two places: the button's own attribute, through T7_Func_add_Button,
// and a handler for "Click". A button made by T7_Func_add_Button alone gets no handler from this
// code.
T7_Var_2 newDialogButton(T7_Var_2& box, const std::string& caption, const std::string& clickProcedure) {
  T7_Var_2 button = T7_Func_add_Button(T7_Var_2(box), caption, clickProcedure);
  T7_Func_add_d_eventHandler(T7_Var_2(button), "Click", clickProcedure);
  return button;
}

// The column is linked to the table type here, so callers must not link it again; they add only
// the default value and component.
T7_Var_2 newTableColumn(T7_Var_2& tableType, const std::string& caption, bool editable) {
  T7_Var_2 column = newDialogObject(cls::D_VTableColumnType);
  tableType.addLink(column, nm(role::D_VTableType_column));
  column.setAttrString(nm(attr::D_VTableColumnType_caption), caption);
  column.setAttrBool(nm(attr::D_VTableColumnType_editable), editable);
  column.setAttrInt(nm(attr::D_VTableColumnType_horizontalAlignment), -1);
  return column;
}

void showFieldText(T7_Var_2& field, const std::string& text) {
  field.setAttrString(nm(attr::D_TextBox_text), text);
  // The refresh comes after the new text is set, since the attribute alone changes the model and
  // not the field on screen.
  T7_Func_d_componentRefreshCmd(T7_Var_2(field), "Refresh");
}

}  // namespace t7main

extern "C" {

T7_Var_2 T7_Func_add_Form(std::string caption) {
  T7_Var_2 form = newDialogObject(cls::D_Form);
  form.setAttrString(nm(attr::D_Component_id), "Form");
  form.setAttrString(nm(attr::D_Form_caption), caption);
  form.setAttrInt(nm(attr::D_Component_maximumWidth), 0);
  form.setAttrInt(nm(attr::D_Component_maximumHeight), 0);
  form.setAttrInt(nm(attr::D_Container_horizontalAlignment), -1);
  form.setAttrInt(nm(attr::D_Container_verticalAlignment), 0);
  return form;
}

T7_Var_2 T7_Func_add_HorizontalBox(T7_Var_2 container) {
  return addBox(cls::D_HorizontalBox, "HorizontalBox", container);
}

T7_Var_2 T7_Func_add_VerticalBox(T7_Var_2 container) { return addBox(cls::D_VerticalBox, "VerticalBox", container); }

// The second argument is ignored. The id is fixed, and T7_Func_get_tab relies on it to find the
// container.
T7_Var_2 T7_Func_add_TabContainer(T7_Var_2 container, std::string) {
  T7_Var_2 tabContainer = newDialogObject(cls::D_TabContainer);
  tabContainer.setAttrString(nm(attr::D_Component_id), "TabContainer");
  container.addLink(tabContainer, nm(role::D_Container_component));
  return tabContainer;
}

T7_Var_2 T7_Func_add_Tab(T7_Var_2 tabContainer, std::string caption) {
  T7_Var_2 tab = newDialogObject(cls::D_Tab);
  tab.setAttrString(nm(attr::D_Tab_caption), caption);
  tab.setAttrString(nm(attr::D_Component_id), "Tab");
  tabContainer.addLink(tab, nm(role::D_Container_component));
  return tab;
}

// For a component that was built on its own; the builders that take a container have already made
// this link.
void T7_Func_add_Tab_Component(T7_Var_2 tab, T7_Var_2 component) {
  tab.addLink(component, nm(role::D_Container_component));
}

// The argument is ignored, and the caller must pass the result on to T7_Func_add_Table for it to
// take effect.
T7_Var_2 T7_Func_add_TableType(T7_Var_2) {
  T7_Var_2 tableType = newTableType();
  tableType.setAttrString(nm(attr::D_VTableType_insertButtonCaption), "AddTaggedValue");
  tableType.setAttrString(nm(attr::D_VTableType_deleteButtonCaption), "DeleteTaggedValue");
  tableType.setAttrInt(nm(attr::D_VTableType_rowHeight), 20);
  return tableType;
}

// Differs from T7_Func_add_TableType only in leaving both button captions unset; the argument is
// ignored here too.
T7_Var_2 T7_Func_add_TableType_without_buttons(T7_Var_2) {
  T7_Var_2 tableType = newTableType();
  tableType.setAttrInt(nm(attr::D_VTableType_rowHeight), 20);
  return tableType;
}

T7_Var_2 T7_Func_add_Table(T7_Var_2 tableType, T7_Var_2 container) {
  T7_Var_2 table = newDialogObject(cls::D_VTable);
  table.setAttrString(nm(attr::D_Component_id), "VTable");
  // This link runs from the component to its container, the other way round from the other
  // builders here, so the container is the target.
  table.addLink(container, nm(role::D_Component_container));
  // Columns belong to the table type, so the table has them only through this link.
  table.addLink(tableType, nm(role::D_VTable_type));
  return table;
}

T7_Var_2 T7_Func_add_ColumnType_TextBox(T7_Var_2 tableType, std::string caption) {
  T7_Var_2 column = t7main::newTableColumn(tableType, caption, true);
  column.setAttrString(nm(attr::D_VTableColumnType_defaultValue), "");
  T7_Var_2 textBox = newDialogObject(cls::D_TextBox);
  textBox.setAttrBool(nm(attr::D_TextBox_editable), true);
  // The text box hangs on the column as its default component and is not put into any container.
  column.addLink(textBox, nm(role::D_VTableColumnType_defaultComponent));
  return column;
}

T7_Var_2 T7_Func_add_Tree(T7_Var_2 container) {
  T7_Var_2 tree = newDialogObject(cls::D_Tree);
  tree.setAttrString(nm(attr::D_Component_id), "Tree");
  container.addLink(tree, nm(role::D_Container_component));
  return tree;
}

// Every node made here gets the same id, so a node cannot be told apart by it; callers should keep
// the returned cursor.
T7_Var_2 T7_Func_add_TreeNode(T7_Var_2 tree, std::string text) {
  T7_Var_2 node = newDialogObject(cls::D_TreeNode);
  node.setAttrString(nm(attr::D_TreeNode_text), text);
  node.setAttrString(nm(attr::D_TreeNode_id), "TreeNode");
  node.setAttrBool(nm(attr::D_TreeNode_expanded), true);
  tree.addLink(node, nm(role::D_Tree_treeNode));
  return node;
}

T7_Var_2 T7_Func_add_Button(T7_Var_2 container, std::string caption, std::string procedureName) {
  T7_Var_2 button = newDialogObject(cls::D_Button);
  // The caption doubles as the id, so a button captioned "Close" is looked up as "Close", and
  // rewording a caption here changes the id as well.
  button.setAttrString(nm(attr::D_Component_id), caption);
  button.setAttrString(nm(attr::D_Button_caption), caption);
  button.setAttrString(nm(attr::D_Button_transf_name), procedureName);
  container.addLink(button, nm(role::D_Container_component));
  return button;
}

T7_Var_2 T7_Func_get_tree() {
  // The path is form, "HorizontalBox", "VerticalBox", "Tree". Each step sees only direct
  // components, so another box put between two of them would make the result null.
  const T7_Var_2 outerBox = componentById(elementTypeDialogForm(), "HorizontalBox");
  return componentById(componentById(outerBox, "VerticalBox"), "Tree");
}

T7_Var_2 T7_Func_get_tab() {
  const T7_Var_2 outerBox = componentById(elementTypeDialogForm(), "HorizontalBox");
  return componentById(componentById(outerBox, "TabContainer"), "tab1");
}

}  // extern "C"
