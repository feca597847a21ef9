#pragma once
// The tool metamodel's names as the const library's cursor statements take them.
#include "tool_metamodel/cursor_names.h"

namespace t7const {

using namespace toolmm::cursor;

}  // namespace t7const
