#pragma once
// Texts the persistence tests write and read as plain ASCII.
#include <string>
#include <string_view>

#include "platform/wide_string.h"

namespace plano_test {

inline WideString W(std::string_view text) { return WideString(text.begin(), text.end()); }

inline std::string N(const WideString& text) {
  std::string out;
  for (const char16_t c : text) out.push_back(char(c));
  return out;
}

}  // namespace plano_test
