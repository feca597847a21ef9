/*
 * Fills one tab with the controls that show an element type, and names for them the procedures to
 * run on a change. T7_Func_make_elemType_property adds the common rows, then by the type's exact
 * class the box or line rows, and last the pop-up table. The type's values are read while the tab
 * is built, and no attribute of the type is set here. Rows that the shared row builders do not
 * cover take their caption from plainRow and their handler and place from bindAndPut.
 */
#include "typedialog/elem_type_tab.h"

#include "editors/palette_lookups.h"
#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/dialog_builders.h"
#include "forms/labelled_rows.h"
#include "forms/row_builders.h"
#include "t7/message_natives.h"
#include "t7/natives.h"
#include "typedialog/link_combos.h"
#include "typedialog/popup_table.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The handlers of one palette kind's rows.
struct PaletteHandlers {
  const char* number;
  const char* name;
  const char* picture;
};

// Boxes and lines have separate handlers for the same three palette rows; addBoxRows and
// addLineRows each use their own set.
const PaletteHandlers kBoxPalette{"update_paletteBox_nr", "update_paletteBox_name", "update_paletteBox_icon"};
const PaletteHandlers kLinePalette{"update_paletteLine_nr", "update_paletteLine_name", "update_paletteLine_icon"};

std::string text(const T7_Var_2& type, const char* attrName) {
  return T7_Func_get_elemType_attr_value(T7_Var_2(type), attrName);
}

bool flag(const T7_Var_2& type, const char* attrName) {
  return T7_Func_get_elemType_attr_bool_value(T7_Var_2(type), attrName);
}

// A row of its own make: the caption, then the control that the caller puts in.
T7_Var_2 plainRow(T7_Var_2& tab, const char* caption) {
  T7_Var_2 row = T7_Func_add_row_(T7_Var_2(tab));
  T7_Func_add_label(T7_Var_2(row), caption);
  return row;
}

// The row can be another container: addPictureRow passes its inner box, so that the picture lands
// inside that box and not directly in the row.
void bindAndPut(T7_Var_2& row, T7_Var_2& control, const char* eventName, const char* procedure) {
  T7_Func_add_d_eventHandler(T7_Var_2(control), eventName, procedure);
  addLinkTraced(row, control, nm(role::D_Container_component));
}

// A choice box whose items the filler adds and whose text is what the filler answers.
using ComboFiller = std::string (*)(T7_Var_2, T7_Var_2);

void addComboRow(T7_Var_2& tab, const T7_Var_2& type, const char* caption, ComboFiller filler, const char* procedure,
                 bool pickOnly) {
  T7_Var_2 row = plainRow(tab, caption);
  T7_Var_2 combo = newTracedDialogObject(cls::D_ComboBox);
  // With pickOnly false the editable attribute is left untouched rather than set to true.
  if (pickOnly) combo.setAttrBool(nm(attr::D_ComboBox_editable), false);
  // The filler does two jobs in this one call: it adds the items to combo and returns the text to
  // show, so combo has to exist first.
  combo.setAttrString(nm(attr::D_ComboBox_text), filler(T7_Var_2(combo), T7_Var_2(type)));
  bindAndPut(row, combo, "FocusLost", procedure);
}

void addInputRow(T7_Var_2& tab, const char* caption, const std::string* value, const char* procedure) {
  T7_Var_2 row = plainRow(tab, caption);
  T7_Var_2 field = newTracedDialogObject(cls::D_InputField);
  // A null value leaves the text attribute unset, while an empty string is still written.
  if (value) field.setAttrString(nm(attr::D_TextBox_text), *value);
  bindAndPut(row, field, "FocusLost", procedure);
}

// The number is shown only when it is not 0, which is also what a type without entry gives.
void addPaletteNumberRow(T7_Var_2& tab, const T7_Var_2& type, const char* procedure) {
  const int32_t number = T7_Func_get_palette_nr(T7_Var_2(type));
  // Kept in a named variable because addInputRow takes its address. A number 3 shows as "3"; for 0
  // a null pointer goes on and the field gets no text.
  const std::string shown = T7_Func_IntToStr(number);
  addInputRow(tab, "Palette Element Nr", number != 0 ? &shown : nullptr, procedure);
}

// The active element's palette picture, always shown as a 50 by 50 square.
void addPictureRow(T7_Var_2& tab, const char* procedure) {
  T7_Var_2 row = plainRow(tab, "Icon Path");
  T7_Var_2 box = newTracedDialogComponent(cls::D_HorizontalBox, row);
  box.setAttrString(nm(attr::D_Component_id), "image_container");
  // No type is passed for the picture, so the active element has to be the one whose type the tab
  // shows.
  T7_Var_2 image = newPaletteImage();
  bindAndPut(box, image, "Change", procedure);
}

void addCommonRows(T7_Var_2& tab, const T7_Var_2& type) {
  const std::string caption = text(type, "caption");
  // An empty caption shows as "NewElement", the caption a drawn box type starts with; filling the
  // row does not change the type.
  T7_Func_add_NameRow(T7_Var_2(tab), "Name", caption.empty() ? "NewElement" : caption, "caption");
  // The attribute's name goes both to the reader and to the row builder, so a renaming has to
  // touch both places. The trace text and the header count these rows as seven, which a new row
  // would change.
  T7_Func_add_CheckBox(T7_Var_2(tab), "has_occurrences", "Has Occurrences", flag(type, "has_occurrences"));
  addComboRow(tab, type, "Identifying Compartment", T7_Func_add_identity_comboBox_items, "add_delete_identity_link",
              true);
  T7_Func_add_CheckBox(T7_Var_2(tab), "openPropertiesOnElementCreate", "Open Properties On Element Create",
                       flag(type, "openPropertiesOnElementCreate"));
  T7_Func_add_CheckBox(T7_Var_2(tab), "isStereotypable", "Is Stereotypable", flag(type, "isStereotypable"));
  T7_Func_add_Row(T7_Var_2(tab), "Name For Stereotype Base", text(type, "nameForStereotypeBase"),
                  "nameForStereotypeBase");
  T7_Func_add_Row(T7_Var_2(tab), "Multiplicity", text(type, "multiplicityConstraint"), "multiplicityConstraint");
}

