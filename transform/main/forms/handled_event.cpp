/*
 * Fetches, follows and deletes the one dialog event a handler works on; whatever is reached
 * through the event must be read before it is deleted.
 */
#include "forms/handled_event.h"

#include <string>

#include "entry/tool_names.h"
#include "paths/kpath.h"

using t7::T7_Var_2;

namespace t7main {

T7_Var_2 handledDialogEvent() {
  T7_Var_2 event(nm(cls::D_Event));
  event.setFirstToRoot(nm(cls::D_Event));
  return event;
}

void deleteHandledEvent(T7_Var_2& event) {
  if (!event.isNull()) event.deleteObj();
}

T7_Var_2 alongEventPath(const T7_Var_2& event, const char* path) {
  if (event.isNull()) return T7_Var_2(nm(cls::D_Component));
  return T7_Func_eval_path_exp(T7_Var_2(event), path);
}

}  // namespace t7main
