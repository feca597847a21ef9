#include "domain/attribute_table.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "domain/attribute_holders.h"
#include "domain/attribute_renaming.h"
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

// A row as the table shows it, and the attribute of the class it stands for: the cell after the
// shown ones holds that attribute's name, which the table does not show; a row the user added
// stands for none until it is written back.
struct AttributeRow {
  std::string name;
  std::string typeName;
  std::string heldName;
  bool deleted = false;
  T7_Var_2 nameCell;
  T7_Var_2 typeCell;
  T7_Var_2 heldCell;
};

// False when a row lacks its two shown cells.
bool readRow(const T7_Var_2& row, AttributeRow& read) {
  T7_Var_2 cell(nm(cls::D_VTableCell));
  read.deleted = row.getAttrBool(nm(attr::D_VTableRow_deleted));
  if (!cell.setFirstByRelation(row, nm(role::D_VTableRow_vTableCell))) return false;
  read.name = cell.getAttrString(nm(attr::D_VTableCell_value));
  read.nameCell.assign(cell);
  if (!cell.next()) return false;
  read.typeName = cell.getAttrString(nm(attr::D_VTableCell_value));
  read.typeCell.assign(cell);
  read.heldName.clear();
  read.heldCell.setNull();
  if (cell.next()) {
    read.heldName = cell.getAttrString(nm(attr::D_VTableCell_value));
    read.heldCell.assign(cell);
  }
  return true;
}

bool declaresOwn(const std::string& className, const std::string& attrName) {
  const int32_t attrID = t7::RepositoryUser::getAttrTypeID(t7::RepositoryUser::getClassID(className), attrName);
  return attrID != 0 && declaresAttribute(className, attrID);
}

// Shows that the class has an attribute of that name, its own or one a superclass passes on, which
// a row of that name would show on the box as the class's; false when it has none.
bool hasAttributeAlready(const std::string& className, const std::string& attrName) {
  const int32_t attrID = t7::RepositoryUser::getAttrTypeID(t7::RepositoryUser::getClassID(className), attrName);
  if (attrID == 0) return false;
  const std::string has = "Class \"" + className + "\" has an attribute \"" + attrName + "\" already";
  if (declaresAttribute(className, attrID)) {
    T7_Func_showMsg(has + ".");
    return true;
  }
  const std::string from = superclassDeclaring(className, attrID);
  if (from.empty()) return false;
  T7_Func_showMsg(has + ": it inherits it from class \"" + from + "\".");
  return true;
}

// The attribute the class has for a new row or a row under the name it stands for: the row's,
// added where the class lacks it, or the one whose type the class keeps; none when the class does
// not take it, and the row is left out of the text.
std::optional<ShownAttribute> addedAttribute(const std::string& className, const AttributeRow& row) {
  const ShownAttribute asShown{row.name, row.typeName};
  if (t7::MM_existsAttr(className, row.name, row.typeName)) return asShown;
  // An attribute of a type the table does not offer (an enumeration) stays as it is.
  if (t7::RepositoryUser::hasAttr(className, row.name) && !isAttributeTypeName(row.typeName)) return asShown;
  if (refusedAttribute(row.name, row.typeName)) return std::nullopt;
  if (const auto oldType = ownOfferedType(className, row.name)) {
    return ShownAttribute{row.name, retypedAttribute(className, row.name, *oldType, row.typeName)};
  }
  if (!t7::MM_existsClass(className)) return asShown;
  releaseUnheldAttribute(row.name, row.typeName);
  // The metamodel's message says why an attribute it refuses was not made (a global attribute
  // of that name has another type, say).
  t7::MM_addAttrByTypeName(className, row.name, row.typeName);
  if (!t7::MM_existsAttr(className, row.name, row.typeName)) return std::nullopt;
  return asShown;
}

