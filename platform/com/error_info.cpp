/*
 * Holds at most one pending error: setting replaces an unread one, and taking it empties the slot.
 */
#include "platform/com/error_info.h"

namespace platform::com {

namespace {
std::optional<ErrorInfo>& pending() {
  static std::optional<ErrorInfo> info;
  return info;
}
}  // namespace

void setErrorInfo(ErrorInfo info) { pending() = std::move(info); }

std::optional<ErrorInfo> takeErrorInfo() { return std::exchange(pending(), std::nullopt); }

}  // namespace platform::com
