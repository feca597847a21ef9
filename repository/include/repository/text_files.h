#pragma once
// Whole-text files: read with byte-order-mark detection, written as 8-bit text when the system
// code page holds the text, else as UTF-16 little-endian with the mark FF FE. 8-bit file names
// are the platform's (UTF-8) paths. Every failure is shown (the system's reason in a box
// captioned "GetLastError", then the repository's warning).
#include <optional>
#include <string>
#include <string_view>

#include "platform/wide_string.h"
#include "repository/export.h"

// The file's text, or nothing when it cannot be opened or its first two bytes cannot be read.
OXU_REP_API std::optional<WideString> ReadTextFile(std::u16string_view fileName);
// True when the whole text was written.
OXU_REP_API bool WriteTextFile(std::u16string_view text, std::u16string_view fileName);
OXU_REP_API bool WriteAnsiFile(std::string_view text, const std::string& fileName);
// 1 the file begins with FF FE, 0 it does not or is shorter, -1 it cannot be opened or read.
OXU_REP_API int HasUnicodeMark(const std::string& fileName);
// The file's bytes (each chunk up to its first zero byte), or nothing when it cannot be opened.
OXU_REP_API std::optional<std::string> ReadAnsiFile(const std::string& fileName);
