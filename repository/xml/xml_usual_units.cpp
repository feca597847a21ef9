// The units the project's own files consist of, read in one pass over the text: "</name>",
// "<name>", "<name a="v" b="w">" and "<name .../>", and a start tag followed by a text and an end
// tag, with one blank before each attribute and no entity or CDATA section in any value, each
// after the blanks that may stand before a unit. These forms are read exactly as the general tag
// reader reads them, without its step-by-step state. Anything else is left to the general
// reader, the position untouched.
#include "repository/xml_reader.h"
#include "xml/xml_scanning.h"

namespace {

using Chars = const char16_t*;

// Where the run of blanks (tabs, line feeds, carriage returns, spaces) from `at` ends.
Chars blanksEnd(Chars at, Chars end) {
  constexpr uint64_t kBlanks = (uint64_t{1} << u'\t') | (uint64_t{1} << u'\n') | (uint64_t{1} << u'\r') | (uint64_t{1} << u' ');
  while (at < end && *at <= u' ' && ((kBlanks >> *at) & 1) != 0) ++at;
  return at;
}

std::u16string_view between(Chars from, Chars to) { return {from, static_cast<size_t>(to - from)}; }

// Attribute values are mostly a digit or two; those end before a chunk of eight would pay off.
Chars valueRunEnd(Chars from, Chars end, char16_t quote) {
  for (const Chars shortEnd = end - from < 2 ? end : from + 2; from < shortEnd; ++from) {
    if (*from == quote || *from == u'[' || *from == u'&') return from;
  }
  return repxml::PlainRunEnd(from, end, quote);
}

// Reads the attributes that start at `at` (a blank before each, `at` before the end); answers
// where the tag's "/" or ">" should stand, or none for a form left to the general reader.
Chars readUsualAttributes(MyTextUnit& unit, Chars at, Chars end) {
  for (auto& [name, value] : unit.attributes) {
    if (*at != u' ') return at;
    const Chars nameStart = at + 1;
    if (nameStart < end && (*nameStart == u'/' || *nameStart == u'>')) return nameStart;
    const Chars nameEnd = repxml::NameRunEnd(nameStart, end);
    if (nameEnd == nameStart || end - nameEnd < 2 || *nameEnd != u'=') return nullptr;
    const char16_t quote = nameEnd[1];
    if (quote != u'"' && quote != u'\'') return nullptr;
    const Chars valueEnd = valueRunEnd(nameEnd + 2, end, quote);
    if (end - valueEnd < 2 || *valueEnd != quote) return nullptr;
    name = between(nameStart, nameEnd);
    value = between(nameEnd + 2, valueEnd);
    ++unit.attributesFilled;
    at = valueEnd + 1;
  }
  // A seventh attribute would be passed over by the general reader.
  return *at == u' ' ? nullptr : at;
}

}  // namespace

// The unit is blank; false leaves it to be made blank again.
[[gnu::always_inline]] inline bool MyImportProcess::readUsualUnit(MyTextUnit& unit) {
  const Chars begin = text_.data();
  const Chars end = begin + length_;
  const Chars at = blanksEnd(begin + position_, end);
  if (end - at < 2 || *at != u'<') return false;
  const Chars afterLess = at + 1;
  if (*afterLess == u'/') {
    const Chars nameEnd = repxml::NameRunEnd(afterLess + 1, end);
    if (nameEnd == end || *nameEnd != u'>') return false;
    unit.kind = MyTextUnit::EndTag;
    unit.name = between(afterLess + 1, nameEnd);
    moveTo(nameEnd + 1 - begin);
    return true;
  }
  const Chars nameEnd = repxml::NameRunEnd(afterLess, end);
  if (nameEnd == afterLess || nameEnd == end) return false;
  unit.name = between(afterLess, nameEnd);
  const Chars tagEnd = readUsualAttributes(unit, nameEnd, end);
  if (!tagEnd || tagEnd == end) return false;
  if (*tagEnd == u'/') {
    if (end - tagEnd < 2 || tagEnd[1] != u'>') return false;
    unit.kind = MyTextUnit::CompleteElement;
    moveTo(tagEnd + 2 - begin);
    return true;
  }
  if (*tagEnd != u'>') return false;
  return finishUsualStartTag(unit, tagEnd + 1 - begin);
}

// After "<name ...>": a start tag when an element or a comment follows, else a plain text and
// an end tag.
[[gnu::always_inline]] inline bool MyImportProcess::finishUsualStartTag(MyTextUnit& unit, size_t afterTagAt) {
  const Chars begin = text_.data();
  const Chars end = begin + length_;
  const Chars afterTag = begin + afterTagAt;
  const Chars at = blanksEnd(afterTag, end);
  if (end - at < 2) return false;
  const char16_t next = at[1];
  if (*at == u'<' && next != u'/' && next != u'!' && next != 0) {
    unit.kind = MyTextUnit::StartTag;
    // As the general reader leaves it: back after the tag, the "<" seen last.
    position_ = static_cast<int32_t>(afterTagAt);
    current_ = u'<';
    return true;
  }
  // The blanks passed over hold no stop character: the run goes on from the first other one.
  const Chars less = repxml::PlainRunEnd(at, end, u'<');
  if (end - less < 2 || *less != u'<' || less[1] != u'/') return false;
  Chars greater = less + 2;
  while (greater < end && *greater != u'>') ++greater;
  if (greater == end) return false;
  unit.kind = MyTextUnit::CompleteElement;
  unit.text = between(afterTag, less);
  moveTo(greater + 1 - begin);
  return true;
}

// The usual forms first; the general reader for anything else, and again after a declaration.
[[gnu::always_inline]] inline bool MyImportProcess::readUnit(MyTextUnit& unit) {
  for (;;) {
    if (readUsualUnit(unit)) return true;
    unit.Clear();
    const OtherUnit other = readOtherUnit(unit);
    if (other != OtherUnit::DeclarationSkipped) return other == OtherUnit::Read;
  }
}

bool MyImportProcess::ReadUnit(MyTextUnit& unit) { return readUnit(unit); }

// Here, so that the readers' call per unit goes straight into the read.
bool NextXMLUnit(MyImportProcess& process, MyTextUnit& unit) {
  for (;;) {
    unit.Clear();
    if (!process.readUnit(unit)) return false;
    if (unit.kind != MyTextUnit::Comment) return true;
  }
}
