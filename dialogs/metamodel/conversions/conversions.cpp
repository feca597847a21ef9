#include "metamodel/conversions.h"

#include <cmath>

#include "platform/codepage.h"
#include "platform/vcl.h"

namespace metamodel {
namespace {

// Texts written under "," as the decimal separator: the one comma stands for the point.
bool tryCommaDecimal(std::u16string_view text, double& value) {
  size_t comma = text.find(u',');
  if (comma == std::u16string_view::npos || text.find(u',', comma + 1) != std::u16string_view::npos)
    return false;
  WideString pointed(text);
  pointed[comma] = platform::formatSettings().decimalSeparator;
  return platform::TryStrToFloat(pointed, value);
}

// Halfway between the largest single-precision value and the next power of two: every value
// below it rounds to a finite single-precision value.
constexpr double kSingleRoundingLimit = 0x1.ffffffp+127;

bool fitsSingle(double value) { return std::fabs(value) < kSingleRoundingLimit; }

}  // namespace

int32_t toInt(std::u16string_view text) {
  int32_t value = 0;
  return platform::TryStrToInt(text, value) ? value : 0;
}

float toFloat(std::u16string_view text) {
  double value = 0;
  if (!platform::TryStrToFloat(text, value) && !tryCommaDecimal(text, value)) return 0.0f;
  return fitsSingle(value) ? static_cast<float>(value) : 0.0f;
}

bool toBool(std::u16string_view text) {
  if (text.empty()) return false;
  WideString lower = platform::LowerCase(text);
  return lower != u"0" && lower != u"false";
}

WideString intToWide(int32_t value) { return platform::IntToStr(value); }

WideString floatToWide(float value) { return platform::FloatToStr(static_cast<double>(value)); }

WideString boolToWide(bool value) { return value ? u"true" : u"false"; }

std::string toStdString(std::u16string_view text) { return platform::wideToAnsi(text); }

std::string wideToStdString(std::u16string_view text) { return toStdString(text); }

AnsiString toAnsiString(std::u16string_view text) { return toStdString(text); }

WideString toWideString(std::string_view text) { return platform::ansiToWide(text); }

}  // namespace metamodel
