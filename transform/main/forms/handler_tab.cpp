/*
 * Shows the event handlers of a type as a table of event names and transformation names, and turns
 * the edited table back into handlers. Building clears the tab, makes the table with its columns
 * and adds a row for each handler. Writing back finds owner and table through the waiting dialog
 * event and the active form, reads the rows, deletes the old handlers and creates new ones.
 * Handler objects therefore do not outlive an edit, and only the two columns carry over.
 */
#include "forms/handler_tab.h"

#include <vector>

#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "forms/dialog_builders.h"
#include "forms/handled_event.h"
#include "forms/table_rows.h"
#include "forms/table_tab.h"
#include "t7/call_by_name.h"
#include "t7/cursor_natives.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// appendHandlers reads cells 0 and 1 of each row without a test, so the rows must be read with at
// least this count.
constexpr size_t kHandlerColumns = 2;

// Adds to the items already there, so calling it twice on one box doubles the list.
void addItems(T7_Var_2& comboBox, const std::vector<const char*>& values) {
  for (const char* value : values) {
    T7_Var_2 item = newDialogObject(cls::D_Item);
    item.setAttrString(nm(attr::D_Item_value), value);
    comboBox.addLink(item, nm(role::D_ComboBox_item));
  }
}

// The direct component with the id along the path of ids from the container; null when one
// is missing.
T7_Var_2 componentAlong(const T7_Var_2& container, const std::vector<const char*>& ids) {
  T7_Var_2 component(nm(cls::D_Component));
  component.assign(container);
  // Each id is looked for directly inside the component found before it: "HorizontalBox" in the
  // form, "TabContainer" in that box, "tab4" in that container. Without any ids the container
  // itself is the result.
  for (const char* id : ids) {
    if (component.isNull()) break;
    component.assign(T7_Func_get_component_from_container_by_id(T7_Var_2(component), id));
  }
  return component;
}

// Asks for the first handler again after each deletion instead of stepping on from a deleted
// object, and ends when none is linked.
void deleteHandlers(T7_Var_2& owner) {
  T7_Var_2 handler(nm(cls::EventHandler));
  while (handler.setFirstByRelation(owner, nm(role::Mapping_TypeWithMapping_eventHandler))) handler.deleteObj();
}

void appendHandlers(T7_Var_2& owner, const std::vector<TableRowValues>& rows) {
  for (const TableRowValues& row : rows) {
    T7_Var_2 handler = newDialogObject(cls::EventHandler);
    owner.addLink(handler, nm(role::Mapping_TypeWithMapping_eventHandler));
    handler.setAttrString(nm(attr::EventHandler_eventName), row[0]);
    handler.setAttrString(nm(attr::EventHandler_transformationName), row[1]);
  }
}

// The owner's handlers become the table's rows; a short row changes nothing.
void rewriteHandlers(const T7_Var_2& table, T7_Var_2& owner) {
  // The rows are read before anything is deleted, so a failed read leaves the handlers as they
  // were. An empty list is still a result: it removes all the handlers and adds none.
  const auto rows = rowsToWriteBack(table, kHandlerColumns);
  if (!rows) {
    T7_Func_showMsg("Error in add_handler");
    return;
  }
  deleteHandlers(owner);
  appendHandlers(owner, *rows);
}

// Shared by both write-backs: they differ in the owner and in where the form holds the table.
// Both are found through the event's form, so the event goes only once they are found.
void writeBackHandlers(T7_Var_2 (*ownerOf)(), const std::vector<const char*>& containerPath, const char* procedure) {
  T7_Var_2 event = handledDialogEvent();
  const T7_Var_2 form = activeDialogForm();
  T7_Var_2 owner(nm(cls::Mapping_TypeWithMapping));
  if (!event.isNull() && !form.isNull()) owner.assign(ownerOf());
  const T7_Var_2 table = owner.isNull() ? T7_Var_2(nm(cls::D_VTable)) : tableOfForm(form, containerPath, 1);
  // The event is deleted before the failure is reported, so it does not stay waiting when the
  // owner was not found.
  deleteHandledEvent(event);
  if (owner.isNull()) {
    T7_Func_showMsg(std::string("Error in ") + procedure);
    return;
  }
  if (!table.isNull()) rewriteHandlers(table, owner);
}

