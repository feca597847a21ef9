/*
 * Makes dialog controls as objects in the repository and finds them again while an event is
 * handled. An object is created by newObject, given its attributes, and tied to its form or
 * container by link or putInto; a creation or link that fails is only marked in the trace, and
 * building goes on. Handlers go the other way: eventForm leads from the current event to its form,
 * and the two lookups search that form for a control. Nothing is kept here between calls, so a
 * handler looks its controls up afresh.
 */
#include "import_export/dialog_objects.h"

#include "entry/tool_names.h"
#include "forms/form_lookups.h"
#include "forms/list_box_lookup.h"
#include "import_export/import_export.h"
#include "t7/host_functions.h"
#include "t7/logger.h"

namespace t7main::export_dialog {

using t7::T7_Var_2;

namespace {

// A failure line of the trace, standing on its own like a value line.
void traceFailure(const std::string& text) {
  t7::Logger& logger = t7::Logger::instance();
  logger.beginValues();
  logger.traceText(text);
  logger.endValues();
}

// The first object of the class inside the form whose attribute holds exactly the text.
T7_Var_2 firstInForm(const T7_Var_2& form, const std::string& className, const std::string& attribute,
                     const std::string& text) {
  T7_Var_2 control(className);
  if (!control.setFirstToRoot(className)) return control;
  do {
    // The text is compared first, so the form is tested only for controls that match. A control
    // with the same text in another form fails the second test, and the search goes on.
    if (control.getAttrString(attribute) == text && T7_Func_is_subcomponent_of(T7_Var_2(control), T7_Var_2(form))) {
      return control;
    }
  } while (control.next());
  return control;
}

// The button gets two links: formRole ties it to the form and decides whether it is the default or
// the cancel button, while putInto places it in the box. The caption serves as the component id
// too.
T7_Var_2 addFormButton(T7_Var_2& form, T7_Var_2& box, const std::string& caption, const std::string& formRole) {
  T7_Var_2 button = newObject(nm(cls::D_Button));
  button.setAttrString(nm(attr::D_Button_caption), caption);
  button.setAttrBool(nm(attr::D_Button_closeOnClick), true);
  button.setAttrBool(nm(attr::D_Button_deleteOnClick), true);
  button.setAttrString(nm(attr::D_Component_id), caption);
  link(button, formRole, form);
  putInto(button, box);
  return button;
}

}  // namespace

// The object is returned even when it is null, and the callers here set attributes and links
// without testing it.
T7_Var_2 newObject(const std::string& className) {
  T7_Var_2 object(className);
  object.addObj(className);
  if (object.isNull()) traceFailure("!!! Object was not created");
  return object;
}

void link(T7_Var_2& from, const std::string& role, const T7_Var_2& to) {
  from.addLink(to, role);
  // The link is read back from the repository instead of relying on a result of addLink.
  if (!from.isLinked(to, role)) traceFailure("!!! Link was not created");
}

void putInto(T7_Var_2& component, const T7_Var_2& container) {
  link(component, nm(role::D_Component_container), container);
}

T7_Var_2 newContainer(const std::string& className, T7_Var_2& container, const std::string& id) {
  T7_Var_2 box = newObject(className);
  if (!id.empty()) box.setAttrString(nm(attr::D_Component_id), id);
  putInto(box, container);
  return box;
}

void addColumnLabel(T7_Var_2& row, const std::string& caption) {
  T7_Var_2 label = newObject(nm(cls::D_Label));
  label.setAttrString(nm(attr::D_Label_caption), caption);
  T7_Var_2 box = newContainer(nm(cls::D_HorizontalBox), row, "");
  putInto(label, box);
}

T7_Var_2 newListBox(const std::string& id, bool multiSelect) {
  T7_Var_2 list = newObject(nm(cls::D_ListBox));
  list.setAttrBool(nm(attr::D_ListBox_multiSelect), multiSelect);
  list.setAttrString(nm(attr::D_Component_id), id);
  list.setAttrReal(nm(attr::D_Component_preferredRelativeWidth), 1);
  list.setAttrReal(nm(attr::D_Component_preferredRelativeHeight), 1);
  return list;
}

// Only "OK" gets a click handler; "Cancel" works through the close and delete attributes that
// addFormButton sets on both.
void addOkAndCancel(T7_Var_2& form, const std::string& okHandler) {
  T7_Var_2 buttons = newObject(nm(cls::D_HorizontalBox));
  buttons.setAttrString(nm(attr::D_Component_id), "hb4");
  buttons.setAttrInt(nm(attr::D_Container_horizontalAlignment), 1);
  putInto(buttons, form);
  T7_Var_2 ok = addFormButton(form, buttons, "OK", nm(role::D_Button_defaultButtonForm));
  addHandler(ok, "Click", okHandler);
  addFormButton(form, buttons, "Cancel", nm(role::D_Button_cancelButtonForm));
}

// The procedure is stored as text, so the compiler does not notice a renamed handler: "doExport",
// for instance, stands for T7_Func_doExport.
void addHandler(const T7_Var_2& control, const std::string& eventName, const std::string& procedureName) {
  T7_Var_2 handler = newObject(nm(cls::D_EventHandler));
  handler.setAttrString(nm(attr::D_EventHandler_eventName), eventName);
  handler.setAttrString(nm(attr::D_EventHandler_procedureName), procedureName);
  link(handler, nm(role::D_EventHandler_eventSource), control);
}

// The first item is looked up afresh after each deletion, so the loop never steps on from a
// deleted object. With three items it deletes three times, and the fourth lookup ends it.
void emptyList(const T7_Var_2& list) {
  T7_Var_2 item(nm(cls::D_Item));
  while (item.setFirstByRelation(list, nm(role::D_ListBox_item))) item.deleteObj();
}

void queueRefresh(const T7_Var_2& control) {
  T7_Var_2 command = newObject(nm(cls::D_Command));
  command.setAttrString(nm(attr::Command_info), "Refresh");
  link(command, nm(role::D_Command_receiver), control);
  // The call takes no argument, so the command needs its text and its receiver before this point.
  T7_Func_VL_Mavo_EnqueueCmd();
}

T7_Var_2 eventForm() {
  T7_Var_2 event(nm(cls::D_Event));
  T7_Var_2 form(nm(cls::D_Form));
  if (event.setFirstToRoot(nm(cls::D_Event))) form.setFirstByRelation(event, nm(role::D_Event_form));
  return form;
}

// The lookup over the whole repository is used only when there is no event form. A form that lacks
// the list box does not widen the search to other forms.
T7_Var_2 listBoxOfDialog(const std::string& id) {
  const T7_Var_2 form = eventForm();
  if (form.isNull()) return T7_Func_getListBoxById(id);
  return firstInForm(form, nm(cls::D_ListBox), nm(attr::D_Component_id), id);
}

// Check boxes are found by caption because addCheckBox gives them no id, so a caption changed
// there has to change in the handlers too.
T7_Var_2 checkBoxOfDialog(const std::string& caption) {
  const T7_Var_2 form = eventForm();
  if (form.isNull()) return T7_Func_getCheckBoxByCaption(caption);
  return firstInForm(form, nm(cls::D_CheckBox), nm(attr::D_CheckBox_caption), caption);
}

}  // namespace t7main::export_dialog
