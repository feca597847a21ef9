/*
 * Splits a text with embedded link tags into consecutive items and works out what each one shows,
 * its colour and its number. The constructor does all the work: NextItem cuts the next item off
 * the text and moves the position past it, then ParseItem fills that item in before the next one
 * is cut. Items keep the order of the text and their positions refer to the whole of text_, so
 * GetVisibleText only has to join their visible parts. A malformed tag raises no error: it leaves
 * less visible text or ends the list early.
 */
#include "plano/link_markup.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>

namespace {

using View = std::u16string_view;

constexpr View kLref = u"<L LREF=\"";
constexpr View kHref = u"<L HREF=\"";
constexpr View kTref = u"<L TREF=\"";
constexpr View kAnchor = u"<A HREF=\"";
constexpr View kGroup = u"<L>";
constexpr View kCloseLink = u"</L>";
constexpr View kCloseAnchor = u"</A>";
constexpr View kSeparator = u"</>";
constexpr View kFieldEnd = u"\">";
constexpr View kElement = u"<SE";
constexpr View kCloseElement = u"</SE>";
constexpr int32_t kLastTagLookup = 9;  // opening tags are looked for up to this far before the end

struct Tag {
  View open;
  uint8_t kind;
  View close;
};
// The openings of kinds 1 to 4 are all nine characters long, and ParseItem relies on that by
// skipping kLref.size() for each of them.
constexpr Tag kTags[] = {{kLref, 1, kCloseLink}, {kHref, 2, kCloseLink}, {kTref, 3, kCloseLink},
                         {kAnchor, 4, kCloseAnchor}, {kGroup, 5, kCloseLink}};

bool StartsAt(View text, int32_t at, View tag) { return text.substr(size_t(at)).starts_with(tag); }

// The position of `what` at or after `from` and before `end`, if any.
std::optional<int32_t> Find(View text, View what, int32_t from, int32_t end) {
  // A match has to lie wholly before `end`, because the text is cut there before it is searched.
  if (from > end) return std::nullopt;
  const size_t found = text.substr(0, size_t(end)).find(what, size_t(from));
  if (found == View::npos) return std::nullopt;
  return int32_t(found);
}

// A decimal number that fits 32 bits, else 0.
int32_t ToNumber(View digits) {
  if (digits.empty()) return 0;
  int64_t value = 0;
  size_t i = digits[0] == u'-' ? 1 : 0;
  if (i == digits.size()) return 0;
  for (; i < digits.size(); ++i) {
    if (digits[i] < u'0' || digits[i] > u'9') return 0;
    value = value * 10 + (digits[i] - u'0');
    // Checking after each digit keeps the 64-bit value from overflowing, however many digits
    // follow. The sign is applied later, so "-2147483648" gives 0 as well.
    if (value > INT32_MAX) return 0;
  }
  return int32_t(digits[0] == u'-' ? -value : value);
}

// The position of the first `c` outside double quotes in [from, end).
std::optional<int32_t> FindCharOutsideQuotes(View text, char16_t c, int32_t from, int32_t end) {
  bool quoted = false;
  for (int32_t i = from; i < end; ++i) {
    if (text[size_t(i)] == u'"') quoted = !quoted;
    else if (!quoted && text[size_t(i)] == c) return i;
  }
  return std::nullopt;
}

// The number in double quotes right after `at` (an equals sign may come first), or nothing.
std::optional<int32_t> ReadQuotedNumber(View text, int32_t at, int32_t end) {
  if (at < end && text[size_t(at)] == u'=') ++at;
  if (at >= end || text[size_t(at)] != u'"') return std::nullopt;
  const auto close = Find(text, u"\"", at + 1, end);
  if (!close) return std::nullopt;
  return ToNumber(text.substr(size_t(at + 1), size_t(*close - at - 1)));
}

}  // namespace

TMyParser::TMyParser(const WideString& text) : text_(text) {
  int32_t position = 0;
  while (position < int32_t(text_.size()) && NextItem(position)) ParseItem(items_.back());
}

bool TMyParser::NextItem(int32_t& position) {
  const View text(text_);
  for (const Tag& tag : kTags) {
    if (!StartsAt(text, position, tag.open)) continue;
    const auto close = Find(text, tag.close, position + 1, int32_t(text.size()));
    if (!close) return false;  // an unclosed tag drops the rest of the text
    MarkupItem item;
    item.kind = tag.kind;
    item.start = position;
    // The length takes in the opening tag but not the closing one, so start + length is where
    // ParseItem ends the content.
    item.length = *close - position;
    items_.push_back(item);
    position = *close + int32_t(tag.close.size());
    return true;
  }
  int32_t end = position + 1;
  // In "see <L>ab</L>" the size is 13 and lastLook is 4, so the plain item stops at 4 and the next
  // call takes the group from there. A text shorter than nine characters makes lastLook negative
  // and goes whole into one item.
  const int32_t lastLook = int32_t(text.size()) - kLastTagLookup;
  while (end <= lastLook && !std::any_of(std::begin(kTags), std::end(kTags), [&](const Tag& t) {
           return StartsAt(text, end, t.open);
         }))
    ++end;
  if (end > lastLook) end = std::max(end, int32_t(text.size()));
  MarkupItem item;
  item.start = position;
  item.length = end - position;
  items_.push_back(item);
  position = end;
  return true;
}

