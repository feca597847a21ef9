/*
 * Adds a column whose cells are check boxes that show a flag and cannot be changed by the user.
 */
#include "typedialog/check_box_column.h"

#include "elements/dialog_utilities.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/dialog_builders.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_add_ColumnType_CheckBox(T7_Var_2 vTableType, std::string name) {
  auto trace = TracedProcedure::function("add_ColumnType_CheckBox", {{"vTableType", vTableType}, {"name", name}});
  trace.step(1, "create the column");
  T7_Var_2 column = newTableColumn(vTableType, name, false);
  trace.step(2, "set the column's caption, editable and alignment");
  trace.step(3, "create the column's check box");
  T7_Var_2 checkBox = newTracedDialogObject(cls::D_CheckBox);
  // The check box is the column's default component, so it belongs to the column, not to a single
  // row. Its editable flag is separate from the column's and is cleared too.
  addLinkTraced(column, checkBox, nm(role::D_VTableColumnType_defaultComponent));
  checkBox.setAttrBool(nm(attr::D_CheckBox_editable), false);
  trace.step(4, "return the column");
  return column;
}

}  // extern "C"
