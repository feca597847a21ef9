// The small procedures of the property side that the compartment procedures call.
#include "elements/property_side.h"

#include <string>

#include "elements/commands.h"
#include "elements/model_accessors.h"
#include "elements/tree_traversal.h"
#include "elements/type_hooks.h"
#include "entry/tool_names.h"
#include "paths/kpath.h"
#include "t7/natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Compared as a whole text with the row type stored in the model, so both must change together.
const char* const kMultipleRowType = "MultiLineTextBoxRow+Button";

// The text and the enabled state are both set before the one Refresh command, so that it is issued
// with both in place.
void showAndRefresh(T7_Var_2& control, const T7_Var_2& compartment, const toolmm::Name& shownAttr) {
  control.setAttrString(nm(shownAttr), compartment.getAttrString(nm(attr::Compartment_value)));
  T7_Func_set_blocking_status_from_compartment(T7_Var_2(control), T7_Var_2(compartment));
  T7_Func_d_cmd(T7_Var_2(control), "Refresh");
}

// False when the text line had no box to refresh: then nothing else shows the compartment.
bool updateTextLine(const T7_Var_2& compartment) {
  T7_Var_2 line(nm(cls::D_TextLine));
  T7_Var_2 box(nm(cls::D_MultiLineTextBox));
  // The only way to a false result: the compartment has no text line, and the caller goes on to
  // look for a control.
  if (!line.setFirstByRelation(compartment, nm(role::Compartment_textLine))) return false;
  line.setAttrString(nm(attr::D_TextLine_text), compartment.getAttrString(nm(attr::Compartment_value)));
  if (box.setFirstByRelation(line, nm(role::D_TextLine_multiLineTextBox))) {
    T7_Func_set_blocking_status_from_compartment(T7_Var_2(box), T7_Var_2(compartment));
    T7_Func_d_cmd(T7_Var_2(box), "Refresh");
  }
  // True even when the line has no box: its text has been set, and the caller looks no further.
  return true;
}

}  // namespace

