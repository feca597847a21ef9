// Dates and times in the user's short date and long time formats.
#include <string>

#include "platform/format.h"
#include "repository/value_check.h"

namespace {

LocaleDateTimeFormat gFormat;

// Two-digit years fall into a fixed hundred-year window rather than one that moves with the clock.
constexpr int kCenturyPivot = 50;

// A cursor that moves forward over the text, past what it has accepted; a failed Take leaves it in
// place. It holds a view, so the text must outlive it.
class DateTimeScanner {
 public:
  explicit DateTimeScanner(std::u16string_view text) : text_(text) {}

  void SkipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == u' ') ++pos_;
  }
  bool AtEnd() const { return pos_ >= text_.size(); }
  bool Take(char16_t c) {
    if (AtEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  // Digits as a number; `digits` tells how many were read (0: none).
  int Number(int& digits) {
    int value = 0;
    digits = 0;
    // Nine digits at most keep the value within an int (999999999). A tenth digit stays unread and
    // makes the caller's next check fail.
    while (!AtEnd() && text_[pos_] >= u'0' && text_[pos_] <= u'9' && digits < 9) {
      value = value * 10 + (text_[pos_++] - u'0');
      ++digits;
    }
    return value;
  }

 private:
  std::u16string_view text_;
  size_t pos_ = 0;
};

[[noreturn]] void Invalid(std::u16string_view text) {
  throw platform::EConvertError(
      platform::Format(std::string_view("'%s' is not a valid date and time"), {WideString(text)}));
}

// The order of day, month and year in the short date format, as the letters 'd', 'm', 'y'.
std::u16string FieldOrder() {
  std::u16string order;
  // The first appearance of each letter counts, in either case: "MM/dd/yyyy" gives "mdy". A format
  // that lacks one of the three falls back to "dmy".
  for (char16_t c : gFormat.shortDate) {
    const char16_t lower = (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
    if ((lower == u'd' || lower == u'm' || lower == u'y') && order.find(lower) == std::u16string::npos) order += lower;
  }
  return order.size() == 3 ? order : u"dmy";
}

int FullYear(int year, int digits) {
  // With the pivot at 50, "49" becomes 2049 and "50" becomes 1950; three or more digits are taken
  // as written.
  if (digits > 2) return year;
  return year < kCenturyPivot ? 2000 + year : 1900 + year;
}

void ReadDate(DateTimeScanner& scan, std::u16string_view text, platform::DateTime& value) {
  const char16_t separator = platform::formatSettings().dateSeparator;
  const std::u16string order = FieldOrder();
  for (size_t field = 0; field < order.size(); ++field) {
    // The separator must follow the number directly, since blanks are not skipped between fields.
    if (field > 0 && !scan.Take(separator)) Invalid(text);
    int digits = 0;
    const int number = scan.Number(digits);
    if (digits == 0) Invalid(text);
    if (order[field] == u'd') value.day = number;
    else if (order[field] == u'm') value.month = number;
    else value.year = FullYear(number, digits);
  }
}

void ReadTime(DateTimeScanner& scan, std::u16string_view text, platform::DateTime& value) {
  const char16_t separator = platform::formatSettings().timeSeparator;
  int* fields[] = {&value.hour, &value.minute, &value.second};
  for (size_t field = 0; field < 3; ++field) {
    if (field > 0 && !scan.Take(separator)) {
      // Minutes are required and seconds optional: "12:30" is accepted, "12" is not. After the
      // minutes the rest is left for the caller to judge.
      if (field == 1) Invalid(text);
      return;
    }
    int digits = 0;
    *fields[field] = scan.Number(digits);
    if (digits == 0) Invalid(text);
  }
}

}  // namespace

const LocaleDateTimeFormat& localeDateTimeFormat() { return gFormat; }

void setLocaleDateTimeFormat(const LocaleDateTimeFormat& format) { gFormat = format; }

platform::DateTime StrToLocaleDateTime(std::u16string_view text) {
  platform::DateTime value;
  // Text that holds just a date means midnight.
  value.hour = value.minute = value.second = 0;
  DateTimeScanner scan(text);
  scan.SkipBlanks();
  ReadDate(scan, text, value);
  scan.SkipBlanks();
  if (!scan.AtEnd()) ReadTime(scan, text, value);
  scan.SkipBlanks();
  // The readers accept any number, so ranges such as the month's are checked here, together with
  // text left over at the end.
  if (!scan.AtEnd() || !platform::IsValidDateTime(value)) Invalid(text);
  return value;
}

WideString LocaleDateTimeToStr(const platform::DateTime& value) {
  return platform::FormatDateTime(gFormat.shortDate + u" " + gFormat.longTime, value);
}
