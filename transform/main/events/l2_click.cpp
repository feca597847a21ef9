// A double click runs the procedure that the clicked element's type names in l2ClickEvent.
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "events/click_events.h"
#include "t7/call_by_name.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

void T7_Func_L2Click() {
  T7_Var_2 event(nm(cls::L2ClickEvent));
  T7_Var_2 element(nm(cls::Element));
  if (!event.setFirstToRoot(nm(cls::L2ClickEvent))) return;
  // An element without a type stops the call at its null type; the event then stays.
  if (element.setFirstByRelation(event, nm(role::L2ClickEvent_element))) {
    T7_Func_call_L2Click(T7_Func_get_elemType(T7_Var_2(element)), T7_Var_2(element));
  }
  event.deleteObj();
}

void T7_Func_call_L2Click(T7_Var_2 elemType, T7_Var_2 element) {
  const std::string procedure = elemType.getAttrString(nm(attr::ElemType_l2ClickEvent));
  if (procedure.empty()) return;
  // The procedure is main's own, so its commands join this call's chain.
  T7_Func_executePointerProcedure("main.dll", "T7_Func_" + procedure, element);
}

}  // extern "C"
