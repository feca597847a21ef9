#pragma once
// The repository's numbered message texts (titles, filters, messages). Line breaks are "\r\n".
#include <cstdint>

#include "platform/wide_string.h"
#include "repository/export.h"

// The text of the number; empty for a number the table does not hold.
OXU_REP_API WideString MessageText(int32_t number);
