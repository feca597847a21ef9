// The units the project's own files consist of, read in one pass over the text: "</name>",
// "<name>", "<name a="v" b="w">" and "<name .../>", and a start tag followed by a text and an end
// tag, with one blank before each attribute and no entity or CDATA section in any value. These
// forms are read exactly as the general tag reader reads them, without its step-by-step state.
// Anything else is left to the general reader, the position untouched.
#include "repository/xml_reader.h"
#include "xml/xml_scanning.h"

using repxml::IsNameChar;
using repxml::NameRunEnd;

namespace {

// The characters from `from` up to `to`, both checked by the caller.
std::u16string_view between(std::u16string_view text, size_t from, size_t to) {
  return {text.data() + from, to - from};
}

}  // namespace

// The current character is the one after "<" and is a name character or "/". The unit is blank;
// false leaves it to be made blank again.
bool MyImportProcess::readUsualUnit(MyTextUnit& unit) {
  const std::u16string_view text = text_.substr(0, length_);
  const auto afterLess = static_cast<size_t>(position_ - 1);
  if (current_ == u'/') {
    const size_t end = NameRunEnd(text, afterLess + 1);
    if (end >= text.size() || text[end] != u'>') return false;
    unit.kind = MyTextUnit::EndTag;
    unit.name = between(text, afterLess + 1, end);
    moveTo(end + 1);
    return true;
  }
  const size_t nameEnd = NameRunEnd(text, afterLess);
  if (nameEnd >= text.size()) return false;
  unit.name = between(text, afterLess, nameEnd);
  const size_t tagEnd = readUsualAttributes(unit, nameEnd);
  if (tagEnd == 0 || tagEnd >= text.size()) return false;
  if (text[tagEnd] == u'/') {
    if (tagEnd + 1 >= text.size() || text[tagEnd + 1] != u'>') return false;
    unit.kind = MyTextUnit::CompleteElement;
    moveTo(tagEnd + 2);
    return true;
  }
  if (text[tagEnd] != u'>') return false;
  return finishUsualStartTag(unit, tagEnd + 1);
}

// Reads the attributes that start at `at` (a blank before each); answers where the tag's "/" or
// ">" should stand, or 0 for a form left to the general reader.
size_t MyImportProcess::readUsualAttributes(MyTextUnit& unit, size_t at) const {
  const std::u16string_view text = text_.substr(0, length_);
  for (auto& [name, value] : unit.attributes) {
    if (text[at] != u' ') return at;
    const size_t nameStart = at + 1;
    if (nameStart < text.size() && (text[nameStart] == u'/' || text[nameStart] == u'>')) return nameStart;
    const size_t nameEnd = NameRunEnd(text, nameStart);
    if (nameEnd == nameStart || nameEnd + 1 >= text.size() || text[nameEnd] != u'=') return 0;
    const char16_t quote = text[nameEnd + 1];
    if (quote != u'"' && quote != u'\'') return 0;
    const size_t valueStart = nameEnd + 2;
    const auto valueEnd = static_cast<size_t>(repxml::PlainRunEnd(text, static_cast<int32_t>(valueStart), quote));
    if (valueEnd + 1 >= text.size() || text[valueEnd] != quote) return 0;
    name = between(text, nameStart, nameEnd);
    value = between(text, valueStart, valueEnd);
    ++unit.attributesFilled;
    at = valueEnd + 1;
  }
  // A seventh attribute would be passed over by the general reader.
  return text[at] == u' ' ? 0 : at;
}

// After "<name ...>": a start tag when an element or a comment follows, else a plain text and
// an end tag.
bool MyImportProcess::finishUsualStartTag(MyTextUnit& unit, size_t afterTag) {
  const std::u16string_view text = text_.substr(0, length_);
  size_t at = afterTag;
  while (at < text.size() && repxml::IsXmlWhitespace(text[at])) ++at;
  if (at + 1 >= text.size()) return false;
  const char16_t next = text[at + 1];
  if (text[at] == u'<' && next != u'/' && next != u'!' && next != 0) {
    unit.kind = MyTextUnit::StartTag;
    // As the general reader leaves it: back after the tag, the "<" seen last.
    position_ = static_cast<int32_t>(afterTag);
    current_ = u'<';
    return true;
  }
  const auto less = static_cast<size_t>(repxml::PlainRunEnd(text, static_cast<int32_t>(afterTag), u'<'));
  if (less + 1 >= text.size() || text[less] != u'<' || text[less + 1] != u'/') return false;
  const size_t greater = text.find(u'>', less + 1);
  if (greater == std::u16string_view::npos) return false;
  unit.kind = MyTextUnit::CompleteElement;
  unit.text = between(text, afterTag, less);
  moveTo(greater + 1);
  return true;
}
