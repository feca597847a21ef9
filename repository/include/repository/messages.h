#pragma once
// The repository's three message functions. Each cuts every argument to its first 250
// characters, fills the printf-style format with them ("%s" per argument) and then
//   MXXW shows a warning box captioned with the message system's name, or, while warnings are
//        routed to the log window, writes a counted, time-stamped log entry instead;
//   PXXW writes an empty line and the text to the message log;
//   QXXW asks the text as a yes/no question (never routed): 1 for yes, 0 for no.
// Arguments a format does not use are passed as empty strings.
#include <string_view>

#include "repository/export.h"

extern "C" {
// Exported entries; a null pointer stands for an empty text.
OXU_REP_API void MXXW(const char16_t* format, const char16_t* a1, const char16_t* a2, const char16_t* a3);
OXU_REP_API void PXXW(const char16_t* format, const char16_t* a1, const char16_t* a2, const char16_t* a3);
OXU_REP_API int QXXW(const char16_t* format, const char16_t* a1, const char16_t* a2, const char16_t* a3);
}

// The same for the library's own code, taking any wide text.
OXU_REP_API void MXXW(std::u16string_view format, std::u16string_view a1 = {}, std::u16string_view a2 = {},
                      std::u16string_view a3 = {});
OXU_REP_API void PXXW(std::u16string_view format, std::u16string_view a1 = {}, std::u16string_view a2 = {},
                      std::u16string_view a3 = {});
OXU_REP_API int QXXW(std::u16string_view format, std::u16string_view a1 = {}, std::u16string_view a2 = {},
                     std::u16string_view a3 = {});
