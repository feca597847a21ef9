/*
 * Builds the modal dialog of a class box and passes a name typed there on to the rename. The form
 * is filled from the box's Name compartment and gets the attribute table and a Close button. When
 * the name field raises its event, the handler reads the field's id as the old name and its text
 * as the new one, and the class replacement does the rest.
 */
#include "domain/class_dialog.h"

#include "domain/attribute_table.h"
#include "domain/domain_support.h"
#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "entry/tool_names.h"
#include "forms/dialog_builders.h"
#include "forms/handled_event.h"
#include "forms/labelled_rows.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

void T7_Func_add_class_properties(T7_Var_2& element) {
  T7_Var_2 form = newDialogObject(cls::D_Form);
  form.setAttrString(nm(attr::D_Component_id), "Class");
  form.setAttrString(nm(attr::D_Form_caption), "Class");
  form.setAttrInt(nm(attr::D_Component_minimumWidth), 250);
  form.setAttrInt(nm(attr::D_Component_minimumHeight), 270);
  form.setAttrInt(nm(attr::D_Container_horizontalAlignment), -1);
  form.setAttrInt(nm(attr::D_Container_verticalAlignment), 0);
  const std::string className = compartmentText(element, "Name");
  // The name goes in twice, as the field's id and as its text: the id keeps the old name while the
  // user types, and a successful rename moves it on to the new one.
  T7_Func_add_Row_void_properties(T7_Var_2(form), "Name", className, className, "add_new_class");
  T7_Func_add_attributeTable(T7_Var_2(form));
  T7_Var_2 buttons = T7_Func_add_HorizontalBox(T7_Var_2(form));
  T7_Var_2 close = T7_Func_add_Button(T7_Var_2(buttons), "Close", "");
  T7_Func_add_d_eventHandler(T7_Var_2(close), "Click", "close_form");
  form.addLink(close, nm(role::D_Form_defaultButton));
  T7_Func_d_cmd(T7_Var_2(form), "ShowModal");
  // The form goes only after the modal command, since the handlers look up their controls in it.
  T7_Func_d_cmd(T7_Var_2(form), "Delete");
}

void T7_Func_add_new_class() {
  const T7_Var_2 event = handledDialogEvent();
  T7_Var_2 source(nm(cls::D_TextBox));
  if (!source.setFirstByRelation(event, nm(role::D_Event_source))) {
    T7_Func_showMsg("Error in add_new_class");
    return;
  }
  T7_Func_replace_class(source.getAttrString(nm(attr::D_Component_id)), source.getAttrString(nm(attr::D_TextBox_text)));
}

T7_Var_2 T7_Func_get_source() {
  const T7_Var_2 event = handledDialogEvent();
  T7_Var_2 source(nm(cls::D_Component));
  if (!source.setFirstByRelation(event, nm(role::D_Event_source))) T7_Func_showMsg("Error in get_source");
  return source;
}

}  // extern "C"
