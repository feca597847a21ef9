/*
 * Shows a pop-up menu as table rows and rebuilds the menu from them. Filling writes a row of name,
 * procedure and number per item; writing back reads the cells in the same order, so a change of
 * columns must be made on both sides. The write-back parses the whole table into MenuItem values,
 * then finds or makes the menu, empties it and adds the items anew. Menu items therefore do not
 * survive an edit, and no reference to one should be kept across it. Deleting a row is a mark on
 * the row followed by the same write-back.
 */
#include "typedialog/popup_table.h"

#include <optional>
#include <vector>

#include "editors/decimal_number.h"
#include "elements/dialog_utilities.h"
#include "elements/log_and_events.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/handled_event.h"
#include "forms/table_rows.h"
#include "forms/table_tab.h"
#include "t7/message_natives.h"
#include "typedialog/combo_box_column.h"
#include "t7/natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

constexpr const char* kProcedureNames[] = {"properties_test", "delete", "delete_definition",
                                           "copy",            "paste",  "rename_all_occurrences"};

struct MenuItem {
  std::string name;
  std::string procedureName;
  int32_t nr = 0;
};

void addItemRows(T7_Var_2& table, const T7_Var_2& popUpDiagram) {
  T7_Var_2 item(nm(cls::PopUpElement));
  // A missing menu or one without items adds no rows. Otherwise the cursor already stands on the
  // first item, which is why the loop steps only at its end.
  if (popUpDiagram.isNull() || !item.setFirstByRelation(popUpDiagram, nm(role::PopUpDiagram_popUpElement))) return;
  do {
    addTableRow(table, {item.getAttrString(nm(attr::PopUpElement_id)),
                        item.getAttrString(nm(attr::PopUpElement_procedure_name)),
                        std::to_string(item.getAttrInt(nm(attr::PopUpElement_nr)))});
  } while (item.next());
}

// An empty number is 0; a short row or a text that is no number is reported, and there are none.
std::optional<std::vector<MenuItem>> menuItemsOf(const T7_Var_2& table) {
  // At least three cells are needed, because the loop below reads cells 0 to 2 without a further
  // check.
  const auto rows = rowsToWriteBack(table, 3);
  if (!rows) {
    T7_Func_showMsg("Error in update_popUpDiagram");
    return std::nullopt;
  }
  std::vector<MenuItem> items;
  for (const TableRowValues& cells : *rows) {
    const auto nr = reportedCellNumber("Nr", cells[2]);
    // One bad number discards the whole list: for the numbers 1, x, 3 the first item is already
    // collected, yet none is returned.
    if (!nr) return std::nullopt;
    items.push_back({cells[0], cells[1], *nr});
  }
  return items;
}

T7_Var_2 popUpDiagramOf(T7_Var_2& elemType) {
  T7_Var_2 popUpDiagram(nm(cls::PopUpDiagram));
  // An existing menu is reused, so only its items are replaced; a new one is made and linked only
  // for a type that has none.
  if (popUpDiagram.setFirstByRelation(elemType, nm(role::ElemType_popUpDiagram))) return popUpDiagram;
  addObjTraced(popUpDiagram, nm(cls::PopUpDiagram));
  popUpDiagram.setAttrString(nm(attr::PopUpDiagram_id), "PopUpDiagram");
  addLinkTraced(popUpDiagram, elemType, nm(role::PopUpDiagram_elemType));
  return popUpDiagram;
}

