#pragma once
// Time stamps written into files and the log.
#include "platform/vcl.h"
#include "platform/wide_string.h"
#include "repository/export.h"

// The system's short date and long time formats (date and time separators from the platform's
// format settings).
inline constexpr char16_t kShortDateFormat[] = u"dd/mm/yyyy";
inline constexpr char16_t kLongTimeFormat[] = u"hh:nn:ss";

// "yyyy.mm.dd hh:nn:ss U" of the current UTC time, or of the given moment.
OXU_REP_API WideString GetUTCTimeStamp();
OXU_REP_API WideString GetUTCTimeStamp(const platform::DateTime& utc);
// The current local date and time to the second in the short date and long time formats.
OXU_REP_API WideString GetLocalTimeStamp();
OXU_REP_API WideString GetLocalTimeStamp(const platform::DateTime& local);
