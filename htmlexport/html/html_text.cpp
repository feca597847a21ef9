/*
 * Escapes project texts for HTML and decides by an address's scheme whether it may become a link.
 */
#include "html/html_text.h"

#include <algorithm>
#include <array>

#include "platform/vcl.h"
#include "platform/wide_string.h"

namespace pexo {
namespace {

// What a browser makes of an address before it looks for the scheme: tabs and line breaks
// dropped, blanks and control characters at both ends trimmed.
std::u16string AsBrowserReads(std::u16string_view target) {
  std::u16string cleaned;
  for (char16_t c : target)
    if (c != u'\t' && c != u'\n' && c != u'\r') cleaned += c;
  const auto isSpaceOrControl = [](char16_t c) { return c <= u' '; };
  const auto first = std::find_if_not(cleaned.begin(), cleaned.end(), isSpaceOrControl);
  const auto last = std::find_if_not(cleaned.rbegin(), cleaned.rend(), isSpaceOrControl).base();
  // In a text of blanks alone, first ends up behind last, and the result is empty.
  return first < last ? std::u16string(first, last) : std::u16string();
}

}  // namespace

std::string EscapeHtml(std::u16string_view text) {
  std::string out;
  // Going byte by byte is enough: in UTF-8 the bytes of a multi-byte character are all above 127
  // and match none of these cases.
  for (char c : platform::toUtf8(text)) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c; break;
    }
  }
  return out;
}

bool IsSafeLinkTarget(std::u16string_view target) {
  const std::u16string address = AsBrowserReads(target);
  if (address.empty()) return false;
  const size_t colon = address.find(u':');
  const size_t pathStart = address.find_first_of(u"/?#");
  // A colon behind a slash, question mark or hash belongs to the path: "a/b:c" has its slash at 1
  // and its colon at 3, so it counts as relative.
  if (colon == std::u16string::npos || (pathStart != std::u16string::npos && pathStart < colon)) return true;
  static constexpr std::array<std::u16string_view, 4> kSchemes{u"http", u"https", u"mailto", u"file"};
  const std::u16string scheme = platform::LowerCase(address.substr(0, colon));
  return std::find(kSchemes.begin(), kSchemes.end(), scheme) != kSchemes.end();
}

}  // namespace pexo
