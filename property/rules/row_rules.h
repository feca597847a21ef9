#pragma once
// How a row of a property diagram appears: the kind of its value field, its label text, and
// the line breaks of multi-line values.
#include <string_view>

#include "platform/wide_string.h"

namespace property {

enum class FieldKind { None, Memo, Edit, Menu };

// Without an input field a row is a label only; a menu counts only on a single-line row.
FieldKind fieldKindOf(bool hasInputField, bool single, bool hasMenu);

// A row with an input field gets one colon after a non-empty name.
WideString labelTextOf(std::u16string_view name, bool hasInputField);

// Every line break (carriage return, line feed, or both) becomes `lineBreak`; nothing is
// added after the last line.
WideString withLineBreaks(std::u16string_view text, std::u16string_view lineBreak);

}  // namespace property
