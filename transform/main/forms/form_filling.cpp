/*
 * Walks the compartments under an instance and writes each into its row of one form. Two
 * procedures call each other: one goes through the children of an instance, the other looks up the
 * row of a child and, finding none, sends the walk one level down. A row that is found ends the
 * descent on that branch, and its kind picks the value procedure for the control. The rows must be
 * in the form before the walk starts, since nothing here creates them.
 */
#include "forms/form_filling.h"

#include <string>

#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "elements/property_side.h"
#include "elements/tree_traversal.h"
#include "elements/type_hooks.h"
#include "entry/tool_names.h"
#include "forms/form_lookups.h"
#include "occurrences/form_lines.h"
#include "paths/kpath.h"
#include "t7/natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The colour for which the dialog engine draws no outline, and the red of a failed check.
constexpr int32_t kNoOutline = 536870911;
constexpr int32_t kFailedCheckOutline = 255;

// The result may be null, so each caller tests it before writing to it.
T7_Var_2 controlOf(const T7_Var_2& row, const char* path) { return T7_Func_eval_path_exp(T7_Var_2(row), path); }

std::string valueOf(const T7_Var_2& compartment) { return compartment.getAttrString(nm(attr::Compartment_value)); }

void showBlocking(const T7_Var_2& control, const T7_Var_2& compartment) {
  T7_Func_set_blocking_status_from_compartment(T7_Var_2(control), T7_Var_2(compartment));
}

// The text fields: the value, the blocking, the link, the check.
void fillTextField(const T7_Var_2& row, T7_Var_2& compartment, const char* path) {
  T7_Var_2 field = controlOf(row, path);
  if (field.isNull()) return;
  field.setAttrString(nm(attr::D_TextBox_text), valueOf(compartment));
  showBlocking(field, compartment);
  compartment.addLink(field, nm(role::Compartment_component));
  // Comes after the link, so that the check procedure, which is given only the compartment, can
  // reach the field from it.
  T7_Func_validate_input(T7_Var_2(field), T7_Var_2(compartment));
}

// The value procedure of the row kind; none for a kind the form does not fill.
using ValueProcedure = void (*)(T7_Var_2, T7_Var_2);
// The kind must match exactly. "MultiLineTextBoxRow" fills a text area with one text, whereas
// "MultiLineTextBoxRow+Button" fills a box with one line per compartment. For an unlisted kind the
// compartment is passed over, and its sub-compartments too, because its row was found.
ValueProcedure valueProcedureOf(const std::string& rowType) {
  if (rowType == "InputRow") return T7_Func_add_inputField_value_from_compartment;
  if (rowType == "CheckBoxRow") return T7_Func_add_checkbox_value_from_compartment;
  if (rowType == "ComboBoxRow") return T7_Func_add_comboBox_value_from_compartment;
  if (rowType == "MultiLineTextBoxRow") return T7_Func_add_textArea_value_from_compartment;
  if (rowType == "InputRow+Button") return T7_Func_add_inputField_value_from_compartment;
  if (rowType == "MultiLineTextBoxRow+Button") return T7_Func_add_multiLineTextBox_value_from_compartment;
  if (rowType == "TagRow") return T7_Func_add_tagged_values_from_compartment;
  if (rowType == "StereotypeRow") return T7_Func_add_comboBox_value_from_compartment;
  if (rowType == "LabelRow") return T7_Func_add_label_value_from_compartment;
  return nullptr;
}

// A repeated type may have no row in this form, or a row of a kind without a multi-line box; both
// end without a link.
void connectGeneratingBox(const T7_Var_2& form, const T7_Var_2& compartType, const T7_Var_2& instance) {
  const T7_Var_2 row = T7_Func_get_d_form_component_corresponding_to_compartType(T7_Var_2(form), T7_Var_2(compartType));
  if (row.isNull()) return;
  T7_Var_2 box = controlOf(row, "component:D#MultiLineTextBox");
  if (!box.isNull()) box.addLink(instance, nm(role::D_MultiLineTextBox_generatorRoot));
}

}  // namespace

