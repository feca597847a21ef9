#include "typedialog/check_box_column.h"

#include "elements/dialog_utilities.h"
#include "entry/tool_names.h"
#include "forms/dialog_builders.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

T7_Var_2 T7_Func_add_ColumnType_CheckBox(T7_Var_2 vTableType, std::string name) {
  T7_Var_2 column = newTableColumn(vTableType, name, false);
  T7_Var_2 checkBox = newDialogObject(cls::D_CheckBox);
  column.addLink(checkBox, nm(role::D_VTableColumnType_defaultComponent));
  checkBox.setAttrBool(nm(attr::D_CheckBox_editable), false);
  return column;
}

}  // extern "C"
