#pragma once
// The user tool bar of the target diagram type, edited as a table with a row per tool: name,
// procedure, icon file and number. Leaving the table or deleting a row replaces the tools by one
// per row not marked deleted, in row order; the editor host reads the tool bar when it builds a
// window or configures it again. Every procedure writes its statements to the statement trace.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The pop-up item "Add ToolBar"; the element is not used. A tool bar the target type lacks is
// made.
T7_EXPORT void T7_Func_add_toolbar(t7::T7_Var_2& element);
T7_EXPORT void T7_Func_add_toolbarTable(t7::T7_Var_2 tab);
// The table type, its columns "Name", "Transformation", "Icon Path" and "Nr", and the table.
T7_EXPORT t7::T7_Var_2 T7_Func_add_toolbarTableElements(t7::T7_Var_2 tab);
T7_EXPORT void T7_Func_fill_toolbarTable(t7::T7_Var_2 table);
// One row per tool, in the tool bar's link order.
T7_EXPORT void T7_Func_fill_toolbar(t7::T7_Var_2 toolBar, t7::T7_Var_2 table);
// "FocusLost" handler of the table.
T7_EXPORT void T7_Func_update_toolbarTable();
// "DeleteButtonClick" handler: the row is marked deleted, then the tool bar written.
T7_EXPORT void T7_Func_delete_toolbarTable();
// Writes the current event's table into the tool bar. Every row is read first: a short row or a
// number that is no decimal integer is reported and the tool bar keeps its tools.
T7_EXPORT void T7_Func_toolBarTable(t7::T7_Var_2 toolbar);

}  // extern "C"
