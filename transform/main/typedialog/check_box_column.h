#pragma once
// A read-only check-box column for a vertical table's type, for tables that show a flag per row.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// Last on the table type; neither the column nor its check box is editable, and it has no
// default value, so a row the engine adds gets an empty cell in it.
T7_EXPORT t7::T7_Var_2 T7_Func_add_ColumnType_CheckBox(t7::T7_Var_2 vTableType, std::string name);

}  // extern "C"
