#pragma once
// Procedures of the element-type dialog that later work supplies: the choice boxes and tables of
// the first tab, the blocking table of the transformations tab and the palette entry's rows.
// Until then they add and change nothing.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

T7_EXPORT void T7_Func_add_comboBoxTable(t7::T7_Var_2 component);
T7_EXPORT void T7_Func_add_checkBoxTable(t7::T7_Var_2 component);
// The blocking table of a compartment type: a plain text column in place of the choice of
// compartment types, no rows, and handlers that store nothing.
T7_EXPORT t7::T7_Var_2 T7_Func_add_ColumnType_blocking_ComboBox(t7::T7_Var_2 tableType, std::string caption,
                                                                t7::T7_Var_2 compartType);
T7_EXPORT void T7_Func_fill_blockingTable(t7::T7_Var_2 table, t7::T7_Var_2 compartType);
T7_EXPORT void T7_Func_update_blockingTable();
T7_EXPORT void T7_Func_delete_blockingTable();

T7_EXPORT std::string T7_Func_get_palette_element_image();
T7_EXPORT std::string T7_Func_get_palette_name(t7::T7_Var_2 elemType);
T7_EXPORT int32_t T7_Func_get_palette_nr(t7::T7_Var_2 elemType);
T7_EXPORT void T7_Func_update_paletteBox_icon();
T7_EXPORT void T7_Func_update_paletteLine_icon();
T7_EXPORT void T7_Func_update_paletteBox_name();
T7_EXPORT void T7_Func_update_paletteBox_nr();
T7_EXPORT void T7_Func_update_paletteLine_name();
T7_EXPORT void T7_Func_update_paletteLine_nr();

}  // extern "C"