// The attribute the row's line shows: the row's, or the one the class keeps; none when the class
// does not take a new row's attribute.
std::optional<ShownAttribute> rowAttribute(const std::string& className, const AttributeRow& row) {
  if (!row.heldName.empty() && row.heldName != row.name && declaresOwn(className, row.heldName)) {
    return renamedAttribute(className, row.heldName, {row.name, row.typeName});
  }
  if (row.name.empty()) return ShownAttribute{row.name, row.typeName};
  // Another row stands for the class's attribute of that name, or a superclass's stands for it.
  if (row.heldName != row.name && hasAttributeAlready(className, row.name)) return std::nullopt;
  return addedAttribute(className, row);
}

// A line of the box's text and the row it comes from.
struct ShownLine {
  std::string name;
  std::string line;
  T7_Var_2 row;
};

// The table comes to show what the class holds: a refused new row goes, a row whose name or
// type the class kept shows them, and a deleted row whose attribute the class kept comes back.
class TableCorrection {
 public:
  void refuse(const T7_Var_2& row) { refused_.emplace_back(nm(cls::D_VTableRow)).assign(row); }
  void showKept(AttributeRow& row, const ShownAttribute& kept) {
    if (kept.name != row.name) row.nameCell.setAttrString(nm(attr::D_VTableCell_value), kept.name);
    if (kept.typeName != row.typeName) showKeptType(row, kept.typeName);
    changed_ = true;
  }
  void bringBack(T7_Var_2& row, AttributeRow& read, const ShownAttribute& kept) {
    row.setAttrBool(nm(attr::D_VTableRow_deleted), false);
    showKept(read, kept);
  }
  // The rows follow one another as the lines do.
  void showInOrder(const T7_Var_2& table, const std::vector<ShownLine>& lines, const std::vector<size_t>& places) {
    T7_Var_2 rows(nm(cls::D_VTable));
    rows.assign(table);
    for (const size_t line : places) {
      rows.deleteLink(lines[line].row, nm(role::D_VTable_vTableRow));
      rows.addLink(lines[line].row, nm(role::D_VTable_vTableRow));
    }
    changed_ = true;
  }
  void apply(const T7_Var_2& table) {
    for (T7_Var_2& row : refused_) row.deleteObj();
    if (changed_ || !refused_.empty()) T7_Func_d_componentRefreshCmd(T7_Var_2(table), "Refresh");
  }

 private:
  // The item the user chose stays linked to the cell until it is let go, and the table shown
  // again would take its type back from it.
  static void showKeptType(AttributeRow& row, const std::string& keptType) {
    T7_Var_2 chosen(nm(cls::D_Item));
    while (chosen.setFirstByRelation(row.typeCell, nm(role::D_VTableCell_selectedItem))) {
      row.typeCell.deleteLink(chosen, nm(role::D_VTableCell_selectedItem));
    }
    row.typeCell.setAttrString(nm(attr::D_VTableCell_value), keptType);
  }

  std::vector<T7_Var_2> refused_;
  bool changed_ = false;
};

// The row stands for the class's attribute of that name from now on; an empty name for none.
void standFor(T7_Var_2& row, AttributeRow& read, const std::string& attrName) {
  if (read.heldCell.isNull()) {
    read.heldCell.assign(newDialogObject(cls::D_VTableCell));
    row.addLink(read.heldCell, nm(role::D_VTableRow_vTableCell));
  }
  read.heldCell.setAttrString(nm(attr::D_VTableCell_value), attrName);
}

// The attribute of the class that a deleted row stood for, when an object holds a value of it;
// the message names the object, as for a rename or a new type.
std::optional<ShownAttribute> keptForAValue(const std::string& className, const std::string& attrName) {
  const int32_t attrID = t7::RepositoryUser::getAttrTypeID(t7::RepositoryUser::getClassID(className), attrName);
  const std::string reason = heldValueReason(className, attrID);
  if (reason.empty()) return std::nullopt;
  T7_Func_showMsg("Class \"" + className + "\" keeps the attribute \"" + attrName + "\": " + reason + ".");
  return ShownAttribute{attrName, t7::RepositoryUser::getBaseTypeName(attrID)};
}

