// Stand-ins of the element-type dialog's later procedures.
#include "seams/typedialog_pending.h"

#include "entry/tool_names.h"
#include "forms/dialog_builders.h"

using namespace t7main;
using t7::T7_Var_2;

extern "C" {

std::string T7_Func_get_palette_element_image() { return {}; }
std::string T7_Func_get_palette_name(T7_Var_2) { return {}; }
int32_t T7_Func_get_palette_nr(T7_Var_2) { return 0; }
void T7_Func_update_paletteBox_icon() {}
void T7_Func_update_paletteLine_icon() {}
void T7_Func_update_paletteBox_name() {}
void T7_Func_update_paletteBox_nr() {}
void T7_Func_update_paletteLine_name() {}
void T7_Func_update_paletteLine_nr() {}

}  // extern "C"
