/*
 * Walks the view's compartment views and, under each, the compartments of its type, handing the
 * visitor the walk's own cursors.
 */
#include "views/view_compartments.h"

#include "entry/tool_names.h"

namespace t7main {

using t7::T7_Var_2;

void forEachViewCompartment(
    const T7_Var_2& view,
    const std::function<bool(T7_Var_2& compartView, const T7_Var_2& type, T7_Var_2& compartment)>& visit) {
  T7_Var_2 compartView(nm(cls::CompartView));
  T7_Var_2 type(nm(cls::CompartType));
  T7_Var_2 compartment(nm(cls::Compartment));
  if (!compartView.setFirstByRelation(view, nm(role::View_compartView))) return;
  do {
    // In a do-while, continue still runs next(), so the walk goes on to the following compartment
    // view.
    if (!type.setFirstByRelation(compartView, nm(role::CompartView_compartType)) ||
        !compartment.setFirstByRelation(type, nm(role::CompartType_compartment)))
      continue;
    do {
      if (!visit(compartView, type, compartment)) break;
    } while (compartment.next());
  } while (compartView.next());
}

}  // namespace t7main
