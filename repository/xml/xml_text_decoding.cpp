// Decoding element text and attribute values: CDATA sections and the five named entities.
#include "repository/xml_reader.h"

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
// to be read again). Answers false when the text ends first.
bool MyImportProcess::DecodeXMLText(char16_t stop, WideString& result) {
  enum class State { Plain, CData, Entity } state = State::Plain;
  int closingBrackets = 0;
  for (;;) {
    if (state == State::Plain) {
      // Ordinary characters are taken as a run.
      int32_t runEnd = position_;
      while (runEnd < length_) {
        const char16_t c = text_[runEnd];
        if (c == stop || c == u'[' || c == u'&') break;
        ++runEnd;
      }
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
