/*
 * Builds a modal form around a table of tools and writes the edited table back into model objects.
 * Opening goes from T7_Func_add_toolbar to the table builder, which registers two handlers by name
 * and then fills a row from each Tool linked to the tool bar. The handlers take no arguments, so
 * they look the tool bar up again from the target type and reach the table through the event being
 * handled. Writing back replaces everything: the rows are first read into plain structs, and only
 * when all of them could be read are the old Tool objects deleted and new ones made.
 */
#include "editors/toolbar_editor.h"

#include <optional>
#include <vector>

#include "editors/decimal_number.h"
#include "editors/diagram_style_form.h"
#include "editors/target_diagram_type.h"
#include "elements/dialog_utilities.h"
#include "elements/model_accessors.h"
#include "entry/tool_names.h"
#include "entry/traced_call.h"
#include "forms/dialog_builders.h"
#include "forms/handled_event.h"
#include "forms/table_rows.h"
#include "forms/table_tab.h"
#include "t7/message_natives.h"

using namespace t7main;
using t7::T7_Var_2;

namespace {

// Has to agree with the captions in T7_Func_add_toolbarTableElements and the cells passed by
// T7_Func_fill_toolbar; toolsOfRows indexes the cells 0 to 3 on the strength of it.
constexpr size_t kColumnCount = 4;

// One row held outside the model, so that a bad row further down can still stop the write before a
// Tool is touched. The fields stand in column order because toolsOfRows fills them by position:
// swapping two of the strings would compile and mix up the columns.
struct ToolRow {
  std::string name;
  std::string procedureName;
  std::string picture;
  int32_t nr = 0;
};

// The target type's tool bar; with `create`, one is made for a target type without.
T7_Var_2 toolbarToEdit(TracedCall& call, int32_t line, bool create) {
  // Trace numbers are offsets from the caller's base: 92 gives 92, 93, 95 and 96, while 132
  // without creation gives just 132 and 133.
  call.statement(line, "setVar targetType = get_current_target_graphDiagramType()");
  const T7_Var_2 targetType = T7_Func_get_current_target_graphDiagramType();
  call.value("targetType", targetType);
  T7_Var_2 toolbar(nm(cls::Toolbar));
  // Leaves early with the tool bar found, or without one when creation was not asked for or there
  // is no target type to link it to. Callers tell the cases apart with isNull.
  if (call.first(line + 1, "first toolbar:Toolbar from targetType by toolbar else NoToolbar", toolbar, "toolbar",
                 targetType, nm(role::GraphDiagramType_toolbar)) ||
      !create || targetType.isNull()) {
    return toolbar;
  }
  call.statement(line + 3, "addObj toolbar:Toolbar");
  toolbar.addObj(nm(cls::Toolbar));
  call.value("toolbar", toolbar);
  call.statement(line + 4, "addLink toolbar.graphDiagramType.targetType");
  // The lookup above starts at the target type, so the link is what lets the handlers find this
  // tool bar on later calls.
  toolbar.addLink(targetType, nm(role::Toolbar_graphDiagramType));
  call.linkCheck(toolbar.isLinked(targetType, nm(role::Toolbar_graphDiagramType)));
  return toolbar;
}

// All rows or nothing: the first unreadable row gives nullopt. An empty vector is a success and
// leads to a tool bar without tools.
std::optional<std::vector<ToolRow>> toolsOfRows(TracedCall& call, const T7_Var_2& table) {
  call.statement(190, "call read_rows(table)");
  const auto rows = rowsToWriteBack(table, kColumnCount);
  if (!rows) {
    call.statement(191, "call showMsg(\"Error in toolBarTable\")");
    T7_Func_showMsg("Error in toolBarTable");
    return std::nullopt;
  }
  std::vector<ToolRow> tools;
  for (const TableRowValues& cells : *rows) {
    call.statement(193, "setVar nr = StrToInt(\"" + cells[3] + "\")");
    const auto nr = reportedCellNumber("Nr", cells[3]);
    // No message is shown at this point, since reportedCellNumber does the reporting; it gets the
    // column name for that.
    if (!nr) return std::nullopt;
    // Cells "Check", "runCheck", "check.bmp", "2" become a row with name Check, procedure
    // runCheck, that picture and nr 2.
    tools.push_back({cells[0], cells[1], cells[2], *nr});
  }
  return tools;
}

// Makes a fresh Tool from a row. Attributes without a column are not carried over from the deleted
// tool: id takes the same text as the caption, and visibility is set to true.
void addTool(TracedCall& call, T7_Var_2& toolbar, const ToolRow& written) {
  T7_Var_2 tool(nm(cls::Tool));
  call.statement(200, "addObj tool:Tool");
  tool.addObj(nm(cls::Tool));
  call.value("tool", tool);
  call.statement(201, "setAttr tool.id = \"" + written.name + "\"");
  tool.setAttrString(nm(attr::Tool_id), written.name);
  call.statement(202, "setAttr tool.caption = \"" + written.name + "\"");
  tool.setAttrString(nm(attr::Tool_caption), written.name);
  call.statement(203, "setAttr tool.visibility = true");
  tool.setAttrBool(nm(attr::Tool_visibility), true);
  call.statement(204, "setAttr tool.procedure_name = \"" + written.procedureName + "\"");
  tool.setAttrString(nm(attr::Tool_procedure_name), written.procedureName);
  call.statement(205, "setAttr tool.picture = \"" + written.picture + "\"");
  tool.setAttrString(nm(attr::Tool_picture), written.picture);
  call.statement(206, "setAttr tool.nr = " + std::to_string(written.nr));
  tool.setAttrInt(nm(attr::Tool_nr), written.nr);
  call.statement(207, "addLink tool.toolbar.toolbar");
  // Rows are linked one after another in table order, and T7_Func_fill_toolbar walks these links
  // when the table is shown again; nr is stored but sorts nothing here.
  tool.addLink(toolbar, nm(role::Tool_toolbar));
  call.linkCheck(tool.isLinked(toolbar, nm(role::Tool_toolbar)));
}

void clearToolbar(TracedCall& call, T7_Var_2& toolbar) {
  T7_Var_2 tool(nm(cls::Tool));
  // Asks for the first tool again on each pass instead of stepping on, because the object the
  // variable stood on has just been deleted. The loop ends when no linked tool is left.
  while (call.first(196, "first tool:Tool from toolbar by tool else WriteRows", tool, "tool", toolbar,
                    nm(role::Toolbar_tool))) {
    call.statement(197, "deleteObj tool");
    tool.deleteObj();
  }
}

}  // namespace

