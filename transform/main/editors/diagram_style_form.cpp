/*
 * Builds the modal "Style" form and writes each edited field back. Every row carries its
 * attribute's name as the field's id and the name of one shared write-back procedure. When a field
 * raises its event, that procedure reads the id and the text from the event's source, turns them
 * into the text to store, and sets the same attribute on the current diagram and on its target
 * type. The form, button and modal steps are exported for other editors, which call them in that
 * order with their own rows in between.
 */
#include "editors/diagram_style_form.h"

#include <optional>

#include "editors/decimal_number.h"
#include "editors/elem_type_int_attr.h"
#include "editors/target_diagram_type.h"
#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "elements/log_and_events.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "forms/dialog_builders.h"
#include "forms/handled_event.h"
#include "forms/labelled_rows.h"
#include "t7/message_natives.h"
#include "t7/natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Handlers are attached by name as plain text, so this must match the exported procedure at the
// end of the file, without its T7_Func_ prefix. The compiler does not notice a mismatch.
constexpr const char* kWriteBack = "update_target_graphDiagramType";
constexpr const char* kNameAttribute = "caption";

struct StyleRow {
  const char* caption;
  const char* attrName;
};

// The order here is the order on the form. The attribute name does three jobs: it is the field's
// id, the key by which diagramAttributeRange picks the zoom limits, and the attribute that is
// written.
constexpr StyleRow kIntegerRows[] = {{"Layout Mode", "layoutMode"},
                                     {"Layout Algorithm", "layoutAlgorithm"},
                                     {"Background Color", "bkgColor"},
                                     {"Screen Zoom", "screenZoom"},
                                     {"Print Zoom", "printZoom"}};

void addIntegerRow(T7_Var_2& box, const T7_Var_2& targetType, const StyleRow& row) {
  T7_Func_add_Row_void_properties(T7_Var_2(box), row.caption, shownIntAttrValue(targetType, row.attrName),
                                  row.attrName, kWriteBack);
}

// A refusal names the field with the caption the user sees on its row: "screenZoom" gives "Screen
// Zoom".
const char* captionOf(const std::string& attrName) {
  for (const StyleRow& row : kIntegerRows) {
    if (attrName == row.attrName) return row.caption;
  }
  return "Name";
}

// The text to store: the name as typed, an integer as its decimal text; none after a message.
std::optional<std::string> storedValue(const std::string& attrName, const std::string& typed) {
  if (attrName == kNameAttribute) return typed;
  // With "screenZoom", the text 750 is stored as "750", while 5 lies below the lower limit of 10
  // and ends in a message and no value.
  const auto number = reportedDecimalNumber(captionOf(attrName), typed, diagramAttributeRange(attrName));
  if (!number) return std::nullopt;
  return std::to_string(*number);
}

// The field shows the value the diagram type keeps.
void showKeptValue(T7_Var_2& field, const T7_Var_2& targetType, const std::string& attrName) {
  showFieldText(field, shownIntAttrValue(targetType, attrName));
}

}  // namespace

namespace t7main {

// The id serves as the window caption too. The form comes back not yet shown, so the caller can
// still add rows to it.
T7_Var_2 newEditorForm(const std::string& id, int32_t minimumWidth, int32_t minimumHeight) {
  T7_Var_2 form = newDialogObject(cls::D_Form);
  form.setAttrString(nm(attr::D_Component_id), id);
  form.setAttrString(nm(attr::D_Form_caption), id);
  form.setAttrInt(nm(attr::D_Component_minimumWidth), minimumWidth);
  form.setAttrInt(nm(attr::D_Component_minimumHeight), minimumHeight);
  form.setAttrInt(nm(attr::D_Container_horizontalAlignment), -1);
  form.setAttrInt(nm(attr::D_Container_verticalAlignment), 0);
  return form;
}

void addCloseButton(T7_Var_2& form) {
  T7_Var_2 box = T7_Func_add_HorizontalBox(T7_Var_2(form));
  T7_Var_2 button = T7_Func_add_Button(T7_Var_2(box), "Close", "");
  form.addLink(button, nm(role::D_Form_defaultButton));
  T7_Func_add_d_eventHandler(T7_Var_2(button), "Click", "close_form");
}

// Delete has to follow ShowModal, because the form must exist for as long as the user works in it.
void showAndDelete(T7_Var_2& form) {
  T7_Func_d_cmd(T7_Var_2(form), "ShowModal");
  T7_Func_d_cmd(T7_Var_2(form), "Delete");
}

}  // namespace t7main

extern "C" {

void T7_Func_diagram_style(T7_Var_2&) {
  const T7_Var_2 targetType = T7_Func_get_current_target_graphDiagramType();
  T7_Var_2 form = newEditorForm("Style", 250, 250);
  T7_Var_2 rows = T7_Func_add_VerticalBox(T7_Var_2(form));
  rows.setAttrString(nm(attr::D_Component_id), "verticalBox2");
  T7_Func_add_Row_void_properties(T7_Var_2(rows), "Name",
                                  T7_Func_get_elemType_attr_value(T7_Var_2(targetType), kNameAttribute),
                                  kNameAttribute, kWriteBack);
  // An attribute without a stored value appears as 0 here, and one whose stored text is no number
  // appears unchanged.
  for (const StyleRow& row : kIntegerRows) addIntegerRow(rows, targetType, row);
  addCloseButton(form);
  showAndDelete(form);
}

void T7_Func_update_target_graphDiagramType() {
  T7_Var_2 targetType(nm(cls::GraphDiagramType));
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  T7_Var_2 event = handledDialogEvent();
  T7_Var_2 source;
  targetType.assign(T7_Func_get_current_target_graphDiagramType());
  diagram.assign(T7_Func_get_current_diagram());
  // The source is looked up last and is the field itself. Its id and text are read only after all
  // three objects are known to exist.
  if (targetType.isNull() || diagram.isNull() || !source.setFirstByRelation(event, nm(role::D_Event_source))) {
    T7_Func_showMsg("Error in update_target_graphDiagramType");
    return;
  }
  const std::string attrName = source.getAttrByObjType(nm(attr::D_Component_id));
  const auto value = storedValue(attrName, source.getAttrByObjType(nm(attr::D_TextBox_text)));
  if (!value) {
    // After a refusal the field goes back to the stored value, so that the form does not show text
    // that was never written.
    showKeptValue(source, targetType, attrName);
    return;
  }
  // Both objects get the same text, which keeps the open diagram in step with its type. The
  // commands follow the two writes so that they work on the new value.
  diagram.setAttrString(attrName, *value);
  targetType.setAttrString(attrName, *value);
  T7_Func_saveDgrCmd(T7_Var_2(diagram));
  T7_Func_okCmd_graphDiagram(T7_Var_2(diagram));
  T7_Func_activeDgrCmd(T7_Var_2(diagram));
  T7_Func_delete_event();
}

}  // extern "C"
