/*
 * Rebuilds the dialog's type tab for one tree node: it empties the tab, then adds rows according
 * to the class of the node's type. For a compartment type the rows come in a fixed order, with a
 * part in the middle that depends on the row kind. Values come from two places: the type passed
 * along gives the name, row kind, tab and own flags, while the property-row flags are read through
 * the first tree's selected node. The node passed in therefore has to be the selected one for the
 * rows to agree. Helpers answer false to stop the building, and the rows made until then stay in
 * the tab.
 */
#include "typedialog/type_tab.h"

#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/dialog_builders.h"
#include "forms/labelled_rows.h"
#include "t7/message_natives.h"
#include "typedialog/elem_type_tab.h"
#include "typedialog/type_choices.h"
#include "typedialog/value_item_table.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The rows between "Is Read Only" and "Is First Respondent": the type's own flags and texts.
struct TypeRow {
  const char* caption;
  const char* attrName;
  // Chooses between a check box with a bool value and a text row with a string value for the same
  // attribute name.
  bool isCheckBox;
};

// The array's order is the order of the rows in the tab, and attrName is both the attribute read
// for the starting value and the name handed to the row.
constexpr TypeRow kTypeRows[] = {
    {"Is Multiple", "isMultiple", true},
    {"Is Stereotype", "isStereotype", true},
    {"Is Stereotypable", "isStereotypable", true},
    {"Start Value", "startValue", false},
    {"Concat Style", "concatStyle", false},
    {"Adornment Prefix", "adornmentPrefix", false},
    {"Adornment Suffix", "adornmentSuffix", false},
    {"Is Hint", "isHint", true},
    {"Name For Stereotype Base", "nameForStereotypeBase", false},
    {"To Be Invisible", "toBeInvisible", true},
    {"Is Occurrence Compartment", "is_occurrence_compartment", true},
};

// The compartment type of the first tree's selected node, and its first property row when it
// has one; false when the tree, the selection or the compartment type is missing.
bool selectedCompartType(T7_Var_2& compartType) {
  T7_Var_2 tree(nm(cls::D_Tree));
  T7_Var_2 node(nm(cls::D_TreeNode));
  // Each lookup starts from the object that the one before it has set, so the order of the tests
  // is fixed. The class test comes last and turns away the root node, whose type is an element
  // type.
  return tree.setFirstToRoot(nm(cls::D_Tree)) && node.setFirstByRelation(tree, nm(role::D_Tree_selected)) &&
         compartType.setFirstByRelation(node, nm(role::D_TreeNode_typeWithMapping)) &&
         compartType.isTypeOf(nm(cls::CompartType));
}

bool rowFlag(const T7_Var_2& propertyRow, const char* attrName) {
  // A null row counts as unchecked, so callers may pass the result of a failed lookup.
  return !propertyRow.isNull() && T7_Func_get_elemType_attr_bool_value(T7_Var_2(propertyRow), attrName);
}

void addPropertyRowCheckBox(T7_Var_2& container, const char* attrName, const char* caption, bool checked) {
  T7_Func_add_CheckBox_focusLost(T7_Var_2(container), attrName, caption, checked, "update_propertyRow");
}

// The part that follows the row kind: the value-item table of a combo-box or check-box row.
bool addKindPart(TracedProcedure& trace, T7_Var_2& tab, const std::string& rowKind) {
  // The box is made for every row kind, also for one that puts nothing into it: "InputRow" leaves
  // an empty "ComboRow", while "ComboBoxRow" fills it with a table and a check box.
  trace.step(8, "the box \"ComboRow\"");
  T7_Var_2 kindBox = newTracedDialogComponent(cls::D_VerticalBox, tab);
  T7_Var_2 compartType(nm(cls::CompartType));
  T7_Var_2 propertyRow(nm(cls::PropertyRow));
  kindBox.setAttrString(nm(attr::D_Component_id), "ComboRow");
  kindBox.setAttrInt(nm(attr::D_Container_horizontalAlignment), 0);
  if (rowKind == "ComboBoxRow") {
    trace.step(9, "the combo-box table and the \"Is Editable\" row");
    T7_Func_add_comboBoxTable(T7_Var_2(kindBox));
    // The table is already in the box at this point. A false answer ends the whole building, so
    // the tab then stops after this table and lacks "Tab" and all later rows.
    if (!selectedCompartType(compartType) ||
        !propertyRow.setFirstByRelation(compartType, nm(role::CompartType_propertyRow))) {
      return false;
    }
    addPropertyRowCheckBox(kindBox, "isEditable", "Is Editable", rowFlag(propertyRow, "isEditable"));
  } else if (rowKind == "CheckBoxRow") {
    trace.step(10, "the check-box table");
    T7_Func_add_checkBoxTable(T7_Var_2(kindBox));
  }
  return true;
}

