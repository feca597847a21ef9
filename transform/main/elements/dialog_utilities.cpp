/*
 * Creates dialog objects in the model, looks them up, attaches their event handlers and closes the
 * active form. The active form is derived from the current dialog event, by climbing from its
 * source through the containers. The traced creators build on the plain ones and also record the
 * creation and the links. Lookups that find nothing give a null cursor, which callers have to
 * test.
 */
#include "elements/dialog_utilities.h"

#include "elements/commands.h"
#include "elements/log_and_events.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "t7/cursor_natives.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The form that holds the component, the component itself when it is a form.
T7_Var_2 formHolding(const T7_Var_2& component) {
  T7_Var_2 form(nm(cls::D_Form));
  T7_Var_2 container(nm(cls::D_Component));
  if (T7_Func_is_instance_of_descendant(component, nm(cls::D_Form))) {
    form.assign(component);
    return form;
  }
  // A component outside any form ends the climb here with a null form.
  if (!container.setFirstByRelation(component, nm(role::D_Component_container))) return form;
  return formHolding(container);
}

// The form of a dialog event: the form that owns it, else the form holding its source.
T7_Var_2 formOfDialogEvent(const T7_Var_2& dialogEvent) {
  T7_Var_2 form(nm(cls::D_Form));
  T7_Var_2 source(nm(cls::D_Component));
  if (form.setFirstByRelation(dialogEvent, nm(role::D_Event_form))) return form;
  if (!source.setFirstByRelation(dialogEvent, nm(role::D_Event_source))) return form;
  return formHolding(source);
}

}  // namespace

namespace t7main {

// With several forms open the event decides which one is meant. Without an event, or when its
// source lies in no form, the first form in the model is taken; null means that there is none.
T7_Var_2 activeDialogForm() {
  T7_Var_2 dialogEvent(nm(cls::D_Event));
  T7_Var_2 form(nm(cls::D_Form));
  if (dialogEvent.setFirstToRoot(nm(cls::D_Event))) form.assign(formOfDialogEvent(dialogEvent));
  if (form.isNull()) form.setFirstToRoot(nm(cls::D_Form));
  return form;
}

// The object is not linked to anything yet; placing it is up to the caller.
T7_Var_2 newDialogObject(const toolmm::Name& objectClass) {
  T7_Var_2 object(nm(objectClass));
  object.addObj(nm(objectClass));
  return object;
}

T7_Var_2 newDialogComponent(const toolmm::Name& componentClass, T7_Var_2& container) {
  T7_Var_2 component = newDialogObject(componentClass);
  container.addLink(component, nm(role::D_Container_component));
  return component;
}

// The item's creation is traced before the link that refers to it.
T7_Var_2 newTracedComboBoxItem(T7_Var_2& comboBox, const std::string& value) {
  T7_Var_2 item = newTracedDialogObject(cls::D_Item);
  item.setAttrString(nm(attr::D_Item_value), value);
  addLinkTraced(comboBox, item, nm(role::D_ComboBox_item));
  return item;
}

// The id is read as a component's attribute, so the class has to be a kind of component. Of
// several objects with the same id the first one is returned.
T7_Var_2 firstDialogObjectById(const toolmm::Name& objectClass, const std::string& id) {
  T7_Var_2 object(nm(objectClass));
  if (!object.setFirstToRoot(nm(objectClass))) return object;
  do {
    if (object.getAttrString(nm(attr::D_Component_id)) == id) return object;
  } while (object.next());
  return T7_Var_2(nm(objectClass));
}

T7_Var_2 newTracedDialogObject(const toolmm::Name& objectClass) {
  T7_Var_2 object = newDialogObject(objectClass);
  traceCreation(object);
  return object;
}

// Does not build on the untraced component creator, since that would add the link to the container
// without recording it.
T7_Var_2 newTracedDialogComponent(const toolmm::Name& componentClass, T7_Var_2& container) {
  T7_Var_2 component = newTracedDialogObject(componentClass);
  addLinkTraced(container, component, nm(role::D_Container_component));
  return component;
}

}  // namespace t7main

extern "C" {

// Keeps one handler per event name on a component: adding "Click" a second time finds the first
// handler and replaces its procedure.
void T7_Func_add_d_eventHandler(T7_Var_2 component, std::string eventName, std::string procedureName) {
  T7_Var_2 handler(nm(cls::D_EventHandler));
  if (!handler.setFirstByRelation(component, nm(role::D_EventSource_eventHandler))) goto Create;
loop:
  if (handler.getAttrString(nm(attr::D_EventHandler_eventName)) == eventName) goto Fill;
  if (handler.next()) goto loop;
// Reached when the component has no handler at all, or when the loop runs out without a match.
Create:
  handler.addObj(nm(cls::D_EventHandler));
  handler.addLink(component, nm(role::D_EventHandler_eventSource));
Fill:
  handler.setAttrString(nm(attr::D_EventHandler_eventName), eventName);
  handler.setAttrString(nm(attr::D_EventHandler_transformationName), "main");
  handler.setAttrString(nm(attr::D_EventHandler_procedureName), procedureName);
}

// Counts matches from 1 among the container's direct components: for the ids "a", "b", "a", asking
// for "a" with n = 2 gives the third component. A match is counted only when the id is equal, as
// the increment stands behind the comparison. Zero or too large an n ends in the message and a
// null cursor.
T7_Var_2 T7_Func_get_exact_component_from_container_by_id(T7_Var_2 container, std::string id, int32_t n) {
  T7_Var_2 component(nm(cls::D_Component));
  int32_t matches = 0;
  if (!component.setFirstByRelation(container, nm(role::D_Container_component))) goto NotFound;
loop:
  if (component.getAttrString(nm(attr::D_Component_id)) == id && ++matches == n) return component;
  if (component.next()) goto loop;
NotFound:
  T7_Func_showMsg("Error in get_exact_component_from_container_by_id");
  return component;
}

// Gives the first match without going into nested containers, and null without a message when
// there is none.
T7_Var_2 T7_Func_get_component_from_container_by_id(T7_Var_2 container, std::string id) {
  T7_Var_2 component(nm(cls::D_Component));
  if (!component.setFirstByRelation(container, nm(role::D_Container_component))) return component;
loop:
  if (component.getAttrString(nm(attr::D_Component_id)) == id) return component;
  if (component.next()) goto loop;
  return component;
}

// The loop depends on the cursor being able to step on after its object has been deleted.
void T7_Func_delete_container_components(T7_Var_2 container) {
  T7_Var_2 component(nm(cls::D_Component));
  if (!component.setFirstByRelation(container, nm(role::D_Container_component))) return;
loop:
  component.deleteObj();
  if (component.next()) goto loop;
}

// The form is found through the event, so the event is deleted last. That happens even when there
// is no form to close.
void T7_Func_close_active_form() {
  const T7_Var_2 form = activeDialogForm();
  if (!form.isNull()) T7_Func_d_cmd(T7_Var_2(form), "Close");
  T7_Func_delete_event();
}

}  // extern "C"
