/*
 * Shows the attributes of the selected compartment style as editable rows and writes changes back
 * to the style. One table drives both directions: selecting a node builds a row per entry, with
 * the attribute's name as the field's component id, and the edit handlers read that id to know
 * what to store. Selection takes the node from its event, while the edit handlers take it from the
 * tree's current selection. The name field has its own handler, because the tree node's text must
 * change with it.
 */
#include "editors/compartment_style_panel.h"

#include <cstdint>
#include <string>

#include "editors/decimal_number.h"
#include "editors/elem_type_int_attr.h"
#include "elements/commands.h"
#include "elements/dialog_utilities.h"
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

// Decides how a row is read and stored: Name is written on every change along with the id and node
// text, Text is stored as typed, and Number is stored only if it parses.
enum class Kind { Name, Text, Number };

// The label is both the row's caption and the name given to the number check. The attribute is a
// pointer to a model name, turned into text by nm() at each use.
struct PanelRow {
  const char* label;
  const toolmm::Name* attribute;
  Kind kind;
};

// In the order shown.
const PanelRow kPanelRows[] = {
    {"Name", &attr::CompartStyle_caption, Kind::Name},
    {"Nr", &attr::CompartStyle_nr, Kind::Number},
    {"Alignment", &attr::CompartStyle_alignment, Kind::Number},
    {"Adjustment", &attr::CompartStyle_adjustment, Kind::Number},
    {"Adornment", &attr::CompartStyle_adornment, Kind::Number},
    {"Line Width", &attr::CompartStyle_lineWidth, Kind::Number},
    {"Line Color", &attr::CompartStyle_lineColor, Kind::Number},
    {"Font Type Face", &attr::CompartStyle_fontTypeFace, Kind::Text},
    {"Font Char Set", &attr::CompartStyle_fontCharSet, Kind::Number},
    {"Font Color", &attr::CompartStyle_fontColor, Kind::Number},
    {"Font Size", &attr::CompartStyle_fontSize, Kind::Number},
    {"Font Pitch", &attr::CompartStyle_fontPitch, Kind::Number},
    {"Font Style", &attr::CompartStyle_fontStyle, Kind::Number},
    {"Picture", &attr::CompartStyle_picture, Kind::Text},
    {"Picture Width", &attr::CompartStyle_picWidth, Kind::Number},
    {"Picture Height", &attr::CompartStyle_picHeight, Kind::Number},
    {"Picture Position", &attr::CompartStyle_picPos, Kind::Number},
    {"Picture Style", &attr::CompartStyle_picStyle, Kind::Number},
};

// The way back from a field's id to its row. For the id of CompartStyle_lineWidth it gives the
// "Line Width" row, whose kind is Number; an id outside the table gives null, which the caller
// must test.
const PanelRow* panelRowOf(const std::string& attribute) {
  for (const PanelRow& row : kPanelRows) {
    if (nm(*row.attribute) == attribute) return &row;
  }
  return nullptr;
}

// Used both for building a row and for restoring a refused number, so a restored field looks just
// as it did when first shown.
std::string shownValue(const T7_Var_2& style, const PanelRow& row) {
  const std::string attribute = nm(*row.attribute);
  if (row.kind == Kind::Number) return shownIntAttrValue(style, attribute);
  return T7_Func_get_elemType_attr_value(T7_Var_2(style), attribute);
}

// The attribute name passed here becomes the field's id, which the handlers read back as the
// attribute to store into; any other id would make update_compartStyle find no row.
void addPanelRow(T7_Var_2& panel, const T7_Var_2& style, const PanelRow& row) {
  const std::string attribute = nm(*row.attribute);
  if (row.kind == Kind::Name) {
    T7_Func_add_Row_on_change(T7_Var_2(panel), row.label, shownValue(style, row), attribute, "update_style_id_caption");
  } else {
    T7_Func_add_Row_void_properties(T7_Var_2(panel), row.label, shownValue(style, row), attribute,
                                    "update_compartStyle");
  }
}

T7_Var_2 componentById(const T7_Var_2& container, const char* id) {
  return T7_Func_get_exact_component_from_container_by_id(T7_Var_2(container), id, 1);
}

// The node selected in the style tree and its style; false when either is missing.
bool selectedStyle(T7_Var_2& tree, T7_Var_2& node, T7_Var_2& style) {
  // Each step starts from the one before and && stops at the first failure, so node and style may
  // be used only when the result is true.
  return tree.setFirstToRoot(nm(cls::D_Tree)) && node.setFirstByRelation(tree, nm(role::D_Tree_selected)) &&
         style.setFirstByRelation(node, nm(role::D_TreeNode_compartStyle));
}

// The field shows the stored value again.
void showStoredValue(T7_Var_2& field, const T7_Var_2& style, const PanelRow& row) {
  showFieldText(field, shownValue(style, row));
}

}  // namespace

