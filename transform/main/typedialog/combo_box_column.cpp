/*
 * Builds the part that combo-box columns share, tracing it as the first steps of the calling
 * procedure, which then fills the items itself.
 */
#include "typedialog/combo_box_column.h"

#include "elements/dialog_utilities.h"
#include "entry/tool_names.h"
#include "entry/traced_procedure.h"
#include "forms/dialog_builders.h"

using t7::T7_Var_2;

namespace t7main {

T7_Var_2 newComboBoxColumn(TracedProcedure& trace, T7_Var_2& table, const std::string& name, bool typedInto,
                           T7_Var_2& comboBox) {
  trace.step(1, "create the column");
  T7_Var_2 column = newTableColumn(table, name, true);
  trace.step(2, "set the column's caption, editable, default value and alignment");
  column.setAttrString(nm(attr::D_VTableColumnType_defaultValue), "");
  column.setAttrInt(nm(attr::D_VTableColumnType_horizontalAlignment), -1);
  trace.step(3, "create the column's combo box");
  // The new combo box is handed out through the caller's variable, so items added there land in
  // this column's default component.
  comboBox.assign(newTracedDialogObject(cls::D_ComboBox));
  addLinkTraced(column, comboBox, nm(role::D_VTableColumnType_defaultComponent));
  comboBox.setAttrBool(nm(attr::D_ComboBox_editable), typedInto);
  return column;
}

}  // namespace t7main
