#include "domain/attribute_table.h"

#include <optional>
#include <vector>

#include "domain/attribute_retyping.h"
#include "domain/domain_support.h"
#include "elements/commands.h"
#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "forms/dialog_builders.h"
#include "forms/handled_event.h"
#include "forms/table_rows.h"
#include "forms/table_tab.h"
#include "t7/message_natives.h"
#include "t7/metamodel_editing.h"
#include "t7/mm_elem_iter.h"
#include "t7/repository_user.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

struct AttributeRow {
  std::string name;
  std::string typeName;
  bool deleted = false;
  T7_Var_2 typeCell;
};

// Null when a row lacks its two cells.
bool readRow(const T7_Var_2& row, AttributeRow& read) {
  T7_Var_2 cell(nm(cls::D_VTableCell));
  read.deleted = row.getAttrBool(nm(attr::D_VTableRow_deleted));
  if (!cell.setFirstByRelation(row, nm(role::D_VTableRow_vTableCell))) return false;
  read.name = cell.getAttrString(nm(attr::D_VTableCell_value));
  if (!cell.next()) return false;
  read.typeName = cell.getAttrString(nm(attr::D_VTableCell_value));
  read.typeCell.assign(cell);
  return true;
}

// The row's attribute when the class has it, and the type its line shows: the row's, or the one
// the class keeps; none when the class does not take it, and the row is left out of the text.
std::optional<std::string> addRowAttribute(const std::string& className, const AttributeRow& row) {
  if (row.name.empty()) return row.typeName;
  if (t7::MM_existsAttr(className, row.name, row.typeName)) return row.typeName;
  // An attribute of a type the table does not offer (an enumeration) stays as it is.
  if (t7::RepositoryUser::hasAttr(className, row.name) && !isAttributeTypeName(row.typeName)) return row.typeName;
  if (refusedAttribute(row.name, row.typeName)) return std::nullopt;
  if (const auto oldType = ownOfferedType(className, row.name)) {
    return retypedAttribute(className, row.name, *oldType, row.typeName);
  }
  if (!t7::MM_existsClass(className)) return row.typeName;
  // The metamodel's message says why an attribute it refuses was not made (a global attribute
  // of that name has another type, say).
  t7::MM_addAttrByTypeName(className, row.name, row.typeName);
  if (!t7::MM_existsAttr(className, row.name, row.typeName)) return std::nullopt;
  return row.typeName;
}

// The table comes to show what the class holds: a refused row goes, and a row whose type the
// class kept shows that type.
class TableCorrection {
 public:
  void refuse(const T7_Var_2& row) { refused_.emplace_back(nm(cls::D_VTableRow)).assign(row); }
  // The item the user chose stays linked to the cell until it is let go, and the table shown
  // again would take its type back from it.
  void showKeptType(AttributeRow& row, const std::string& keptType) {
    T7_Var_2 chosen(nm(cls::D_Item));
    while (chosen.setFirstByRelation(row.typeCell, nm(role::D_VTableCell_selectedItem))) {
      row.typeCell.deleteLink(chosen, nm(role::D_VTableCell_selectedItem));
    }
    row.typeCell.setAttrString(nm(attr::D_VTableCell_value), keptType);
    changed_ = true;
  }
  void apply(const T7_Var_2& table) {
    for (T7_Var_2& row : refused_) row.deleteObj();
    if (changed_ || !refused_.empty()) T7_Func_d_componentRefreshCmd(T7_Var_2(table), "Refresh");
  }

 private:
  std::vector<T7_Var_2> refused_;
  bool changed_ = false;
};

// The class gives up the attributes of the rows the user deleted.
void detachDeletedRows(const std::string& className, const T7_Var_2& table) {
  T7_Var_2 row(nm(cls::D_VTableRow));
  AttributeRow read;
  if (!row.setFirstByRelation(table, nm(role::D_VTable_vTableRow))) return;
  do {
    if (readRow(row, read) && read.deleted && !read.name.empty() &&
        t7::RepositoryUser::hasAttr(className, read.name) && !keptToolClass(className)) {
      t7::MM_detachAttr(read.name, className);
    }
  } while (row.next());
}

}  // namespace

