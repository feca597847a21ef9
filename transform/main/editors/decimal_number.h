#pragma once
// Numbers typed into the editors' fields and table cells: only a decimal integer is taken (a
// sign and digits, within 32 bits); anything else is reported and changes nothing.
#include <cstdint>
#include <optional>
#include <string>

namespace t7main {

std::optional<int32_t> decimalNumber(const std::string& text);
// The number, or the message that the text is none and no number.
std::optional<int32_t> reportedDecimalNumber(const std::string& text);
// A cell's number: 0 for the empty text.
std::optional<int32_t> reportedCellNumber(const std::string& text);

}  // namespace t7main
