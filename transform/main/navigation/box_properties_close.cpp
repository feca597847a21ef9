#include "navigation/box_properties_close.h"

#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The lines at the element go with it, so that none is left with an end missing.
void deleteWithLines(T7_Var_2& element) {
  T7_Var_2 line(nm(cls::Edge));
  while (line.setFirstByRelation(element, nm(role::Element_eStart)) && line.deleteObj()) {
  }
  while (line.setFirstByRelation(element, nm(role::Element_eEnd)) && line.deleteObj()) {
  }
  element.deleteObj();
}

}  // namespace

extern "C" {

void T7_Func_close_BoxProperties() {
  const T7_Var_2 form = activeDialogForm();
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 elemType(nm(cls::ElemType));
  if (form.isNull()) return;
  T7_Func_d_cmd(T7_Var_2(form), "Close");
  element.assign(T7_Func_get_active_element());
  if (!element.isNull() && !elemType.setFirstByRelation(element, nm(role::Element_target_type))) {
    deleteWithLines(element);
  }
  T7_Func_okCmd_graphDiagram(T7_Func_get_current_diagram());
}

}  // extern "C"
