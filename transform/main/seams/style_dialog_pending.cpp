// Stand-in: the style dialog's OK comes later.
#include "seams/pending.h"

extern "C" {

void T7_Func_OKStyleDialogEvent() {}

}  // extern "C"
