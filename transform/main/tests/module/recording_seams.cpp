// The test build of the main library records the calls of the handlers that later work
// supplies, so that the dispatch can be seen.
#include "seams/pending.h"
#include "support/call_log.h"

using head::testing::recordCall;

extern "C" {

void T7_Func_close_BoxProperties() { recordCall("close_BoxProperties"); }

}  // extern "C"
