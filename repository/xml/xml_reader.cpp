// Splitting the text into units: tags, attributes, complete elements and comments.
#include "repository/xml_reader.h"

#include <array>
#include <vector>

#include "repository/messages.h"

namespace {

constexpr int32_t kExcerptBefore = 64;
constexpr int32_t kExcerptLength = 128;

bool isWhitespace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// Names are ASCII letters, digits, full stops, colons and underscores.
constexpr std::array<bool, 128> kNameChars = [] {
  std::array<bool, 128> table{};
  for (char16_t c = u'a'; c <= u'z'; ++c) table[c] = true;
  for (char16_t c = u'A'; c <= u'Z'; ++c) table[c] = true;
  for (char16_t c = u'0'; c <= u'9'; ++c) table[c] = true;
  table[u'.'] = table[u':'] = table[u'_'] = true;
  return table;
}();

bool isNameChar(char16_t c) { return c < kNameChars.size() && kNameChars[c]; }

bool endsTag(char16_t c) { return c == u'/' || c == u'>'; }

constexpr size_t kStoredUnits = 16;
std::vector<std::unique_ptr<MyTextUnit>> unitStore;

}  // namespace

void MyTextUnitRelease::operator()(MyTextUnit* unit) const {
  if (unitStore.size() >= kStoredUnits) {
    delete unit;
    return;
  }
  unit->kind = 0;
  unit->name.clear();
  unit->text.clear();
  for (auto& [name, value] : unit->attributes) {
    name.clear();
    value.clear();
  }
  unitStore.emplace_back(unit);
}

MyTextUnitPtr NewTextUnit() {
  if (unitStore.empty()) return MyTextUnitPtr(new MyTextUnit);
  MyTextUnitPtr unit(unitStore.back().release());
  unitStore.pop_back();
  return unit;
}

void MyImportProcess::stepBack() {
  --position_;
  current_ = position_ > 0 ? text_[position_ - 1] : 0;
}

char16_t MyImportProcess::peek(int32_t ahead) const {
  const int32_t at = position_ + ahead;
  return at < length_ ? text_[at] : 0;
}

MyTextUnitPtr MyImportProcess::ReadUnit() {
  for (;;) {
    if (!SkipWhitespace()) return nullptr;
    if (current_ != u'<') {
      reportUnexpectedCharacter();
      return nullptr;
    }
    if (!ReadChar()) {
      reportUnexpectedEnd();
      return nullptr;
    }
    if (current_ == u'!' && peek(0) == u'-' && peek(1) == u'-') {
      position_ += 2;
      MyTextUnitPtr unit = NewTextUnit();
      if (!readComment(*unit)) return nullptr;
      return unit;
    }
    if (current_ == u'!' || current_ == u'?') {
      if (!skipDeclaration()) return nullptr;
      continue;
    }
    return readUnitAfterLess();
  }
}

bool MyImportProcess::readComment(MyTextUnit& unit) {
  unit.kind = MyTextUnit::Comment;
  const int32_t start = position_;
  for (;;) {
    if (!ReadChar()) {
      reportUnexpectedCharacter();
      return false;
    }
    if (current_ == u'>' && position_ - start >= 3 && text_[position_ - 2] == u'-' && text_[position_ - 3] == u'-') {
      unit.text.assign(text_.substr(start, position_ - start - 3));
      return true;
    }
  }
}

bool MyImportProcess::skipDeclaration() {
  if (skipPastGreater()) return true;
  reportUnexpectedEnd();
  return false;
}

bool MyImportProcess::skipPastGreater() {
  while (ReadChar()) {
    if (current_ == u'>') return true;
  }
  return false;
}

MyTextUnitPtr MyImportProcess::readUnitAfterLess() {
  MyTextUnitPtr unit = NewTextUnit();
  if (current_ == u'/') {
    const TagResult result = ReadTag(*unit);
    if (result == TagResult::Greater) {
      unit->kind = MyTextUnit::EndTag;
      return unit;
    }
    result == TagResult::EndOfText ? reportUnexpectedEnd() : reportUnexpectedCharacter();
    return nullptr;
  }
  stepBack();
  switch (ReadTag(*unit)) {
    case TagResult::Greater:
      return finishStartTag(std::move(unit));
    case TagResult::Slash:
      if (ReadChar() && current_ == u'>') {
        unit->kind = MyTextUnit::CompleteElement;
        return unit;
      }
      current_ == 0 ? reportUnexpectedEnd() : reportUnexpectedCharacter();
      return nullptr;
    case TagResult::EndOfText:
      reportUnexpectedEnd();
      return nullptr;
    case TagResult::AttributeRead:
    case TagResult::BadCharacter:
      break;
  }
  reportUnexpectedCharacter();
  return nullptr;
}

