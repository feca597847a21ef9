/*
 * Builds the rows of a property form out of dialog objects. The builders create objects, set their
 * attributes, attach handlers by procedure name and link them into the container passed in.
 * Labels, check boxes and buttons first go into a box that carries their alignment, while the text
 * controls hang directly in the row. The text controls share one set-up, and those that stretch
 * also join a height group, which has to exist before they are built. The builders return the
 * inner control rather than its box, so a caller can go on setting it.
 */
#include "forms/row_builders.h"

#include "elements/dialog_utilities.h"
#include "entry/tool_names.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Bound by name as text, so renaming the procedure means changing this string too; the compiler
// won't notice a mismatch.
const char* const kWriteBack = "update_presentation_from_d_component";

// The one place where a control or box enters its parent. The link is appended, so a later call
// places its component after the earlier ones.
void putInto(T7_Var_2& container, const T7_Var_2& component) {
  container.addLink(component, nm(role::D_Container_component));
}

// The box is returned unlinked; the caller still has to put it into a row. The label passes 1,
// which sets its caption to the right, and the check box passes -1.
T7_Var_2 newBox(int32_t horizontalAlignment) {
  T7_Var_2 box = newDialogObject(cls::D_HorizontalBox);
  box.setAttrInt(nm(attr::D_Container_horizontalAlignment), horizontalAlignment);
  return box;
}

// A control of the class, 150 wide and enabled, that writes back when it loses the focus.
T7_Var_2 newTextControl(const toolmm::Name& controlClass) {
  T7_Var_2 control = newDialogObject(controlClass);
  control.setAttrInt(nm(attr::D_Component_minimumWidth), 150);
  control.setAttrBool(nm(attr::D_Component_enabled), true);
  return control;
}

// The control gets two links: component places it in the row, relativeHeightGroup makes it share
// spare height. The group is owned by the container, not by the control, so several controls can
// take the same one.
T7_Var_2 addHeightSharing(const toolmm::Name& controlClass, T7_Var_2& dRow, const T7_Var_2& heightGroup) {
  T7_Var_2 control = newTextControl(controlClass);
  control.addLink(heightGroup, nm(role::D_Component_relativeHeightGroup));
  T7_Func_add_d_eventHandler(T7_Var_2(control), "FocusLost", kWriteBack);
  putInto(dRow, control);
  return control;
}

}  // namespace

