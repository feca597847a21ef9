/*
 * Converts between UTF-16 text and numbers or dates, trims text, changes its case, and holds the
 * one set of separators that the float and date routines share. The Try functions do the parsing
 * and answer false on bad input, while the throwing and defaulting forms wrap them. Separators
 * stored by setFormatSettings affect later calls of TryStrToFloat, FloatToStr and FormatDateTime;
 * integer conversion does not read them. Case changes touch ASCII letters only.
 */
#include "platform/vcl.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "platform/format.h"

namespace platform {
namespace {

FormatSettings gSettings;

// Control characters count as blank too, so trimming also removes tabs and line breaks.
bool isBlank(char16_t c) { return c <= u' '; }

char16_t lowerAscii(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c; }

[[noreturn]] void throwConvert(const char* pattern, std::u16string_view text) {
  throw EConvertError(Format(std::string_view(pattern), {WideString(text)}));
}

// The 99 for a non-digit exceeds both bases in use, so the caller's single "digit >= base" test
// rejects foreign characters as well as a hex letter in a decimal number.
int digitValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return 99;
}

}  // namespace

const FormatSettings& formatSettings() { return gSettings; }
void setFormatSettings(const FormatSettings& settings) { gSettings = settings; }

// Accepts leading spaces, a sign, and "$" or "0x" for hexadecimal. Trailing characters, spaces
// included, make it fail, and value is written only on success.
bool TryStrToInt(std::u16string_view text, int32_t& value) {
  size_t i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  int base = 10;
  if (i < text.size() && text[i] == u'$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  // Catches empty text as well as a sign or prefix with no digits after it, such as "-" or "$".
  if (i >= text.size()) return false;
  int64_t magnitude = 0;
  // Hexadecimal may give the full 32-bit pattern ("$FFFFFFFF" is -1), decimal may not.
  const int64_t limit = base == 16 ? int64_t{UINT32_MAX} : int64_t{INT32_MAX} + (negative ? 1 : 0);
  for (; i < text.size(); ++i) {
    const int digit = digitValue(text[i]);
    if (digit >= base) return false;
    magnitude = magnitude * base + digit;
    // Testing after every digit keeps magnitude far below the 64-bit range however long the text
    // is. For decimal, "2147483648" fails, but with a minus sign the limit is one higher and it
    // passes.
    if (magnitude > limit) return false;
  }
  const int64_t signedValue = negative ? -magnitude : magnitude;
  // An unsigned hex value goes through uint32_t to keep its bit pattern: "$80000000" becomes
  // -2147483648.
  value = base == 16 && !negative ? static_cast<int32_t>(static_cast<uint32_t>(magnitude)) : static_cast<int32_t>(signedValue);
  return true;
}

int32_t StrToInt(std::u16string_view text) {
  int32_t value = 0;
  if (!TryStrToInt(text, value)) throwConvert("'%s' is not a valid integer value", text);
  return value;
}

int32_t StrToIntDef(std::u16string_view text, int32_t fallback) {
  int32_t value = 0;
  return TryStrToInt(text, value) ? value : fallback;
}

WideString IntToStr(int64_t value) {
  WideString text;
  AppendInt(text, value);
  return text;
}

// Appends to text without building a temporary string. Digits come out lowest first, so they are
// written backwards from the end of the buffer; 20 places suffice because a 64-bit magnitude here
// has at most 19 digits.
void AppendInt(WideString& text, int64_t value) {
  char16_t digits[20];
  char16_t* const end = digits + sizeof digits / sizeof digits[0];
  char16_t* first = end;
  // Negating in unsigned arithmetic is defined even for the smallest int64_t, whose magnitude
  // 9223372036854775808 has no signed form.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  // The body runs once even for zero, which gives "0" rather than no digits.
  do {
    *--first = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) text += u'-';
  text.append(first, end);
}

// Checks the text against its own grammar while copying it to plain, with the configured separator
// turned into the '.' handed to strtod. Surrounding blanks are allowed, and value stays untouched
// on failure.
bool TryStrToFloat(std::u16string_view text, double& value) {
  const std::u16string_view trimmed = [&] {
    size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    return text.substr(b, e - b);
  }();
  if (trimmed.empty()) return false;
  // Only sign, digits, one separator and an exponent: strtod alone would take "inf", "0x1p3".
  std::string plain;
  size_t i = 0;
  // Copies consecutive digits to plain and returns how many there were, so that the caller can
  // demand at least one.
  auto digitsRun = [&] {
    size_t start = i;
    while (i < trimmed.size() && trimmed[i] >= u'0' && trimmed[i] <= u'9') plain += static_cast<char>(trimmed[i++]);
    return i - start;
  };
  if (trimmed[i] == u'+' || trimmed[i] == u'-') plain += static_cast<char>(trimmed[i++]);
  size_t mantissaDigits = digitsRun();
  if (i < trimmed.size() && trimmed[i] == gSettings.decimalSeparator) {
    plain += '.';
    ++i;
    mantissaDigits += digitsRun();
  }
  // Digits on either side of the separator are enough: with '.' as separator "5." and ".5" pass, a
  // lone "." does not.
  if (mantissaDigits == 0) return false;
  if (i < trimmed.size() && (trimmed[i] == u'e' || trimmed[i] == u'E')) {
    plain += 'e';
    ++i;
    if (i < trimmed.size() && (trimmed[i] == u'+' || trimmed[i] == u'-')) plain += static_cast<char>(trimmed[i++]);
    if (digitsRun() == 0) return false;
  }
  // Anything left over, such as a second separator or a unit, rejects the whole text.
  if (i != trimmed.size()) return false;
  const double parsed = std::strtod(plain.c_str(), nullptr);
  // A well-formed number too large for a double, such as "1e999", comes back from strtod as
  // infinity and is refused here.
  if (!std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

double StrToFloat(std::u16string_view text) {
  double value = 0;
  if (!TryStrToFloat(text, value)) throwConvert("'%s' is not a valid floating point value", text);
  return value;
}

// Gives the shortest form of the value rounded to 15 significant digits, as plain decimals or with
// an exponent depending on its size. The number is first printed in scientific form, then its
// digits and exponent are laid out again by hand.
WideString FloatToStr(double value) {
  if (std::isnan(value)) return u"NAN";
  if (std::isinf(value)) return value > 0 ? u"INF" : u"-INF";
  // Negative zero compares equal to zero as well, so it loses its sign here.
  if (value == 0) return u"0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14e", value);  // 15 significant digits
  std::string text = buffer;
  const size_t ePos = text.find('e');
  const int exponent = std::atoi(text.c_str() + ePos + 1);
  std::string digits;
  const bool negative = text[0] == '-';
  // Collects the bare digits without sign and point: 1234.5 prints as "1.23450000000000e+03" and
  // leaves "12345" with exponent 3 once the zeros are dropped.
  for (size_t k = negative ? 1 : 0; k < ePos; ++k) {
    if (text[k] != '.') digits += text[k];
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = negative ? "-" : "";
  // Plain notation covers exponents -4 to 14: 0.0001 stays "0.0001", while 0.00001 becomes "1E-5"
  // and 1e15 becomes "1E15".
  if (exponent >= 15 || exponent < -4) {
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += "E" + std::to_string(exponent);
  } else if (exponent < 0) {
    // The first digit stands -exponent places after the point, so 0.0012 with exponent -3 needs
    // two zeros before "12".
    out += "0." + std::string(-exponent - 1, '0') + digits;
  } else {
    // An integer gets back the zeros dropped above: 1200 has digits "12" and exponent 3, so two
    // zeros follow. Otherwise the point goes after exponent + 1 digits, as in "1234" and "5".
    if (digits.size() <= static_cast<size_t>(exponent) + 1) {
      out += digits + std::string(exponent + 1 - digits.size(), '0');
    } else {
      out += digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
  }
  WideString result(out.begin(), out.end());
  // The configured separator goes in last, so the layout above can work with '.' alone.
  for (auto& c : result) {
    if (c == u'.') c = gSettings.decimalSeparator;
  }
  return result;
}

WideString TrimLeft(std::u16string_view text) {
  size_t b = 0;
  while (b < text.size() && isBlank(text[b])) ++b;
  return WideString(text.substr(b));
}

WideString TrimRight(std::u16string_view text) {
  size_t e = text.size();
  while (e > 0 && isBlank(text[e - 1])) --e;
  return WideString(text.substr(0, e));
}

WideString Trim(std::u16string_view text) { return TrimLeft(TrimRight(text)); }

WideString UpperCase(std::u16string_view text) {
  WideString out(text);
  for (auto& c : out) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  return out;
}

WideString LowerCase(std::u16string_view text) {
  WideString out(text);
  for (auto& c : out) c = lowerAscii(c);
  return out;
}

DateTime Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // std::tm counts years from 1900 and months from 0, and DateTime uses calendar numbers. Both the
  // seconds and the milliseconds come from the same clock reading, so they belong together.
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min,         local.tm_sec,     static_cast<int>(now.tv_nsec / 1000000)};
}

bool IsValidDateTime(const DateTime& v) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be checked before it indexes kDays below.
  if (v.year < 1 || v.year > 9999 || v.month < 1 || v.month > 12) return false;
  // Century years are leap only when divisible by 400: 2000 has a 29 February, 1900 does not.
  const bool leap = (v.year % 4 == 0 && v.year % 100 != 0) || v.year % 400 == 0;
  const int days = kDays[v.month - 1] + (v.month == 2 && leap ? 1 : 0);
  return v.day >= 1 && v.day <= days && v.hour >= 0 && v.hour < 24 && v.minute >= 0 && v.minute < 60 &&
         v.second >= 0 && v.second < 60 && v.millisecond >= 0 && v.millisecond < 1000;
}

// Walks the pattern in runs of the same letter, ignoring case, and the run length picks the width:
// "d" gives 5, "dd" gives 05. Letters without a meaning here are copied as they stand. The value
// is not validated.
WideString FormatDateTime(std::u16string_view pattern, const DateTime& value) {
  WideString out;
  auto number = [&](int n, int width) {
    std::string digits = std::to_string(n);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    out.append(digits.begin(), digits.end());
  };
  // Decides what "m" means: minutes if an hour came before it with only colons, spaces or quoted
  // text between, otherwise the month. In "yyyy-mm-dd hh:mm" the first "mm" is the month and the
  // second the minute.
  bool afterHour = false;
  size_t i = 0;
  while (i < pattern.size()) {
    const char16_t c = pattern[i];
    const char16_t lower = lowerAscii(c);
    size_t run = 1;
    while (i + run < pattern.size() && lowerAscii(pattern[i + run]) == lower) ++run;
    switch (lower) {
      case u'y':
        // One or two letters give the two-digit year, three or more the full one: 2024 becomes
        // "24" or "2024".
        number(run >= 3 ? value.year : value.year % 100, run >= 3 ? 4 : 2);
        break;
      case u'm':
        if (afterHour) number(value.minute, run >= 2 ? 2 : 1);
        else number(value.month, run >= 2 ? 2 : 1);
        break;
      case u'd': number(value.day, run >= 2 ? 2 : 1); break;
      case u'h': number(value.hour, run >= 2 ? 2 : 1); break;
      case u'n': number(value.minute, run >= 2 ? 2 : 1); break;
      case u's': number(value.second, run >= 2 ? 2 : 1); break;
      case u'z': number(value.millisecond, run >= 3 ? 3 : 1); break;
      case u':': out.append(run, gSettings.timeSeparator); break;
      case u'/': out.append(run, gSettings.dateSeparator); break;
      // Quoted text is copied without its quotes, and a missing closing quote takes the rest of
      // the pattern. The continue skips the common advance, since i has already been moved, and
      // leaves afterHour as it was.
      case u'"': case u'\'': {
        const size_t close = pattern.find(c, i + 1);
        const size_t end = close == std::u16string_view::npos ? pattern.size() : close;
        out.append(pattern.substr(i + 1, end - i - 1));
        i = close == std::u16string_view::npos ? pattern.size() : close + 1;
        continue;
      }
      default: out.append(pattern.substr(i, run)); break;
    }
    if (lower == u'h') afterHour = true;
    else if (lower != u':' && lower != u' ' && lower != u'm') afterHour = false;
    // One "m" uses up the hour, so a second one in "h:m m" is the month again.
    if (lower == u'm') afterHour = false;
    i += run;
  }
  return out;
}

}  // namespace platform
