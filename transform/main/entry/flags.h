#pragma once
// The library's two switches, false when the library is loaded; the dispatcher turns both on
// at every run. The logging switch enables the transformation log; the other is read and reset
// by the stereotype procedures.
#include "t7/export.h"

extern "C" {

T7_EXPORT extern bool elemVar__needToCallIt_;
T7_EXPORT extern bool elemVar__is_logging_on_;

}  // extern "C"
