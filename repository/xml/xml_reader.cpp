// Splitting the text into units: tags, attributes, complete elements and comments.
#include "repository/xml_reader.h"

#include <array>

#include "repository/messages.h"
#include "xml/xml_scanning.h"

namespace {

constexpr int32_t kExcerptBefore = 64;
constexpr int32_t kExcerptLength = 128;

bool endsTag(char16_t c) { return c == u'/' || c == u'>'; }

// A reader holds a few units at a time (the root, an object, its child); a freed unit waits in
// this store for the next.
constexpr size_t kStoredUnits = 16;
struct UnitStore {
  std::array<MyTextUnit*, kStoredUnits> units{};
  size_t count = 0;
  ~UnitStore() {
    for (size_t i = 0; i < count; ++i) delete units[i];
  }
};
UnitStore unitStore;

}  // namespace

void MyTextUnitRelease::operator()(MyTextUnit* unit) const {
  if (unitStore.count == kStoredUnits) {
    delete unit;
    return;
  }
  unit->Clear();
  unitStore.units[unitStore.count++] = unit;
}

MyTextUnitPtr NewTextUnit() {
  if (unitStore.count == 0) return MyTextUnitPtr(new MyTextUnit);
  return MyTextUnitPtr(unitStore.units[--unitStore.count]);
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
  MyTextUnitPtr unit = NewTextUnit();
  if (!ReadUnit(*unit)) return nullptr;
  return unit;
}

