/*
 * Carries a view's styles into compartments, either all those of the view's types or a single one
 * under the view in force. Both ways end in propogateCompartmentStyle, which compares three
 * styles: the view's, the type's own and the one the compartment shows. It then picks or makes a
 * private style, merges into it and links the compartment to it. The type's own style is only read
 * and relinked, since writing to it would change other compartments that show it.
 */
#include "views/view_propagation.h"

#include <string>

#include "elements/commands.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "t7/mm_elem_iter.h"
#include "views/change_view.h"
#include "views/view_compartments.h"
#include "views/views_lists.h"

using namespace t7main;
using t7::MMElemIter;
using t7::T7_Var_2;

namespace {

T7_Var_2 firstCompartStyle(const T7_Var_2& owner, const toolmm::Name& role) {
  T7_Var_2 style(nm(cls::CompartStyle));
  style.setFirstByRelation(owner, nm(role));
  return style;
}

// Attribute by attribute: the view's value where it differs from the type's own, else the
// compartment's; an empty value is never written.
void mergeInto(T7_Var_2& target, const T7_Var_2& viewStyle, const T7_Var_2& typeStyle, const T7_Var_2& current) {
  const std::string className = nm(cls::CompartStyle);
  std::string attribute;
  std::string baseType;
  if (!MMElemIter::instance().firstAttr(className, attribute, baseType)) return;
  do {
    const std::string viewValue = viewStyle.getAttrString(attribute);
    // If the view has 12 and the type 10, a compartment with 9 gets 12; if the view and the type
    // both have 10, it keeps 9. The view's value counts only as a difference from the type's.
    const std::string value = viewValue == typeStyle.getAttrString(attribute) ? current.getAttrString(attribute) : viewValue;
    // Skipping an empty value means a view cannot blank an attribute: a private style keeps the
    // text it had.
    if (!value.empty()) target.setAttr(attribute, value);
  } while (MMElemIter::instance().nextAttr(className, attribute, baseType));
}

// The style the compartment is to show: a new private one, the type's style it showed kept on
// the CompartView; or its private style itself.
T7_Var_2 styleToChange(T7_Var_2& cv, const T7_Var_2& current) {
  T7_Var_2 type(nm(cls::CompartType));
  T7_Var_2 style(nm(cls::CompartStyle));
  // A link from the style to a compartment type marks it as that type's own and therefore shared.
  // Without the link the style is already private and can be changed in place.
  if (!type.setFirstByRelation(current, nm(role::CompartStyle_compartType))) {
    style.assign(current);
    return style;
  }
  addObjTraced(style, nm(cls::CompartStyle));
  const T7_Var_2 saved = firstCompartStyle(cv, role::CompartView_oldCompartStyle);
  // The earlier saved link is removed before the new one is made, so repeated calls for
  // compartments of one type do not pile up saved styles on the CompartView.
  if (!saved.isNull()) cv.deleteLink(saved, nm(role::CompartView_oldCompartStyle));
  addLinkTraced(cv, current, nm(role::CompartView_oldCompartStyle));
  return style;
}

}  // namespace

extern "C" {

void T7_Func_propogateViewChanges(T7_Var_2 v) {
  auto trace = TracedProcedure::procedure("propogateViewChanges", {{"v", v}});
  trace.step(2, "give each compartment of the view's compartment types the view's style");
  forEachViewCompartment(v, [](T7_Var_2& compartView, const T7_Var_2&, T7_Var_2& compartment) {
    T7_Func_propogateCompartmentStyle(T7_Var_2(compartView), T7_Var_2(compartment));
    return true;
  });
}

void T7_Func_propogateCompartmentStyle(T7_Var_2 cv, T7_Var_2 c) {
  auto trace = TracedProcedure::procedure("propogateCompartmentStyle", {{"cv", cv}, {"c", c}});
  trace.step(1, "keep to the current diagram");
  if (!T7_Func_isCompartmentInCurrentDgr(T7_Var_2(c))) return;
  T7_Var_2 type(nm(cls::CompartType));
  trace.step(2, "take the view's and the type's styles");
  if (!type.setFirstByRelation(cv, nm(role::CompartView_compartType))) return;
  const T7_Var_2 viewStyle = firstCompartStyle(cv, role::CompartView_compartStyle);
  const T7_Var_2 typeStyle = firstCompartStyle(type, role::CompartType_compartStyle);
  trace.step(3, "take the compartment's style");
  const T7_Var_2 current = firstCompartStyle(c, role::Compartment_compartStyle);
  // All three styles must be present before anything is made or relinked, so leaving here changes
  // nothing.
  if (viewStyle.isNull() || typeStyle.isNull() || current.isNull()) return;
  trace.step(4, "choose the style to change");
  T7_Var_2 changed = styleToChange(cv, current);
  trace.step(5, "merge the view's differences into it");
  // The current style is passed as well because a newly made target has none of the compartment's
  // values yet. When target and current are the same object, each attribute is read before it is
  // written.
  mergeInto(changed, viewStyle, typeStyle, current);
  trace.step(6, "link the compartment to it");
  // Only the link goes, not the style: the type's own style stays with its type. A private style
  // is unlinked and linked again, which leaves the compartment showing it as before.
  c.deleteLink(current, nm(role::Compartment_compartStyle));
  addLinkTraced(c, changed, nm(role::Compartment_compartStyle));
}

void T7_Func_integrateViewChanges(T7_Var_2 c) {
  auto trace = TracedProcedure::procedure("integrateViewChanges", {{"c", c}});
  T7_Var_2 activeView(nm(cls::ActiveView));
  T7_Var_2 view(nm(cls::View));
  T7_Var_2 compartView(nm(cls::CompartView));
  T7_Var_2 type(nm(cls::CompartType));
  T7_Var_2 element(nm(cls::Element));
  trace.step(1, "take the current diagram");
  trace.step(2, "take its view's compartment views");
  if (!activeView.setFirstByRelation(T7_Func_getCurrentDiagram(), nm(role::GraphDiagram_activeView)) ||
      !view.setFirstByRelation(activeView, nm(role::ActiveView_view)) ||
      !compartView.setFirstByRelation(view, nm(role::View_compartView)))
    return;
  do {
    if (!type.setFirstByRelation(compartView, nm(role::CompartView_compartType)) ||
        !c.isLinked(type, nm(role::Compartment_compartType)))
      continue;
    trace.step(3, "give the compartment the style of its type's compartment view");
    T7_Func_propogateCompartmentStyle(T7_Var_2(compartView), T7_Var_2(c));
    if (element.setFirstByRelation(c, nm(role::Compartment_element))) T7_Func_defaultStyleCmd(T7_Var_2(element));
    // The first compartment view of the compartment's type settles it, and later ones of the same
    // type are not applied.
    return;
  } while (compartView.next());
}

}  // extern "C"
