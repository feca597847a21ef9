/*
 * Shows and rewrites a type's mapping items in three tables that share one implementation. The
 * list in mappingTables() describes each table, and the exported functions only pick an entry by
 * number or class name. Filling goes from the selected tree node to its type, its mapping and the
 * items of one class; a write-back takes the same path after reading the table's rows, then
 * replaces those items as a whole. A deletion is a write-back with one row marked beforehand.
 */
#include "forms/mapping_tab.h"

#include <vector>

#include "elements/dialog_utilities.h"
#include "entry/tool_names.h"
#include "forms/dialog_builders.h"
#include "forms/handled_event.h"
#include "forms/table_rows.h"
#include "forms/table_tab.h"
#include "t7/cursor_natives.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Ties a table column to the item attribute it shows. The position in the list matters too: it is
// the index of the column's value in a row.
struct MappingColumn {
  const char* caption;
  toolmm::Name attribute;
};

// One kind of mapping item and the table that edits it; the tables stand on the tab in the
// order of their numbers.
struct MappingTable {
  TableTabShape shape;
  toolmm::Name itemClass;
  std::vector<MappingColumn> columns;
  // Counted from 1; it selects the entry in mappingTables() and also finds the table on the tab at
  // write-back, so the tables have to be added to the tab in this order.
  int32_t number;
};

// Built once, on the first call, and kept until the program ends, so the references and pointers
// handed out by the two lookups below stay valid.
const std::vector<MappingTable>& mappingTables() {
  static const std::vector<MappingTable> tables = {
      {{"MappingToObject", "MappingToObject", "AddMappingToObject", "DeleteMappingToObject", "update_mappingToObject",
        "delete_table_mappingToObject"},
       cls::Mapping_MappingToObject,
       {{"MappingToObject", attr::Mapping_MappingToObject_objectType},
        {"RoleInDomain", attr::Mapping_MappingToObject_roleName}},
       1},
      {{"MappingToLink", "MappingToLink", "AddMappingToLink", "DeleteMappingToLink", "update_mappingToLink",
        "delete_table_mappingToLink"},
       cls::Mapping_MappingToLink,
       {{"NavigationToStartObject", attr::Mapping_MappingToLink_pathToStartObject},
        {"NavigationToEndObject", attr::Mapping_MappingToLink_pathToEndObject},
        {"StartRole", attr::Mapping_MappingToLink_endRoleName}},
       2},
      {{"MappingToAttribute", "MappingToAttribute", "AddMappingToAttribute", "DeleteMappingToAttribute",
        "update_mappingToAttribute", "delete_table_mappingToAttribute"},
       cls::Mapping_MappingToAttribute,
       {{"NavigationToObject", attr::Mapping_MappingToAttribute_pathToObject},
        {"AttributeName", attr::Mapping_MappingToAttribute_attributeName}},
       3},
  };
  return tables;
}

// Number 2 gives index 1, the link table; a number outside 1 to 3 makes at() throw
// std::out_of_range.
const MappingTable& mappingTable(int32_t number) { return mappingTables().at(number - 1); }

const MappingTable* mappingTableOfClass(const std::string& itemClass) {
  for (const MappingTable& table : mappingTables())
    if (itemClass == table.itemClass.text) return &table;
  return nullptr;
}

// Compares the object's own class name, so an item of a subclass does not count as one of the
// kind.
bool isItemOf(const T7_Var_2& item, const MappingTable& table) {
  return T7_Func_getCurrObjClassName(item) == table.itemClass.text;
}

// Null when the type has no mapping; the write-back tests for this to decide whether to make one.
T7_Var_2 firstMappingOf(const T7_Var_2& type) {
  T7_Var_2 mapping(nm(cls::Mapping_Mapping));
  mapping.setFirstByRelation(type, nm(role::Mapping_TypeWithMapping_mapping));
  return mapping;
}

// The columns are added in the order of kind.columns, the same order in which rows are filled and
// read back. The table is filled only once it has its columns.
void addMappingTable(T7_Var_2& tab, const MappingTable& kind) {
  T7_Var_2 table = buildTableTab(tab, kind.shape, [&](T7_Var_2& tableType) {
    for (const MappingColumn& column : kind.columns)
      T7_Func_add_ColumnType_TextBox(T7_Var_2(tableType), column.caption);
  });
  T7_Func_fill_Mapping_Table(T7_Var_2(table), std::string(kind.itemClass.text));
}

void deleteItemsOf(const T7_Var_2& mapping, const MappingTable& kind) {
  T7_Var_2 item(nm(cls::Mapping_MappingItem));
  if (!item.setFirstByRelation(mapping, nm(role::Mapping_Mapping_mappingItem))) return;
  do {
    if (isItemOf(item, kind)) item.deleteObj();
  } while (item.next());
}

