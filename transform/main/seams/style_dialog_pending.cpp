// Stand-ins: the style dialog's OK and the element-type property dialog's cancel come later.
#include "seams/pending.h"

extern "C" {

void T7_Func_OKStyleDialogEvent() {}
void T7_Func_close_BoxProperties() {}

}  // extern "C"
