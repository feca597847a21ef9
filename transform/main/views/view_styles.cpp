#include "views/view_styles.h"

#include <string>

#include "elements/feature_copy.h"
#include "elements/model_accessors.h"
#include "elements/views_window_state.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "views/sample_elements.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The view's first CompartView of the compartment type; null when the view has none.
T7_Var_2 compartViewOf(const T7_Var_2& v, const T7_Var_2& ct) {
  T7_Var_2 compartView(nm(cls::CompartView));
  T7_Var_2 type(nm(cls::CompartType));
  if (!compartView.setFirstByRelation(v, nm(role::View_compartView))) return compartView;
  do {
    if (type.setFirstByRelation(compartView, nm(role::CompartView_compartType)) && type.isEqual(ct))
      return compartView;
  } while (compartView.next());
  return T7_Var_2(nm(cls::CompartView));
}

}  // namespace

extern "C" {

// The state is set whatever the sample's making did: the style dialog opens after this returns.
void T7_Func_changeCompartStyles() {
  auto trace = TracedProcedure::procedure("changeCompartStyles");
  T7_Func_changeStyle(0);
  T7_Func_setViewsWindowActivity(1);
}

void T7_Func_changeElemStyle() {
  auto trace = TracedProcedure::procedure("changeElemStyle");
  T7_Func_changeStyle(1);
  T7_Func_setViewsWindowActivity(2);
}

T7_Var_2 T7_Func_getCompartStyleFromViewAndCompartType(T7_Var_2 v, T7_Var_2 ct) {
  auto trace = TracedProcedure::function("getCompartStyleFromViewAndCompartType", {{"v", v}, {"ct", ct}});
  T7_Var_2 style(nm(cls::CompartStyle));
  const T7_Var_2 compartView = compartViewOf(v, ct);
  if (style.setFirstByRelation(compartView, nm(role::CompartView_compartStyle))) return style;
  style.setFirstByRelation(ct, nm(role::CompartType_compartStyle));
  return style;
}

// A node's or edge's look lies in attributes of its own style class, which the copy keeps.
T7_Var_2 T7_Func_copyElemStyle(T7_Var_2 es) {
  auto trace = TracedProcedure::function("copyElemStyle", {{"es", es}});
  const std::string styleClass = es.isNull() ? nm(cls::ElemStyle) : T7_Func_get_instance_type(T7_Var_2(es));
  T7_Var_2 copy(nm(cls::ElemStyle));
  addObjTraced(copy, styleClass);
  if (!es.isNull()) T7_Func_copy_attributes(T7_Var_2(es), T7_Var_2(copy));
  return copy;
}

}  // extern "C"
