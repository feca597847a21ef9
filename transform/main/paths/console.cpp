/*
 * Builds a small dialog for trying path expressions and answers its Evaluate button. The button
 * names its handler as text, and the handler finds the form again as the active dialog, so no
 * state is kept here between the two. Lines are evaluated in order from one and the same element.
 */
#include "paths/console.h"

#include <string>

#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "forms/dialog_builders.h"
#include "paths/kpath.h"
#include "t7/message_natives.h"
#include "t7/stringprocessing.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The dialog engine may write the text back with either line end.
std::string withoutCarriageReturn(std::string line) {
  // A carriage return left in place would become part of the last role or attribute name of the
  // expression.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

extern "C" {

void T7_Func_display_console() {
  const T7_Var_2 form = T7_Func_generate_console();
  T7_Func_d_cmd(T7_Var_2(form), "ShowModal");
  T7_Func_d_cmd(T7_Var_2(form), "Delete");
}

T7_Var_2 T7_Func_generate_console() {
  T7_Var_2 form = newButtonClosedForm("Console");
  form.setAttrString(nm(attr::D_Component_id), "Console");

  T7_Var_2 input = newDialogComponent(cls::D_TextArea, form);
  input.setAttrString(nm(attr::D_Component_id), "input");
  input.setAttrString(nm(attr::D_TextBox_text), "");
  input.setAttrBool(nm(attr::D_TextBox_editable), true);
  input.setAttrInt(nm(attr::D_Component_minimumHeight), 50);
  input.setAttrInt(nm(attr::D_Component_minimumWidth), 100);

  T7_Var_2 box = T7_Func_add_HorizontalBox(T7_Var_2(form));
  const T7_Var_2 evaluate = newDialogButton(box, "Evaluate", "eval_console_input");
  form.addLink(evaluate, nm(role::D_Form_defaultButton));
  const T7_Var_2 exit = newDialogButton(box, "Exit", "close_active_form");
  form.addLink(exit, nm(role::D_Form_cancelButton));
  return form;
}

void T7_Func_eval_console_input() {
  const T7_Var_2 form = activeDialogForm();
  T7_Var_2 input(nm(cls::D_TextArea));
  if (form.isNull() || !input.setFirstByRelation(form, nm(role::D_Container_component))) return;
  const T7_Var_2 element = T7_Func_get_active_element();
  std::string text = input.getAttrString(nm(attr::D_TextBox_text));
  // Each pass takes one line off the text, which ends the loop. A blank line between two others is
  // an empty expression, and that shows the starting element itself.
  while (!text.empty()) {
    const std::string line = withoutCarriageReturn(T7_Func_string_iterator(text, "\n"));
    const T7_Var_2 result = T7_Func_eval_expression(T7_Var_2(element), line);
    T7_Func_showMsg(T7_Func_instance_to_string(T7_Var_2(result)));
    // Attribute and predicate lines produce a new object just to carry the value. It is deleted
    // only after its text has been shown, while model objects reached by a path stay.
    deleteIfValueObject(result);
  }
}

}  // extern "C"