extern "C" {

// The row type of the linked property row decides; a type without a row is not multiple.
bool T7_Func_is_multiple_compartType(T7_Var_2 compartType) {
  T7_Var_2 row(nm(cls::PropertyRow));
  if (!row.setFirstByRelation(compartType, nm(role::CompartType_propertyRow))) return false;
  return row.getAttrString(nm(attr::PropertyRow_rowType)) == kMultipleRowType;
}

bool T7_Func_is_multiple_compartment(T7_Var_2 compartment) {
  T7_Var_2 compartType = T7_Func_get_compartment_compartType(compartment);
  if (compartType.isNull()) return false;
  return T7_Func_is_multiple_compartType(compartType);
}

// A text line takes precedence, and a control is sought only when there is none. The control's
// class then decides which attribute is written; a control of another class is left as it is.
void T7_Func_update_property_from_compartment(T7_Var_2 compartment) {
  if (updateTextLine(compartment)) return;
  T7_Var_2 control(nm(cls::D_Component));
  if (!control.setFirstByRelation(compartment, nm(role::Compartment_component))) return;
  if (control.isTypeOf(nm(cls::D_InputField)) || control.isTypeOf(nm(cls::D_TextArea)) ||
      control.isTypeOf(nm(cls::D_ComboBox))) {
    showAndRefresh(control, compartment, attr::D_TextBox_text);
  } else if (control.isTypeOf(nm(cls::D_CheckBox))) {
    // A check box holds a truth value, so the compartment's text is converted before it is stored.
    control.setAttrBool(nm(attr::D_CheckBox_checked),
                        T7_Func_StrToBool(compartment.getAttrString(nm(attr::Compartment_value))));
    T7_Func_set_blocking_status_from_compartment(T7_Var_2(control), T7_Var_2(compartment));
    T7_Func_d_cmd(T7_Var_2(control), "Refresh");
  } else if (control.isTypeOf(nm(cls::D_Label))) {
    // The input, as when the form was filled: a refresh must not change what a label shows.
    control.setAttrString(nm(attr::D_Label_caption), compartment.getAttrString(nm(attr::Compartment_input)));
    T7_Func_d_cmd(T7_Var_2(control), "Refresh");
  }
}

// The two flags are opposites: a blocked compartment gives a disabled control. Nothing is
// refreshed here, so a caller that wants the change shown must issue the command itself.
void T7_Func_set_blocking_status_from_compartment(T7_Var_2 control, T7_Var_2 compartment) {
  control.setAttrBool(nm(attr::D_Component_enabled), !compartment.getAttrBool(nm(attr::Compartment_isBlocked)));
}

void T7_Func_set_editable_status(T7_Var_2 control, bool enabled, bool refresh) {
  // An unchanged state returns before the write, which also spares the refresh when many controls
  // are walked.
  if (control.getAttrBool(nm(attr::D_Component_enabled)) == enabled) return;
  control.setAttrBool(nm(attr::D_Component_enabled), enabled);
  if (refresh) T7_Func_d_componentRefreshCmd(control, "Refresh");
}

// The role to the children depends on what the instance is, so the same function serves the first
// call and the nested compartments it calls itself for.
void T7_Func_set_blocking_status_on_property_side(T7_Var_2 instance, bool refresh) {
  T7_Var_2 child(nm(cls::Compartment));
  if (!child.setFirstByRelation(instance, childRoleOf(instance))) return;
  do {
    const bool enabled = !child.getAttrBool(nm(attr::Compartment_isBlocked));
    T7_Var_2 control = T7_Func_eval_path_exp(T7_Var_2(child), "component");
    // A compartment shown as a line of a text box has no control of its own, so the box that holds
    // its line is used.
    if (control.isNull()) control.assign(T7_Func_eval_path_exp(T7_Var_2(child), "textLine/multiLineTextBox"));
    if (!control.isNull()) T7_Func_set_editable_status(control, enabled, refresh);
    // Runs even when the child has no control, since compartments nested in it may have one.
    T7_Func_set_blocking_status_on_property_side(T7_Var_2(child), refresh);
  } while (child.next());
}

// Looks at direct children only and compares type objects, not their ids. When the walk runs out,
// the cursor is returned as the last step left it.
T7_Var_2 T7_Func_get_compartment_by_type(T7_Var_2 instance, T7_Var_2 compartType) {
  T7_Var_2 child(nm(cls::Compartment));
  if (!child.setFirstByRelation(instance, childRoleOf(instance))) return child;
loop:
  if (T7_Func_get_presentationElement_type(T7_Var_2(child)).isEqual(compartType)) return child;
  if (child.next()) goto loop;
  return child;
}

// Moves the children rather than copying them. The loop asks for the first child each time,
// because every relinking is meant to take that child off the instance; children A, B, C are thus
// moved in that order. It ends once the instance has none left, so the instance comes out empty.
T7_Var_2 T7_Func_relink_to_clone(T7_Var_2 instance) {
  T7_Var_2 clone;
  T7_Var_2 child(nm(cls::Compartment));
  const std::string role = childRoleOf(instance);
  // The cursor is declared without a class and gets the instance's own class here, so the clone
  // must exist before the first child is moved to it.
  clone.addObj(T7_Func_get_instance_type(T7_Var_2(instance)));
  while (child.setFirstByRelation(instance, role)) T7_Func_relink_compartment_from_to(child, instance, clone);
  return clone;
}

// The procedure to run is named by an attribute of the compartment's type, so behaviour differs by
// type without a change here.
void T7_Func_forced_values(T7_Var_2 compartment) {
  T7_Func_call_compartment_proc_thru_type(compartment, nm(attr::CompartType_procForcedValuesFieldEntered));
}

void T7_Func_field_entered(T7_Var_2 compartment) {
  T7_Func_call_compartment_proc_thru_type(compartment, nm(attr::CompartType_procFieldEntered));
}

}  // extern "C"
