/*
 * Lets the user rename the style of an element and then go on to the style dialog. The opening
 * procedure builds a modal form with one name row and a "Close" button; the button's handler
 * stores the name, closes the form, starts the style dialog and saves the diagram's styles. The
 * handlers get no arguments from the form: they find their objects again through the active
 * element and the active dialog form, so both must still be current when a handler runs.
 */
#include "editors/elem_style_properties.h"

#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "elements/log_and_events.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "forms/dialog_builders.h"
#include "forms/labelled_rows.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

T7_Var_2 newForm() {
  T7_Var_2 form = newDialogObject(cls::D_Form);
  form.setAttrString(nm(attr::D_Component_id), "ElemStyle Properties");
  form.setAttrString(nm(attr::D_Form_caption), "ElemStyle Properties");
  form.setAttrInt(nm(attr::D_Container_horizontalAlignment), -1);
  form.setAttrInt(nm(attr::D_Container_verticalAlignment), 0);
  return form;
}

void addNameAndClose(T7_Var_2& form, const T7_Var_2& style) {
  const std::string caption = T7_Func_get_elemType_attr_value(T7_Var_2(style), nm(attr::ElemStyle_caption));
  // The attribute's name is passed along as the field's name, and update_elemStyle_from_inputField
  // later searches the row for a component with that id.
  T7_Func_add_Row_elemStyle_properties(T7_Var_2(form), "Name", caption, nm(attr::ElemStyle_caption));
  T7_Var_2 buttonBox = T7_Func_add_HorizontalBox(T7_Var_2(form));
  const T7_Var_2 close = T7_Func_add_Button(T7_Var_2(buttonBox), "Close", "");
  T7_Func_add_d_eventHandler(T7_Var_2(close), "Click", "ok_make_elemStyle_properties");
}

// The handle stays null for an element without a style, and both callers test for that.
T7_Var_2 styleOf(const T7_Var_2& element) {
  T7_Var_2 style(nm(cls::ElemStyle));
  style.setFirstByRelation(element, nm(role::Element_elemStyle));
  return style;
}

}  // namespace

extern "C" {

// Without a style the form still opens, empty, so that the user sees what was asked for.
void T7_Func_make_elemStyle_properties(T7_Var_2& element) {
  T7_Var_2 form = newForm();
  T7_Func_add_HorizontalBox(T7_Var_2(form));
  const T7_Var_2 style = styleOf(element);
  if (style.isNull()) {
    T7_Func_showMsg("Error in make_elemStyle_properties");
  } else {
    addNameAndClose(form, style);
  }
  T7_Func_d_cmd(T7_Var_2(form), "ShowModal");
  T7_Func_d_cmd(T7_Var_2(form), "Delete");
}

void T7_Func_ok_make_elemStyle_properties() {
  T7_Var_2 element = T7_Func_get_active_element();
  const T7_Var_2 form = activeDialogForm();
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  if (form.isNull()) {
    T7_Func_showMsg("Error in ok_make_elemStyle_properties");
    return;
  }
  // The name has to be stored before the form closes, since the text is read from the field of the
  // active form. The style dialog starts only after the form was told to close.
  T7_Func_update_elemStyle();
  T7_Func_d_cmd(T7_Var_2(form), "Close");
  T7_Func_style_box(element);
  if (!diagram.setFirstByRelation(element, nm(role::Element_graphDiagram))) {
    T7_Func_showMsg("Error in ok_make_elemStyle_properties");
    return;
  }
  T7_Func_saveStylesCmd(T7_Var_2(diagram));
}

// The id follows the name, so that a style can be found by the name the user gave it.
void T7_Func_update_elemStyle() {
  T7_Var_2 style = styleOf(T7_Func_get_active_element());
  if (style.isNull()) {
    T7_Func_showMsg("Error in update_from_inputField");
    return;
  }
  // The caption is written first and the id is then copied from it: typing "Bold" makes both
  // "Bold". If the field could not be read, the caption is unchanged and the id is set to that old
  // caption.
  T7_Func_update_elemStyle_from_inputField(T7_Var_2(style), nm(attr::ElemStyle_caption));
  style.setAttrString(nm(attr::ElemStyle_id), style.getAttrString(nm(attr::ElemStyle_caption)));
}

// Finds the field in two steps, first the row in the active form, then the component in that row
// whose id equals the attribute's name. Each failure returns before the write, so the object keeps
// its old value, and the event is deleted only once the text is stored.
void T7_Func_update_elemStyle_from_inputField(T7_Var_2 object, std::string attrName) {
  const T7_Var_2 form = activeDialogForm();
  T7_Var_2 dialogEvent(nm(cls::D_Event));
  if (form.isNull() || !dialogEvent.setFirstToRoot(nm(cls::D_Event))) {
    T7_Func_showMsg("Error in update_elemStyle_from_inputField");
    return;
  }
  const T7_Var_2 row = T7_Func_get_component_from_container_by_id(T7_Var_2(form), "HorizontalRow");
  const T7_Var_2 field = T7_Func_get_component_from_container_by_id(T7_Var_2(row), attrName);
  if (field.isNull()) {
    T7_Func_showMsg("Error in update_elemStyle_from_inputField");
    return;
  }
  object.setAttrString(attrName, field.getAttrByObjType(nm(attr::D_TextBox_text)));
  T7_Func_delete_event();
}

void T7_Func_style_box(T7_Var_2& element) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  // The diagram is needed only as a condition here: the command itself is given the element.
  if (!diagram.setFirstByRelation(element, nm(role::Element_graphDiagram))) {
    T7_Func_showMsg("Error in style_box");
    return;
  }
  T7_Func_styleDialogCmd(T7_Var_2(element));
}

}  // extern "C"
