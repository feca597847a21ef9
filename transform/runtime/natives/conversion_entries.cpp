/*
 * Converts between the text form of script values and integers, reals, booleans and enumeration
 * literals. Numbers go through the platform routines, which take wide text, so strings are
 * converted from and to the ANSI code page around them. Booleans and enumerations are handled by
 * plain string work.
 */
#include <string_view>

#include "platform/codepage.h"
#include "platform/vcl.h"
#include "t7/natives.h"

namespace {

constexpr std::string_view kEnumSeparator = "::";

}  // namespace

extern "C" {

bool T7_Func_IsInt(const std::string& s) {
  int32_t ignored = 0;
  return platform::TryStrToInt(platform::ansiToWide(s), ignored);
}

bool T7_Func_IsReal(const std::string& s) {
  double ignored = 0;
  return platform::TryStrToFloat(platform::ansiToWide(s), ignored);
}

// The comparison is exact, so "True" is not a boolean here.
bool T7_Func_IsBool(const std::string& s) { return s == "true" || s == "false"; }

std::string T7_Func_IntToStr(int32_t n) { return std::to_string(n); }

std::string T7_Func_IntToString(int32_t n) { return T7_Func_IntToStr(n); }

std::string T7_Func_BoolToStr(bool b) { return b ? "true" : "false"; }

std::string T7_Func_RealToStr(double x) { return platform::wideToAnsi(platform::FloatToStr(x)); }

int32_t T7_Func_StrToInt(const std::string& s) { return platform::StrToInt(platform::ansiToWide(s)); }

// Accepts "1" besides "true"; any other text, even an empty one, gives false without an error.
bool T7_Func_StrToBool(const std::string& s) { return s == "true" || s == "1"; }

double T7_Func_StrToReal(const std::string& s) { return platform::StrToFloat(platform::ansiToWide(s)); }

std::string T7_Func_StrToEnum(const std::string& type, const std::string& literal) {
  return type + std::string(kEnumSeparator) + literal;
}

std::string T7_Func_EnumToStr(const std::string& s) {
  // Searches from the end, so "A::B::c" gives "c". Text without a separator gives an empty string,
  // and so does "Color::", where the literal would start at the text's end.
  const size_t separator = s.rfind(kEnumSeparator);
  if (separator == std::string::npos) return {};
  const size_t literal = separator + kEnumSeparator.size();
  return literal < s.size() ? s.substr(literal) : std::string();
}

}  // extern "C"