// The result of the lookup is not tested here: a null cursor reaches writeBackHandlers, which
// reports it.
T7_Var_2 activeElementDiagramType() {
  T7_Var_2 diagramType(nm(cls::GraphDiagramType));
  diagramType.setFirstByRelation(T7_Func_get_active_element(), nm(role::Element_source));
  return diagramType;
}

bool isOneOf(const std::string& className, const std::vector<const char*>& classes) {
  for (const char* candidate : classes)
    if (className == candidate) return true;
  return false;
}

}  // namespace

extern "C" {

T7_Var_2 T7_Func_make_eventHandler_tab(T7_Var_2 treeNode) {
  T7_Var_2 type(nm(cls::Mapping_TypeWithMapping));
  const T7_Var_2 form = activeDialogForm();
  T7_Var_2 tab = componentAlong(form, {"HorizontalBox", "TabContainer", "tab4"});
  if (!type.setFirstByRelation(treeNode, nm(role::D_TreeNode_typeWithMapping)) || tab.isNull()) {
    T7_Func_showMsg("Error in make_eventHandler_tab");
    return T7_Var_2(nm(cls::D_Tab));
  }
  // Without this, showing another tree node would put a second table under the first. It runs
  // before the class is tested, so a type of another class leaves an empty tab and the message.
  T7_Func_delete_container_components(T7_Var_2(tab));
  if (isOneOf(T7_Func_getCurrObjClassName(type), {"CompartType", "EdgeType", "NodeType"})) {
    T7_Func_make_handler_tab(T7_Var_2(type), T7_Var_2(tab), "update_elemType_handler");
  } else {
    T7_Func_showMsg("Error in make_eventHandler_tab");
  }
  return tab;
}

void T7_Func_make_handler_tab(T7_Var_2 ownerType, T7_Var_2 tab, std::string writeBackProcedure) {
  const TableTabShape shape = {"Handler", "Hanlder", "AddEventHandler", "DeleteEventHandler",
                               writeBackProcedure.c_str(), "delete_handlerTable"};
  // The order of the columns is a contract: the event name is cell 0 and the transformation name
  // cell 1, both when T7_Func_fill_type_handler adds rows and when appendHandlers reads them.
  T7_Var_2 table = buildTableTab(tab, shape, [&](T7_Var_2& tableType) {
    tableType.setAttrBool(nm(attr::D_VTableType_editable), true);
    T7_Func_add_Event_ComboBox(T7_Var_2(tableType), T7_Var_2(ownerType), "EventName");
    T7_Func_add_ColumnType_TextBox(T7_Var_2(tableType), "TransformationName");
  });
  T7_Func_fill_type_handler(T7_Var_2(table), T7_Var_2(ownerType));
}

T7_Var_2 T7_Func_add_Event_ComboBox(T7_Var_2 tableType, T7_Var_2 ownerType, std::string caption) {
  T7_Var_2 column = t7main::newTableColumn(tableType, caption, false);
  T7_Var_2 comboBox = newDialogObject(cls::D_ComboBox);
  // The items are suggestions only: as the box is editable, an event name outside the list can be
  // typed.
  comboBox.setAttrBool(nm(attr::D_ComboBox_editable), true);
  column.addLink(comboBox, nm(role::D_VTableColumnType_defaultComponent));
  // A null owner has no class to ask for. Its empty name matches no case below, so the message
  // appears and the column is still returned, with an empty list.
  const std::string ownerClass = ownerType.isNull() ? std::string() : T7_Func_getCurrObjClassName(ownerType);
  if (isOneOf(ownerClass, {"EdgeType", "NodeType"})) {
    T7_Func_default_elemType_comboBox_items(T7_Var_2(comboBox));
  } else if (ownerClass == "CompartType") {
    T7_Func_default_compartType_comboBox_items(T7_Var_2(comboBox));
  } else if (ownerClass == "GraphDiagramType") {
    T7_Func_default_graphDiagramType_comboBox_items(T7_Var_2(comboBox));
  } else {
    T7_Func_showMsg("Error in add_Event_ComboBox");
  }
  return column;
}

// The chosen text itself is stored as the event name, so changing a text here does not change
// handlers already stored.
void T7_Func_default_elemType_comboBox_items(T7_Var_2 comboBox) {
  addItems(comboBox, {"L2Click", "NewBox", "NewLine", "Copy"});
}

void T7_Func_default_compartType_comboBox_items(T7_Var_2 comboBox) {
  addItems(comboBox, {"TestHandler1", "TestHandler2"});
}

void T7_Func_default_graphDiagramType_comboBox_items(T7_Var_2 comboBox) {
  addItems(comboBox, {"CloseDiagram", "OKStyleDialog", "RClick", "L2Click", "ChangeParent"});
}

void T7_Func_fill_type_handler(T7_Var_2 table, T7_Var_2 ownerType) {
  T7_Var_2 handler(nm(cls::EventHandler));
  if (!handler.setFirstByRelation(ownerType, nm(role::Mapping_TypeWithMapping_eventHandler))) return;
  do {
    addTableRow(table, {handler.getAttrString(nm(attr::EventHandler_eventName)),
                        handler.getAttrString(nm(attr::EventHandler_transformationName))});
  } while (handler.next());
}

// The ids must be those by which T7_Func_make_eventHandler_tab finds its tab; a change in one
// place needs the same change in the other.
void T7_Func_update_elemType_handler() {
  writeBackHandlers(selectedTreeType, {"HorizontalBox", "TabContainer", "tab4"},
                    "update_elemType_handler");
}

// In this form the tab container lies directly in the form, so the path has no horizontal box.
void T7_Func_update_graphDiagramType_handler() {
  writeBackHandlers(activeElementDiagramType, {"TabContainer", "tab2"},
                    "update_graphDiagramType_handler");
}

// Adds without deleting: a table of two rows, given for an owner with two handlers, leaves it with
// four. rewriteHandlers is the way to replace them.
void T7_Func_add_handler(T7_Var_2 table, T7_Var_2 ownerType) {
  const auto rows = rowsToWriteBack(table, kHandlerColumns);
  if (!rows) {
    T7_Func_showMsg("Error in add_handler");
    return;
  }
  appendHandlers(ownerType, *rows);
}

void T7_Func_delete_handlerTable() {
  T7_Var_2 table(nm(cls::D_VTable));
  table.setFirstByRelation(handledDialogEvent(), nm(role::D_Event_source));
  // Read while the event is still there, because the table is found through the event and the
  // write-back called below deletes it.
  std::string writeBack = tableWriteBackProcedure(table);
  if (writeBack.empty()) writeBack = "update_elemType_handler";
  // Has to come before the write-back, which rebuilds the handlers from the table as it then
  // stands.
  T7_Func_set_row_deleted();
  // The table holds the name without its prefix: "update_elemType_handler" becomes
  // "T7_Func_update_elemType_handler". The procedure is found by this text at run time, so
  // renaming it means changing the text as well.
  T7_Func_executeVoidFunction("main.dll", "T7_Func_" + writeBack);
}

// Existing handlers are not looked at, so each call gives the type one more.
void T7_Func_add_elemType_default_hanlders(T7_Var_2 elemType) {
  T7_Var_2 handler = newDialogObject(cls::EventHandler);
  handler.setAttrString(nm(attr::EventHandler_transformationName), "ABC");
  handler.setAttrString(nm(attr::EventHandler_eventName), "L2Click");
  handler.setAttrString(nm(attr::EventHandler_info), "");
  elemType.addLink(handler, nm(role::Mapping_TypeWithMapping_eventHandler));
}

}  // extern "C"
