#include "views/view_selection.h"

#include <string>

#include "elements/commands.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/combo_box_lookup.h"
#include "views/change_view.h"
#include "views/view_compartments.h"
#include "views/view_propagation.h"
#include "views/views_lists.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The view chosen in the combo box "cb1"; null for " - no view - ", no choice or no such view.
T7_Var_2 chosenView() {
  T7_Var_2 item(nm(cls::D_Item));
  T7_Var_2 view(nm(cls::View));
  if (!item.setFirstByRelation(T7_Func_getComboBoxById("cb1"), nm(role::D_ComboBox_selected))) return view;
  const std::string caption = item.getAttrString(nm(attr::D_Item_value));
  if (caption == " - no view - " || !view.setFirstToRoot(nm(cls::View))) return T7_Var_2(nm(cls::View));
  do {
    if (view.getAttrString(nm(attr::View_caption)) == caption) return view;
  } while (view.next());
  return T7_Var_2(nm(cls::View));
}

// The diagram's ActiveView, made when it has none.
T7_Var_2 activeViewOf(T7_Var_2& diagram) {
  T7_Var_2 activeView(nm(cls::ActiveView));
  if (activeView.setFirstByRelation(diagram, nm(role::GraphDiagram_activeView))) return activeView;
  addObjTraced(activeView, nm(cls::ActiveView));
  addLinkTraced(diagram, activeView, nm(role::GraphDiagram_activeView));
  return activeView;
}

// The style the compartment goes back to: the one the CompartView kept, which it gives up, else
// the type's own; null when neither is there.
T7_Var_2 styleToRestore(T7_Var_2& compartView, const T7_Var_2& type) {
  T7_Var_2 style(nm(cls::CompartStyle));
  T7_Var_2 kept(nm(cls::CompartStyle));
  if (kept.setFirstByRelation(compartView, nm(role::CompartView_oldCompartStyle))) {
    // Held apart from the link, whose removal ends a cursor along it.
    style.assign(kept);
    compartView.deleteLink(kept, nm(role::CompartView_oldCompartStyle));
    return style;
  }
  style.setFirstByRelation(type, nm(role::CompartType_compartStyle));
  return style;
}

// False when nothing could be restored: the type's later compartments are left as they are.
bool restoreCompartment(T7_Var_2& compartView, const T7_Var_2& type, T7_Var_2& compartment) {
  const T7_Var_2 restored = styleToRestore(compartView, type);
  if (restored.isNull()) return false;
  T7_Var_2 shown(nm(cls::CompartStyle));
  if (shown.setFirstByRelation(compartment, nm(role::Compartment_compartStyle)))
    compartment.deleteLink(shown, nm(role::Compartment_compartStyle));
  addLinkTraced(compartment, restored, nm(role::Compartment_compartStyle));
  return true;
}

void queueRedraw(const T7_Var_2& diagram) {
  T7_Var_2 command(nm(cls::DefaultStyleCmd));
  addObjTraced(command, nm(cls::DefaultStyleCmd));
  addLinkTraced(command, diagram, nm(role::Command_graphDiagram));
  T7_Func_add_Command(T7_Var_2(command));
}

}  // namespace

extern "C" {

void T7_Func_viewSelected() {
  auto trace = TracedProcedure::procedure("viewSelected");
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  trace.step(1, "take the current diagram");
  diagram.assign(T7_Func_getCurrentDiagram());
  if (diagram.isNull()) return;
  trace.step(2, "take off the view in force");
  T7_Var_2 activeView = activeViewOf(diagram);
  T7_Var_2 previous(nm(cls::View));
  if (previous.setFirstByRelation(activeView, nm(role::ActiveView_view))) {
    T7_Func_correctCompartmentsOfOldView(T7_Var_2(previous));
    activeView.deleteLink(previous, nm(role::ActiveView_view));
  }
  trace.step(3, "read the choice");
  T7_Var_2 chosen = chosenView();
  if (!chosen.isNull()) {
    trace.step(4, "put the view \"" + chosen.getAttrString(nm(attr::View_caption)) + "\" in force");
    addLinkTraced(chosen, activeView, nm(role::View_activeView));
    T7_Func_propogateViewChanges(T7_Var_2(chosen));
  }
  trace.step(5, "queue the diagram's redraw");
  queueRedraw(diagram);
}

void T7_Func_correctCompartmentsOfOldView(T7_Var_2 v) {
  auto trace = TracedProcedure::procedure("correctCompartmentsOfOldView", {{"v", v}});
  trace.step(2, "give each compartment of the current diagram its style back");
  forEachViewCompartment(v, [](T7_Var_2& compartView, const T7_Var_2& type, T7_Var_2& compartment) {
    return !T7_Func_isCompartmentInCurrentDgr(T7_Var_2(compartment)) || restoreCompartment(compartView, type, compartment);
  });
}

}  // extern "C"
