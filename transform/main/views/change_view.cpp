/*
 * Builds the dialog for choosing a view and tells whether a compartment belongs to the current
 * diagram. The dialog is put together as objects linked to one form, directly or through a row or
 * box, and the command that shows it is queued last, when everything is in place. The choice
 * itself is acted on by the procedure bound to the OK button.
 */
#include "views/change_view.h"

#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "views/view_dialog_parts.h"
#include "views/views_lists.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

const char* const kNoView = " - no view - ";

// The view in force on the current diagram; null without a current diagram or a view.
T7_Var_2 viewInForce() {
  T7_Var_2 activeView(nm(cls::ActiveView));
  T7_Var_2 view(nm(cls::View));
  // Goes from the diagram to its ActiveView object and from there to the view; if the first step
  // fails, view keeps its initial null.
  if (activeView.setFirstByRelation(T7_Func_getCurrentDiagram(), nm(role::GraphDiagram_activeView)))
    view.setFirstByRelation(activeView, nm(role::ActiveView_view));
  return view;
}

// The choice holds one selected item: the engine shows the first and OK reads it, so the view
// in force is chosen alone, else " - no view - ".
void addChoice(T7_Var_2& row) {
  T7_Var_2 comboBox = newTracedDialogObject(cls::D_ComboBox);
  comboBox.setAttrString(nm(attr::D_Component_id), "cb1");
  comboBox.setAttrBool(nm(attr::D_ComboBox_editable), false);
  addLinkTraced(comboBox, row, nm(role::D_Component_container));
  const T7_Var_2 inForce = viewInForce();
  T7_Var_2 chosen(nm(cls::D_Item));
  // Chosen for a start and replaced only if the loop meets the view in force. With views A and B
  // and B in force, the items are " - no view - ", A and B, and B alone is linked as selected
  // after the loop.
  chosen.assign(newTracedComboBoxItem(comboBox, kNoView));
  T7_Var_2 view(nm(cls::View));
  if (view.setFirstToRoot(nm(cls::View))) {
    do {
      const T7_Var_2 item = newTracedComboBoxItem(comboBox, view.getAttrString(nm(attr::View_caption)));
      // Compares the objects, not the captions, so two views with the same caption are told apart.
      if (!inForce.isNull() && view.isEqual(inForce)) chosen.assign(item);
    } while (view.next());
  }
  addLinkTraced(comboBox, chosen, nm(role::D_ComboBox_selected));
}

void addButtons(T7_Var_2& form) {
  T7_Var_2 box = newTracedDialogObject(cls::D_HorizontalBox);
  box.setAttrString(nm(attr::D_Component_id), "hb1");
  box.setAttrInt(nm(attr::D_Container_horizontalAlignment), 1);
  addLinkTraced(box, form, nm(role::D_Component_container));
  // Each button gets two links: one to the form for its role as default or cancel button, one to
  // the box that holds it. Only OK gets a "Click" handler here, so Cancel runs no procedure of
  // this dialog.
  T7_Var_2 ok = newClosingButton("OK", "OK");
  addLinkTraced(ok, form, nm(role::D_Button_defaultButtonForm));
  addLinkTraced(ok, box, nm(role::D_Component_container));
  newEventHandler(ok, "Click", "viewSelected");
  T7_Var_2 cancel = newClosingButton("Cancel", "Cancel");
  addLinkTraced(cancel, form, nm(role::D_Button_cancelButtonForm));
  addLinkTraced(cancel, box, nm(role::D_Component_container));
}

}  // namespace

extern "C" {

void T7_Func_changeView() {
  auto trace = TracedProcedure::procedure("changeView");
  trace.step(1, "the form \"Change View\" with its choice of views and its buttons");
  T7_Var_2 form = newTracedDialogObject(cls::D_Form);
  form.setAttrString(nm(attr::D_Component_id), "changeView");
  form.setAttrString(nm(attr::D_Form_caption), "Change View");
  form.setAttrInt(nm(attr::D_Component_minimumWidth), 200);
  T7_Var_2 row = newTracedDialogObject(cls::D_Row);
  row.setAttrString(nm(attr::D_Component_id), "change_r1");
  addLinkTraced(row, form, nm(role::D_Component_container));
  T7_Var_2 label = newLabel("Select View:");
  addLinkTraced(label, row, nm(role::D_Component_container));
  addChoice(row);
  addButtons(form);
  trace.step(2, "queue the form's \"ShowModal\"");
  // Comes last so that the form is complete, with its choice and buttons linked, when the command
  // is carried out.
  T7_Func_d_cmd(T7_Var_2(form), "ShowModal");
}

bool T7_Func_isCompartmentInCurrentDgr(T7_Var_2 c) {
  auto trace = TracedProcedure::function("isCompartmentInCurrentDgr", {{"c", c}});
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  // A compartment with no element linked to it directly, or whose element has no diagram, counts
  // as not on the current diagram.
  if (!element.setFirstByRelation(c, nm(role::Compartment_element)) ||
      !diagram.setFirstByRelation(element, nm(role::Element_graphDiagram)))
    return false;
  const T7_Var_2 current = T7_Func_getCurrentDiagram();
  // Without a current diagram the answer is false for every compartment.
  return !current.isNull() && diagram.isEqual(current);
}

}  // extern "C"
