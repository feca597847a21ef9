/*
 * Starts the editing of styles on a sample element and supplies the styles this needs. Each of the
 * two click handlers first has the sample restyled and then records in the views window state what
 * is being edited. The lookup goes from a view through its compartment views to a style and falls
 * back on the compartment type's own. The lookup returns the stored style itself, whereas the
 * element style function returns a new object.
 */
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
    // The type is compared as an object, not by name; a compartment view without a type is passed
    // over.
    if (type.setFirstByRelation(compartView, nm(role::CompartView_compartType)) && type.isEqual(ct))
      return compartView;
  } while (compartView.next());
  // A fresh reference makes the answer null whatever the spent cursor holds.
  return T7_Var_2(nm(cls::CompartView));
}

}  // namespace

extern "C" {

// The state is set whatever the sample's making did: the style dialog opens after this returns.
void T7_Func_changeCompartStyles() {
  auto trace = TracedProcedure::procedure("changeCompartStyles");
  trace.step(1, "the sample styled by the chosen view");
  T7_Func_changeStyle(0);
  trace.step(2, "the views window edits the view's styles");
  T7_Func_setViewsWindowActivity(1);
}

void T7_Func_changeElemStyle() {
  auto trace = TracedProcedure::procedure("changeElemStyle");
  trace.step(1, "the sample styled by the chosen stereotype");
  T7_Func_changeStyle(1);
  trace.step(2, "the views window edits the stereotype's style");
  T7_Func_setViewsWindowActivity(2);
}

T7_Var_2 T7_Func_getCompartStyleFromViewAndCompartType(T7_Var_2 v, T7_Var_2 ct) {
  auto trace = TracedProcedure::function("getCompartStyleFromViewAndCompartType", {{"v", v}, {"ct", ct}});
  T7_Var_2 style(nm(cls::CompartStyle));
  trace.step(1, "take the view's compartment views");
  trace.step(2, "find the one of the compartment type");
  const T7_Var_2 compartView = compartViewOf(v, ct);
  if (!compartView.isNull()) {
    trace.step(3, "take its style");
    // A compartment view that has no style does not end the search; the type's own style is tried
    // next.
    if (style.setFirstByRelation(compartView, nm(role::CompartView_compartStyle))) return style;
  }
  trace.step(4, "take the type's own style");
  if (!style.setFirstByRelation(ct, nm(role::CompartType_compartStyle))) trace.step(5, "none");
  return style;
}

// A node's or edge's look lies in attributes of its own style class, which the copy keeps.
T7_Var_2 T7_Func_copyElemStyle(T7_Var_2 es) {
  auto trace = TracedProcedure::function("copyElemStyle", {{"es", es}});
  // The class is read from the object itself, since the variable's declared class may be only the
  // base. A null source gives a bare ElemStyle into which no attributes are copied.
  const std::string styleClass = es.isNull() ? nm(cls::ElemStyle) : T7_Func_get_instance_type(T7_Var_2(es));
  T7_Var_2 copy(nm(cls::ElemStyle));
  trace.step(1, "create the copy");
  addObjTraced(copy, styleClass);
  trace.step(2, "copy each attribute");
  if (!es.isNull()) T7_Func_copy_attributes(T7_Var_2(es), T7_Var_2(copy));
  trace.step(4, "return the copy");
  return copy;
}

}  // extern "C"
