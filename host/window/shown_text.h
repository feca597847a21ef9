#pragma once
// Texts of the tool definition that the host's windows show as 8-bit text, in the code page of
// the project font, as the tool's own forms show them.
#include <QString>

#include "platform/wide_string.h"

namespace host {

// The text after its way through the project's code page: a character the code page cannot
// hold shows as "?".
QString ShownAs8Bit(const WideString& text);

}  // namespace host
