/*
 * Builds a form with two menu tables and writes their rows back into the model. Both tables run
 * through the same helpers, told apart by a MenuKind that holds the relations, handler names, fill
 * function and message of one menu. Filling a table finds the menu or makes it; writing back only
 * finds it, so the fill has to come first. The write-back takes the table from the current dialog
 * event, turns its rows into MenuItem values, and only then clears the menu and builds its items
 * anew.
 */
#include "editors/popup_editor.h"

#include <optional>
#include <vector>

#include "editors/decimal_number.h"
#include "editors/diagram_style_form.h"
#include "editors/target_diagram_type.h"
#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "forms/dialog_builders.h"
#include "forms/handled_event.h"
#include "forms/table_rows.h"
#include "forms/table_tab.h"
#include "t7/message_natives.h"
#include "typedialog/popup_table.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// What tells the two menus apart.
struct MenuKind {
  // The first role leads from the diagram type to its menu, the second from the menu back to the
  // type. menuToEdit searches along the one and links along the other, so both have to name the
  // same relation.
  const toolmm::Name* roleFromType;
  const toolmm::Name* roleToType;
  // Handler names are the exported functions without the T7_Func_ prefix, held as text, so
  // renaming such a function means changing the text in the two constants below as well.
  const char* writeBack;
  const char* deleteHandler;
  void (*fill)(T7_Var_2 table);
  const char* failure;
};

const MenuKind kEmptyDiagramMenu{&role::GraphDiagramType_RClickEmpty, &role::PopUpDiagram_eType,
                                 "update_diagramPopUpTable",          "delete_diagramPopUpTable",
                                 T7_Func_fill_diagramPopUpTable,      "Error in update_diagramPopUpTable"};
const MenuKind kSelectionMenu{&role::GraphDiagramType_RClickCollection, &role::PopUpDiagram_cType,
                              "update_collectionPopUpTable",            "delete_collectionPopUpTable",
                              T7_Func_fill_collectionPopUpTable,        "Error in update_collectionPopUpTable"};

// One row as values: cells 0, 1 and 2 in the column order set by T7_Func_add_popUpTableElements,
// which T7_Func_fill_popUp has to follow too.
struct MenuItem {
  std::string name;
  std::string procedureName;
  int32_t nr = 0;
};

// The target type's menu of the kind; with `create`, one is made for a target type without.
T7_Var_2 menuToEdit(const MenuKind& kind, bool create) {
  const T7_Var_2 targetType = T7_Func_get_current_target_graphDiagramType();
  T7_Var_2 menu(nm(cls::PopUpDiagram));
  // The search runs first, so a second menu is not made beside an existing one. The cursor comes
  // back null when nothing was found and either create is false or there is no target type to link
  // a menu to.
  if (menu.setFirstByRelation(targetType, nm(*kind.roleFromType)) || !create || targetType.isNull()) return menu;
  menu.addObj(nm(cls::PopUpDiagram));
  menu.setAttrString(nm(attr::PopUpDiagram_id), "PopUpDiagram");
  menu.addLink(targetType, nm(*kind.roleToType));
  return menu;
}

void addMenuTable(T7_Var_2& tab, const MenuKind& kind) {
  T7_Var_2 table = T7_Func_add_popUpTableElements(T7_Var_2(tab));
  T7_Func_add_d_eventHandler(T7_Var_2(table), "FocusLost", kind.writeBack);
  T7_Func_add_d_eventHandler(T7_Var_2(table), "DeleteButtonClick", kind.deleteHandler);
  kind.fill(T7_Var_2(table));
}

void addMenuTab(T7_Var_2& tabs, const char* caption, const char* id, void (*addTable)(T7_Var_2)) {
  T7_Var_2 tab = T7_Func_add_Tab(T7_Var_2(tabs), caption);
  tab.setAttrString(nm(attr::D_Component_id), id);
  addTable(T7_Var_2(tab));
}

void writeMenu(const MenuKind& kind) {
  // No menu is made here: filling the table has already made one, so a null cursor means that the
  // target type is missing or its menu is gone.
  T7_Var_2 menu = menuToEdit(kind, false);
  if (menu.isNull()) {
    T7_Func_showMsg(kind.failure);
    return;
  }
  T7_Func_popUpTable(T7_Var_2(menu));
}

// Every row's item, or none after the message.
std::optional<std::vector<MenuItem>> itemsOfRows(const T7_Var_2& table) {
  const auto rows = rowsToWriteBack(table, 3);
  if (!rows) {
    T7_Func_showMsg("Error in popUpTable");
    return std::nullopt;
  }
  std::vector<MenuItem> items;
  for (const TableRowValues& cells : *rows) {
    const auto nr = reportedCellNumber("Nr", cells[2]);
    // One bad number drops the result of the whole table: with the Nr cells "1" and "x" the first
    // item is read, the second ends the function, and nothing is written.
    if (!nr) return std::nullopt;
    items.push_back({cells[0], cells[1], *nr});
  }
  return items;
}

