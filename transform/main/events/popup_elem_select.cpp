// A picked pop-up item runs its procedure with the active element, or with a null cursor when
// there is none.
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "events/click_events.h"
#include "t7/call_by_name.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" void T7_Func_PopUpElemSelect() {
  T7_Var_2 event(nm(cls::PopUpElemSelectEvent));
  T7_Var_2 item(nm(cls::PopUpElement));
  T7_Var_2 element(nm(cls::Element));
  std::string procedure;
  if (!event.setFirstToRoot(nm(cls::PopUpElemSelectEvent))) goto DeleteEvent;
  if (!item.setFirstByRelation(event, nm(role::PopUpElemSelectEvent_popUpElement))) goto DeleteEvent;
  procedure = item.getAttrString(nm(attr::PopUpElement_procedure_name));
  if (procedure.empty()) goto DeleteEvent;
  element.assign(T7_Func_get_active_element());
  // The procedure runs while its event still exists.
  T7_Func_executePointerProcedure("main.dll", "T7_Func_" + procedure, element);
DeleteEvent:
  if (event.setFirstToRoot(nm(cls::PopUpElemSelectEvent))) event.deleteObj();
}