extern "C" {

void T7_Func_add_attributeTable(T7_Var_2 form) {
  T7_Var_2 table = T7_Func_add_attributeElements(T7_Var_2(form));
  T7_Func_add_d_eventHandler(T7_Var_2(table), "FocusLost", "update_attributeTable");
  T7_Func_add_d_eventHandler(T7_Var_2(table), "DeleteButtonClick", "delete_attributeTable");
  T7_Func_fill_attributeTable(T7_Var_2(table));
}

T7_Var_2 T7_Func_add_attributeElements(T7_Var_2 form) {
  T7_Var_2 tableType = T7_Func_add_TableType(T7_Var_2(form));
  tableType.setAttrString(nm(attr::D_VTableType_insertButtonCaption), "AddAttribute");
  tableType.setAttrString(nm(attr::D_VTableType_deleteButtonCaption), "DeleteAttribute");
  T7_Func_add_ColumnType_TextBox(T7_Var_2(tableType), "Name");
  T7_Func_add_ColumnType_attribute_ComboBox(T7_Var_2(tableType), "Type");
  return T7_Func_add_Table(T7_Var_2(tableType), T7_Var_2(form));
}

T7_Var_2 T7_Func_add_ColumnType_attribute_ComboBox(T7_Var_2 tableType, std::string caption) {
  T7_Var_2 column = newTableColumn(tableType, caption, true);
  column.setAttrString(nm(attr::D_VTableColumnType_defaultValue), "");
  T7_Var_2 comboBox = newDialogObject(cls::D_ComboBox);
  comboBox.setAttrBool(nm(attr::D_ComboBox_editable), false);
  column.addLink(comboBox, nm(role::D_VTableColumnType_defaultComponent));
  for (const char* typeName : kTableAttributeTypes) {
    T7_Var_2 item = newDialogObject(cls::D_Item);
    item.setAttrString(nm(attr::D_Item_value), typeName);
    comboBox.addLink(item, nm(role::D_ComboBox_item));
  }
  return column;
}

void T7_Func_fill_attributeTable(T7_Var_2 table) {
  const T7_Var_2 box = T7_Func_get_active_element();
  const std::string className = compartmentText(box, "Name");
  std::string name;
  std::string typeName;
  if (box.isNull() || className.empty()) return;
  auto& walk = t7::MMElemIter::instance();
  for (bool more = walk.firstDirectAttr(className, name, typeName); more;
       more = walk.nextDirectAttr(className, name, typeName)) {
    addTableRow(table, {name, typeName});
  }
}

std::string T7_Func_add_atributes_from_table(std::string className, T7_Var_2 table) {
  std::string text;
  T7_Var_2 row(nm(cls::D_VTableRow));
  AttributeRow read;
  TableCorrection correction;
  if (!row.setFirstByRelation(table, nm(role::D_VTable_vTableRow))) return text;
  do {
    if (!readRow(row, read)) {
      T7_Func_showMsg("Error in add_atributes_from_table");
      break;
    }
    if (read.deleted) continue;
    const auto shownType = addRowAttribute(className, read);
    if (!shownType) {
      correction.refuse(row);
      continue;
    }
    text += read.name + ":" + *shownType + "\n";
    if (*shownType != read.typeName) correction.showKeptType(read, *shownType);
  } while (row.next());
  correction.apply(table);
  return text;
}

void T7_Func_update_attributeTable() {
  T7_Var_2 box(nm(cls::Element));
  T7_Var_2 event = handledDialogEvent();
  T7_Var_2 table(nm(cls::D_VTable));
  box.assign(T7_Func_get_active_element());
  if (box.isNull() || !table.setFirstByRelation(event, nm(role::D_Event_source))) {
    T7_Func_showMsg("Error in update_attributeTable");
    return;
  }
  const std::string className = compartmentText(box, "Name");
  detachDeletedRows(className, table);
  const std::string text = T7_Func_add_atributes_from_table(className, T7_Var_2(table));
  deleteHandledEvent(event);
  setCompartmentText(box, "Attributes", text);
  T7_Func_okCmd(T7_Var_2(box));
}

void T7_Func_delete_attributeTable() {
  T7_Func_set_row_deleted();
  T7_Func_update_attributeTable();
}

}  // extern "C"
