#pragma once
// The "Blocked Field" table of a compartment type: the compartment types it blocks, named by
// caption. A caption stands for the first compartment type of that caption among the
// candidates: the type's siblings in order, each followed by its sub-compartment types, depth
// first. A type under several owners is a candidate below each of them; sub-compartment links
// that lead in a circle are followed once round.
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT t7::T7_Var_2 T7_Func_add_ColumnType_blocking_ComboBox(t7::T7_Var_2 table, std::string name,
                                                                t7::T7_Var_2 compartType);
T7_EXPORT void T7_Func_fill_blocking_comboBox(t7::T7_Var_2 compartType, t7::T7_Var_2 comboBox);
T7_EXPORT void T7_Func_fill_blockingTable(t7::T7_Var_2 table, t7::T7_Var_2 compartType);
// "FocusLost" handler: the selected compartment type's blocking links made again from the rows.
T7_EXPORT void T7_Func_update_blockingTable();
// True when a sub-compartment type below the compartment type has the caption and got linked.
T7_EXPORT bool T7_Func_add_blocking(t7::T7_Var_2 blocker, t7::T7_Var_2 compartType, std::string name);
// "DeleteButtonClick" handler.
T7_EXPORT void T7_Func_delete_blockingTable();

}  // extern "C"
