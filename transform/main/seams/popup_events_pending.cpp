// Stand-ins: pop-up menus, tool selection, double click and navigation come later.
#include "seams/pending.h"

extern "C" {

void T7_Func_RClick() {}
void T7_Func_PopUpElemSelect() {}
void T7_Func_ToolSelect() {}
void T7_Func_L2Click() {}

}  // extern "C"
