/*
 * Decides by plain rules how a row is shown and rewrites line breaks, without touching the
 * repository or any control.
 */
#include "rules/row_rules.h"

namespace property {

FieldKind fieldKindOf(bool hasInputField, bool single, bool hasMenu) {
  if (!hasInputField) return FieldKind::None;
  if (!single) return FieldKind::Memo;
  return hasMenu ? FieldKind::Menu : FieldKind::Edit;
}

WideString labelTextOf(std::u16string_view name, bool hasInputField) {
  WideString text(name);
  // The empty test comes first because back() needs at least one character.
  if (!text.empty() && text.back() != u':' && hasInputField) text += u':';
  return text;
}

WideString withLineBreaks(std::u16string_view text, std::u16string_view lineBreak) {
  WideString result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r') {
      // Skips the line feed of a pair, so "a\r\nb" gets one break, not two.
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      result += lineBreak;
    } else if (text[i] == u'\n') {
      result += lineBreak;
    } else {
      result += text[i];
    }
  }
  return result;
}

}  // namespace property
