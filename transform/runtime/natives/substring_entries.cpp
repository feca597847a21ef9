#include "t7/natives.h"

namespace {

// Positions and counts are 32-bit as the language defines them; a negative start is a start
// far past the end.
size_t position(int32_t index) { return static_cast<uint32_t>(index); }

}  // namespace

extern "C" {

std::string T7_Func_SubString(const std::string& s, int32_t first, int32_t last) {
  const uint32_t count = static_cast<uint32_t>(last) - static_cast<uint32_t>(first) + 1u;
  return s.substr(position(first), count);
}

std::string T7_Func_Substring(const std::string& s, int32_t first, int32_t last) {
  return T7_Func_SubString(s, first, last);
}

std::string T7_Func_Char(const std::string& s, int32_t index) { return s.substr(position(index), 1); }

int32_t T7_Func_Length(const std::string& s) { return static_cast<int32_t>(s.size()); }

int32_t T7_Func_Size(const std::string& s) { return T7_Func_Length(s); }

}  // extern "C"
