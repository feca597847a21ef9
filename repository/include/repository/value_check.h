#pragma once
// Property values are text: the base type of the property type decides what entered text is
// acceptable, how it is stored and how a stored value is shown.
#include <cstdint>

#include "platform/vcl.h"
#include "platform/wide_string.h"
#include "repository/export.h"
#include "repository/time_stamps.h"

class MyModel;
class MyPropType;

// The user's short date and long time formats, in the patterns of platform::FormatDateTime
// ("/" the date separator and ":" the time separator of platform::formatSettings()).
struct LocaleDateTimeFormat {
  WideString shortDate = kShortDateFormat;
  WideString longTime = kLongTimeFormat;
};
OXU_REP_API const LocaleDateTimeFormat& localeDateTimeFormat();
OXU_REP_API void setLocaleDateTimeFormat(const LocaleDateTimeFormat& format);

// Date and time in the user's formats. The parse reads the date fields in the order of the
// short date format; a time part is optional; a year of one or two digits falls in 1950..2049.
// Throws platform::EConvertError.
OXU_REP_API platform::DateTime StrToLocaleDateTime(std::u16string_view text);
OXU_REP_API WideString LocaleDateTimeToStr(const platform::DateTime& value);

// 1 valid, 0 invalid; messages are logged always and shown unless quiet.
OXU_REP_API int CheckValueOfBaseType(int32_t objectId, const MyPropType* type, const WideString& value, bool quiet);
// 0 without a message when the id names no property type.
OXU_REP_API int CheckPropertyValue(MyModel* model, int32_t propTypeId, const WideString& value);
OXU_REP_API int NormalizePropertyValue(MyModel* model, int32_t propTypeId, WideString* value);
OXU_REP_API int FormatPropertyValue(MyModel* model, int32_t propTypeId, WideString* value);
OXU_REP_API WideString PlaceholderValue(MyModel* model, int32_t propTypeId);
OXU_REP_API WideString EnumItemsAsText(const MyPropType* type);
