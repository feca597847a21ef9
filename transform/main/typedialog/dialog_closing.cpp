/*
 * Carries out the Close and Style buttons. Closing runs in a fixed order: the form's closing is
 * queued, the name compartment restored, ownerless palette entries and property-form objects
 * deleted, and last the compartment order rebuilt from the tree. The outcome of the first part
 * decides the rest: without a form nothing happens, while a failure is shown and the rebuild still
 * runs. Style only queues commands for the active element.
 */
#include "typedialog/dialog_closing.h"

#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "navigation/box_properties_close.h"
#include "t7/message_natives.h"
#include "typedialog/compartment_order.h"
#include "typedialog/name_compartment.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

bool hasPartner(const T7_Var_2& object, const toolmm::Name& partnerRole) {
  // No class is given, since only the partner's existence matters and the roles lead to different
  // classes.
  T7_Var_2 partner;
  return partner.setFirstByRelation(object, nm(partnerRole));
}

// Every object of the class without a partner over any of the roles goes; deleting the object
// a walk stands on does not end the walk.
void deleteOrphans(const toolmm::Name& objectClass, std::initializer_list<const toolmm::Name*> ownerRoles) {
  T7_Var_2 object(nm(objectClass));
  if (!object.setFirstToRoot(nm(objectClass))) return;
  do {
    bool owned = false;
    // One partner over one role is enough. A property diagram without rows but with a tab goes
    // from false to true at the second role and is kept.
    for (const toolmm::Name* ownerRole : ownerRoles) owned = owned || hasPartner(object, *ownerRole);
    if (!owned) object.deleteObj();
  } while (object.next());
}

// Rows first, so that a tab or form that loses its last row goes in the same pass.
void deletePropertyFormOrphans(TracedProcedure& trace) {
  trace.step(8, "delete every property row without compartment type");
  deleteOrphans(cls::PropertyRow, {&role::PropertyRow_compartType});
  trace.step(9, "delete every property tab without row");
  deleteOrphans(cls::PropertyTab, {&role::PropertyTab_propertyRow});
  trace.step(10, "delete every property diagram without row or tab");
  deleteOrphans(cls::PropertyDiagram, {&role::PropertyDiagram_propertyRow, &role::PropertyDiagram_propertyTab});
}

// The entries of the edited type's palette that belong to no element type; false when the type
// has no diagram type or that no palette.
bool deletePaletteOrphans(TracedProcedure& trace, const T7_Var_2& editedType) {
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  T7_Var_2 palette(nm(cls::Palette));
  T7_Var_2 entry(nm(cls::PaletteElement));
  trace.step(6, "take the edited type's diagram type and its palette");
  if (!diagramType.setFirstByRelation(editedType, nm(role::ElemType_graphDiagramType)) ||
      !palette.setFirstByRelation(diagramType, nm(role::GraphDiagramType_palette))) {
    return false;
  }
  trace.step(7, "delete every palette entry without element type");
  // An empty palette is a success; only a missing diagram type or palette makes the closing fail.
  if (!entry.setFirstByRelation(palette, nm(role::Palette_paletteElement))) return true;
  do {
    if (!hasPartner(entry, role::PaletteElement_elemType)) entry.deleteObj();
  } while (entry.next());
  return true;
}

enum class Closing { Done, NoForm, Failed };

// What closing does beyond the form: nothing at all without a form.
Closing takeEffect(TracedProcedure& trace, T7_Var_2& element) {
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 editedType(nm(cls::ElemType));
  T7_Var_2 ownType(nm(cls::ElemType));
  trace.step(1, "take the active element's diagram");
  // Tested before the form, so an element without diagram counts as a failure even when no form is
  // open.
  if (!diagram.setFirstByRelation(element, nm(role::Element_graphDiagram))) return Closing::Failed;
  trace.step(2, "take the form");
  // Leaves before the first change, so pressing Close with no form open alters nothing.
  if (activeDialogForm().isNull()) return Closing::NoForm;
  trace.step(3, "queue the form's closing");
  // The closing is queued at this point, while the rebuild that close_property ends with still
  // reads the dialog's tree.
  T7_Func_close_BoxProperties();
  trace.step(4, "take the edited type and the element's own type");
  // Two different types are needed: the one that the element stands for and the dialog edits, and
  // the one that the element itself is an instance of.
  if (!editedType.setFirstByRelation(element, nm(role::Element_target_type)) ||
      !ownType.setFirstByRelation(element, nm(role::Element_elemType))) {
    return Closing::Failed;
  }
  if (holdsNameCompartment(editedType)) {
    trace.step(5, "give the element its name compartment back");
    // This must precede the compartment rebuild, which keeps the name compartment and puts the
    // other compartments behind it.
    restoreNameCompartment(element, editedType, ownType);
  }
  if (!deletePaletteOrphans(trace, editedType)) return Closing::Failed;
  deletePropertyFormOrphans(trace);
  return Closing::Done;
}

}  // namespace

extern "C" {

void T7_Func_close_property() {
  auto trace = TracedProcedure::procedure("close_property");
  T7_Var_2 element(nm(cls::Element));
  element.assign(T7_Func_get_active_element());
  const Closing closing = takeEffect(trace, element);
  // Without a form there is no edited tree to write back, so the rebuild is skipped too.
  if (closing == Closing::NoForm) return;
  if (closing == Closing::Failed) trace.showStep(12, "Error in close_property");
  trace.step(11, "rebuild the compartment order from the tree");
  T7_Func_make_compartType_order();
}

void T7_Func_open_style_box() {
  auto trace = TracedProcedure::procedure("open_style_box");
  T7_Var_2 element(nm(cls::Element));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  trace.step(1, "take the active element's diagram");
  element.assign(T7_Func_get_active_element());
  // Checked before anything is queued, because the first command works on the diagram and the
  // others on the element.
  if (!diagram.setFirstByRelation(element, nm(role::Element_graphDiagram))) {
    T7_Func_showMsg("Error in open_style_box");
    return;
  }
  trace.step(2, "queue the commands that open the style dialog");
  T7_Func_afterConfigCmd(T7_Var_2(diagram));
  T7_Func_okCmd(T7_Var_2(element));
  T7_Func_defaultStyleCmd(T7_Var_2(element));
  T7_Func_styleDialogCmd(T7_Var_2(element));
}

}  // extern "C"