// Fields end at a separator, the last one at the field end; each has at least one character.
bool TMyParser::ParseFields(MarkupItem& item, int32_t from, int32_t end) const {
  const View text(text_);
  // Reads the field at `at` and moves `at` past its terminator. On failure it changes nothing, so
  // the item keeps the values it had.
  auto field = [&](int32_t& at, View terminator, int32_t& start, int32_t& length) {
    const auto stop = Find(text, terminator, at + 1, end);
    if (!stop) return false;
    start = at;
    length = *stop - at;
    at = *stop + int32_t(terminator.size());
    return true;
  };
  int32_t at = from, s = 0, l = 0;
  int32_t bStart = 0, bLength = 0;
  switch (item.kind) {
    case 1:
      // Only the second of the three fields is kept: `a</>42</>b">Name` gives the number 42 and
      // the visible text "Name".
      if (!field(at, kSeparator, s, l) || !field(at, kSeparator, bStart, bLength) || !field(at, kFieldEnd, s, l))
        return false;
      item.valueStart = bStart;
      item.valueLength = bLength;
      item.number = ToNumber(text.substr(size_t(bStart), size_t(bLength)));
      break;
    case 2:
    case 4:
      if (!field(at, kFieldEnd, item.valueStart, item.valueLength)) return false;
      break;
    case 3: {
      for (int i = 0; i < 3; ++i)
        if (!field(at, kSeparator, s, l)) return false;
      if (!field(at, kSeparator, s, l)) return false;
      const int32_t groups = ToNumber(text.substr(size_t(s), size_t(l)));
      if (groups <= 0) return false;
      // Each group has three fields, and the very last one ends at kFieldEnd. bStart is
      // overwritten every time, so the last group decides the number: after a count of 2,
      // `a</>5</>b</>c</>7</>d">` gives 7. A count larger than the groups present fails at the
      // first field that is lacking.
      for (int32_t g = 0; g < groups; ++g) {
        if (!field(at, kSeparator, s, l) || !field(at, kSeparator, bStart, bLength)) return false;
        if (!field(at, g + 1 == groups ? kFieldEnd : kSeparator, s, l)) return false;
      }
      item.number = ToNumber(text.substr(size_t(bStart), size_t(bLength)));
      break;
    }
    default:
      return false;
  }
  item.visible = WideString(text.substr(size_t(at), size_t(end - at)));
  return true;
}

// Joins the texts of the elements, while number and colour come from the last one: `<SE
// O="3">ab</SE><SE A O="4">cd</SE>` shows "abcd" with number 4 in the active colour. An early
// return keeps the link colour that ParseItem set beforehand.
void TMyParser::ParseElements(MarkupItem& item, int32_t from, int32_t end) const {
  const View text(text_);
  bool active = false;
  for (int32_t at = from;;) {
    const auto tag = Find(text, kElement, at, end);
    if (!tag) break;
    const auto tagEnd = FindCharOutsideQuotes(text, u'>', *tag + int32_t(kElement.size()), end);
    if (!tagEnd) return;
    std::optional<int32_t> number;
    active = false;
    bool quoted = false;
    // Quoted characters are skipped, so an A inside a value does not make the element active. If O
    // occurs more than once, the last one counts.
    for (int32_t i = *tag + int32_t(kElement.size()); i < *tagEnd; ++i) {
      const char16_t c = text[size_t(i)];
      if (c == u'"') quoted = !quoted;
      else if (!quoted && c == u'A') active = true;
      else if (!quoted && c == u'O') number = ReadQuotedNumber(text, i + 1, *tagEnd);
    }
    const int32_t textEnd = Find(text, kCloseElement, *tagEnd + 1, end).value_or(end);
    item.visible += WideString(text.substr(size_t(*tagEnd + 1), size_t(textEnd - *tagEnd - 1)));
    if (!number) return;  // the texts so far stay visible
    item.number = *number;
    // Going on from the closing tag leaves text between elements out of the visible text. Without
    // a closing tag this is `end`, and the next search stops the loop.
    at = textEnd;
  }
  item.colour = active ? kColourActiveLink : kColourLink;
}

void TMyParser::ParseItem(MarkupItem& item) const {
  const int32_t end = item.start + item.length;
  if (item.kind == 0) {
    item.visible = text_.substr(size_t(item.start), size_t(item.length));
  } else if (item.kind == 5) {
    item.colour = kColourLink;
    ParseElements(item, item.start + int32_t(kGroup.size()), end);
  } else {
    item.colour = item.kind == 1 || item.kind == 3 ? kColourLink : kColourHyperlink;
    if (!ParseFields(item, item.start + int32_t(kLref.size()), end)) item.visible.clear();
  }
  item.visibleLength = int32_t(item.visible.size());
}

WideString TMyParser::GetVisibleText() const {
  WideString visible;
  for (const MarkupItem& item : items_) visible += item.visible;
  return visible;
}
