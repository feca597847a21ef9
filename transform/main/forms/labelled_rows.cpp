/*
 * Builds property-sheet rows from dialog objects and writes check box edits back to the edited
 * type. Most builders go through inputRow or checkBoxRow, which put a row in the container, a
 * boxed caption in the row and the control after it, then bind a procedure by name; add_Row and
 * add_ComboBoxRow put the same pieces together themselves. The attribute name travels as the
 * control's id, and get_from_checkBox depends on that when it turns an event back into an
 * attribute write.
 */
#include "forms/labelled_rows.h"

#include "elements/dialog_utilities.h"
#include "elements/log_and_events.h"
#include "entry/tool_names.h"
#include "forms/dialog_builders.h"
#include "t7/call_by_name.h"
#include "t7/message_natives.h"
#include "t7/natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Where the row's input field is linked; the link made last is the one kept.
enum class FieldPlace { RowOnly, ContainerAndRow };

// The box is linked nowhere yet; the caller has to put it into its row. Ids need not be unique, as
// rows share the default one.
T7_Var_2 newBox(int32_t horizontalAlignment, const char* id = "HorizontalBox") {
  T7_Var_2 box = newDialogObject(cls::D_HorizontalBox);
  box.setAttrString(nm(attr::D_Component_id), id);
  box.setAttrInt(nm(attr::D_Container_horizontalAlignment), horizontalAlignment);
  return box;
}

// The order of the calls is the order on the dialog, so a caption has to be put into the row
// before its control.
void putInto(T7_Var_2& container, const T7_Var_2& component) {
  container.addLink(component, nm(role::D_Container_component));
}

// The row, last in the container.
T7_Var_2 newRow(T7_Var_2& container) {
  T7_Var_2 row = newDialogObject(cls::D_Row);
  row.setAttrString(nm(attr::D_Component_id), "HorizontalRow");
  row.setAttrInt(nm(attr::D_Container_horizontalAlignment), 0);
  putInto(container, row);
  return row;
}

// The caption in its own box, the first component of the row; returns the box.
T7_Var_2 addCaption(T7_Var_2& row, const std::string& caption, const char* boxId = "HorizontalBox") {
  T7_Var_2 label = newDialogObject(cls::D_Label);
  label.setAttrString(nm(attr::D_Component_id), caption);
  label.setAttrString(nm(attr::D_Label_caption), caption);
  T7_Var_2 box = newBox(1, boxId);
  putInto(box, label);
  putInto(row, box);
  return box;
}

// With ContainerAndRow the field is linked twice, and the row's link has to come second: in the
// other order the field would end up in the container, outside its row.
T7_Var_2 addInputField(T7_Var_2& container, T7_Var_2& row, const std::string& value, const std::string& attrName,
                       FieldPlace place) {
  T7_Var_2 field = newDialogObject(cls::D_InputField);
  field.setAttrString(nm(attr::D_Component_id), attrName);
  field.setAttrString(nm(attr::D_TextBox_text), value);
  field.setAttrBool(nm(attr::D_TextBox_editable), true);
  if (place == FieldPlace::ContainerAndRow) putInto(container, field);
  putInto(row, field);
  return field;
}

// A labelled input-field row whose field runs the procedure on the event.
T7_Var_2 inputRow(T7_Var_2& container, const std::string& caption, const std::string& value,
                  const std::string& attrName, FieldPlace place, const char* eventName,
                  const std::string& procedureName) {
  T7_Var_2 row = newRow(container);
  addCaption(row, caption);
  const T7_Var_2 field = addInputField(container, row, value, attrName, place);
  T7_Func_add_d_eventHandler(T7_Var_2(field), eventName, procedureName);
  return row;
}

// The control gets a box of its own, so that its alignment (-1) can differ from that of the
// caption's box (1).
T7_Var_2 checkBoxRow(T7_Var_2& container, const std::string& attrName, const std::string& caption, bool checked,
                     const std::string& procedureName) {
  T7_Var_2 row = newRow(container);
  addCaption(row, caption);
  T7_Var_2 checkBox = newDialogObject(cls::D_CheckBox);
  checkBox.setAttrString(nm(attr::D_Component_id), attrName);
  checkBox.setAttrBool(nm(attr::D_CheckBox_checked), checked);
  checkBox.setAttrBool(nm(attr::D_CheckBox_editable), true);
  T7_Var_2 box = newBox(-1);
  putInto(box, checkBox);
  putInto(row, box);
  // Bound on the check box itself, not on its box or row, because get_from_checkBox reads the id
  // and the ticked state from the event's source.
  T7_Func_add_d_eventHandler(T7_Var_2(checkBox), "Change", procedureName);
  return row;
}

}  // namespace

