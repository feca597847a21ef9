#pragma once
// How the XML layer tells the user and the log about problems in the texts it reads and writes.
#include <string_view>

#include "platform/wide_string.h"

namespace repxml {

// A warning box (or a counted log entry while warnings go to the log window).
void warn(std::u16string_view format, const WideString& a1 = {}, const WideString& a2 = {},
          const WideString& a3 = {});
// A line of the message log.
void log(std::u16string_view format, const WideString& a1 = {}, const WideString& a2 = {},
         const WideString& a3 = {});
// A yes/no question; true for yes.
bool ask(std::u16string_view format, const WideString& a1 = {}, const WideString& a2 = {},
         const WideString& a3 = {});

}  // namespace repxml
