// Stand-in: the element-type property dialog's cancel comes later.
#include "seams/pending.h"

extern "C" {

void T7_Func_close_BoxProperties() {}

}  // extern "C"
