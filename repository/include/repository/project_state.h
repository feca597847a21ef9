#pragma once
// What the main program asks about the connected project before it closes it: whether saving
// would write anything, and whether its data file could be read at all.
#include <cstdint>

#include "repository/export.h"

extern "C" {

// 1 when saving would write something the project's files do not hold yet; SaveRequest with
// mode 7 or 10 asks only then.
OXU_REP_API int32_t ProjectModified();
// 1 when the project's data file is there but could not be read; saving refuses to replace it.
OXU_REP_API int32_t DataFileUnusable();
}
