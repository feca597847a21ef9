/*
 * Parses a whole number within a given range and words the message for text that is refused.
 */
#include "platform/whole_number.h"

#include <charconv>

namespace platform {

// Returns nothing for empty text, stray characters, overflow or a value outside the range, whose
// two ends are included.
std::optional<int32_t> wholeNumberIn(std::string_view text, WholeNumberRange range) {
  // from_chars does not accept a plus sign, so one is removed first. In "+-5" it stays, which
  // makes the parse fail instead of yielding -5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Checking end refuses a number followed by anything else, such as "12a".
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < range.smallest || value > range.largest) return std::nullopt;
  return value;
}

std::string wholeNumberRefusal(std::string_view field, std::string_view text, WholeNumberRange range) {
  // The default range stands for no limit worth naming, so the message then says "only" instead of
  // giving two bounds.
  const WholeNumberRange every;
  const std::string which = range.smallest == every.smallest && range.largest == every.largest
                                ? "only"
                                : "from " + std::to_string(range.smallest) + " to " + std::to_string(range.largest);
  return std::string(field) + " takes whole numbers " + which + ": \"" + std::string(text) + "\" is not taken.";
}

}  // namespace platform
