#pragma once
// Procedures of the element-type dialog that later work supplies: the palette entry's rows.
// Until then they add and change nothing.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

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
