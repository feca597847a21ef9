/*
 * Builds two modal forms for lines and supplies the procedures their controls call. A form is
 * created, filled with rows from the line's compartments, given a Close button, shown and then
 * deleted. Event and list procedures are attached by name as strings, which match the exported
 * functions without their T7_Func_ prefix, so renaming a function means changing its string too.
 * Closing the association form leads to the procedure that picks the composition or association
 * step by the line's element type.
 */
#include "domain/association_dialog.h"

#include <string>

#include "domain/attribute_table.h"
#include "domain/domain_links.h"
#include "editors/close_form.h"
#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "forms/dialog_builders.h"
#include "forms/labelled_rows.h"
#include "t7/message_natives.h"
#include "tooldef/compartment_lookup.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The list items are created in this order.
constexpr const char* kCardinalities[] = {"0..1", "*", "1..*", "1"};

T7_Var_2 newAssociationForm(int32_t minimumWidth, int32_t minimumHeight) {
  T7_Var_2 form = newDialogObject(cls::D_Form);
  form.setAttrString(nm(attr::D_Component_id), "Association");
  form.setAttrString(nm(attr::D_Form_caption), "Association");
  form.setAttrInt(nm(attr::D_Component_minimumWidth), minimumWidth);
  form.setAttrInt(nm(attr::D_Component_minimumHeight), minimumHeight);
  form.setAttrInt(nm(attr::D_Container_horizontalAlignment), -1);
  form.setAttrInt(nm(attr::D_Container_verticalAlignment), 0);
  return form;
}

// The line's compartment text; a line without the compartment is the runtime's failure.
std::string lineText(const T7_Var_2& line, const char* id) {
  T7_Var_2 compartment(nm(cls::Compartment));
  compartment.assign(T7_Func_get_compartment_from_element_by_id(T7_Var_2(line), id));
  return compartment.getAttrString(nm(attr::Compartment_input));
}

// The caller chooses what a click does: the association form passes the procedure that applies the
// values, the attribute form passes plain "close_form".
void addCloseButton(T7_Var_2& form, const char* clickProcedure) {
  T7_Var_2 buttons = T7_Func_add_HorizontalBox(T7_Var_2(form));
  T7_Var_2 close = T7_Func_add_Button(T7_Var_2(buttons), "Close", "");
  form.addLink(close, nm(role::D_Form_defaultButton));
  T7_Func_add_d_eventHandler(T7_Var_2(close), "Click", clickProcedure);
}

// The form has to be complete by now, as the callers add nothing afterwards. "Delete" follows
// "ShowModal" because the form is built anew at each opening and is of no use once closed.
void showModal(const T7_Var_2& form) {
  T7_Func_d_cmd(T7_Var_2(form), "ShowModal");
  T7_Func_d_cmd(T7_Var_2(form), "Delete");
}

}  // namespace

extern "C" {

void T7_Func_association_properties(T7_Var_2& line) {
  T7_Var_2 form = newAssociationForm(230, 230);
  // One id serves as the compartment to read, the label and the row's own id, so a row can be
  // matched to the compartment it shows.
  for (const char* id : {"RoleName1", "RoleName2"}) {
    const std::string value = lineText(line, id);
    T7_Var_2 row = T7_Func_add_Row_void_properties(T7_Var_2(form), id, value, id, "");
    row.setAttrString(nm(attr::D_Component_id), id);
  }
  for (const char* id : {"Cardinality1", "Cardinality2"}) {
    const std::string value = lineText(line, id);
    // The row gets just its present value here; the choices come from proc_default_cardinality,
    // which is named as the list's procedure.
    T7_Var_2 row = T7_Func_add_ComboBoxRow(T7_Var_2(form), id, id, value, "proc_default_cardinality", false);
    row.setAttrString(nm(attr::D_Component_id), id);
  }
  addCloseButton(form, "close_and_add_association");
  showModal(form);
}

void T7_Func_proc_default_cardinality(T7_Var_2& list) {
  for (const char* value : kCardinalities) {
    T7_Var_2 item = newDialogObject(cls::D_Item);
    item.setAttrString(nm(attr::D_Item_value), value);
    item.addLink(list, nm(role::D_Item_comboBox));
  }
}

void T7_Func_close_and_add_association() {
  T7_Var_2 line(nm(cls::Element));
  T7_Var_2 elemType(nm(cls::ElemType));
  line.assign(T7_Func_get_active_element());
  // A line without an element type creates nothing and is reported, since the type decides which
  // of the two steps runs. An id other than "composition" counts as an association.
  if (!elemType.setFirstByRelation(line, nm(role::Element_elemType))) {
    T7_Func_showMsg("Error in close_and_add_association");
  } else if (elemType.getAttrString(nm(attr::ElemType_id)) == "composition") {
    T7_Func_diagramType_create_compostion();
  } else {
    T7_Func_diagramType_create_association();
  }
  // Reached from all three branches, so the form closes after the error message too, and the
  // create steps run while it is still open.
  T7_Func_close_form();
}

void T7_Func_add_assoc_properties(T7_Var_2& element) {
  T7_Var_2 form = newAssociationForm(250, 270);
  const std::string name = lineText(element, "Name");
  // The field's id is the name's text, not "Name", which is why the lookup below searches the row
  // for name.
  const T7_Var_2 row = T7_Func_add_Row_void_properties(T7_Var_2(form), "Name", name, name, "");
  // Leaving the name field has nothing to do.
  T7_Var_2 handler(nm(cls::D_EventHandler));
  // The first event handler linked to the field is removed; a field without one is left alone.
  if (handler.setFirstByRelation(T7_Func_get_component_from_container_by_id(T7_Var_2(row), name),
                                 nm(role::D_EventSource_eventHandler))) {
    handler.deleteObj();
  }
  T7_Func_add_attributeTable(T7_Var_2(form));
  addCloseButton(form, "close_form");
  showModal(form);
}

}  // extern "C"
