// Decoding element text and attribute values: CDATA sections and the five named entities.
#include "repository/xml_reader.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Where the run of ordinary characters from `from` ends: at the stop character, a "[" (which may
// open a CDATA section) or an "&" (which may open an entity), or at the end of the text. Runs
// are scanned eight characters at a time where the processor allows.
int32_t plainRunEnd(std::u16string_view text, int32_t from, char16_t stop) {
  const auto length = static_cast<int32_t>(text.size());
#if defined(__SSE2__)
  const __m128i stops = _mm_set1_epi16(static_cast<int16_t>(stop));
  const __m128i brackets = _mm_set1_epi16(u'[');
  const __m128i ampersands = _mm_set1_epi16(u'&');
  constexpr int32_t kLanes = sizeof(__m128i) / sizeof(char16_t);
  for (; from + kLanes <= length; from += kLanes) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + from));
    const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(chunk, stops), _mm_cmpeq_epi16(chunk, brackets)),
                                      _mm_cmpeq_epi16(chunk, ampersands));
    if (const int mask = _mm_movemask_epi8(hits)) return from + __builtin_ctz(static_cast<unsigned>(mask)) / 2;
  }
#endif
  for (; from < length; ++from) {
    const char16_t c = text[from];
    if (c == stop || c == u'[' || c == u'&') break;
  }
  return from;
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
      const int32_t runEnd = plainRunEnd(text_.substr(0, length_), position_, stop);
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
