#pragma once
// The built-in functions of the transformation language: conversions, sub-strings, the
// stop-watch and the file writers. Generated procedures of the same library call them
// directly; the library exports each under its T7 name with the "T7_Func_" prefix.
// Strings are 8-bit (system code page); indexes count bytes from 0.
#include <cstdint>
#include <string>

#include "t7/export.h"

extern "C" {

// Conversions. StrToInt and StrToReal throw platform::EConvertError on text they cannot read.
T7_EXPORT bool T7_Func_IsInt(const std::string& s);
T7_EXPORT bool T7_Func_IsReal(const std::string& s);
T7_EXPORT bool T7_Func_IsBool(const std::string& s);
T7_EXPORT std::string T7_Func_IntToStr(int32_t n);
T7_EXPORT std::string T7_Func_IntToString(int32_t n);
T7_EXPORT std::string T7_Func_BoolToStr(bool b);
T7_EXPORT std::string T7_Func_RealToStr(double x);
T7_EXPORT int32_t T7_Func_StrToInt(const std::string& s);
T7_EXPORT bool T7_Func_StrToBool(const std::string& s);
T7_EXPORT double T7_Func_StrToReal(const std::string& s);
T7_EXPORT std::string T7_Func_StrToEnum(const std::string& type, const std::string& literal);
T7_EXPORT std::string T7_Func_EnumToStr(const std::string& s);

// Sub-strings: the bytes from first to last, both included. A start past the end throws
// std::out_of_range; a last beyond the end, or more than one below first, takes the rest.
T7_EXPORT std::string T7_Func_SubString(const std::string& s, int32_t first, int32_t last);
T7_EXPORT std::string T7_Func_Substring(const std::string& s, int32_t first, int32_t last);
T7_EXPORT std::string T7_Func_Char(const std::string& s, int32_t index);
T7_EXPORT int32_t T7_Func_Length(const std::string& s);
T7_EXPORT int32_t T7_Func_Size(const std::string& s);

// One stop-watch per library over the time of day (see t7/stop_watch.h).
T7_EXPORT void T7_Func_startTimer();
T7_EXPORT void T7_Func_stopTimer();
T7_EXPORT std::string T7_Func_elapsedTimeString();

// Text files with CR LF line ends. A file that cannot be opened is reported in a box and
// nothing is written.
T7_EXPORT void T7_Func_writeToFile(const std::string& text, const std::string& fileName);
T7_EXPORT void T7_Func_appendToFile(const std::string& text, const std::string& fileName);

}  // extern "C"
