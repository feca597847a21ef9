#pragma once
// The stereotype fields are read by fixed character counts: the adornments of the tool's
// compartment types are cut off a field's input without being read.
#include <cstdint>
#include <string>

#include "t7/export.h"
#include "t7/var.h"

extern "C" {

// The text without its first start characters and its last from_end - 1 characters; where
// those overlap, the characters from start on. A text shorter than start, as a field not
// filled yet is, gives the empty text.
T7_EXPORT std::string T7_Func_get_id(std::string str, int32_t start, int32_t from_end);

}  // extern "C"
