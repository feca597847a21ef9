#pragma once

#include <cstddef>
#include <cstdint>

namespace funcmin {

// Variables, arcs and groups are numbered with int32_t; arrays are indexed with size_t.
inline std::size_t at(int32_t index) { return static_cast<std::size_t>(index); }

}  // namespace funcmin
