#include "host/my_parser.h"

#include <string_view>

#include "platform/vcl.h"

namespace host {
namespace {

constexpr std::u16string_view kOpenings[] = {u"<L LREF=\"", u"<L HREF=\"", u"<L TREF=\"", u"<A HREF=\""};
constexpr std::u16string_view kElementsOpening = u"<L>";
constexpr int32_t kOpeningLength = 9;
constexpr std::u16string_view kSeparator = u"</>";
constexpr std::u16string_view kValueEnd = u"\">";
constexpr std::u16string_view kElement = u"<SE";

bool startsAt(const WideString& text, int32_t position, std::u16string_view tag) {
  return position >= 1 && size_t(position - 1) + tag.size() <= text.size() &&
         std::u16string_view(text).substr(size_t(position - 1), tag.size()) == tag;
}

// The kind of the opening tag at the position, 0 when none starts there.
int32_t openingAt(const WideString& text, int32_t position) {
  for (int32_t kind = 1; kind <= 4; ++kind) {
    if (startsAt(text, position, kOpenings[kind - 1])) return kind;
  }
  return startsAt(text, position, kElementsOpening) ? TMyParser::kElements : TMyParser::kPlain;
}

// The position of the first tag at or after `from` that ends before `limit`; 0 when none does.
int32_t find(const WideString& text, std::u16string_view tag, int32_t from, int32_t limit) {
  if (from < 1) return 0;
  const size_t found = text.find(tag, size_t(from - 1));
  if (found == WideString::npos || int64_t(found) + 1 + int64_t(tag.size()) > int64_t(limit)) return 0;
  return int32_t(found) + 1;
}

// A number of the markup; a text that is none gives 0 and clears `numeric`.
int32_t numberBetween(const WideString& text, int32_t from, int32_t to, bool& numeric) {
  int32_t value = 0;
  if (to < from ||
      !platform::TryStrToInt(std::u16string_view(text).substr(size_t(from - 1), size_t(to - from)), value)) {
    numeric = false;
    return 0;
  }
  return value;
}

WideString part(const WideString& text, int32_t start, int32_t length) {
  if (start < 1 || length <= 0) return {};
  return text.substr(size_t(start - 1), size_t(length));
}

}  // namespace

TMyParser::TMyParser(const WideString& text) : Length(int32_t(text.size())) {}

void TMyParser::restart() {
  Position = 1;
  TokenIndex = -1;
  Kind = kPlain;
}

bool TMyParser::NextToken(const WideString& text) {
  TokenStart = Position;
  if (TokenStart > Length) return false;
  Kind = kPlain;
  ++TokenIndex;
  if (TokenStart < Length) Kind = openingAt(text, TokenStart);
  TokenEnd = TokenStart + 1;
  if (Kind != kPlain) {
    TokenEnd = find(text, Kind == kAnchor ? u"</A>" : u"</L>", TokenEnd, Length + 1);
    if (TokenEnd == 0) {
      TokenEnd = Length + 1;
      Position = TokenEnd;
      return false;
    }
    Position = TokenEnd + 4;
    return true;
  }
  // An opening that starts within the last 8 characters stays part of the plain text.
  while (TokenEnd <= Length - 8 && openingAt(text, TokenEnd) == kPlain) ++TokenEnd;
  if (TokenEnd > Length - 8) TokenEnd = Length + 1;
  Position = TokenEnd;
  return true;
}

bool TMyParser::SelectToken(const WideString& text, int32_t index) {
  restart();
  if (index < 0) return false;
  while (TokenIndex < index) {
    if (!NextToken(text)) return false;
  }
  return ParseToken(text);
}

bool TMyParser::ParseToken(const WideString& text) {
  DisplayStart = DisplayLength = TargetStart = TargetLength = Value1 = Value2 = 0;
  switch (Kind) {
    case kPlain:
      DisplayStart = TokenStart;
      DisplayLength = TokenEnd - TokenStart;
      return true;
    case kLink:
      return parseLink(text);
    case kHyperlink:
    case kAnchor:
      return parseAddress(text);
    case kTracedLink:
      return parseTracedLink(text);
    default:
      return parseElements(text);
  }
}

bool TMyParser::FindLink(const WideString& text, int32_t index) {
  if (index >= 0 && SelectToken(text, index) && Kind != kPlain) return true;
  restart();
  int32_t tagged = 0;
  int32_t only = -1;
  while (NextToken(text)) {
    if (Kind != kPlain) {
      ++tagged;
      only = TokenIndex;
    }
  }
  return tagged == 1 && SelectToken(text, only);
}

WideString TMyParser::DisplayText(const WideString& text) const { return part(text, DisplayStart, DisplayLength); }

WideString TMyParser::TargetText(const WideString& text) const { return part(text, TargetStart, TargetLength); }

void TMyParser::setDisplay(int32_t from) {
  DisplayStart = from;
  DisplayLength = TokenEnd - from;
}

// opening, a "</>" b "</>" c, value end, display: b and c are the numbers.
bool TMyParser::parseLink(const WideString& text) {
  const int32_t first = find(text, kSeparator, TokenStart + kOpeningLength, TokenEnd);
  const int32_t second = first ? find(text, kSeparator, first + 3, TokenEnd) : 0;
  const int32_t end = second ? find(text, kValueEnd, second + 3, TokenEnd) : 0;
  if (end == 0) return false;
  setDisplay(end + 2);
  bool numeric = true;
  Value1 = numberBetween(text, first + 3, second, numeric);
  Value2 = numberBetween(text, second + 3, end, numeric);
  return numeric;
}

// opening, target, value end, display.
bool TMyParser::parseAddress(const WideString& text) {
  const int32_t end = find(text, kValueEnd, TokenStart + kOpeningLength, TokenEnd);
  if (end == 0) return false;
  TargetStart = TokenStart + kOpeningLength;
  TargetLength = end - TargetStart;
  setDisplay(end + 2);
  return true;
}

// opening, a, b, c, n, then n groups of three values, every value ended by "</>" but the last,
// which the value end ends; then the display.
bool TMyParser::parseTracedLink(const WideString& text) {
  Values.clear();
  bool numeric = true;
  int32_t from = TokenStart + kOpeningLength;
  for (int i = 0; i < 4; ++i) {
    const int32_t end = find(text, kSeparator, from, TokenEnd);
    if (end == 0) return false;
    Values.push_back(numberBetween(text, from, end, numeric));
    from = end + 3;
  }
  const int64_t groupValues = int64_t(Values.back()) * 3;
  if (groupValues < 3) return false;
  for (int64_t i = 0; i < groupValues; ++i) {
    const bool last = i == groupValues - 1;
    const int32_t end = find(text, last ? kValueEnd : kSeparator, from, TokenEnd);
    if (end == 0) return false;
    Values.push_back(numberBetween(text, from, end, numeric));
    from = end + (last ? 2 : 3);
  }
  Value1 = Values[Values.size() - 2];
  Value2 = Values.back();
  setDisplay(from);
  return numeric;
}

// "<L>" text "</L>" whose "<SE" ... ">" elements may name an element: after the first "O"
// outside double quotes, the number between the next pair of double quotes. The last element
// naming one counts.
bool TMyParser::parseElements(const WideString& text) {
  Value1 = 0;
  int32_t from = TokenStart + int32_t(kElementsOpening.size());
  while (const int32_t element = find(text, kElement, from, TokenEnd)) {
    bool quoted = false;
    int32_t letter = 0;
    int32_t close = 0;
    for (int32_t p = element + int32_t(kElement.size()); p < TokenEnd && close == 0; ++p) {
      const char16_t c = text[size_t(p - 1)];
      if (c == u'"') {
        quoted = !quoted;
      } else if (!quoted && c == u'>') {
        close = p;
      } else if (!quoted && c == u'O' && letter == 0) {
        letter = p;
      }
    }
    if (close == 0) break;
    const int32_t open = letter ? find(text, u"\"", letter + 1, close) : 0;
    const int32_t shut = open ? find(text, u"\"", open + 1, close) : 0;
    bool numeric = true;
    const int32_t id = shut ? numberBetween(text, open + 1, shut, numeric) : 0;
    if (id != 0) Value1 = id;
    from = close + 1;
  }
  return Value1 != 0;
}

}  // namespace host