extern "C" {

// Opens the editor. The element is only traced, and the current diagram serves as a guard and for
// the title; the tools themselves belong to the target diagram type.
void T7_Func_add_toolbar(T7_Var_2& element) {
  TracedCall call(TracedCall::Kind::Procedure, "add_toolbar", 10);
  call.parameter("element", element);
  T7_Var_2 diagram(nm(cls::GraphDiagram));
  call.statement(12, "setVar diagram = get_current_diagram()");
  diagram.assign(T7_Func_get_current_diagram());
  call.value("diagram", diagram);
  if (diagram.isNull()) {
    call.statement(40, "call showMsg(\"Error in add_toolbar\")");
    T7_Func_showMsg("Error in add_toolbar");
    call.exit(41, "end");
    return;
  }
  call.statement(14, "addObj form:D#Form");
  // A diagram with the caption "Orders" gives the title "Orders Toolbar".
  T7_Var_2 form = newEditorForm(diagram.getAttrString(nm(attr::GraphDiagram_caption)) + " Toolbar", 250, 270);
  call.value("form", form);
  call.statement(21, "call add_toolbarTable(form)");
  T7_Func_add_toolbarTable(T7_Var_2(form));
  call.statement(22, "call add_Button(add_HorizontalBox(form), \"Close\", \"\")");
  addCloseButton(form);
  call.statement(26, "call d_cmd(form, \"ShowModal\")");
  call.statement(27, "call d_cmd(form, \"Delete\")");
  // This one call covers both statements traced above, showing the form and then deleting it.
  showAndDelete(form);
  call.exit(28, "end");
}

void T7_Func_add_toolbarTable(T7_Var_2 tab) {
  TracedCall call(TracedCall::Kind::Procedure, "add_toolbarTable", 50);
  call.parameter("tab", tab);
  call.statement(52, "setVar table = add_toolbarTableElements(tab)");
  T7_Var_2 table = T7_Func_add_toolbarTableElements(T7_Var_2(tab));
  call.value("table", table);
  call.statement(53, "call add_d_eventHandler(table, \"FocusLost\", \"update_toolbarTable\")");
  // Handlers are given as text, the names of the procedures below without their T7_Func_ prefix.
  // The compiler does not check them, so a renamed procedure needs its string changed too.
  T7_Func_add_d_eventHandler(T7_Var_2(table), "FocusLost", "update_toolbarTable");
  call.statement(54, "call add_d_eventHandler(table, \"DeleteButtonClick\", \"delete_toolbarTable\")");
  T7_Func_add_d_eventHandler(T7_Var_2(table), "DeleteButtonClick", "delete_toolbarTable");
  call.statement(55, "call fill_toolbarTable(table)");
  T7_Func_fill_toolbarTable(T7_Var_2(table));
  call.exit(56, "end");
}

T7_Var_2 T7_Func_add_toolbarTableElements(T7_Var_2 tab) {
  TracedCall call(TracedCall::Kind::Function, "add_toolbarTableElements", 70);
  call.parameter("tab", tab);
  call.statement(72, "setVar tableType = add_TableType(tab)");
  T7_Var_2 tableType = T7_Func_add_TableType(T7_Var_2(tab));
  call.value("tableType", tableType);
  call.statement(73, "setAttr tableType.insertButtonCaption = \"AddElement\"");
  tableType.setAttrString(nm(attr::D_VTableType_insertButtonCaption), "AddElement");
  call.statement(74, "setAttr tableType.deleteButtonCaption = \"DeleteElement\"");
  tableType.setAttrString(nm(attr::D_VTableType_deleteButtonCaption), "DeleteElement");
  int32_t line = 75;
  // The order of the captions fixes the column order that toolsOfRows and T7_Func_fill_toolbar
  // count on. The trace number rises with each column, from 75 to 78, just short of the 79 used
  // for the table.
  for (const char* caption : {"Name", "Transformation", "Icon Path", "Nr"}) {
    call.statement(line++, std::string("call add_ColumnType_TextBox(tableType, \"") + caption + "\")");
    T7_Func_add_ColumnType_TextBox(T7_Var_2(tableType), caption);
  }
  call.statement(79, "return add_Table(tableType, tab)");
  T7_Var_2 table = T7_Func_add_Table(T7_Var_2(tableType), T7_Var_2(tab));
  call.value("table", table);
  call.exit(80, "end");
  return table;
}

void T7_Func_fill_toolbarTable(T7_Var_2 table) {
  TracedCall call(TracedCall::Kind::Procedure, "fill_toolbarTable", 90);
  call.parameter("table", table);
  // Creation is on here, so opening the editor is enough to give the target type a tool bar, even
  // if no row is ever entered.
  T7_Var_2 toolbar = toolbarToEdit(call, 92, true);
  call.statement(98, "call fill_toolbar(toolbar, table)");
  T7_Func_fill_toolbar(T7_Var_2(toolbar), T7_Var_2(table));
  call.exit(99, "end");
}

void T7_Func_fill_toolbar(T7_Var_2 toolBar, T7_Var_2 table) {
  TracedCall call(TracedCall::Kind::Procedure, "fill_toolbar", 110);
  call.parameter("toolBar", toolBar);
  call.parameter("table", table);
  T7_Var_2 tool(nm(cls::Tool));
  // A tool bar without tools adds no row, because the loop tests the result of the first lookup
  // before its body runs.
  for (bool more = call.first(112, "first tool:Tool from toolBar by tool else End", tool, "tool", toolBar,
                              nm(role::Toolbar_tool));
       more; more = call.next(121, tool, "tool", "End")) {
    call.statement(114, "call add_row(table, tool)");
    // The Name column shows the caption, not the id, and the cells follow the caption order of the
    // table type.
    addTableRow(table, {tool.getAttrString(nm(attr::Tool_caption)), tool.getAttrString(nm(attr::Tool_procedure_name)),
                        tool.getAttrString(nm(attr::Tool_picture)),
                        std::to_string(tool.getAttrInt(nm(attr::Tool_nr)))});
  }
  call.exit(123, "end");
}

void T7_Func_update_toolbarTable() {
  TracedCall call(TracedCall::Kind::Procedure, "update_toolbarTable", 130);
  // Creation is off: filling the table has already made the tool bar, so a missing one counts as
  // an error here.
  T7_Var_2 toolbar = toolbarToEdit(call, 132, false);
  if (toolbar.isNull()) {
    call.statement(136, "call showMsg(\"Error in update_toolbarTable\")");
    T7_Func_showMsg("Error in update_toolbarTable");
    call.exit(137, "end");
    return;
  }
  call.statement(134, "call toolBarTable(toolbar)");
  T7_Func_toolBarTable(T7_Var_2(toolbar));
  call.exit(137, "end");
}

void T7_Func_delete_toolbarTable() {
  TracedCall call(TracedCall::Kind::Procedure, "delete_toolbarTable", 150);
  call.statement(152, "call set_row_deleted()");
  // Marking has to come before the update, which writes back the rows not marked deleted; the
  // other way round the row would be saved again.
  T7_Func_set_row_deleted();
  call.statement(153, "call update_toolbarTable()");
  T7_Func_update_toolbarTable();
  call.exit(154, "end");
}

void T7_Func_toolBarTable(T7_Var_2 toolbar) {
  TracedCall call(TracedCall::Kind::Procedure, "toolBarTable", 170);
  call.parameter("toolbar", toolbar);
  T7_Var_2 event(nm(cls::D_Event));
  T7_Var_2 table(nm(cls::D_VTable));
  call.statement(172, "first event:D#Event else Failure");
  event.assign(handledDialogEvent());
  call.value("event", event);
  // The table is the source of the event being handled, so this procedure works only while a table
  // event is being handled.
  if (!call.first(173, "first table:D#VTable from event by source else Failure", table, "table", event,
                  nm(role::D_Event_source))) {
    call.statement(230, "call showMsg(\"Error in toolBarTable\")");
    T7_Func_showMsg("Error in toolBarTable");
    call.exit(231, "end");
    return;
  }
  const auto tools = toolsOfRows(call, table);
  if (!tools) {
    // The tool bar stays as it was, and the table shows it so.
    call.statement(194, "call fill_toolbar(toolbar, table) in place of every row");
    // Refills through the callback from the unchanged Tool objects, which drops the rejected edits
    // from the table.
    showKeptRows(table, [&toolbar](T7_Var_2& shown) { T7_Func_fill_toolbar(T7_Var_2(toolbar), T7_Var_2(shown)); });
    call.exit(231, "end");
    return;
  }
  // Deleting starts only now that every row has been parsed; any earlier, a bad number would cost
  // the user the existing tools.
  clearToolbar(call, toolbar);
  for (const ToolRow& tool : *tools) addTool(call, toolbar, tool);
  call.exit(231, "end");
}

}  // extern "C"