extern "C" {

// Only the instance at the top of the walk is linked to the form.
// T7_Func_get_nearest_d_form_from_compartment relies on this link when it climbs from a
// compartment to its form.
void T7_Func_populate_d_form_from_presentationElement(T7_Var_2 form, T7_Var_2 instance) {
  instance.addLink(form, nm(role::PresentationElement_form));
  T7_Func_populate_d_form_from_subcompartments(form, instance);
}

void T7_Func_populate_d_form_from_subcompartments(T7_Var_2 form, T7_Var_2 instance) {
  T7_Var_2 compartment(nm(cls::Compartment));
  // Has to stay ahead of the return below, which an instance without compartments takes. As the
  // walk comes here again at each level, a box that belongs to a nested compartment gets that
  // compartment as its root.
  T7_Func_connect_element_children_generating_components(T7_Var_2(instance), T7_Var_2(form));
  if (!compartment.setFirstByRelation(instance, childRoleOf(instance))) return;
  do {
    T7_Func_populate_d_form_from_compartment(T7_Var_2(form), T7_Var_2(compartment));
  } while (compartment.next());
}

// A compartment that only groups others needs no row: if it has none but its two children do,
// nothing is written for it and both children are shown.
void T7_Func_populate_d_form_from_compartment(T7_Var_2 form, T7_Var_2 compartment) {
  const T7_Var_2 row = T7_Func_get_d_form_component_corresponding_to_compartment(T7_Var_2(form), T7_Var_2(compartment));
  if (row.isNull()) {
    T7_Func_populate_d_form_from_subcompartments(form, compartment);
    return;
  }
  const ValueProcedure fill = valueProcedureOf(T7_Func_get_d_component_type(T7_Var_2(row)));
  if (fill != nullptr) fill(T7_Var_2(row), compartment);
}

void T7_Func_connect_element_children_generating_components(T7_Var_2 instance, T7_Var_2 form) {
  const T7_Var_2 type = T7_Func_get_presentationElement_type(T7_Var_2(instance));
  T7_Var_2 compartType(nm(cls::CompartType));
  // The null test comes first, so that childRoleOf is not asked about a missing type.
  if (type.isNull() || !compartType.setFirstByRelation(type, childRoleOf(type))) return;
  do {
    if (T7_Func_is_multiple_compartType(T7_Var_2(compartType))) connectGeneratingBox(form, compartType, instance);
  } while (compartType.next());
}

// The search runs from the inside out: the compartment's own form, then its parent compartments,
// and the element only for a compartment without a parent. From a sub-compartment of a top
// compartment it tries the sub-compartment, the top compartment and then the element, so a
// sub-property form wins over the element's form.
T7_Var_2 T7_Func_get_nearest_d_form_from_compartment(T7_Var_2 compartment) {
  T7_Var_2 form(nm(cls::D_Form));
  T7_Var_2 owner(nm(cls::PresentationElement));
  if (form.setFirstByRelation(compartment, nm(role::PresentationElement_form))) return form;
  if (owner.setFirstByRelation(compartment, nm(role::Compartment_parentCompartment))) {
    return T7_Func_get_nearest_d_form_from_compartment(T7_Var_2(owner));
  }
  if (owner.setFirstByRelation(compartment, nm(role::Compartment_element))) {
    form.setFirstByRelation(owner, nm(role::PresentationElement_form));
  }
  return form;
}

void T7_Func_add_inputField_value_from_compartment(T7_Var_2 row, T7_Var_2 compartment) {
  fillTextField(row, compartment, "component:D#InputField");
}

void T7_Func_add_checkbox_value_from_compartment(T7_Var_2 row, T7_Var_2 compartment) {
  // The check box sits one level deeper than the other controls, inside a horizontal box of the
  // row, hence the two steps.
  T7_Var_2 checkBox = controlOf(row, "component:D#HorizontalBox/component:D#CheckBox");
  if (checkBox.isNull()) return;
  checkBox.setAttrBool(nm(attr::D_CheckBox_checked), T7_Func_StrToBool(valueOf(compartment)));
  showBlocking(checkBox, compartment);
  compartment.addLink(checkBox, nm(role::Compartment_component));
}

// Unlike the text fields, a combo box is not checked here, so its outline and hint stay as they
// are.
void T7_Func_add_comboBox_value_from_compartment(T7_Var_2 row, T7_Var_2 compartment) {
  T7_Var_2 comboBox = controlOf(row, "component:D#ComboBox");
  if (comboBox.isNull()) return;
  compartment.addLink(comboBox, nm(role::Compartment_component));
  comboBox.setAttrString(nm(attr::D_ComboBox_text), valueOf(compartment));
  showBlocking(comboBox, compartment);
}

void T7_Func_add_textArea_value_from_compartment(T7_Var_2 row, T7_Var_2 compartment) {
  fillTextField(row, compartment, "component:D#TextArea");
}

// Compartments of a repeated type share one row, so each call adds a line and overwrites none:
// three compartments give three lines in the order of the walk.
void T7_Func_add_multiLineTextBox_value_from_compartment(T7_Var_2 row, T7_Var_2 compartment) {
  T7_Var_2 box = controlOf(row, "component:D#MultiLineTextBox");
  if (box.isNull()) return;
  T7_Var_2 line = newDialogObject(cls::D_TextLine);
  box.addLink(line, nm(role::D_MultiLineTextBox_textLine));
  showBlocking(box, compartment);
  line.setAttrString(nm(attr::D_TextLine_text), valueOf(compartment));
  // The link goes to the line and not to the box, since the box stands for several compartments
  // and only the line tells which one it shows.
  compartment.addLink(line, nm(role::Compartment_textLine));
}

void T7_Func_add_label_value_from_compartment(T7_Var_2 row, T7_Var_2 compartment) {
  T7_Var_2 label = controlOf(row, "component/component:D#Label");
  if (!label.isNull())
    label.setAttrString(nm(attr::D_Label_caption), compartment.getAttrString(nm(attr::Compartment_input)));
}

// An empty message means that the check passed. Outline and hint are written in both cases, so a
// field that was refused before loses its red outline and old hint once its value passes.
void T7_Func_validate_input(T7_Var_2 field, T7_Var_2 compartment) {
  const std::string message = T7_Func_call_compartment_proc_thru_type_returning_string(
      compartment, nm(attr::CompartType_procCheckCompartmentFieldEntered));
  field.setAttrInt(nm(attr::D_TableComponent_outlineColor), message.empty() ? kNoOutline : kFailedCheckOutline);
  field.setAttrString(nm(attr::D_Component_hint), message);
}

}  // extern "C"
