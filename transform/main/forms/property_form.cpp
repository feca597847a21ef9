/*
 * Turns a stored property description into a dialog form. The form is made first, then its tabs
 * with their rows, then the rows that stand directly on it, and the button box last. Each property
 * row goes through addRowOfKind, which picks the controls by row type and hands back the one that
 * holds the value; only such a control gets focus and read-only settings. Containers are linked to
 * their parents before they are filled, which the search for the form in
 * set_as_first_respondent_helper needs.
 */
#include "forms/property_form.h"

#include <string>

#include "elements/dialog_utilities.h"
#include "entry/tool_names.h"
#include "forms/dialog_builders.h"
#include "forms/row_builders.h"
#include "paths/kpath.h"
#include "t7/cursor_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The source attribute is a parameter because form, tab and row descriptions each have their own
// name for it, while the dialog side has one.
void copyReadOnly(const T7_Var_2& from, const std::string& fromAttr, T7_Var_2& to) {
  to.setAttrBool(nm(attr::D_Component_readOnly), from.getAttrBool(fromAttr));
}

T7_Var_2 addColumn(T7_Var_2& row, const char* id) {
  T7_Var_2 column = newDialogObject(cls::D_Column);
  column.setAttrString(nm(attr::D_Component_id), id);
  row.addLink(column, nm(role::D_Container_component));
  return column;
}

// The row that the tagged values fill: a label column, a tag column and a spare one.
void addTagRow(const T7_Var_2& propertyRow, T7_Var_2& dContainer) {
  T7_Var_2 row = newDialogObject(cls::D_Row);
  copyReadOnly(propertyRow, nm(attr::PropertyRow_isReadOnly), row);
  row.setAttrString(nm(attr::D_Component_id), "taggedValues");
  row.setAttrInt(nm(attr::D_Component_maximumHeight), 0);
  addColumn(row, "label_column").setAttrInt(nm(attr::D_Container_horizontalAlignment), 1);
  addColumn(row, "tag_column");
  addColumn(row, "");
  dContainer.addLink(row, nm(role::D_Container_component));
  // Ties the dialog row to its description, as the form is tied to its diagram. For the other
  // kinds the row comes from T7_Func_add_row_with_label_from_compartType instead.
  row.addLink(propertyRow, nm(role::D_Component_propertyElement));
}

// Takes the row's first component as the caption's box, so it has to run before anything else
// could be put ahead of the caption. A row without components is left alone.
void alignCaptionLeft(const T7_Var_2& dRow) {
  T7_Var_2 captionBox = T7_Func_eval_path_exp(T7_Var_2(dRow), "component");
  if (!captionBox.isNull()) captionBox.setAttrInt(nm(attr::D_Container_horizontalAlignment), -1);
}

T7_Var_2 addComboBox(T7_Var_2& dRow, const T7_Var_2& propertyRow) {
  T7_Var_2 comboBox = T7_Func_add_comboBox(T7_Var_2(dRow));
  comboBox.setAttrBool(nm(attr::D_ComboBox_editable), propertyRow.getAttrBool(nm(attr::PropertyRow_isEditable)));
  return comboBox;
}

// The row of the property row in the container, and its value control: null for the kinds that
// have none, and no row at all for a kind the form does not know.
T7_Var_2 addRowOfKind(const T7_Var_2& propertyRow, T7_Var_2& dContainer, const T7_Var_2& heightGroup, T7_Var_2& dRow) {
  // The result and dRow are separate answers: a "LabelRow" sets dRow but returns null, while a
  // "TagRow" or an unknown type leaves dRow null as well.
  const std::string rowType = propertyRow.getAttrString(nm(attr::PropertyRow_rowType));
  T7_Var_2 none(nm(cls::D_Component));
  if (rowType == "TagRow") {
    addTagRow(propertyRow, dContainer);
    return none;
  }
  // Tested before the row is made, because T7_Func_add_row_with_label_from_compartType puts a row
  // into the container at once. A new kind has to be named here as well as get a branch below.
  const bool known = rowType == "InputRow" || rowType == "CheckBoxRow" || rowType == "ComboBoxRow" ||
                     rowType == "MultiLineTextBoxRow" || rowType == "InputRow+Button" ||
                     rowType == "MultiLineTextBoxRow+Button" || rowType == "StereotypeRow" || rowType == "LabelRow";
  if (!known) return none;
  dRow.assign(T7_Func_add_row_with_label_from_compartType(T7_Var_2(propertyRow), T7_Var_2(dContainer)));
  if (rowType == "InputRow") return T7_Func_add_inputField(T7_Var_2(dRow));
  if (rowType == "CheckBoxRow") return T7_Func_add_checkbox(T7_Var_2(dRow));
  if (rowType == "ComboBoxRow") return addComboBox(dRow, propertyRow);
  if (rowType == "MultiLineTextBoxRow") return T7_Func_add_textArea(T7_Var_2(dRow), T7_Var_2(heightGroup));
  if (rowType == "InputRow+Button") {
    // The field goes in before the button and is what the function returns, so focus and read-only
    // settings reach the field and never the "<-" button.
    T7_Var_2 field = T7_Func_add_inputField(T7_Var_2(dRow));
    T7_Func_add_button(T7_Var_2(dRow), "<-", "show_subproperties");
    return field;
  }
  if (rowType == "MultiLineTextBoxRow+Button") {
    T7_Var_2 box = T7_Func_add_multiLineTextBox(T7_Var_2(dRow), T7_Var_2(heightGroup));
    T7_Func_add_button(T7_Var_2(dRow), "<-", "show_subproperties");
    return box;
  }
  if (rowType == "StereotypeRow") return addComboBox(dRow, propertyRow);
  // Only "LabelRow" gets here. A type added to the list above without a branch of its own would
  // also end up as a bare caption.
  alignCaptionLeft(dRow);
  return none;
}

