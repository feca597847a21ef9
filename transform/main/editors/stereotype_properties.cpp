/*
 * Builds and shows the modal dialog for a stereotype's name and tagged values. The values are read
 * from the stereotype that the active element stands for; on a box that is no stereotype box that
 * cursor stays null and the fields start empty. The form holds the name row, the tagged value
 * table and the buttons, in that order, and OK is handled by T7_Func_new_StereoType, which reads
 * the same form.
 */
#include "editors/stereotype_properties.h"

#include <string>

#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "forms/dialog_builders.h"
#include "t7/message_natives.h"
#include "t7/stringprocessing.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

T7_Var_2 newForm() {
  T7_Var_2 form = newDialogObject(cls::D_Form);
  form.setAttrString(nm(attr::D_Component_id), "Stereotype Properties");
  form.setAttrString(nm(attr::D_Form_caption), "Stereotype Properties");
  form.setAttrInt(nm(attr::D_Component_minimumWidth), 200);
  form.setAttrInt(nm(attr::D_Component_minimumHeight), 250);
  form.setAttrInt(nm(attr::D_Container_horizontalAlignment), -1);
  form.setAttrInt(nm(attr::D_Container_verticalAlignment), 0);
  return form;
}

// The label first, the name field second: the OK handler finds the field by its place.
void addNameRow(T7_Var_2& form, const std::string& name) {
  // This row has to be the form's first component, so addNameRow must run before the table and
  // buttons are added.
  T7_Var_2 row = newDialogComponent(cls::D_Row, form);
  row.setAttrInt(nm(attr::D_Container_horizontalAlignment), 0);
  T7_Var_2 label = newDialogObject(cls::D_Label);
  label.setAttrString(nm(attr::D_Component_id), "");
  label.setAttrString(nm(attr::D_Label_caption), "Stereotype Name");
  row.addLink(label, nm(role::D_Container_component));
  T7_Var_2 field = newDialogObject(cls::D_InputField);
  field.setAttrString(nm(attr::D_TextBox_text), name);
  field.setAttrBool(nm(attr::D_TextBox_editable), true);
  row.addLink(field, nm(role::D_Container_component));
}

void addTaggedValueRow(T7_Var_2& table, const std::string& value) {
  T7_Var_2 row = newDialogObject(cls::D_VTableRow);
  row.setAttrBool(nm(attr::D_VTableRow_edited), true);
  row.setAttrBool(nm(attr::D_VTableRow_inserted), true);
  // The OK handler passes over rows with this flag set, so a stored value must start with false to
  // be kept.
  row.setAttrBool(nm(attr::D_VTableRow_deleted), false);
  table.addLink(row, nm(role::D_VTable_vTableRow));
  T7_Var_2 cell = newDialogObject(cls::D_VTableCell);
  cell.setAttrString(nm(attr::D_VTableCell_value), value);
  row.addLink(cell, nm(role::D_VTableRow_vTableCell));
}

// The text is taken by value because T7_Func_string_iterator cuts one piece off it per call until
// it is empty: "a,b" gives a row "a", then a row "b". An empty text gives a table without rows.
void addTaggedValueTable(T7_Var_2& form, std::string taggedValues) {
  T7_Var_2 label = newDialogComponent(cls::D_Label, form);
  label.setAttrString(nm(attr::D_Component_id), "TaggedValues");
  label.setAttrString(nm(attr::D_Label_caption), "TaggedValues");
  T7_Var_2 tableType = T7_Func_add_TableType(T7_Var_2(form));
  tableType.setAttrString(nm(attr::D_VTableType_insertButtonCaption), "AddTaggedValue");
  tableType.setAttrString(nm(attr::D_VTableType_deleteButtonCaption), "DeleteTaggedValue");
  T7_Func_add_ColumnType_TextBox(T7_Var_2(tableType), "Name");
  T7_Var_2 table = T7_Func_add_Table(T7_Var_2(tableType), T7_Var_2(form));
  while (!taggedValues.empty()) addTaggedValueRow(table, T7_Func_string_iterator(taggedValues, ","));
}

// Cancel closes the form and changes nothing, whatever the active element is.
void addButtons(T7_Var_2& form) {
  T7_Var_2 box = T7_Func_add_HorizontalBox(T7_Var_2(form));
  // OK is made inside the box and then linked to the form as its default button.
  form.addLink(newDialogButton(box, "OK", "new_StereoType"), nm(role::D_Form_defaultButton));
  newDialogButton(box, "Cancel", "close_form");
}

}  // namespace

extern "C" {

void T7_Func_stereotype_BoxProperties(T7_Var_2& /*clicked*/) {
  const T7_Var_2 element = T7_Func_get_active_element();
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 stereotype(nm(cls::ElemType));
  if (!elemType.setFirstByRelation(element, nm(role::Element_elemType))) {
    T7_Func_showMsg("Error in stereotype_BoxProperties!");
    return;
  }
  // The target type is looked up only for a stereotype box; elsewhere it is the base type, whose
  // name must not appear as the name of a new stereotype.
  if (elemType.getAttrString(nm(attr::ElemType_id)) == "stereotypeBox" &&
      !stereotype.setFirstByRelation(element, nm(role::Element_target_type))) {
    T7_Func_showMsg("Error in stereotype_BoxProperties!");
    return;
  }
  T7_Var_2 form = newForm();
  addNameRow(form, T7_Func_get_elemType_attr_value(T7_Var_2(stereotype), nm(attr::ElemType_id)));
  addTaggedValueTable(form, T7_Func_get_elemType_attr_value(T7_Var_2(stereotype), nm(attr::ElemType_taged_values)));
  addButtons(form);
  T7_Func_d_cmd(T7_Var_2(form), "ShowModal");
  // Delete has to follow ShowModal, since the OK handler reads the typed values from this form.
  T7_Func_d_cmd(T7_Var_2(form), "Delete");
}

}  // extern "C"
