// The main library's root procedure is the dispatcher.
#include "entry/dispatch.h"
#include "t7_entry/lib_main.h"

void t7entry::runRootProcedure() { T7_Func_Main(); }
