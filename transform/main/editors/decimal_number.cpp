/*
 * Turns typed text into an optional 32-bit integer through the platform's whole-number reader. The
 * reporting variants also show a message when the text is refused, so a caller only has to stop on
 * an empty result.
 */
#include "editors/decimal_number.h"

#include "t7/message_natives.h"

namespace t7main {

std::optional<int32_t> decimalNumber(const std::string& text) { return platform::wholeNumberIn(text); }

std::optional<int32_t> reportedDecimalNumber(const std::string& field, const std::string& text,
                                             platform::WholeNumberRange range) {
  const auto value = platform::wholeNumberIn(text, range);
  if (!value) T7_Func_showMsg(platform::wholeNumberRefusal(field, text, range));
  return value;
}

std::optional<int32_t> reportedCellNumber(const std::string& column, const std::string& text) {
  // An emptied cell counts as 0 and is never reported.
  if (text.empty()) return 0;
  return reportedDecimalNumber(column, text);
}

// The default range for other names adds no limit to that of the reader.
platform::WholeNumberRange diagramAttributeRange(const std::string& attribute) {
  if (attribute == "screenZoom") return kScreenZoomRange;
  if (attribute == "printZoom") return kPrintZoomRange;
  return {};
}

}  // namespace t7main
