/*
 * Builds a node's text by copying the caption behind the prefix one character at a time, turning
 * line breaks into blanks.
 */
#include "model/node_text.h"

namespace vltree {
namespace {

constexpr std::u16string_view kNoName = u"with_no_name";

bool isLineBreak(char16_t c) {
  switch (c) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u'\u0085':
    case u'\u2028':
    case u'\u2029': return true;
    default: return false;
  }
}

}  // namespace

WideString nodeText(std::u16string_view prefix, std::u16string_view caption) {
  if (caption.empty()) caption = kNoName;
  WideString text(prefix);
  // Each caption character adds at most one to the text, so this capacity is enough: "a\r\nb"
  // becomes "a b".
  text.reserve(prefix.size() + caption.size());
  for (size_t i = 0; i < caption.size(); ++i) {
    const char16_t c = caption[i];
    // A CR LF pair is one line break.
    if (c == u'\r' && i + 1 < caption.size() && caption[i + 1] == u'\n') continue;
    text.push_back(isLineBreak(c) ? u' ' : c);
  }
  return text;
}

}  // namespace vltree