void addMenuItem(T7_Var_2& menu, const MenuItem& written) {
  T7_Var_2 item(nm(cls::PopUpElement));
  item.addObj(nm(cls::PopUpElement));
  // The typed name serves as both id and caption; the fill reads only the caption back.
  item.setAttrString(nm(attr::PopUpElement_id), written.name);
  item.setAttrString(nm(attr::PopUpElement_caption), written.name);
  item.setAttrBool(nm(attr::PopUpElement_visibility), true);
  item.setAttrString(nm(attr::PopUpElement_procedure_name), written.procedureName);
  item.setAttrInt(nm(attr::PopUpElement_nr), written.nr);
  item.addLink(menu, nm(role::PopUpElement_popUpDiagram));
}

}  // namespace

extern "C" {

void T7_Func_add_popUp(T7_Var_2&) {
  const T7_Var_2 diagram = T7_Func_get_current_diagram();
  if (diagram.isNull()) {
    T7_Func_showMsg("Error in add_popUp");
    return;
  }
  T7_Var_2 form = newEditorForm(diagram.getAttrString(nm(attr::GraphDiagram_caption)) + " PopUp", 220, 270);
  T7_Var_2 box = T7_Func_add_HorizontalBox(T7_Var_2(form));
  T7_Var_2 tabs = T7_Func_add_TabContainer(T7_Var_2(box), "tabContainer");
  addMenuTab(tabs, "Diagram", "tab1", T7_Func_add_diagramPopUpTable);
  addMenuTab(tabs, "Collection", "tab2", T7_Func_add_collectionPopUpTable);
  addCloseButton(form);
  showAndDelete(form);
}

void T7_Func_add_diagramPopUpTable(T7_Var_2 tab) { addMenuTable(tab, kEmptyDiagramMenu); }

void T7_Func_add_collectionPopUpTable(T7_Var_2 tab) { addMenuTable(tab, kSelectionMenu); }

T7_Var_2 T7_Func_add_popUpTableElements(T7_Var_2 tab) {
  T7_Var_2 tableType = T7_Func_add_TableType(T7_Var_2(tab));
  tableType.setAttrString(nm(attr::D_VTableType_insertButtonCaption), "AddElement");
  tableType.setAttrString(nm(attr::D_VTableType_deleteButtonCaption), "DeleteElement");
  T7_Func_add_ColumnType_TextBox(T7_Var_2(tableType), "Name");
  T7_Func_add_ColumnType_popUp_ComboBox(T7_Var_2(tableType), "Transformation");
  T7_Func_add_ColumnType_TextBox(T7_Var_2(tableType), "Nr");
  return T7_Func_add_Table(T7_Var_2(tableType), T7_Var_2(tab));
}

void T7_Func_fill_diagramPopUpTable(T7_Var_2 table) { T7_Func_fill_popUp(menuToEdit(kEmptyDiagramMenu, true), table); }

void T7_Func_fill_collectionPopUpTable(T7_Var_2 table) { T7_Func_fill_popUp(menuToEdit(kSelectionMenu, true), table); }

void T7_Func_fill_popUp(T7_Var_2 popUpDiagram, T7_Var_2 table) {
  T7_Var_2 item(nm(cls::PopUpElement));
  // Nr is shown but does not sort: items numbered 2 and 1 in link order appear as 2, then 1.
  for (bool more = item.setFirstByRelation(popUpDiagram, nm(role::PopUpDiagram_popUpElement)); more;
       more = item.next()) {
    addTableRow(table, {item.getAttrString(nm(attr::PopUpElement_caption)),
                        item.getAttrString(nm(attr::PopUpElement_procedure_name)),
                        std::to_string(item.getAttrInt(nm(attr::PopUpElement_nr)))});
  }
}

void T7_Func_update_diagramPopUpTable() { writeMenu(kEmptyDiagramMenu); }

void T7_Func_update_collectionPopUpTable() { writeMenu(kSelectionMenu); }

void T7_Func_delete_diagramPopUpTable() {
  // The mark must be set before the write-back reads the rows, or the deleted row would return as
  // an item.
  T7_Func_set_row_deleted();
  T7_Func_update_diagramPopUpTable();
}

void T7_Func_delete_collectionPopUpTable() {
  T7_Func_set_row_deleted();
  T7_Func_update_collectionPopUpTable();
}

void T7_Func_popUpTable(T7_Var_2 popUpDiagram) {
  const T7_Var_2 event = handledDialogEvent();
  T7_Var_2 table(nm(cls::D_VTable));
  if (!table.setFirstByRelation(event, nm(role::D_Event_source))) {
    T7_Func_showMsg("Error in popUpTable");
    return;
  }
  const auto items = itemsOfRows(table);
  if (!items) {
    // The menu stays as it was, and the table shows it so.
    showKeptRows(table,
                 [&popUpDiagram](T7_Var_2& shown) { T7_Func_fill_popUp(T7_Var_2(popUpDiagram), T7_Var_2(shown)); });
    return;
  }
  // Clearing waits until the rows have been converted, because after a refusal the table is filled
  // again from the old items.
  T7_Func_clear_popUpDiagram(T7_Var_2(popUpDiagram));
  for (const MenuItem& item : *items) addMenuItem(popUpDiagram, item);
}

}  // extern "C"
