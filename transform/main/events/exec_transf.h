#pragma once
// A procedure that asked to run after the present call: the chain walk turned its command into
// an ExecTransfEvent, whose info names it.
#include "t7/export.h"

extern "C" T7_EXPORT void T7_Func_ExecTransf();