extern "C" {

void T7_Func_selected_compartStyle_treeNode_change() {
  T7_Var_2 selectEvent(nm(cls::D_TreeNodeSelectEvent));
  T7_Var_2 node(nm(cls::D_TreeNode));
  T7_Var_2 style(nm(cls::CompartStyle));
  T7_Var_2 user(nm(cls::Compartment));
  const T7_Var_2 form = activeDialogForm();
  if (!selectEvent.setFirstToRoot(nm(cls::D_TreeNodeSelectEvent)) ||
      !node.setFirstByRelation(selectEvent, nm(role::D_TreeNodeSelectEvent_treeNode)) ||
      !style.setFirstByRelation(node, nm(role::D_TreeNode_compartStyle)) || form.isNull()) {
    T7_Func_showMsg("Error in selected_compartStyle_treeNode_change");
    return;
  }
  // The ids repeat the nesting built in make_compartment_style_form: the upper box holds
  // "verticalBox" with the buttons and "verticalBox2" for this panel.
  const T7_Var_2 upper = componentById(form, "HorizontalBox");
  T7_Var_2 panel = componentById(upper, "verticalBox2");
  const T7_Var_2 styleButtons = componentById(componentById(upper, "verticalBox"), "HorizontalBox");
  T7_Var_2 deleteStyle = componentById(styleButtons, "DeleteStyle");
  if (panel.isNull() || deleteStyle.isNull()) return;
  // One compartment is enough to count as use: used becomes true and DeleteStyle is disabled,
  // matching the refusal in delete_compartStyle.
  const bool used = user.setFirstByRelation(style, nm(role::CompartStyle_compartment));
  deleteStyle.setAttrBool(nm(attr::D_Component_enabled), !used);
  T7_Func_d_componentRefreshCmd(T7_Var_2(deleteStyle), "Refresh");
  // The previous style's rows are removed first; otherwise the new rows would be added to them and
  // the panel would hold two fields with the same id.
  T7_Func_delete_container_components(T7_Var_2(panel));
  for (const PanelRow& row : kPanelRows) addPanelRow(panel, style, row);
  T7_Func_d_componentRefreshCmd(T7_Var_2(panel), "Refresh");
}

void T7_Func_update_compartStyle() {
  T7_Var_2 tree(nm(cls::D_Tree));
  T7_Var_2 node(nm(cls::D_TreeNode));
  T7_Var_2 style(nm(cls::CompartStyle));
  T7_Var_2 dialogEvent = handledDialogEvent();
  T7_Var_2 field = alongEventPath(dialogEvent, "source");
  if (!selectedStyle(tree, node, style) || field.isNull()) {
    T7_Func_showMsg("Error in update_compartStyle");
    return;
  }
  // The id names the attribute to write, so one handler serves all rows but the name.
  const std::string attribute = field.getAttrByObjType(nm(attr::D_Component_id));
  const std::string text = field.getAttrByObjType(nm(attr::D_TextBox_text));
  const PanelRow* row = panelRowOf(attribute);
  if (row == nullptr) {
    T7_Func_showMsg("Error in update_compartStyle");
  } else if (row->kind != Kind::Number) {
    // Text is stored as typed, an empty one included.
    style.setAttrString(attribute, text);
  } else if (const auto number = reportedDecimalNumber(row->label, text)) {
    // The parsed number is stored, not the typed text. In the "Nr" row, "12" gives 12 and is
    // stored as "12", while "1x" gives no number and goes to the branch below, leaving the style
    // untouched.
    style.setAttrString(attribute, T7_Func_IntToStr(*number));
  } else {
    showStoredValue(field, style, *row);
  }
  // An unknown attribute and a refused number also come through here, so the handled event is
  // removed in those cases too.
  deleteHandledEvent(dialogEvent);
}

void T7_Func_update_style_id_caption() {
  T7_Var_2 tree(nm(cls::D_Tree));
  T7_Var_2 node(nm(cls::D_TreeNode));
  T7_Var_2 style(nm(cls::CompartStyle));
  T7_Var_2 dialogEvent = handledDialogEvent();
  const T7_Var_2 field = alongEventPath(dialogEvent, "source");
  if (!selectedStyle(tree, node, style) || field.isNull()) {
    T7_Func_showMsg("Error in update_style_id_caption");
    return;
  }
  const std::string attribute = field.getAttrByObjType(nm(attr::D_Component_id));
  const std::string text = field.getAttrByObjType(nm(attr::D_TextBox_text));
  // Node text and style caption are set together, since the tree shows the node's own text and
  // does not read the caption again until it is refilled.
  node.setAttrString(nm(attr::D_TreeNode_text), text);
  style.setAttrString(attribute, text);
  // The id follows the name only when the field is the caption's; for another attribute the id
  // would stay as it was.
  if (attribute == nm(attr::CompartStyle_caption)) style.setAttrString(nm(attr::CompartStyle_id), text);
  deleteHandledEvent(dialogEvent);
  // Redraws the tree so that the renamed node shows its new text.
  T7_Func_d_cmd(T7_Var_2(tree), "Refresh");
}

}  // extern "C"