void addBoxRows(T7_Var_2& tab, const T7_Var_2& type) {
  T7_Func_add_CheckBox(T7_Var_2(tab), "isContainerMandatory", "Is Container Mandatory",
                       flag(type, "isContainerMandatory"));
  addPaletteNumberRow(tab, type, kBoxPalette.number);
  const std::string paletteName = T7_Func_get_palette_name(T7_Var_2(type));
  addInputRow(tab, "Palette Element Name", &paletteName, kBoxPalette.name);
  addPictureRow(tab, kBoxPalette.picture);
  addComboRow(tab, type, "Navigate To Diagram", T7_Func_add_navigate_comboBox_items, "add_delete_navigate_link",
              false);
}

void addLineRows(T7_Var_2& tab, const T7_Var_2& type) {
  T7_Func_add_Row(T7_Var_2(tab), "Start Multiplicity Constraint", text(type, "startMultiplicityConstraint"),
                  "startMultiplicityConstraint");
  T7_Func_add_Row(T7_Var_2(tab), "End Multiplicity Constraint", text(type, "endMultiplicityConstraint"),
                  "endMultiplicityConstraint");
  addPaletteNumberRow(tab, type, kLinePalette.number);
  // A line's palette name is a combo box where a box type has an input field; its items and its
  // text both come from the filler.
  addComboRow(tab, type, "Palette Element Name", T7_Func_add_line_comboBox_items, kLinePalette.name, false);
  addPictureRow(tab, kLinePalette.picture);
}

// The items of the type's pop-up menu as a table: name, procedure and number.
void addPopUpTable(TracedProcedure& trace, T7_Var_2& tab, const T7_Var_2& type) {
  // Steps 7 to 10 carry on the caller's numbering, so a step added before the call shifts these
  // too.
  trace.step(7, "the label \"PopUp\"");
  T7_Var_2 label = newTracedDialogComponent(cls::D_Label, tab);
  label.setAttrString(nm(attr::D_Component_id), "PopUp");
  label.setAttrString(nm(attr::D_Label_caption), "PopUp");
  trace.step(8, "the table type with its three columns");
  T7_Var_2 tableType = T7_Func_add_TableType(T7_Var_2(tab));
  tableType.setAttrString(nm(attr::D_VTableType_insertButtonCaption), "AddPopUpElement");
  tableType.setAttrString(nm(attr::D_VTableType_deleteButtonCaption), "DeletePopUpElement");
  T7_Func_add_ColumnType_TextBox(T7_Var_2(tableType), "ItemName");
  T7_Func_add_ColumnType_popUp_ComboBox(T7_Var_2(tableType), "TransformationName");
  T7_Func_add_ColumnType_TextBox(T7_Var_2(tableType), "Nr");
  trace.step(9, "the table and its handlers");
  // The columns are added to the table type before the table is made from it, and the rows come
  // last; keep that order when adding a column.
  T7_Var_2 table = T7_Func_add_Table(T7_Var_2(tableType), T7_Var_2(tab));
  T7_Func_add_d_eventHandler(T7_Var_2(table), "FocusLost", "update_popUpDiagram");
  T7_Func_add_d_eventHandler(T7_Var_2(table), "DeleteButtonClick", "delete_table");
  trace.step(10, "a row for each item of the type's pop-up menu");
  T7_Func_fill_popUpDiagramTable(T7_Var_2(table), T7_Var_2(type));
}

}  // namespace

extern "C" {

void T7_Func_make_elemType_property(T7_Var_2 elemType2, T7_Var_2 tab) {
  auto trace = TracedProcedure::procedure("make_elemType_property", {{"elemType2", elemType2}, {"tab", tab}});
  T7_Var_2 elemType(nm(cls::ElemType));
  trace.step(1, "copy the element type");
  elemType.assign(elemType2);
  trace.step(2, "the seven common rows");
  addCommonRows(tab, elemType);
  trace.step(3, "test the type's exact class");
  // The test is for the exact class, so a subclass of NodeType would end in the message branch,
  // with the common rows on the tab but no pop-up table.
  if (elemType.isTypeOf(nm(cls::NodeType))) {
    trace.step(4, "caption \"BoxProperties\" and the five box rows");
    tab.setAttrString(nm(attr::D_Tab_caption), "BoxProperties");
    addBoxRows(tab, elemType);
  } else if (elemType.isTypeOf(nm(cls::EdgeType))) {
    trace.step(5, "caption \"EdgeProperties\" and the five line rows");
    // Replaces the caption "BoxProperties" with which the dialog creates this tab.
    tab.setAttrString(nm(attr::D_Tab_caption), "EdgeProperties");
    addLineRows(tab, elemType);
  } else {
    T7_Func_showMsg("Error in make_elemType_property");
    return;
  }
  trace.step(6, "the pop-up section");
  addPopUpTable(trace, tab, elemType);
}

}  // extern "C"
