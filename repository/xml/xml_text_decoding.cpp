// Decoding element text and attribute values: CDATA sections and the five named entities.
#include "repository/xml_reader.h"

#include "xml/xml_scanning.h"

namespace {

constexpr std::u16string_view kCDataOpening = u"<![CDATA";

struct NamedEntity {
  std::u16string_view written;  // without its semicolon
  char16_t character;
};
constexpr NamedEntity kNamedEntities[] = {
    {u"&apos", u'\''}, {u"&quot", u'"'}, {u"&gt", u'>'}, {u"&lt", u'<'}, {u"&amp", u'&'},
};

bool endsWith(const WideString& text, std::u16string_view tail) {
  return text.size() >= tail.size() && std::u16string_view(text).substr(text.size() - tail.size()) == tail;
}

void closeEntity(WideString& result) {
  for (const NamedEntity& entity : kNamedEntities) {
    if (endsWith(result, entity.written)) {
      result.resize(result.size() - entity.written.size());
      result.push_back(entity.character);
      return;
    }
  }
  result.push_back(u';');
}

}  // namespace

// Reads up to the stop character (for element text: a "<" that begins an end tag, which is left
// to be read again). Answers false when the text ends first. Most texts hold nothing to decode
// and are answered as a view of the text read; the others are decoded into the room.
bool MyImportProcess::DecodeXMLText(char16_t stop, std::u16string_view& result, WideString& room) {
  const std::u16string_view text = text_.substr(0, length_);
  const int32_t start = position_;
  const int32_t runEnd = repxml::PlainRunEnd(text, start, stop);
  const auto after = static_cast<size_t>(runEnd) + 1;
  const bool stopped = runEnd < length_ && text[runEnd] == stop;
  if (stopped && (stop != u'<' || (after < text.size() && text[after] == u'/'))) {
    // Where the decoding below would stop as well: past the stop character, or (before an end
    // tag) on its "<".
    result = text.substr(start, runEnd - start);
    position_ = runEnd + 1;
    current_ = stop;
    return true;
  }
  room.clear();
  const bool decoded = decodeInto(stop, room);
  result = room;
  return decoded;
}

// Inside a CDATA section only a ">" after two "]" can end it: the characters up to the next ">"
// are taken as a run. Answers the count of "]" right before the next character.
int MyImportProcess::takeCDataRun(WideString& result, int closingBrackets) {
  const std::u16string_view text = text_.substr(0, length_);
  size_t end = text.find(u'>', static_cast<size_t>(position_));
  if (end == std::u16string_view::npos) end = text.size();
  const std::u16string_view run = text.substr(position_, end - position_);
  if (run.empty()) return closingBrackets;
  result.append(run);
  position_ = static_cast<int32_t>(end);
  current_ = run.back();
  const size_t lastOther = run.find_last_not_of(u']');
  if (lastOther == std::u16string_view::npos) return closingBrackets + static_cast<int>(run.size());
  return static_cast<int>(run.size() - 1 - lastOther);
}

bool MyImportProcess::decodeInto(char16_t stop, WideString& result) {
  enum class State { Plain, CData, Entity } state = State::Plain;
  int closingBrackets = 0;
  for (;;) {
    if (state == State::Plain) {
      // Ordinary characters are taken as a run.
      const int32_t runEnd = repxml::PlainRunEnd(text_.substr(0, length_), position_, stop);
      result.append(text_.substr(position_, runEnd - position_));
      position_ = runEnd;
    }
    if (!ReadChar()) return false;
    switch (state) {
      case State::Plain:
        if (current_ == stop) {
          if (stop != u'<') return true;
          if (!ReadChar()) return false;
          if (current_ == u'/') {
            stepBack();
            return true;
          }
          result.push_back(u'<');
          result.push_back(current_);
        } else if (current_ == u'[' && endsWith(result, kCDataOpening)) {
          result.resize(result.size() - kCDataOpening.size());
          state = State::CData;
          closingBrackets = 0;
        } else {
          result.push_back(current_);
          if (current_ == u'&') state = State::Entity;
        }
        break;
      case State::CData:
        if (current_ == u'>' && closingBrackets >= 2) {
          result.resize(result.size() - 2);
          state = State::Plain;
        } else {
          closingBrackets = current_ == u']' ? closingBrackets + 1 : 0;
          result.push_back(current_);
          closingBrackets = takeCDataRun(result, closingBrackets);
        }
        break;
      case State::Entity:
        if (current_ == u';') {
          closeEntity(result);
          state = State::Plain;
        } else {
          result.push_back(current_);
        }
        break;
    }
  }
}
