/*
 * Storage for the two switches; T7_Func_Main sets both before it looks for an event.
 */
#include "entry/flags.h"

extern "C" {

bool elemVar__needToCallIt_ = false;
bool elemVar__is_logging_on_ = false;

}  // extern "C"