void addMenuItem(T7_Var_2& popUpDiagram, const MenuItem& written) {
  T7_Var_2 item(nm(cls::PopUpElement));
  addObjTraced(item, nm(cls::PopUpElement));
  item.setAttrString(nm(attr::PopUpElement_id), written.name);
  // The table has no column for caption or visibility, so both are set here: the caption equals
  // the name, and a rebuilt item is visible.
  item.setAttrString(nm(attr::PopUpElement_caption), written.name);
  item.setAttrInt(nm(attr::PopUpElement_nr), written.nr);
  item.setAttrBool(nm(attr::PopUpElement_visibility), true);
  item.setAttrString(nm(attr::PopUpElement_procedure_name), written.procedureName);
  addLinkTraced(popUpDiagram, item, nm(role::PopUpDiagram_popUpElement));
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_add_ColumnType_popUp_ComboBox(T7_Var_2 table, std::string name) {
  auto trace = TracedProcedure::function("add_ColumnType_popUp_ComboBox", {{"table", table}, {"name", name}});
  T7_Var_2 comboBox(nm(cls::D_ComboBox));
  T7_Var_2 column = newComboBoxColumn(trace, table, name, true, comboBox);
  trace.step(4, "an item for each procedure name");
  // The names are only offered in the list; the write-back stores the cell's text without
  // comparing it with them.
  for (const char* procedureName : kProcedureNames) newTracedComboBoxItem(comboBox, procedureName);
  trace.step(5, "return the column");
  return column;
}

void T7_Func_fill_popUpDiagramTable(T7_Var_2 table, T7_Var_2 elemType) {
  auto trace = TracedProcedure::procedure("fill_popUpDiagramTable", {{"table", table}, {"elemType", elemType}});
  T7_Var_2 popUpDiagram(nm(cls::PopUpDiagram));
  trace.step(1, "take the type's pop-up menu");
  // The result is not tested here, since addItemRows checks for a missing menu itself.
  popUpDiagram.setFirstByRelation(elemType, nm(role::ElemType_popUpDiagram));
  trace.step(2, "a row for each of its items");
  addItemRows(table, popUpDiagram);
}

void T7_Func_update_popUpDiagram_table(T7_Var_2 table, T7_Var_2 popUpDiagram) {
  auto trace = TracedProcedure::procedure(
      "update_popUpDiagram_table", {{"table", table}, {"popUpDiagram", popUpDiagram}});
  addItemRows(table, popUpDiagram);
}

void T7_Func_update_popUpDiagram() {
  auto trace = TracedProcedure::procedure("update_popUpDiagram");
  trace.step(1, "take the dialog event");
  T7_Var_2 event = handledDialogEvent();
  trace.step(2, "take the selected element type");
  const T7_Var_2 type = selectedTreeType();
  T7_Var_2 elemType(nm(cls::ElemType));
  T7_Var_2 table(nm(cls::D_VTable));
  // The tree can also select a compartment type, which has no menu here; elemType then stays null
  // and the test below ends with the message.
  if (!type.isNull() && !type.isTypeOf(nm(cls::CompartType))) elemType.assign(type);
  trace.step(3, "take the table");
  if (event.isNull() || elemType.isNull() || !table.setFirstByRelation(event, nm(role::D_Event_source))) {
    T7_Func_showMsg("Error in update_popUpDiagram");
    return;
  }
  const auto items = menuItemsOf(table);
  if (!items) {
    // The menu stays as it was, and the table shows it so.
    showKeptRows(table, [&elemType](T7_Var_2& shown) {
      T7_Func_fill_popUpDiagramTable(T7_Var_2(shown), T7_Var_2(elemType));
    });
    return;
  }
  trace.step(4, "take or create the type's pop-up menu");
  T7_Var_2 popUpDiagram = popUpDiagramOf(elemType);
  trace.step(5, "delete its items");
  // The old items go before the new ones are added; otherwise a menu of three items saved
  // unchanged would have six.
  T7_Func_clear_popUpDiagram(T7_Var_2(popUpDiagram));
  trace.step(6, "an item for each row not deleted");
  for (const MenuItem& item : *items) addMenuItem(popUpDiagram, item);
  trace.step(7, "delete the event");
  T7_Func_delete_event();
}

// Deletes the items but keeps the menu object and its link to the type. The first item is asked
// for again on each pass, since the one before it is gone.
void T7_Func_clear_popUpDiagram(T7_Var_2 popUpDiagram) {
  auto trace = TracedProcedure::procedure("clear_popUpDiagram", {{"popUpDiagram", popUpDiagram}});
  T7_Var_2 item(nm(cls::PopUpElement));
  while (item.setFirstByRelation(popUpDiagram, nm(role::PopUpDiagram_popUpElement))) item.deleteObj();
}

void T7_Func_delete_table() {
  auto trace = TracedProcedure::procedure("delete_table");
  trace.step(1, "mark the selected row deleted");
  // The mark must be set before the write-back, which leaves marked rows out: of three rows with
  // the second marked, two become menu items.
  T7_Func_set_row_deleted();
  trace.step(2, "write the table back");
  T7_Func_update_popUpDiagram();
  trace.step(3, "delete the event");
  T7_Func_delete_event();
}

}  // extern "C"
