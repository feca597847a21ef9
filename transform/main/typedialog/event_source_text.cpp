/*
 * Reads one attribute of the control behind the current dialog event: the event leads to its
 * source, and the source is asked for the attribute that the caller names.
 */
#include "typedialog/event_source_text.h"

#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/handled_event.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

std::string T7_Func_get_d_event_source_text(std::string text) {
  auto trace = TracedProcedure::function("get_d_event_source_text", {{"text", text}});
  trace.step(1, "start with the empty result");
  trace.step(2, "take the dialog event");
  const T7_Var_2 event = handledDialogEvent();
  T7_Var_2 source(nm(cls::D_EventSource));
  trace.step(3, "take its source");
  // The null test comes first, so that no relation is followed from a missing event.
  if (event.isNull() || !source.setFirstByRelation(event, nm(role::D_Event_source))) {
    T7_Func_showMsg("Error in get_d_event_source_text");
    return {};
  }
  trace.step(4, "read the source's attribute " + text);
  return source.getAttrByObjType(text);
}

}  // extern "C"