bool addCompartTypeRows(TracedProcedure& trace, T7_Var_2& tab, const T7_Var_2& type) {
  T7_Var_2 compartType(nm(cls::CompartType));
  T7_Var_2 firstRespondentRow(nm(cls::PropertyRow));
  trace.step(5, "set the tab's caption to \"CompartmentProperties\"");
  tab.setAttrString(nm(attr::D_Tab_caption), "CompartmentProperties");
  trace.step(6, "the row \"Name\"");
  const std::string caption = T7_Func_get_elemType_attr_value(T7_Var_2(type), "caption");
  // The fallback is only what the row starts with; the type's own caption is not written here.
  T7_Func_add_NameRow(T7_Var_2(tab), "Name", caption.empty() ? "NewCompartment" : caption, "caption");
  trace.step(7, "the row \"Row Type\"");
  // Empty when the type has no property row; addKindPart then matches neither kind and leaves its
  // box empty.
  const std::string rowKind = T7_Func_get_elemType_combo_value(T7_Var_2(type), "rowType");
  T7_Func_add_ComboBoxRow(T7_Var_2(tab), "rowType", "Row Type", rowKind, "fill_type_comboBox", false);
  if (!addKindPart(trace, tab, rowKind)) return false;
  trace.step(11, "the row \"Tab\"");
  T7_Func_add_ComboBoxRow(T7_Var_2(tab), "caption", "Tab", T7_Func_get_elemType_combo_tab_value(T7_Var_2(type), "caption"),
                          "fill_tab_comboBox", true);
  trace.step(12, "the row \"Is Read Only\"");
  // Looks the row up again from the tree's selection instead of from the type argument. With no
  // property row the box starts unchecked.
  addPropertyRowCheckBox(tab, "isReadOnly", "Is Read Only", rowFlag(T7_Func_get_propertyRow(), "isReadOnly"));
  trace.step(13, "a row for each of the type's own flags and texts");
  for (const TypeRow& row : kTypeRows) {
    if (row.isCheckBox) {
      T7_Func_add_CheckBox(T7_Var_2(tab), row.attrName, row.caption,
                           T7_Func_get_elemType_attr_bool_value(T7_Var_2(type), row.attrName));
    } else {
      T7_Func_add_Row(T7_Var_2(tab), row.caption, T7_Func_get_elemType_attr_value(T7_Var_2(type), row.attrName),
                      row.attrName);
    }
  }
  trace.step(14, "the row \"Is First Respondent\"");
  if (!selectedCompartType(compartType)) return false;
  // The result may be ignored: without a property row the variable stays null and rowFlag answers
  // false.
  firstRespondentRow.setFirstByRelation(compartType, nm(role::CompartType_propertyRow));
  addPropertyRowCheckBox(tab, "isFirstRespondent", "Is First Respondent",
                         rowFlag(firstRespondentRow, "isFirstRespondent"));
  return true;
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_make_type_tab(T7_Var_2 treeNode) {
  auto trace = TracedProcedure::function("make_type_tab", {{"treeNode", treeNode}});
  trace.step(1, "take the type tab");
  T7_Var_2 tab = T7_Func_get_tab();
  // Declared ahead of the first goto because C++ does not allow a jump forward past an initialised
  // variable into its scope. A new local with an initialiser has to go above the gotos too, or
  // into a block of its own.
  T7_Var_2 type(nm(cls::Mapping_TypeWithMapping));
  // Without the tab there is nothing to rebuild, and nothing else may change.
  if (tab.isNull()) return tab;
  trace.step(2, "take the node's type");
  // Has to precede the deletion below, so that a node without type leaves the present rows in
  // place.
  if (!type.setFirstByRelation(treeNode, nm(role::D_TreeNode_typeWithMapping))) goto Failure;
  trace.step(3, "delete the tab's components");
  T7_Func_delete_container_components(T7_Var_2(tab));
  trace.step(4, "decide by the type's exact class");
  if (type.isTypeOf(nm(cls::CompartType))) {
    if (!addCompartTypeRows(trace, tab, type)) goto Failure;
  } else if (type.isTypeOf(nm(cls::NodeType)) || type.isTypeOf(nm(cls::EdgeType))) {
    T7_Func_make_elemType_property(T7_Var_2(type), T7_Var_2(tab));
  } else {
    goto Failure;
  }
  trace.step(16, "return the tab");
  return tab;
Failure:
  trace.showStep(15, "Error in make_type_tab");
  trace.step(16, "return the tab");
  return tab;
}

T7_Var_2 T7_Func_get_propertyRow() {
  auto trace = TracedProcedure::function("get_propertyRow");
  T7_Var_2 tree(nm(cls::D_Tree));
  T7_Var_2 node(nm(cls::D_TreeNode));
  T7_Var_2 type(nm(cls::Mapping_TypeWithMapping));
  T7_Var_2 propertyRow(nm(cls::PropertyRow));
  trace.step(1, "take the first tree");
  trace.step(2, "take its selected node");
  trace.step(3, "take the type the node shows");
  if (!tree.setFirstToRoot(nm(cls::D_Tree)) || !node.setFirstByRelation(tree, nm(role::D_Tree_selected)) ||
      !type.setFirstByRelation(node, nm(role::D_TreeNode_typeWithMapping))) {
    T7_Func_showMsg("Error in get_propertyRow");
    return propertyRow;
  }
  trace.step(4, "return the type's property row");
  // A type without a property row gives a null result and no message, unlike a missing tree,
  // selection or type; rowFlag accepts that null.
  propertyRow.setFirstByRelation(type, nm(role::CompartType_propertyRow));
  return propertyRow;
}

}  // extern "C"
