/*
 * Replaces the value items of the selected compartment type with new ones made from the table's
 * rows. The handler first gathers all it needs, the event, form, type, table, rows and styles, and
 * gives up before touching an item if something is missing. Only then does it delete the old items
 * and add one for each row. The check-box procedure uses the same helper to give an empty type its
 * two items. Both delete the dialog event they took before they change value items.
 */
#include "typedialog/value_item_write_back.h"

#include <string>
#include <vector>

#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/handled_event.h"
#include "forms/table_tab.h"
#include "t7/message_natives.h"
#include "typedialog/value_item_styles.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// The cells read from each row: value, element style, compartment style, notation. addRowItem
// reads indexes 0 to 3, so fewer would not do.
constexpr size_t kColumnCount = 4;

// The compartment type of the selected node of the repository's first tree, the type tree;
// false when the node shows the element type.
bool selectedCompartType(T7_Var_2& compartType) {
  T7_Var_2 tree(nm(cls::D_Tree));
  T7_Var_2 node(nm(cls::D_TreeNode));
  // The role can also lead to an element type, hence the class test at the end. After false the
  // cursor must not be used, as it may already stand at that element type.
  return tree.setFirstToRoot(nm(cls::D_Tree)) && node.setFirstByRelation(tree, nm(role::D_Tree_selected)) &&
         compartType.setFirstByRelation(node, nm(role::D_TreeNode_typeWithMapping)) &&
         compartType.isTypeOf(nm(cls::CompartType));
}

// The styles of every compartment type of the element type, type after type.
std::vector<T7_Var_2> compartStylesOf(const std::vector<T7_Var_2>& compartTypes) {
  std::vector<T7_Var_2> styles;
  for (const T7_Var_2& compartType : compartTypes) {
    for (const T7_Var_2& style : linkedObjects(compartType, "CompartStyle", "compartStyle")) styles.push_back(style);
  }
  return styles;
}

void deleteValueItems(const T7_Var_2& compartType) {
  for (T7_Var_2 item : linkedObjects(compartType, "ChoiceItem", "choiceItem")) {
    T7_Var_2 notation(nm(cls::Notation));
    // The notation is reached through the item, so it has to go first. Styles linked to the item
    // are not deleted.
    if (notation.setFirstByRelation(item, nm(role::ChoiceItem_notation))) notation.deleteObj();
    item.deleteObj();
  }
}

T7_Var_2 addValueItem(T7_Var_2& compartType, const std::string& value) {
  T7_Var_2 item = newTracedDialogObject(cls::ChoiceItem);
  item.setAttrString(nm(attr::ChoiceItem_value), value);
  addLinkTraced(compartType, item, nm(role::CompartType_choiceItem));
  return item;
}

// What a row may link: the element type's element styles and its compartment types' styles.
struct OfferedStyles {
  std::vector<T7_Var_2> elemStyles;
  std::vector<T7_Var_2> compartStyles;
};

// Cells "yes", "Bold", "" and "Y" give an item "yes" linked to the element style "Bold", without
// compartment style and with a new notation "Y". A text that matches no style leaves out the link
// and is not reported.
void addRowItem(T7_Var_2& compartType, const TableRowValues& cells, const OfferedStyles& offered) {
  T7_Var_2 item = addValueItem(compartType, cells[0]);
  T7_Var_2 elemStyle = styleNamed(offered.elemStyles, cells[1]);
  if (!elemStyle.isNull()) addLinkTraced(elemStyle, item, nm(role::ElemStyle_choiceItem));
  T7_Var_2 compartStyle = styleNamed(offered.compartStyles, cells[2]);
  if (!compartStyle.isNull()) addLinkTraced(compartStyle, item, nm(role::CompartStyle_choiceItem));
  if (cells[3].empty()) return;
  T7_Var_2 notation = newTracedDialogObject(cls::Notation);
  notation.setAttrString(nm(attr::Notation_value), cells[3]);
  addLinkTraced(item, notation, nm(role::ChoiceItem_notation));
}

// The styles the rows may name; false when there are rows but no element type with
// compartment types behind the active element.
bool stylesForRows(const std::vector<TableRowValues>& rows, OfferedStyles& offered) {
  // Without rows no style is looked up, so emptying the table works without an element type and
  // removes all value items.
  if (rows.empty()) return true;
  const T7_Var_2 elemType = activeDefinedType();
  const auto compartTypes = linkedObjects(elemType, "CompartType", "compartType");
  if (compartTypes.empty()) return false;
  offered.elemStyles = linkedObjects(elemType, "ElemStyle", "elemStyle");
  offered.compartStyles = compartStylesOf(compartTypes);
  return true;
}

}  // namespace

extern "C" {

void T7_Func_update_comboBoxTable() {
  auto trace = TracedProcedure::procedure("update_comboBoxTable");
  trace.step(1, "take the dialog event");
  T7_Var_2 event = handledDialogEvent();
  if (event.isNull()) {
    T7_Func_showMsg("Error in update_comboBoxTable");
    return;
  }
  // The form is the event's, so the event goes only once the table is found.
  trace.step(2, "take the form and the selected compartment type");
  const T7_Var_2 form = activeDialogForm();
  T7_Var_2 compartType(nm(cls::CompartType));
  const bool found = !form.isNull() && selectedCompartType(compartType);
  trace.step(4, "find the table");
  // The lookup runs only with a form and a compartment type at hand; otherwise a null cursor
  // stands in, and the error is shown after the event is deleted.
  const T7_Var_2 table = found ? tableOfForm(form, {"HorizontalBox", "TabContainer", "tab1", "ComboRow"}, 1)
                               : T7_Var_2(nm(cls::D_VTable));
  deleteHandledEvent(event);
  if (!found) {
    T7_Func_showMsg("Error in update_comboBoxTable");
    return;
  }
  // A missing container has been reported by the lookup.
  if (table.isNull()) return;
  const auto rows = rowsToWriteBack(table, kColumnCount);
  OfferedStyles offered;
  // The test of rows must stay first, since the second condition reads through it.
  if (!rows || !stylesForRows(*rows, offered)) {
    T7_Func_showMsg("Error in update_comboBoxTable");
    return;
  }
  trace.step(3, "delete the old value items");
  // Must come before the new items are added, because it deletes every item the type has. The row
  // values and styles were collected earlier and do not depend on the old items.
  deleteValueItems(compartType);
  trace.step(5, "a value item for each row not deleted");
  for (const TableRowValues& cells : *rows) addRowItem(compartType, cells, offered);
}

void T7_Func_make_checkBoxTable() {
  auto trace = TracedProcedure::procedure("make_checkBoxTable");
  trace.step(1, "take the dialog event and delete it");
  T7_Var_2 event = handledDialogEvent();
  T7_Var_2 form(nm(cls::D_Form));
  T7_Var_2 compartType(nm(cls::CompartType));
  trace.step(2, "take the form and the selected compartment type");
  // The form only has to exist; nothing is read from it here.
  const bool found = !event.isNull() && form.setFirstToRoot(nm(cls::D_Form)) && selectedCompartType(compartType);
  deleteHandledEvent(event);
  if (!found) {
    T7_Func_showMsg("Error in make_checkBoxTable");
    return;
  }
  trace.step(3, "stop when the compartment type has value items");
  // Calling this again therefore adds nothing, and a type with a single item keeps just that one.
  if (!linkedObjects(compartType, "ChoiceItem", "choiceItem").empty()) return;
  trace.step(4, "the value items \"true\" and \"false\"");
  addValueItem(compartType, "true");
  addValueItem(compartType, "false");
}

}  // extern "C"
