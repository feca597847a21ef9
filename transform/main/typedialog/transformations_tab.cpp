/*
 * Fills the dialog's "tab3" with text fields for the selected type, driven by two tables of
 * captions and attribute names. The tab builder finds the tab in the form, empties it and picks a
 * fill function by the type's class; both fill functions use the same row helper and then add a
 * table of their own where one applies. Emptying has to come before filling, because the fill
 * functions only add. The tab itself is kept and handed back, so that the caller can queue its
 * refresh.
 */
#include "typedialog/transformations_tab.h"

#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/container_table.h"
#include "forms/dialog_builders.h"
#include "forms/labelled_rows.h"
#include "t7/message_natives.h"
#include "typedialog/blocking_table.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The attribute name is used twice: the row helper reads the field's first text through it and
// also passes it on to the new row. It is a plain string, so the compiler does not notice a
// misspelt one.
struct ProcedureRow {
  const char* caption;
  const char* attrName;
};

// "Get Definition" once only: a second field on the same attribute would write back the text
// it showed when the tab was built over an edit made in the first.
constexpr ProcedureRow kElemTypeRows[] = {
    {"L2click Event", "l2ClickEvent"},
    {"Properties", "procProperties"},
    {"New Element", "procNewElement"},
    {"Delete Element", "procDeleteElement"},
    {"Get Definition", "procGetDefinition"},
    {"Create Domain", "procCreateElementDomain"},
    {"Delete Domain", "procDeleteElementDomain"},
    {"Insert Definition Into Scope", "procInsertDefinitionIntoScope"},
    {"Element Entered", "procElementEntered"},
    {"Unique ID For Paste", "unique_id_for_paste"},
};

// The rows are added in the order of this table. "Create Domain" and "Delete Domain" also stand in
// the element type's table, but with other attributes, so it is the attribute name and not the
// caption that tells the fields apart.
constexpr ProcedureRow kCompartTypeRows[] = {
    {"Start Value Generate", "procStartValue"},
    {"Blocking Field Entered", "procBlockingFieldEntered"},
    {"Forced Values Field Entered", "procForcedValuesFieldEntered"},
    {"Check Compartment Field Entered", "procCheckCompartmentFieldEntered"},
    {"Generate Items ClickBox", "procGenerateItemsClickBox"},
    {"Compose", "procCompose"},
    {"Decompose", "procDecompose"},
    {"Field Entered", "procFieldEntered"},
    {"Create Domain", "procCreateCompartmentDomain"},
    {"Update Domain", "procUpdateCompartmentDomain"},
    {"Delete Domain", "procDeleteCompartmentDomain"},
};

// Takes the array by reference so that its length N is deduced: 10 for the element type's table,
// 11 for the compartment type's. An entry added to either table gets its row with no other change.
template <size_t N>
void addProcedureRows(const T7_Var_2& type, T7_Var_2& tab, const ProcedureRow (&rows)[N]) {
  for (const ProcedureRow& row : rows) {
    T7_Func_add_Row(T7_Var_2(tab), row.caption, T7_Func_get_elemType_attr_value(T7_Var_2(type), row.attrName),
                    row.attrName);
  }
}

// The form's "tab3"; null when the form has another shape.
T7_Var_2 transformationsTab(const T7_Var_2& form) {
  T7_Var_2 component(nm(cls::D_Component));
  component.assign(form);
  // Each lookup searches in the component found just before, so "tab3" is sought only inside the
  // "TabContainer" of the "HorizontalBox". A missing step ends the loop with a null handle, which
  // the tab builder takes as having no tab.
  for (const char* id : {"HorizontalBox", "TabContainer", "tab3"}) {
    if (component.isNull()) break;
    component.assign(T7_Func_get_component_from_container_by_id(T7_Var_2(component), id));
  }
  return component;
}

