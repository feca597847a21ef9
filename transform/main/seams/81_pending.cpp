// Stand-in of a dialog-event reader that later work supplies: the named attribute of the first
// dialog event's source, empty when there is none.
#include "entry/tool_names.h"
#include "typedialog/event_source_text.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

std::string T7_Func_get_d_event_source_text(std::string text) {
  T7_Var_2 event(nm(cls::D_Event));
  T7_Var_2 source;
  if (!event.setFirstToRoot(nm(cls::D_Event)) || !source.setFirstByRelation(event, nm(role::D_Event_source))) return {};
  return source.getAttrByObjType(text);
}

}  // extern "C"