// Needs at least as many values in each row as the kind has columns, since row[i] is read
// unchecked; rowsToWriteBack gets that count from the caller.
void appendItems(T7_Var_2& mapping, const MappingTable& kind, const std::vector<TableRowValues>& rows) {
  for (const TableRowValues& row : rows) {
    T7_Var_2 item = newDialogObject(kind.itemClass);
    mapping.addLink(item, nm(role::Mapping_Mapping_mappingItem));
    for (size_t i = 0; i < kind.columns.size(); ++i) item.setAttrString(nm(kind.columns[i].attribute), row[i]);
  }
}

// The items of the table's kind in the selected type's mapping become the table's rows, after
// the items of the other kinds; a short row changes nothing.
void writeBackMappingTable(const MappingTable& kind) {
  const std::string failure = std::string("Error in ") + kind.shape.writeBackProcedure;
  T7_Var_2 event = handledDialogEvent();
  const T7_Var_2 form = activeDialogForm();
  if (event.isNull() || form.isNull()) {
    T7_Func_showMsg(failure);
    return;
  }
  // Found through the event's form, so the event goes only once they are found.
  const T7_Var_2 table = tableOfForm(form, {"HorizontalBox", "TabContainer", "tab2"}, kind.number);
  const T7_Var_2 node = selectedTreeNode();
  deleteHandledEvent(event);
  // Ends without a message, unlike the failures around it; the event is already deleted by then.
  if (table.isNull() || node.isNull()) return;
  T7_Var_2 type(nm(cls::Mapping_TypeWithMapping));
  // The rows are read before the model is touched, so a failure here leaves the old items in
  // place.
  const auto rows = rowsToWriteBack(table, kind.columns.size());
  if (!type.setFirstByRelation(node, nm(role::D_TreeNode_typeWithMapping)) || !rows) {
    T7_Func_showMsg(failure);
    return;
  }
  const T7_Var_2 existing = firstMappingOf(type);
  T7_Var_2 mapping(nm(cls::Mapping_Mapping));
  if (existing.isNull()) {
    mapping.addObj(nm(cls::Mapping_Mapping));
    type.addLink(mapping, nm(role::Mapping_TypeWithMapping_mapping));
  } else {
    mapping.assign(existing);
  }
  // The table's items are replaced, not compared. With items O1, L1, O2 in the mapping and rows A,
  // B in the object table, O1 and O2 are deleted and L1, A, B remain, in that order.
  deleteItemsOf(mapping, kind);
  appendItems(mapping, kind, *rows);
}

// The mark has to be set before the write-back reads the rows. The write-back looks up the dialog
// event again, so marking must leave that event in place.
void deleteMappingRow(int32_t number) {
  T7_Func_set_row_deleted();
  writeBackMappingTable(mappingTable(number));
}

}  // namespace

extern "C" {

void T7_Func_add_mappingToObject(T7_Var_2 tab) { addMappingTable(tab, mappingTable(1)); }
void T7_Func_add_mappingToLink(T7_Var_2 tab) { addMappingTable(tab, mappingTable(2)); }
void T7_Func_add_mappingToAttribute(T7_Var_2 tab) { addMappingTable(tab, mappingTable(3)); }

// An unknown class name, a type without a mapping or a mapping without items leaves the table as
// it is.
void T7_Func_fill_Mapping_Table(T7_Var_2 table, std::string itemClass) {
  const MappingTable* kind = mappingTableOfClass(itemClass);
  T7_Var_2 type(nm(cls::Mapping_TypeWithMapping));
  T7_Var_2 item(nm(cls::Mapping_MappingItem));
  if (kind == nullptr || !type.setFirstByRelation(selectedTreeNode(), nm(role::D_TreeNode_typeWithMapping)) ||
      !item.setFirstByRelation(firstMappingOf(type), nm(role::Mapping_Mapping_mappingItem)))
    return;
  do {
    // In a do-while loop, continue goes to the condition, so item.next() still runs and the walk
    // moves on.
    if (!isItemOf(item, *kind)) continue;
    TableRowValues values;
    for (const MappingColumn& column : kind->columns) values.push_back(item.getAttrByObjType(nm(column.attribute)));
    addTableRow(table, values);
  } while (item.next());
}

// The names after T7_Func_ here and in the delete functions repeat the strings in mappingTables(),
// so a rename has to change both.
void T7_Func_update_mappingToObject() { writeBackMappingTable(mappingTable(1)); }
void T7_Func_update_mappingToLink() { writeBackMappingTable(mappingTable(2)); }
void T7_Func_update_mappingToAttribute() { writeBackMappingTable(mappingTable(3)); }

void T7_Func_delete_table_mappingToObject() { deleteMappingRow(1); }
void T7_Func_delete_table_mappingToLink() { deleteMappingRow(2); }
void T7_Func_delete_table_mappingToAttribute() { deleteMappingRow(3); }

}  // extern "C"