// The class gives up the attributes of the rows the user deleted, each once; a row whose attribute
// an object holds a value of comes back, showing the attribute the class keeps.
void detachDeletedRows(const std::string& className, const T7_Var_2& table, TableCorrection& correction) {
  T7_Var_2 row(nm(cls::D_VTableRow));
  AttributeRow read;
  if (!row.setFirstByRelation(table, nm(role::D_VTable_vTableRow))) return;
  do {
    if (!readRow(row, read) || !read.deleted || read.heldName.empty()) continue;
    if (declaresOwn(className, read.heldName) && !keptToolClass(className)) {
      if (const auto kept = keptForAValue(className, read.heldName)) {
        correction.bringBack(row, read, *kept);
        continue;
      }
      t7::MM_detachAttr(read.heldName, className);
    }
    standFor(row, read, "");
  } while (row.next());
}

// The places of the lines in the order of the class's own attributes, which the table filled again
// would show; their own order when one shows an attribute the class does not declare itself. A
// rename or a new type that could not keep the attribute's place (an object holds a value of one
// that followed it) leaves it last in the class.
std::vector<size_t> classOrderOf(const std::string& className, const std::vector<ShownLine>& lines) {
  const std::vector<std::string> order = ownAttributeNames(className);
  std::vector<size_t> places(lines.size());
  for (size_t index = 0; index < places.size(); ++index) places[index] = index;
  const auto placeOf = [&](size_t line) { return std::find(order.begin(), order.end(), lines[line].name); };
  if (std::none_of(places.begin(), places.end(), [&](size_t line) { return placeOf(line) == order.end(); })) {
    std::stable_sort(places.begin(), places.end(), [&](size_t a, size_t b) { return placeOf(a) < placeOf(b); });
  }
  return places;
}

// The rows that are not deleted written back to the class; the text of the box's Attributes.
std::string writeRowsBack(const std::string& className, const T7_Var_2& table, TableCorrection& correction) {
  std::vector<ShownLine> lines;
  T7_Var_2 row(nm(cls::D_VTableRow));
  AttributeRow read;
  if (!row.setFirstByRelation(table, nm(role::D_VTable_vTableRow))) return {};
  do {
    if (!readRow(row, read)) {
      T7_Func_showMsg("Error in add_atributes_from_table");
      break;
    }
    // A new row the user has not named yet stands for no attribute and shows nothing on the box:
    // its type chosen first changes nothing, nor does its name when the class refuses it.
    if (read.deleted || (read.name.empty() && read.heldName.empty())) continue;
    const auto shown = rowAttribute(className, read);
    if (!shown) {
      correction.refuse(row);
      continue;
    }
    if (shown->name.empty()) continue;
    lines.push_back({shown->name, shown->name + ":" + shown->typeName + "\n", T7_Var_2(nm(cls::D_VTableRow))});
    lines.back().row.assign(row);
    if (shown->name != read.name || shown->typeName != read.typeName) correction.showKept(read, *shown);
    standFor(row, read, shown->name);
  } while (row.next());
  const std::vector<size_t> places = classOrderOf(className, lines);
  if (!std::is_sorted(places.begin(), places.end())) correction.showInOrder(table, lines, places);
  std::string text;
  for (const size_t line : places) text += lines[line].line;
  return text;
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
  if (box.isNull() || className.empty()) return;
  for (const int32_t attrID : ownAttributeIDs(className)) {
    const std::string name = t7::RepositoryUser::getTypeName(attrID);
    addTableRow(table, {name, t7::RepositoryUser::getBaseTypeName(attrID), name});
  }
}

std::string T7_Func_add_atributes_from_table(std::string className, T7_Var_2 table) {
  TableCorrection correction;
  const std::string text = writeRowsBack(className, table, correction);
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
  TableCorrection correction;
  detachDeletedRows(className, table, correction);
  const std::string text = writeRowsBack(className, table, correction);
  correction.apply(table);
  deleteHandledEvent(event);
  setCompartmentText(box, "Attributes", text);
  T7_Func_okCmd(T7_Var_2(box));
}

void T7_Func_delete_attributeTable() {
  T7_Func_set_row_deleted();
  T7_Func_update_attributeTable();
}

}  // extern "C"