extern "C" {

// The write-back is fixed to update_treeNode; add_Row_on_change builds the same row for a
// procedure of the caller's choice.
T7_Var_2 T7_Func_add_NameRow(T7_Var_2 container, std::string caption, std::string value, std::string attrName) {
  return inputRow(container, caption, value, attrName, FieldPlace::RowOnly, "Change", "update_treeNode");
}

T7_Var_2 T7_Func_add_Row_on_change(T7_Var_2 container, std::string caption, std::string value, std::string attrName,
                                   std::string procedureName) {
  return inputRow(container, caption, value, attrName, FieldPlace::RowOnly, "Change", procedureName);
}

// Does not use inputRow because it needs the caption's box, which addCaption returns, to set its
// maximum width to 0. The rest equals a ContainerAndRow row on "FocusLost".
T7_Var_2 T7_Func_add_Row(T7_Var_2 container, std::string caption, std::string value, std::string attrName) {
  T7_Var_2 row = newRow(container);
  addCaption(row, caption).setAttrInt(nm(attr::D_Component_maximumWidth), 0);
  const T7_Var_2 field = addInputField(container, row, value, attrName, FieldPlace::ContainerAndRow);
  T7_Func_add_d_eventHandler(T7_Var_2(field), "FocusLost", "update_from_inputField");
  return row;
}

T7_Var_2 T7_Func_add_Row_elemStyle_properties(T7_Var_2 container, std::string caption, std::string value,
                                              std::string attrName) {
  return inputRow(container, caption, value, attrName, FieldPlace::ContainerAndRow, "FocusLost", "update_elemStyle");
}

T7_Var_2 T7_Func_add_Row_void_properties(T7_Var_2 container, std::string caption, std::string value,
                                         std::string attrName, std::string procedureName) {
  return inputRow(container, caption, value, attrName, FieldPlace::ContainerAndRow, "FocusLost", procedureName);
}

T7_Var_2 T7_Func_add_Row_void_int_properties(T7_Var_2 container, std::string caption, int32_t value,
                                             std::string attrName, std::string procedureName) {
  // The field holds text, so 12 goes in as "12", and the bound procedure finds text there, not a
  // number.
  return inputRow(container, caption, T7_Func_IntToStr(value), attrName, FieldPlace::ContainerAndRow, "FocusLost",
                  procedureName);
}

// Binds no handler itself, unlike the other builders: edits are written back only if the item
// procedure or the caller binds one.
T7_Var_2 T7_Func_add_ComboBoxRow(T7_Var_2 container, std::string attrName, std::string caption, std::string value,
                                 std::string itemProcedure, bool editable) {
  T7_Var_2 row = newRow(container);
  addCaption(row, caption, "HorizontalBox1");
  T7_Var_2 comboBox = newDialogObject(cls::D_ComboBox);
  comboBox.setAttrString(nm(attr::D_Component_id), attrName);
  comboBox.setAttrBool(nm(attr::D_ComboBox_editable), editable);
  if (!itemProcedure.empty()) {
    // The name is completed here: "default_elemType_comboBox_items" calls
    // T7_Func_default_elemType_comboBox_items of main.dll with the combo box, so the procedure
    // must be exported there under that full name. The text is set after the call and only in this
    // branch; with no procedure named, the value is not used.
    T7_Func_executePointerProcedure("main.dll", "T7_Func_" + itemProcedure, comboBox);
    comboBox.setAttrString(nm(attr::D_ComboBox_text), value);
  }
  T7_Var_2 box = newBox(0);
  putInto(box, comboBox);
  putInto(row, box);
  return row;
}

T7_Var_2 T7_Func_add_CheckBox(T7_Var_2 container, std::string attrName, std::string caption, bool checked) {
  return checkBoxRow(container, attrName, caption, checked, "update_from_checkBox");
}

// The procedure runs on "Change", the event that checkBoxRow binds, not when the box loses the
// focus.
T7_Var_2 T7_Func_add_CheckBox_focusLost(T7_Var_2 container, std::string attrName, std::string caption, bool checked,
                                        std::string procedureName) {
  return checkBoxRow(container, attrName, caption, checked, procedureName);
}

void T7_Func_update_from_checkBox() {
  const T7_Var_2 tree = T7_Func_get_tree();
  T7_Var_2 node(nm(cls::D_TreeNode));
  T7_Var_2 type(nm(cls::Mapping_TypeWithMapping));
  // A selected node without a type ends in the same message as no selection at all, and no
  // attribute is touched.
  if (!node.setFirstByRelation(tree, nm(role::D_Tree_selected)) ||
      !type.setFirstByRelation(node, nm(role::D_TreeNode_typeWithMapping))) {
    T7_Func_showMsg("Error in update_from_checkBox");
    return;
  }
  T7_Func_get_from_checkBox(T7_Var_2(type));
}

void T7_Func_get_from_checkBox(T7_Var_2 target) {
  T7_Var_2 dialogEvent(nm(cls::D_Event));
  T7_Var_2 source;
  if (!dialogEvent.setFirstToRoot(nm(cls::D_Event)) ||
      !source.setFirstByRelation(dialogEvent, nm(role::D_Event_source))) {
    T7_Func_showMsg("Error in get_from_comboBox");
    return;
  }
  // The id picks the attribute: a box with the id "isReadOnly" sets "isReadOnly" on the target.
  target.setAttr(source.getAttrByObjType(nm(attr::D_Component_id)),
                 source.getAttrByObjType(nm(attr::D_CheckBox_checked)));
  // Comes last, because the source is reached through the event.
  T7_Func_delete_event();
}

}  // extern "C"
