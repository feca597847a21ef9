#pragma once
// Numbers typed into the editors' fields and table cells: only a decimal integer within the
// field's range is taken (a sign and digits); anything else is reported, naming the field, and
// changes nothing.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/whole_number.h"

namespace t7main {

// The zooms the diagram editor draws with, in thousandths.
inline constexpr platform::WholeNumberRange kScreenZoomRange{10, 9998};
inline constexpr platform::WholeNumberRange kPrintZoomRange{50, 9998};

std::optional<int32_t> decimalNumber(const std::string& text);
// The number, or the message that the field takes no such text.
std::optional<int32_t> reportedDecimalNumber(const std::string& field, const std::string& text,
                                             platform::WholeNumberRange range = {});
// A cell's number: 0 for the empty text.
std::optional<int32_t> reportedCellNumber(const std::string& column, const std::string& text);
// What a diagram's or diagram type's number attribute takes: its zooms those the editor draws
// with, any other every number.
platform::WholeNumberRange diagramAttributeRange(const std::string& attribute);

}  // namespace t7main
