#pragma once
// The entry that every transformation library shares: one run of the library's root procedure
// inside a save transaction. Each library supplies its root procedure.
#include "t7/export.h"

extern "C" {

T7_EXPORT void T7_LibMain();

}  // extern "C"

namespace t7entry {

// The library's root procedure; what it throws ends the run, not the entry.
__attribute__((visibility("hidden"))) void runRootProcedure();

}  // namespace t7entry
