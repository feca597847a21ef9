#include "editors/decimal_number.h"

#include <charconv>
#include <iterator>

#include "t7/message_natives.h"

namespace t7main {

std::optional<int32_t> decimalNumber(const std::string& text) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+' && std::next(first) != last && *std::next(first) != '-') ++first;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (first == last || error != std::errc() || end != last) return std::nullopt;
  return value;
}

std::optional<int32_t> reportedDecimalNumber(const std::string& text) {
  const auto value = decimalNumber(text);
  if (!value) T7_Func_showMsg("'" + text + "' is not a valid integer value");
  return value;
}

std::optional<int32_t> reportedCellNumber(const std::string& text) {
  if (text.empty()) return 0;
  return reportedDecimalNumber(text);
}

}  // namespace t7main