// Any unit but the usual forms, from the position the usual reader left untouched.
MyImportProcess::OtherUnit MyImportProcess::readOtherUnit(MyTextUnit& unit) {
  if (!SkipWhitespace()) return OtherUnit::None;
  if (current_ != u'<') {
    reportUnexpectedCharacter();
    return OtherUnit::None;
  }
  if (!ReadChar()) {
    reportUnexpectedEnd();
    return OtherUnit::None;
  }
  if (current_ == u'!' && peek(0) == u'-' && peek(1) == u'-') {
    position_ += 2;
    return readComment(unit) ? OtherUnit::Read : OtherUnit::None;
  }
  if (current_ == u'!' || current_ == u'?') return skipDeclaration() ? OtherUnit::DeclarationSkipped : OtherUnit::None;
  return readUnitAfterLess(unit) ? OtherUnit::Read : OtherUnit::None;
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
      unit.text = text_.substr(start, position_ - start - 3);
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

// The general reader, for any unit after "<" that is no comment or declaration.
bool MyImportProcess::readUnitAfterLess(MyTextUnit& unit) {
  if (current_ == u'/') {
    const TagResult result = ReadTag(unit);
    if (result == TagResult::Greater) {
      unit.kind = MyTextUnit::EndTag;
      return true;
    }
    result == TagResult::EndOfText ? reportUnexpectedEnd() : reportUnexpectedCharacter();
    return false;
  }
  stepBack();
  switch (ReadTag(unit)) {
    case TagResult::Greater:
      return finishStartTag(unit);
    case TagResult::Slash:
      if (ReadChar() && current_ == u'>') {
        unit.kind = MyTextUnit::CompleteElement;
        return true;
      }
      current_ == 0 ? reportUnexpectedEnd() : reportUnexpectedCharacter();
      return false;
    case TagResult::EndOfText:
      reportUnexpectedEnd();
      return false;
    case TagResult::AttributeRead:
    case TagResult::BadCharacter:
      break;
  }
  reportUnexpectedCharacter();
  return false;
}

// After "<name ...>": a start tag when elements follow (or a comment does), else the element's
// text up to its end tag. The text keeps the whitespace right after the start tag.
bool MyImportProcess::finishStartTag(MyTextUnit& unit) {
  const int32_t afterTag = position_;
  if (!SkipWhitespace()) {
    reportUnexpectedEnd();
    return false;
  }
  if (current_ == u'<') {
    const char16_t next = peek(0);
    if (next == 0) {
      reportUnexpectedEnd();
      return false;
    }
    const bool commentFollows = next == u'!' && peek(1) == u'-' && peek(2) == u'-';
    if (commentFollows || (next != u'/' && next != u'!')) {
      position_ = afterTag;
      unit.kind = MyTextUnit::StartTag;
      return true;
    }
  }
  position_ = afterTag;
  if (!DecodeXMLText(u'<', unit.text, unit.room.text)) {
    reportUnexpectedCharacter();
    return false;
  }
  if (!skipPastGreater()) {
    reportUnexpectedEnd();
    return false;
  }
  unit.kind = MyTextUnit::CompleteElement;
  return true;
}

// Takes the name characters that follow as one run; the character after them is left unread.
std::u16string_view MyImportProcess::readNameRun() {
  const int32_t start = position_;
  const auto end = static_cast<int32_t>(repxml::NameRunEnd(text_.substr(0, length_), start));
  position_ = end;
  return text_.substr(start, end - start);
}

// The element's name is the run of name characters after "<" or "</"; the character after the
// run decides what follows.
MyImportProcess::TagResult MyImportProcess::ReadTag(MyTextUnit& unit) {
  unit.name = readNameRun();
  if (!ReadChar()) return TagResult::EndOfText;
  if (endsTag(current_)) return tagEnd();
  if (!repxml::IsXmlWhitespace(current_)) return TagResult::BadCharacter;
  for (size_t index = 0; index < unit.attributes.size(); ++index) {
    unit.attributesFilled = static_cast<uint8_t>(index + 1);
    const TagResult result = ReadAttribute(unit, index);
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
bool MyImportProcess::readPlainAttributeName(std::u16string_view& name) {
  if (!repxml::IsNameChar(current_)) return false;
  const int32_t start = position_ - 1;
  int32_t end = position_;
  while (end < length_ && repxml::IsNameChar(text_[end])) ++end;
  if (end + 1 >= length_ || text_[end] != u'=' || (text_[end + 1] != u'"' && text_[end + 1] != u'\'')) return false;
  name = text_.substr(start, end - start);
  position_ = end + 2;
  current_ = text_[end + 1];
  return true;
}

MyImportProcess::TagResult MyImportProcess::ReadAttribute(MyTextUnit& unit, size_t index) {
  auto& [name, value] = unit.attributes[index];
  auto& [nameRoom, valueRoom] = unit.room.attributes[index];
  if (!SkipWhitespace()) return TagResult::EndOfText;
  if (current_ == u',' && !SkipWhitespace()) return TagResult::EndOfText;
  if (!readPlainAttributeName(name)) {
    const TagResult result = readOtherAttributeName(name, nameRoom);
    if (result != TagResult::AttributeRead) return result;
    if (current_ == u' ' && !SkipWhitespace()) return TagResult::EndOfText;
    if (current_ != u'=') return TagResult::BadCharacter;
    if (!SkipWhitespace()) return TagResult::EndOfText;
    if (current_ != u'"' && current_ != u'\'') return TagResult::BadCharacter;
  }
  if (!DecodeXMLText(current_, value, valueRoom)) return TagResult::EndOfText;
  return TagResult::AttributeRead;
}

// Any other form: the name characters up to a blank or "=" are joined, whatever stands between
// them. A tag that ends first leaves the attribute without a name (AttributeRead: a name was
// read and a blank or "=" is the current character).
MyImportProcess::TagResult MyImportProcess::readOtherAttributeName(std::u16string_view& name, WideString& room) {
  room.clear();
  for (;;) {
    if (endsTag(current_)) return tagEnd();
    if (current_ == u' ' || current_ == u'=') break;
    if (repxml::IsNameChar(current_)) {
      room.push_back(current_);
      room.append(readNameRun());
    }
    if (!ReadChar()) return TagResult::EndOfText;
  }
  name = room;
  return TagResult::AttributeRead;
}

void MyImportProcess::reportUnexpectedCharacter() const { report(u"Unexpected character in import text: %s"); }

void MyImportProcess::reportUnexpectedEnd() const { report(u"Unexpected end of import text: %s"); }

void MyImportProcess::report(std::u16string_view format) const {
  const int32_t from = position_ <= kExcerptBefore ? 0 : position_ - kExcerptBefore;
  MXXW(format, WideString(text_.substr(from, kExcerptLength)));
}
