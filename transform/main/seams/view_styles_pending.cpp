// Stand-ins of the Define Views dialog's style procedures.
#include "seams/view_styles_pending.h"

extern "C" {

void T7_Func_changeStyle(int32_t) {}
void T7_Func_makeNewStyle() {}
void T7_Func_renameStyle() {}
void T7_Func_deleteStyle() {}

}  // extern "C"
