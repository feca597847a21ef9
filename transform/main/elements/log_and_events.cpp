/*
 * Appends text to "t7_log" while logging is on, and deletes or shows event objects of the model.
 */
#include "elements/log_and_events.h"

#include "elements/class_and_info.h"
#include "entry/flags.h"
#include "entry/tool_names.h"
#include "t7/natives.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

void T7_Func_log(std::string text) {
  if (elemVar__is_logging_on_) T7_Func_appendToFile(text, "t7_log");
}

void T7_Func_delete_event() {
  T7_Var_2 event(nm(cls::Event));
  // With no event in the project the call does nothing.
  if (event.setFirstToRoot(nm(cls::Event))) event.deleteObj();
}

void T7_Func_display_event(T7_Var_2 event) {
  showClassAndInfo("Zedovira : events ", event, nm(attr::Event_info));
}

}  // extern "C"