// Rows without a value control stop at the null test: a "LabelRow" gets no handlers, focus or
// read-only setting, and a "TagRow" has already had its read-only flag copied in addTagRow.
void addPropertyRow(const T7_Var_2& propertyRow, T7_Var_2& dContainer, const T7_Var_2& heightGroup) {
  T7_Var_2 dRow(nm(cls::D_Row));
  T7_Var_2 valueComponent = addRowOfKind(propertyRow, dContainer, heightGroup, dRow);
  if (valueComponent.isNull()) return;
  T7_Func_add_event_handlers(T7_Var_2(propertyRow), T7_Var_2(dRow));
  if (propertyRow.getAttrBool(nm(attr::PropertyRow_isFirstRespondent))) {
    T7_Func_set_as_first_respondent(T7_Var_2(valueComponent));
  }
  copyReadOnly(propertyRow, nm(attr::PropertyRow_isReadOnly), valueComponent);
}

// A path that leads nowhere gives null, so a missing link at any step counts as "no".
bool reachesAny(const T7_Var_2& start, const char* path) {
  return !T7_Func_eval_path_exp(T7_Var_2(start), path).isNull();
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_type__generate_property_diagram(T7_Var_2 presentationType) {
  T7_Var_2 propertyDiagram(nm(cls::PropertyDiagram));
  T7_Var_2 form(nm(cls::D_Form));
  // Both element types and compartment types pass through this one role. Without a diagram the
  // form variable is returned still null, so callers have to test it before use.
  if (!propertyDiagram.setFirstByRelation(presentationType, nm(role::ElemType_propertyDiagram))) return form;
  form.assign(newDialogObject(cls::D_Form));
  form.setAttrString(nm(attr::D_Component_id), propertyDiagram.getAttrString(nm(attr::PropertyDiagram_id)));
  copyReadOnly(propertyDiagram, nm(attr::PropertyDiagram_isReadOnly), form);
  // A type with the caption "Class" gets the title "Class Properties".
  form.setAttrString(nm(attr::D_Form_caption),
                     presentationType.getAttrByObjType(nm(attr::CompartType_caption)) + " Properties");
  form.setAttrBool(nm(attr::D_Form_buttonClickOnClose), true);
  form.setAttrInt(nm(attr::D_Container_horizontalAlignment), -1);
  form.setAttrInt(nm(attr::D_Container_verticalAlignment), 0);
  form.addLink(propertyDiagram, nm(role::D_Form_propertyElement));
  // The order of these calls is the order on the form: tabs on top, then the form's own rows, then
  // the button box.
  T7_Func_add_property_tabs(T7_Var_2(propertyDiagram), T7_Var_2(form));
  T7_Func_add_property_rows(T7_Var_2(propertyDiagram), T7_Var_2(form));
  T7_Func_add_ok_and_cancel_buttons(T7_Var_2(presentationType), T7_Var_2(propertyDiagram), T7_Var_2(form));
  T7_Func_add_event_handlers(T7_Var_2(propertyDiagram), T7_Var_2(form));
  return form;
}

// Looks at the description only and builds nothing, so it can be asked before a form is generated.
// Tabs alone do not count: a diagram whose tabs hold no rows gives false.
bool T7_Func_has_not_empty_property_diagram(T7_Var_2 presentationInstance) {
  if (T7_Func_is_instance_of_descendant(presentationInstance, nm(cls::Element))) {
    return reachesAny(presentationInstance, "elemType/propertyDiagram/propertyRow") ||
           reachesAny(presentationInstance, "elemType/propertyDiagram/propertyTab/propertyRow");
  }
  return reachesAny(presentationInstance, "compartType/propertyDiagram/propertyRow") ||
         reachesAny(presentationInstance, "compartType/propertyDiagram/propertyTab/propertyRow");
}

void T7_Func_add_property_tabs(T7_Var_2 propertyDiagram, T7_Var_2 dForm) {
  T7_Var_2 propertyTab(nm(cls::PropertyTab));
  if (!propertyTab.setFirstByRelation(propertyDiagram, nm(role::PropertyDiagram_propertyTab))) return;
  // Made after the test above, so a diagram without tabs leaves no empty tab container on the
  // form, and made once, so that the tabs share it.
  const T7_Var_2 tabContainer = T7_Func_add_TabContainer(T7_Var_2(dForm), "TabContainer");
  do {
    T7_Var_2 tab = T7_Func_add_Tab(T7_Var_2(tabContainer), propertyTab.getAttrString(nm(attr::PropertyTab_caption)));
    copyReadOnly(propertyTab, nm(attr::PropertyTab_isReadOnly), tab);
    T7_Func_add_property_rows(T7_Var_2(propertyTab), T7_Var_2(tab));
    T7_Func_add_event_handlers(T7_Var_2(propertyTab), T7_Var_2(tab));
  } while (propertyTab.next());
}

void T7_Func_add_property_rows(T7_Var_2 propertyOwner, T7_Var_2 dContainer) {
  // One group for the whole container, shared by its multi-line rows. It is made before the rows
  // are looked up, so a container without rows gets one too.
  const T7_Var_2 heightGroup = T7_Func_add_relative_height_group(T7_Var_2(dContainer));
  T7_Var_2 propertyRow(nm(cls::PropertyRow));
  // The same role name serves diagrams and tabs, which lets one function fill both the form and
  // each tab.
  if (!propertyRow.setFirstByRelation(propertyOwner, nm(role::PropertyDiagram_propertyRow))) return;
  do {
    addPropertyRow(propertyRow, dContainer, heightGroup);
  } while (propertyRow.next());
}

void T7_Func_add_ok_and_cancel_buttons(T7_Var_2 presentationType, T7_Var_2, T7_Var_2 dForm) {
  T7_Var_2 buttonBox = newDialogObject(cls::D_HorizontalBox);
  buttonBox.setAttrString(nm(attr::D_Component_id), "buttons_container");
  buttonBox.setAttrInt(nm(attr::D_Container_horizontalAlignment), 1);
  buttonBox.setAttrInt(nm(attr::D_Component_maximumHeight), 0);
  dForm.addLink(buttonBox, nm(role::D_Container_component));
  const T7_Var_2 closeButton = T7_Func_add_button(T7_Var_2(buttonBox), "Close", "");
  dForm.addLink(closeButton, nm(role::D_Form_defaultButton));
  // Esc leaves the form as its close box does, through "Close".
  dForm.addLink(closeButton, nm(role::D_Form_cancelButton));
  const bool ofElemType = T7_Func_is_instance_of_descendant(presentationType, nm(cls::ElemType));
  // The two procedures differ in one step: ok_properties_test runs the element type's
  // procElementEntered before closing the form, and ok_subproperties_test only closes it.
  T7_Func_add_d_eventHandler(T7_Var_2(closeButton), "Click",
                             ofElemType ? "ok_properties_test" : "ok_subproperties_test");
}

// The search starts with the component standing in for its own container; the helper's first step
// up leads to the row or box that holds it.
void T7_Func_set_as_first_respondent(T7_Var_2 valueComponent) {
  T7_Func_set_as_first_respondent_helper(T7_Var_2(valueComponent), T7_Var_2(valueComponent));
}

// Climbs one container per call, for example from field to row to tab to tab container to form,
// and stops at the first form. If the chain ends before a form, nothing is linked and no error is
// raised, so the component has to be in place beforehand.
void T7_Func_set_as_first_respondent_helper(T7_Var_2 valueComponent, T7_Var_2 dContainer) {
  T7_Var_2 container(nm(cls::D_Container));
  if (dContainer.isTypeOf(nm(cls::D_Form))) {
    dContainer.addLink(valueComponent, nm(role::D_Form_focusOrder));
    dContainer.addLink(valueComponent, nm(role::D_Form_focused));
    return;
  }
  if (container.setFirstByRelation(dContainer, nm(role::D_Component_container))) {
    T7_Func_set_as_first_respondent_helper(T7_Var_2(valueComponent), T7_Var_2(container));
  }
}

// Walks the handlers in the description of a diagram, a tab or a row alike. The forms stay
// unchanged by it, as add_event_handler has an empty body.
void T7_Func_add_event_handlers(T7_Var_2 propertyOwner, T7_Var_2 dContainer) {
  T7_Var_2 handler(nm(cls::PropertyEventHandler));
  if (!handler.setFirstByRelation(propertyOwner, nm(role::PropertyDiagram_propertyEventHandler))) return;
  do {
    T7_Func_add_event_handler(T7_Var_2(handler), T7_Var_2(dContainer));
  } while (handler.next());
}

void T7_Func_add_event_handler(T7_Var_2, T7_Var_2) {}

}  // extern "C"
