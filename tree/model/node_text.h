#pragma once
// The texts of the tree's nodes: a fixed prefix and a caption from the project's data.
#include <string_view>

#include "platform/wide_string.h"

namespace vltree {

inline constexpr std::u16string_view kProjectPrefix = u"PROJECT ";
inline constexpr std::u16string_view kDiagramTypePrefix = u"DIAGRAM TYPE ";
inline constexpr std::u16string_view kDiagramPrefix = u"DIAGRAM ";
inline constexpr std::u16string_view kNoProjectText = u"No project open";

// The prefix followed by the caption on one line: every line break becomes one blank, and an
// empty caption shows as "with_no_name".
WideString nodeText(std::u16string_view prefix, std::u16string_view caption);

}  // namespace vltree
