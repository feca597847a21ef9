#include "typedialog/event_source_text.h"

#include "entry/tool_names.h"
#include "forms/handled_event.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

std::string T7_Func_get_d_event_source_text(std::string text) {
  const T7_Var_2 event = handledDialogEvent();
  T7_Var_2 source(nm(cls::D_EventSource));
  if (event.isNull() || !source.setFirstByRelation(event, nm(role::D_Event_source))) {
    T7_Func_showMsg("Error in get_d_event_source_text");
    return {};
  }
  return source.getAttrByObjType(text);
}

}  // extern "C"