// After "<name ...>": a start tag when elements follow (or a comment does), else the element's
// text up to its end tag. The text keeps the whitespace right after the start tag.
MyTextUnitPtr MyImportProcess::finishStartTag(MyTextUnitPtr unit) {
  const int32_t afterTag = position_;
  if (!SkipWhitespace()) {
    reportUnexpectedEnd();
    return nullptr;
  }
  if (current_ == u'<') {
    const char16_t next = peek(0);
    if (next == 0) {
      reportUnexpectedEnd();
      return nullptr;
    }
    const bool commentFollows = next == u'!' && peek(1) == u'-' && peek(2) == u'-';
    if (commentFollows || (next != u'/' && next != u'!')) {
      position_ = afterTag;
      unit->kind = MyTextUnit::StartTag;
      return unit;
    }
  }
  position_ = afterTag;
  if (!DecodeXMLText(u'<', unit->text)) {
    reportUnexpectedCharacter();
    return nullptr;
  }
  if (!skipPastGreater()) {
    reportUnexpectedEnd();
    return nullptr;
  }
  unit->kind = MyTextUnit::CompleteElement;
  return unit;
}

// Takes the name characters that follow as one run; the character after them is left unread.
void MyImportProcess::readNameRun(WideString& name) {
  const int32_t start = position_;
  int32_t end = start;  // kept apart from position_, which the compiler could not keep in a register
  while (end < length_ && isNameChar(text_[end])) ++end;
  name.append(text_.substr(start, end - start));
  position_ = end;
}

MyImportProcess::TagResult MyImportProcess::ReadTag(MyTextUnit& unit) {
  readNameRun(unit.name);
  for (;;) {
    if (!ReadChar()) return TagResult::EndOfText;
    if (isNameChar(current_)) {
      unit.name.push_back(current_);
    } else if (isWhitespace(current_)) {
      break;
    } else if (endsTag(current_)) {
      return tagEnd();
    } else {
      return TagResult::BadCharacter;
    }
  }
  for (auto& attribute : unit.attributes) {
    const TagResult result = ReadAttribute(attribute);
    if (result != TagResult::AttributeRead) return result;
  }
  return skipRestOfTag();
}

MyImportProcess::TagResult MyImportProcess::tagEnd() const {
  return current_ == u'/' ? TagResult::Slash : TagResult::Greater;
}

// Characters after the last attribute that is kept are passed over.
MyImportProcess::TagResult MyImportProcess::skipRestOfTag() {
  while (ReadChar()) {
    if (endsTag(current_)) return tagEnd();
  }
  return TagResult::EndOfText;
}

// The usual form, name="value" or name='value' with nothing between: the name is taken as one
// run and the opening quote becomes the current character. Anything else is left unread.
bool MyImportProcess::readPlainAttributeName(WideString& name) {
  if (!isNameChar(current_)) return false;
  const int32_t start = position_ - 1;
  int32_t end = position_;
  while (end < length_ && isNameChar(text_[end])) ++end;
  if (end + 1 >= length_ || text_[end] != u'=' || (text_[end + 1] != u'"' && text_[end + 1] != u'\'')) return false;
  name.append(text_.substr(start, end - start));
  position_ = end + 2;
  current_ = text_[end + 1];
  return true;
}

MyImportProcess::TagResult MyImportProcess::ReadAttribute(std::pair<WideString, WideString>& attribute) {
  if (!SkipWhitespace()) return TagResult::EndOfText;
  if (current_ == u',' && !SkipWhitespace()) return TagResult::EndOfText;
  WideString& name = attribute.first;
  if (readPlainAttributeName(name)) {
    if (!DecodeXMLText(current_, attribute.second)) return TagResult::EndOfText;
    return TagResult::AttributeRead;
  }
  for (;;) {
    if (endsTag(current_)) {
      name.clear();
      return tagEnd();
    }
    if (current_ == u' ' || current_ == u'=') break;
    if (isNameChar(current_)) {
      name.push_back(current_);
      readNameRun(name);
    }
    if (!ReadChar()) return TagResult::EndOfText;
  }
  if (current_ == u' ' && !SkipWhitespace()) return TagResult::EndOfText;
  if (current_ != u'=') return TagResult::BadCharacter;
  if (!SkipWhitespace()) return TagResult::EndOfText;
  if (current_ != u'"' && current_ != u'\'') return TagResult::BadCharacter;
  if (!DecodeXMLText(current_, attribute.second)) return TagResult::EndOfText;
  return TagResult::AttributeRead;
}

void MyImportProcess::reportUnexpectedCharacter() const { report(u"Unexpected character in import text: %s"); }

void MyImportProcess::reportUnexpectedEnd() const { report(u"Unexpected end of import text: %s"); }

void MyImportProcess::report(std::u16string_view format) const {
  const int32_t from = position_ <= kExcerptBefore ? 0 : position_ - kExcerptBefore;
  MXXW(format, WideString(text_.substr(from, kExcerptLength)));
}
