#pragma once
// The tool metamodel's names as the main library's cursor statements take them.
#include "tool_metamodel/cursor_names.h"

namespace t7main {

using namespace toolmm::cursor;

}  // namespace t7main
