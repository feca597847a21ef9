/*
 * Formats a given time, or the clock's current one, as a UTC or local stamp.
 */
#include "repository/time_stamps.h"

#include <chrono>
#include <ctime>

namespace {

platform::DateTime UtcNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  // tm counts years from 1900 and months from 0, so 125 and 0 become 2025 and 1.
  return {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, 0};
}

}  // namespace

WideString GetUTCTimeStamp() { return GetUTCTimeStamp(UtcNow()); }

WideString GetUTCTimeStamp(const platform::DateTime& utc) {
  platform::DateTime second = utc;
  second.millisecond = 0;
  // Quoted parts are copied literally and nn stands for minutes, as in 2025.03.07 14:05:09 U.
  return platform::FormatDateTime(u"yyyy\".\"mm\".\"dd hh:nn:ss \"U\"", second);
}

WideString GetLocalTimeStamp() { return GetLocalTimeStamp(platform::Now()); }

WideString GetLocalTimeStamp(const platform::DateTime& local) {
  return platform::FormatDateTime(WideString(kShortDateFormat) + u" " + kLongTimeFormat, local);
}