// The table type with its captions and column comes first, because the table is made from it. The
// handlers and the rows for the compartment type follow once the table exists.
void addBlockingTable(const T7_Var_2& compartType, T7_Var_2& tab) {
  T7_Var_2 label = newTracedDialogComponent(cls::D_Label, tab);
  label.setAttrString(nm(attr::D_Component_id), "Blocking");
  label.setAttrString(nm(attr::D_Label_caption), "Blocking");
  T7_Var_2 tableType = T7_Func_add_TableType(T7_Var_2(tab));
  tableType.setAttrString(nm(attr::D_VTableType_insertButtonCaption), "AddBlockedField");
  tableType.setAttrString(nm(attr::D_VTableType_deleteButtonCaption), "DeleteBlockedField");
  T7_Func_add_ColumnType_blocking_ComboBox(T7_Var_2(tableType), "Blocked Field", T7_Var_2(compartType));
  T7_Var_2 table = T7_Func_add_Table(T7_Var_2(tableType), T7_Var_2(tab));
  // The handlers are given as strings, so the compiler does not notice when one of these functions
  // is renamed.
  T7_Func_add_d_eventHandler(T7_Var_2(table), "FocusLost", "update_blockingTable");
  T7_Func_add_d_eventHandler(T7_Var_2(table), "DeleteButtonClick", "delete_blockingTable");
  T7_Func_fill_blockingTable(T7_Var_2(table), T7_Var_2(compartType));
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_make_UT_tab(T7_Var_2 treeNode) {
  auto trace = TracedProcedure::function("make_UT_tab", {{"treeNode", treeNode}});
  T7_Var_2 form(nm(cls::D_Form));
  T7_Var_2 tab(nm(cls::D_Tab));
  T7_Var_2 type(nm(cls::Mapping_TypeWithMapping));
  trace.step(1, "take the form");
  if (!form.setFirstToRoot(nm(cls::D_Form))) {
    T7_Func_showMsg("Error in make_UT_tab");
    return tab;
  }
  trace.step(2, "find the tab \"tab3\"");
  tab.assign(transformationsTab(form));
  // A form of another shape has no tab to rebuild.
  if (tab.isNull()) return tab;
  trace.step(3, "take the node's type");
  // A node without a type is no error here: the handle stays null, and the null test in the branch
  // below sends it to the compartment rows before any class is asked for.
  type.setFirstByRelation(treeNode, nm(role::D_TreeNode_typeWithMapping));
  trace.step(4, "delete the tab's components");
  // Only the contents go; the tab stays for the refill and for the caller. Without this step a
  // rebuild would add a second set of rows to the old one.
  T7_Func_delete_container_components(T7_Var_2(tab));
  if (type.isNull() || type.isTypeOf(nm(cls::CompartType))) {
    trace.step(5, "the rows of a compartment type");
    T7_Func_make_universal_compart_tab(T7_Var_2(type), T7_Var_2(tab));
  } else if (type.isTypeOf(nm(cls::EdgeType)) || type.isTypeOf(nm(cls::NodeType))) {
    trace.step(6, "the rows of an element type");
    T7_Func_make_universal_elem_tab(T7_Var_2(type), T7_Var_2(tab));
  } else {
    trace.step(7, "show the error");
    // The tab was emptied above, so for a type of another class it goes back without rows, yet not
    // null, and a caller that tests only for null still refreshes it.
    T7_Func_showMsg("Error in make_UT_tab");
  }
  trace.step(8, "return the tab");
  return tab;
}

void T7_Func_make_universal_elem_tab(T7_Var_2 elemType, T7_Var_2 tab) {
  auto trace = TracedProcedure::procedure("make_universal_elem_tab", {{"elemType", elemType}, {"tab", tab}});
  trace.step(1, "a row for each procedure attribute");
  addProcedureRows(elemType, tab, kElemTypeRows);
  trace.step(2, "the container table of a box type");
  // Both box and line types arrive here from the tab builder, and a line type ends with its
  // procedure rows.
  if (elemType.isTypeOf(nm(cls::NodeType))) T7_Func_add_container_table(T7_Var_2(tab));
}

// Also runs with a null type, which the tab builder passes on for a node without one; the blocking
// table is then built with that same null type.
void T7_Func_make_universal_compart_tab(T7_Var_2 compartType, T7_Var_2 tab) {
  auto trace = TracedProcedure::procedure("make_universal_compart_tab", {{"compartType", compartType}, {"tab", tab}});
  trace.step(1, "a row for each procedure attribute");
  addProcedureRows(compartType, tab, kCompartTypeRows);
  trace.step(2, "the blocking table");
  addBlockingTable(compartType, tab);
}

}  // extern "C"
