#pragma once
// Settings that only tests use.
#include <string_view>

#include "repository/export.h"

// Tests put the software root (and so the log folder) into their own folder; an empty text
// returns to the library's folder.
OXU_REP_API void SetSoftwareRootForTesting(std::u16string_view folder);
