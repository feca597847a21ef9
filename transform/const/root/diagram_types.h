#pragma once
// A diagram type with its seven attributes in their fixed order; the values not given are
// those every diagram type of the default tool definition shares.
#include <cstdint>
#include <string>

#include "t7/var.h"

namespace t7const {

t7::T7_Var_2 newGraphDiagramType(const std::string& id, const std::string& caption, int32_t layoutMode = 0);

}  // namespace t7const
