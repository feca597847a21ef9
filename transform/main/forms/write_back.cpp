/*
 * Carries what the user entered in a form control into the compartment linked to it. The handler
 * goes from the event to its source control, up to the row, and down again by the path listed for
 * the row's kind, which also gives the function to call. The write-backs turn the control's state
 * into text and meet in one procedure that compares, sets and queues. That procedure also serves
 * the edited lines of a multi-line box.
 */
#include "forms/write_back.h"

#include "elements/commands.h"
#include "elements/compartment_tree.h"
#include "elements/compartment_values.h"
#include "entry/tool_names.h"
#include "forms/form_filling.h"
#include "forms/form_lookups.h"
#include "forms/handled_event.h"
#include "forms/text_lines.h"
#include "occurrences/form_lines.h"
#include "paths/kpath.h"
#include "t7/cursor_natives.h"
#include "t7/natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// A control with this id is written directly, without a look at its row.
const char* const kTagFieldId = "TagInputField";

T7_Var_2 compartmentShownBy(const T7_Var_2& control) {
  T7_Var_2 compartment(nm(cls::Compartment));
  compartment.setFirstByRelation(control, nm(role::D_Component_compartment));
  return compartment;
}

std::string comboBoxValue(const T7_Var_2& comboBox) {
  T7_Var_2 item(nm(cls::D_Item));
  // A selected item wins even when its value is empty; the typed text counts only with no item
  // selected.
  if (item.setFirstByRelation(comboBox, nm(role::D_ComboBox_selected))) {
    return item.getAttrString(nm(attr::D_Item_value));
  }
  return comboBox.getAttrString(nm(attr::D_ComboBox_text));
}

// The check box sits in a box of its own inside its row.
T7_Var_2 rowOf(const T7_Var_2& control) {
  // The steps up must match the steps down in kRowKinds: a check box is two levels below its row,
  // the other controls one.
  const bool checkBox = T7_Func_is_instance_of_descendant(control, nm(cls::D_CheckBox));
  return T7_Func_eval_path_exp(T7_Var_2(control), checkBox ? "container/container" : "container");
}

// The text of an input field or text area, checked again whether or not it changed.
void writeTextBack(const T7_Var_2& textBox) {
  const T7_Var_2 compartment = compartmentShownBy(textBox);
  if (compartment.isNull()) return;
  T7_Func_update_value_and_set_status(T7_Var_2(compartment), textBox.getAttrString(nm(attr::D_TextBox_text)));
  // Comes after the write, so the compartment has already been given the new text when the check
  // runs.
  T7_Func_validate_input(T7_Var_2(textBox), T7_Var_2(compartment));
}

using WriteBack = void (*)(T7_Var_2);
// One kind of row: the name it is recognised by, the path from the row down to its control, and
// the function that receives that control.
struct RowKind {
  const char* rowType;
  const char* controlPath;
  WriteBack writeBack;
};

// Names are matched whole, so a row with a button needs its own entry: "MultiLineTextBoxRow" leads
// to a text area, "MultiLineTextBoxRow+Button" to a multi-line box. A stereotype row has the path
// of a combo box row but a different write-back. A new kind of row writes nothing until it is
// listed here.
const RowKind kRowKinds[] = {
    {"InputRow", "component:D#InputField", T7_Func_update_compartment_value_from_inputField},
    {"CheckBoxRow", "component:D#HorizontalBox/component:D#CheckBox", T7_Func_update_compartment_value_from_checkbox},
    {"ComboBoxRow", "component:D#ComboBox", T7_Func_update_compartment_value_from_comboBox},
    {"MultiLineTextBoxRow", "component:D#TextArea", T7_Func_update_compartment_value_from_textArea},
    {"InputRow+Button", "component:D#InputField", T7_Func_update_compartment_value_from_inputField},
    {"MultiLineTextBoxRow+Button", "component:D#MultiLineTextBox",
     T7_Func_update_compartment_value_from_multiLineTextBox},
    {"StereotypeRow", "component:D#ComboBox", T7_Func_update_compartment_value_from_stereotype},
};

}  // namespace

extern "C" {

void T7_Func_update_presentation_from_d_component() {
  T7_Var_2 event = handledDialogEvent();
  const T7_Var_2 control = alongEventPath(event, "source");
  if (!control.isNull()) {
    if (control.getAttrString(nm(attr::D_Component_id)) == kTagFieldId) {
      // The table has no entry for a tag row, so going through the row would lose the text.
      T7_Func_update_compartment_value_from_inputField(T7_Var_2(control));
    } else {
      T7_Func_update_prezentation_from_d_component(rowOf(control));
    }
  }
  // Comes last because the control is reached through the event, and runs also when the event has
  // no source.
  deleteHandledEvent(event);
}

void T7_Func_update_prezentation_from_d_component(T7_Var_2 row) {
  if (row.isNull()) return;
  const std::string kind = T7_Func_get_d_component_type(T7_Var_2(row));
  for (const RowKind& rowKind : kRowKinds) {
    if (kind != rowKind.rowType) continue;
    // The control is found from the row, not passed on from the event, so a row writes back the
    // one control its path leads to.
    const T7_Var_2 control = T7_Func_eval_path_exp(T7_Var_2(row), rowKind.controlPath);
    if (!control.isNull()) rowKind.writeBack(T7_Var_2(control));
    // The kinds in the table are distinct, so the search ends at the match even when the row lacks
    // the control.
    return;
  }
}

void T7_Func_update_compartment_value_from_inputField(T7_Var_2 inputField) { writeTextBack(inputField); }

void T7_Func_update_compartment_value_from_textArea(T7_Var_2 textArea) { writeTextBack(textArea); }

void T7_Func_update_compartment_value_from_checkbox(T7_Var_2 checkBox) {
  const T7_Var_2 compartment = compartmentShownBy(checkBox);
  if (compartment.isNull()) return;
  // The comparison is made on text, so the checked state must take the same text form as the
  // stored value; any other spelling would count as a change.
  T7_Func_update_value_and_set_status(T7_Var_2(compartment),
                                      T7_Func_BoolToStr(checkBox.getAttrBool(nm(attr::D_CheckBox_checked))));
}

void T7_Func_update_compartment_value_from_comboBox(T7_Var_2 comboBox) {
  const T7_Var_2 compartment = compartmentShownBy(comboBox);
  if (!compartment.isNull()) T7_Func_update_value_and_set_status(T7_Var_2(compartment), comboBoxValue(comboBox));
}

void T7_Func_update_compartment_value_from_stereotype(T7_Var_2 comboBox) {
  const T7_Var_2 compartment = compartmentShownBy(comboBox);
  if (compartment.isNull()) return;
  // True only for a changed value, so leaving the box with the same stereotype does not rebuild
  // the tags.
  if (T7_Func_update_value_and_set_status(T7_Var_2(compartment), comboBoxValue(comboBox))) {
    T7_Func_update_tags(T7_Var_2(compartment));
  }
}

bool T7_Func_update_value_and_set_status(T7_Var_2 compartment, std::string value) {
  // The texts must be identical to count as unchanged: "1" against "1.0" is a change, is set and
  // queues a command. Without this test every loss of focus would queue one.
  if (compartment.getAttrString(nm(attr::Compartment_value)) == value) return false;
  T7_Func_set_compartment_value(T7_Var_2(compartment), value);
  T7_Func_okCmd(T7_Func_get_compartment_parent_element(compartment));
  return true;
}

}  // extern "C"
