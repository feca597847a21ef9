#pragma once
// The metamodel file that "New tool" writes before it connects: 52 bytes of 8-bit text without
// a byte-order mark or a line break.
#include <string_view>

namespace toolmm {

inline constexpr std::string_view kEmptyMetamodel = "<?xml version=\"1.0\"?><RUV_Metamodel></RUV_Metamodel>";
static_assert(kEmptyMetamodel.size() == 52);

}  // namespace toolmm
