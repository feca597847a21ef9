#pragma once
// The tool metamodel that every new tool's repository receives, in creation order; generated
// from data/tool_metamodel.table. The name constants are in tool_metamodel/names.h.

#include "tool_metamodel/table.h"

namespace toolmm {

const Table& toolMetamodel();

}  // namespace toolmm
