/*
 * Makes the event handlers, labels and buttons of dialogs: each function creates a traced object,
 * sets its attributes and returns it. A handler is linked to its event source here and a handled
 * button to its container. Labels and closing buttons come back unlinked.
 */
#include "views/view_dialog_parts.h"

#include "elements/dialog_utilities.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"

using t7::T7_Var_2;

namespace t7main {

T7_Var_2 newEventHandler(T7_Var_2& source, const std::string& eventName, const std::string& procedure) {
  T7_Var_2 handler = newTracedDialogObject(cls::D_EventHandler);
  handler.setAttrString(nm(attr::D_EventHandler_eventName), eventName);
  handler.setAttrString(nm(attr::D_EventHandler_procedureName), procedure);
  addLinkTraced(handler, source, nm(role::D_EventHandler_eventSource));
  return handler;
}

T7_Var_2 newLabel(const std::string& caption) {
  T7_Var_2 label = newTracedDialogObject(cls::D_Label);
  label.setAttrString(nm(attr::D_Label_caption), caption);
  return label;
}

T7_Var_2 newHandledButton(T7_Var_2& container, const std::string& caption, const std::string& procedure) {
  T7_Var_2 button = newTracedDialogObject(cls::D_Button);
  button.setAttrString(nm(attr::D_Button_caption), caption);
  newEventHandler(button, "Click", procedure);
  // The link puts the button after those already in the container, so the order of calls is the
  // order of the buttons.
  addLinkTraced(button, container, nm(role::D_Component_container));
  return button;
}

T7_Var_2 newClosingButton(const std::string& caption, const std::string& id) {
  T7_Var_2 button = newTracedDialogObject(cls::D_Button);
  button.setAttrString(nm(attr::D_Button_caption), caption);
  // No handler is made here; a caller that needs work done on the click adds one with
  // newEventHandler.
  button.setAttrBool(nm(attr::D_Button_closeOnClick), true);
  button.setAttrBool(nm(attr::D_Button_deleteOnClick), true);
  button.setAttrString(nm(attr::D_Component_id), id);
  return button;
}

}  // namespace t7main
