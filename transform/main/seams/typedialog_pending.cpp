// Stand-ins of the element-type dialog's later procedures.
#include "seams/typedialog_pending.h"

#include "entry/tool_names.h"
#include "forms/dialog_builders.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

void T7_Func_add_comboBoxTable(T7_Var_2) {}
void T7_Func_add_checkBoxTable(T7_Var_2) {}

}  // extern "C"
