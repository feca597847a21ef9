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
// The data as it is now counts as what the data file holds, unless reading the file corrected it
// (those corrections stay to be saved): called once an opened project is set up, whose own
// bookkeeping (the command chain, pointers, the windows' emptied selections) is no change of
// the user's.
OXU_REP_API void TakeDataAsSaved();
}
