/*
 * Builds the dialog as repository objects, fills it from the line and its type, and asks for it to
 * be shown and then deleted. Nothing in the form points back to the line: the OK handler takes the
 * first form of the repository and the active element. It also reads the form by position, so the
 * field rows must keep the order of kLineFields and the compartment table must come before the
 * pop-up table.
 */
#include "domain/line_properties.h"

#include <string>

#include "domain/line_properties_rows.h"
#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "forms/dialog_builders.h"
#include "forms/table_tab.h"
#include "t7/message_natives.h"
#include "typedialog/popup_table.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

T7_Var_2 newLinePropertiesForm() {
  T7_Var_2 form = newDialogObject(cls::D_Form);
  form.setAttrString(nm(attr::D_Component_id), "Line Properties");
  form.setAttrString(nm(attr::D_Form_caption), "Line Properties");
  form.setAttrInt(nm(attr::D_Component_minimumWidth), 400);
  form.setAttrBool(nm(attr::D_Form_buttonClickOnClose), true);
  form.setAttrInt(nm(attr::D_Container_horizontalAlignment), -1);
  form.setAttrInt(nm(attr::D_Container_verticalAlignment), 0);
  return form;
}

// The OK handler reads the first input field of the row and knows the field only by the row's
// place in the form, not by its caption.
void addFieldRow(T7_Var_2& form, const LineField& field, const T7_Var_2& lineType) {
  T7_Var_2 row = newDialogComponent(cls::D_Row, form);
  row.setAttrInt(nm(attr::D_Container_horizontalAlignment), field.rowAlignment);
  T7_Var_2 label = newDialogComponent(cls::D_Label, row);
  label.setAttrString(nm(attr::D_Component_id), "");
  label.setAttrString(nm(attr::D_Label_caption), field.caption);
  T7_Var_2 input = newDialogComponent(cls::D_InputField, row);
  input.setAttrString(nm(attr::D_TextBox_text), T7_Func_get_elemType_attr_value(T7_Var_2(lineType), field.attribute));
  input.setAttrBool(nm(attr::D_TextBox_editable), true);
}

// A labelled table whose first column holds names; the rows are the caller's.
T7_Var_2 addNamesTable(T7_Var_2& form, const char* caption, const char* itemName) {
  T7_Var_2 label = newDialogComponent(cls::D_Label, form);
  label.setAttrString(nm(attr::D_Component_id), "");
  label.setAttrString(nm(attr::D_Label_caption), caption);
  T7_Var_2 table = newDialogComponent(cls::D_VTable, form);
  // The table holds its type; the form lays out only the table.
  T7_Var_2 tableType = newDialogObject(cls::D_VTableType);
  table.addLink(tableType, nm(role::D_VTable_type));
  tableType.setAttrString(nm(attr::D_Component_id), "");
  tableType.setAttrBool(nm(attr::D_VTableType_editable), true);
  // The caption is joined without a blank, so "PopUp" gives "AddPopUp"; std::string starts the sum
  // because two character pointers cannot be added.
  tableType.setAttrString(nm(attr::D_VTableType_insertButtonCaption), std::string("Add") + itemName);
  tableType.setAttrString(nm(attr::D_VTableType_deleteButtonCaption), std::string("Delete") + itemName);
  tableType.setAttrInt(nm(attr::D_VTableType_rowHeight), 20);
  T7_Func_add_ColumnType_TextBox(T7_Var_2(tableType), "Name");
  return table;
}

// One row per compartment of the line, in link order, so that OK renames each where it is.
void listCompartments(T7_Var_2& table, const T7_Var_2& line) {
  T7_Var_2 compartment(nm(cls::Compartment));
  if (!compartment.setFirstByRelation(line, nm(role::Element_compartment))) return;
  do {
    // A compartment with an empty input gets its row too; skipping it would shift the later rows
    // onto the wrong compartments.
    addTableRow(table, {compartment.getAttrString(nm(attr::Compartment_input))});
  } while (compartment.next());
}

void addButtons(T7_Var_2& form) {
  T7_Var_2 buttons = newDialogComponent(cls::D_HorizontalBox, form);
  buttons.setAttrInt(nm(attr::D_Component_minimumWidth), 160);
  buttons.setAttrInt(nm(attr::D_Component_minimumHeight), 30);
  buttons.setAttrInt(nm(attr::D_Container_horizontalAlignment), 1);
  // The handler is given as text, without the T7_Func_ prefix, so its spelling must stay the same
  // as that of the exported function.
  form.addLink(newDialogButton(buttons, "OK", "newLine_ok_BoxProperies"), nm(role::D_Form_defaultButton));
  form.addLink(newDialogButton(buttons, "Cancel", "close_BoxProperties"), nm(role::D_Form_cancelButton));
}

}  // namespace

extern "C" {

void T7_Func_l2Click_LineProperties(T7_Var_2& line) {
  if (diagramTypeOfLine(line).isNull()) {
    T7_Func_showMsg("Error in l2Click_LineProperties!");
    return;
  }
  T7_Var_2 form = newLinePropertiesForm();
  T7_Var_2 lineType(nm(cls::ElemType));
  T7_Var_2 popUpDiagram(nm(cls::PopUpDiagram));
  // The result is not tested because a line may have no type yet; OK makes the type then.
  lineType.setFirstByRelation(line, nm(role::Element_target_type));
  for (const LineField& field : kLineFields) addFieldRow(form, field, lineType);
  T7_Var_2 compartments = addNamesTable(form, "Compartments", "Compartment");
  listCompartments(compartments, line);
  T7_Var_2 popUp = addNamesTable(form, "PopUp", "PopUp");
  T7_Var_2 popUpType(nm(cls::D_VTableType));
  popUpType.setFirstByRelation(popUp, nm(role::D_VTable_type));
  // Added after "Name", so that a row's first cell is the item's name and its second the
  // procedure, the order in which OK reads them.
  T7_Func_add_ColumnType_TextBox(T7_Var_2(popUpType), "TransformationName");
  popUpDiagram.setFirstByRelation(lineType, nm(role::ElemType_popUpDiagram));
  T7_Func_update_popUpDiagram_table(T7_Var_2(popUp), T7_Var_2(popUpDiagram));
  addButtons(form);
  // OK reads its values from this form's objects, so Delete has to come after ShowModal.
  T7_Func_d_cmd(T7_Var_2(form), "ShowModal");
  T7_Func_d_cmd(T7_Var_2(form), "Delete");
}

void T7_Func_newLine_Box_diagramType(T7_Var_2& line) { T7_Func_l2Click_LineProperties(line); }

}  // extern "C"
