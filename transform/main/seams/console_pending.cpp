// Stand-in: the console dialog comes with the path expressions.
#include "seams/pending.h"

extern "C" void T7_Func_display_console() {}