extern "C" {

// Linked by ownedGroup rather than component, so the group takes no place among the displayed
// rows.
T7_Var_2 T7_Func_add_relative_height_group(T7_Var_2 dContainer) {
  T7_Var_2 group = newDialogObject(cls::D_Group);
  dContainer.addLink(group, nm(role::D_Component_ownedGroup));
  return group;
}

T7_Var_2 T7_Func_add_row_(T7_Var_2 dContainer) { return newDialogComponent(cls::D_Row, dContainer); }

T7_Var_2 T7_Func_add_label(T7_Var_2 dRow, std::string captionText) {
  T7_Var_2 box = newBox(1);
  box.setAttrInt(nm(attr::D_Container_verticalAlignment), -1);
  box.setAttrInt(nm(attr::D_Component_maximumWidth), 0);
  // The box joins the row before the label exists; the label then goes into the box, so the row
  // itself holds a single component for the caption.
  putInto(dRow, box);
  T7_Var_2 label = newDialogObject(cls::D_Label);
  label.setAttrString(nm(attr::D_Component_id), "");
  label.setAttrString(nm(attr::D_Label_caption), captionText);
  putInto(box, label);
  return label;
}

T7_Var_2 T7_Func_add_checkbox(T7_Var_2 dRow) {
  T7_Var_2 box = newBox(-1);
  putInto(dRow, box);
  T7_Var_2 checkBox = newDialogObject(cls::D_CheckBox);
  checkBox.setAttrString(nm(attr::D_CheckBox_caption), "");
  checkBox.setAttrBool(nm(attr::D_CheckBox_checked), false);
  checkBox.setAttrBool(nm(attr::D_CheckBox_editable), true);
  checkBox.setAttrBool(nm(attr::D_Component_enabled), true);
  // A check box writes back on Change, at each toggle, whereas the text controls wait for
  // FocusLost.
  T7_Func_add_d_eventHandler(T7_Var_2(checkBox), "Change", kWriteBack);
  putInto(box, checkBox);
  return checkBox;
}

T7_Var_2 T7_Func_add_comboBox(T7_Var_2 dRow) {
  T7_Var_2 comboBox = newTextControl(cls::D_ComboBox);
  T7_Func_add_d_eventHandler(T7_Var_2(comboBox), "FocusLost", kWriteBack);
  // A second handler on the same control: DropDown fills the list, FocusLost stores the value.
  // They are independent, and dropping either leaves the other working.
  T7_Func_add_d_eventHandler(T7_Var_2(comboBox), "DropDown", "update_comboBox_items");
  putInto(dRow, comboBox);
  return comboBox;
}

T7_Var_2 T7_Func_add_inputField(T7_Var_2 dRow) {
  T7_Var_2 field = newTextControl(cls::D_InputField);
  T7_Func_add_d_eventHandler(T7_Var_2(field), "FocusLost", kWriteBack);
  putInto(dRow, field);
  return field;
}

T7_Var_2 T7_Func_add_textArea(T7_Var_2 dRow, T7_Var_2 heightGroup) {
  return addHeightSharing(cls::D_TextArea, dRow, heightGroup);
}

T7_Var_2 T7_Func_add_multiLineTextBox(T7_Var_2 dRow, T7_Var_2 heightGroup) {
  T7_Var_2 box = newDialogObject(cls::D_MultiLineTextBox);
  // Besides the width of 150 that the other text controls have, this one keeps a minimum height of
  // 100, so sharing the height can't squeeze it below that.
  box.setAttrInt(nm(attr::D_Component_minimumHeight), 100);
  box.setAttrInt(nm(attr::D_Component_minimumWidth), 150);
  box.setAttrBool(nm(attr::D_Component_enabled), true);
  box.addLink(heightGroup, nm(role::D_Component_relativeHeightGroup));
  T7_Func_add_d_eventHandler(T7_Var_2(box), "FocusLost", kWriteBack);
  putInto(dRow, box);
  return box;
}

T7_Var_2 T7_Func_add_button(T7_Var_2 dContainer, std::string captionText, std::string procedureName) {
  T7_Var_2 button = newDialogObject(cls::D_Button);
  button.setAttrString(nm(attr::D_Button_caption), captionText);
  T7_Func_add_d_eventHandler(T7_Var_2(button), "Click", procedureName);
  T7_Var_2 box = newDialogObject(cls::D_HorizontalBox);
  box.setAttrInt(nm(attr::D_Container_verticalAlignment), -1);
  box.setAttrInt(nm(attr::D_Container_horizontalAlignment), 1);
  // The box, not the button, becomes the container's component; to move or remove the button's
  // place in the form, go through the box.
  putInto(box, button);
  putInto(dContainer, box);
  return button;
}

T7_Var_2 T7_Func_add_row_with_label_from_compartType(T7_Var_2 propertyRow, T7_Var_2 dContainer) {
  T7_Var_2 dRow = T7_Func_add_row_(dContainer);
  dRow.setAttrBool(nm(attr::D_Component_readOnly), propertyRow.getAttrBool(nm(attr::PropertyRow_isReadOnly)));
  dRow.addLink(propertyRow, nm(role::D_Component_propertyElement));
  // The label is added here, before the caller adds the value control, which puts the caption
  // first in the row.
  T7_Func_add_label(T7_Var_2(dRow), T7_Func_PropertyRow__get_caption(T7_Var_2(propertyRow)));
  return dRow;
}

std::string T7_Func_PropertyRow__get_caption(T7_Var_2 propertyRow) {
  T7_Var_2 compartType(nm(cls::CompartType));
  if (compartType.setFirstByRelation(propertyRow, nm(role::PropertyRow_compartType))) {
    // A linked type decides even when its caption is empty: the result is then empty, and the id
    // isn't used.
    return compartType.getAttrString(nm(attr::CompartType_caption));
  }
  return propertyRow.getAttrString(nm(attr::PropertyRow_id));
}

}  // extern "C"
