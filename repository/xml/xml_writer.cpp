#include "repository/xml_writer.h"

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::u16string_view kLineStart = u"\r\n ";
constexpr std::u16string_view kValueLineStart = u"\r\n\t ";
constexpr std::u16string_view kCDataOpen = u"<![CDATA[";
constexpr std::u16string_view kCDataClose = u"]]>";
// A "]]>" inside a value would close its section early; the section is closed after the
// brackets and reopened before the ">", which the reader joins back into the original text.
constexpr std::u16string_view kCDataSplitClose = u"]]]]><![CDATA[>";

// A tab reads back as it stands; the other control characters below 16 are protected.
bool needsProtection(char16_t c) { return (c < 16 && c != u'\t') || c == u'"' || c == u'&' || c == u'<' || c == u'>'; }

// The three characters an attribute value cannot show as they are.
bool escapedInAttribute(char16_t c) { return c == u'"' || c == u'&' || c == u'<'; }

// Identifiers have up to ten digits and are written by the million; they are taken two digits at
// a time.
constexpr std::array<char16_t, 200> kDigitPairs = [] {
  std::array<char16_t, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char16_t>(u'0' + i / 10);
    pairs[2 * i + 1] = static_cast<char16_t>(u'0' + i % 10);
  }
  return pairs;
}();

// At index i the smallest number of i + 1 digits (0 where that is one digit).
constexpr std::array<uint32_t, 10> kDigitLimits = {0,      10,      100,      1000,      10000,
                                                   100000, 1000000, 10000000, 100000000, 1000000000};

int32_t DecimalDigits(uint32_t magnitude) {
  // The bit length gives the digit count or one more; the limit decides which.
  const int32_t estimate = (32 - __builtin_clz(magnitude | 1)) * 1233 >> 12;
  return estimate + 1 - (magnitude < kDigitLimits[static_cast<size_t>(estimate)] ? 1 : 0);
}

// The digits of the magnitude, ending just before `end`.
void WriteDigitsBackwards(uint32_t magnitude, char16_t* end) {
  while (magnitude >= 100) {
    const uint32_t pair = magnitude % 100 * 2;
    magnitude /= 100;
    *--end = kDigitPairs[pair + 1];
    *--end = kDigitPairs[pair];
  }
  if (magnitude >= 10) {
    *--end = kDigitPairs[magnitude * 2 + 1];
    *--end = kDigitPairs[magnitude * 2];
  } else {
    *--end = static_cast<char16_t>(u'0' + magnitude);
  }
}

#if defined(__SSE2__)
constexpr size_t kLanes = sizeof(__m128i) / sizeof(char16_t);

__m128i load(const char16_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }
__m128i equal(__m128i chunk, char16_t c) { return _mm_cmpeq_epi16(chunk, _mm_set1_epi16(static_cast<int16_t>(c))); }
#endif

// The first position from `from` on whose character `wanted` picks, eight characters at a time
// where the processor allows; the length of the text when none.
template <bool (*wanted)(char16_t), auto hitsIn>
size_t findFirst(std::u16string_view text, size_t from) {
#if defined(__SSE2__)
  for (; from + kLanes <= text.size(); from += kLanes) {
    if (_mm_movemask_epi8(hitsIn(load(text.data() + from))) != 0) break;
  }
  // Past the last whole chunk without a hit, the last eight characters (read again where they
  // overlap) cover what is left.
  if (from < text.size() && from + kLanes > text.size() && text.size() >= kLanes &&
      _mm_movemask_epi8(hitsIn(load(text.data() + text.size() - kLanes))) == 0)
    return text.size();
#endif
  while (from < text.size() && !wanted(text[from])) ++from;
  return from;
}

#if defined(__SSE2__)
// Lanes that may need protection: below 16 (a tab among them, checked one by one), or one of
// the four marks.
__m128i protectionHits(__m128i chunk) {
  const __m128i small = _mm_cmplt_epi16(chunk, _mm_set1_epi16(16));
  const __m128i positive = _mm_cmpgt_epi16(chunk, _mm_set1_epi16(-1));  // characters from 0x8000 on are not small
  return _mm_or_si128(_mm_and_si128(small, positive),
                      _mm_or_si128(_mm_or_si128(equal(chunk, u'"'), equal(chunk, u'&')),
                                   _mm_or_si128(equal(chunk, u'<'), equal(chunk, u'>'))));
}

__m128i attributeHits(__m128i chunk) {
  return _mm_or_si128(_mm_or_si128(equal(chunk, u'"'), equal(chunk, u'&')), equal(chunk, u'<'));
}
#else
int protectionHits(int) { return 0; }
int attributeHits(int) { return 0; }
#endif

}  // namespace

bool NeedsCData(std::u16string_view text) {
  return findFirst<needsProtection, protectionHits>(text, 0) < text.size();
}

MyExportProcess::MyExportProcess(WideString& target, uint8_t mode, int32_t capacity)
    : mode_(mode), buffer_(capacity, &target) {}

MyExportProcess::~MyExportProcess() { buffer_.Flush(); }

void MyExportProcess::WriteDeclaration(std::u16string_view version, std::u16string_view encoding) {
  buffer_.Append(u"<?xml version=\"");
  buffer_.Append(version.empty() ? std::u16string_view(u"1.0") : version);
  if (!encoding.empty()) {
    buffer_.Append(u"\" encoding=\"");
    buffer_.Append(encoding);
  }
  buffer_.Append(u"\"?>");
}

void MyExportProcess::WriteDefaultDeclaration() { WriteDeclaration({}, {}); }

void MyExportProcess::StartElementNum(std::u16string_view element, std::u16string_view attribute, int32_t number) {
  appendLineStart();
  writeTag(element, {Attribute(attribute, number)}, TagEnd::Open);
}

void MyExportProcess::StartElementText(std::u16string_view element, std::u16string_view attribute,
                                       std::u16string_view text) {
  appendLineStart();
  writeTag(element, {Attribute(attribute, text)}, TagEnd::Open);
}

void MyExportProcess::StartElementNumNum(std::u16string_view element, std::u16string_view attribute1,
                                         int32_t number1, std::u16string_view attribute2, int32_t number2) {
  appendLineStart();
  writeTag(element, {Attribute(attribute1, number1), Attribute(attribute2, number2)}, TagEnd::Open);
}

void MyExportProcess::StartElementNumText(std::u16string_view element, std::u16string_view attribute1,
                                          int32_t number, std::u16string_view attribute2,
                                          std::u16string_view text) {
  appendLineStart();
  writeTag(element, {Attribute(attribute1, number), Attribute(attribute2, text)}, TagEnd::Open);
}

void MyExportProcess::StartElementNumNumText(std::u16string_view element, std::u16string_view attribute1,
                                             int32_t number1, std::u16string_view attribute2, int32_t number2,
                                             std::u16string_view attribute3, std::u16string_view text) {
  appendLineStart();
  writeTag(element, {Attribute(attribute1, number1), Attribute(attribute2, number2), Attribute(attribute3, text)},
           TagEnd::Open);
}

void MyExportProcess::StartElementText3(std::u16string_view element, std::u16string_view attribute1,
                                        std::u16string_view text1, std::u16string_view attribute2,
                                        std::u16string_view text2, std::u16string_view attribute3,
                                        std::u16string_view text3) {
  appendLineStart();
  writeTag(element, {Attribute(attribute1, text1), Attribute(attribute2, text2), Attribute(attribute3, text3)}, TagEnd::Open);
}

void MyExportProcess::RefElement2(std::u16string_view element, std::u16string_view attribute1,
                                  std::u16string_view text1, std::u16string_view attribute2,
                                  std::u16string_view text2) {
  appendLineStart();
  writeTag(element, {Attribute(attribute1, text1), Attribute(attribute2, text2)}, TagEnd::Reference);
}

void MyExportProcess::RefElement3(std::u16string_view element, std::u16string_view attribute1,
                                  std::u16string_view text1, std::u16string_view attribute2,
                                  std::u16string_view text2, std::u16string_view attribute3,
                                  std::u16string_view text3) {
  appendLineStart();
  writeTag(element, {Attribute(attribute1, text1), Attribute(attribute2, text2), Attribute(attribute3, text3)}, TagEnd::Reference);
}

void MyExportProcess::EndElement(std::u16string_view element) { appendEndTag(element); }

void MyExportProcess::NumberElement(std::u16string_view element, int32_t number) {
  appendValueLineStart();
  writeTag(element, {}, TagEnd::Open);
  appendNumber(number);
  appendEndTag(element);
}

void MyExportProcess::FlagElement(std::u16string_view element, int32_t number) {
  if (number != 0) NumberElement(element, number);
}

void MyExportProcess::TextElement(std::u16string_view element, std::u16string_view text) {
  if (text.empty()) return;
  appendValueLineStart();
  writeTag(element, {}, TagEnd::Open);
  appendProtectedText(text);
  appendEndTag(element);
}

void MyExportProcess::WriteText(std::u16string_view text) { appendProtectedText(text); }

void MyExportProcess::WriteNumber(int32_t number) { appendNumber(number); }

void MyExportProcess::writeTag(std::u16string_view element, std::initializer_list<Attribute> attributes,
                               TagEnd end) {
  buffer_.AppendChar(u'<');
  buffer_.Append(element);
  for (const Attribute& attribute : attributes) {
    buffer_.AppendChar(u' ');
    buffer_.Append(attribute.name);
    buffer_.Append(u"=\"");
    if (attribute.isNumber)
      appendNumber(attribute.number);
    else
      appendAttributeValue(attribute.text);
    buffer_.AppendChar(u'"');
  }
  buffer_.Append(end == TagEnd::Reference ? std::u16string_view(u" />") : std::u16string_view(u">"));
}

void MyExportProcess::appendLineStart() { buffer_.Append(kLineStart); }

void MyExportProcess::appendValueLineStart() { buffer_.Append(kValueLineStart); }

void MyExportProcess::appendEndTag(std::u16string_view element) {
  const auto length = static_cast<int32_t>(element.size() + 3);
  if (length > buffer_.capacity()) {
    buffer_.Append(u"</");
    buffer_.Append(element);
    buffer_.AppendChar(u'>');
    return;
  }
  char16_t* at = buffer_.Room(length);
  at[0] = u'<';
  at[1] = u'/';
  MyStringBuffer::CopyUnits(element.data(), element.size(), at + 2);
  at[length - 1] = u'>';
  buffer_.Advance(length);
}

void MyExportProcess::appendProtectedText(std::u16string_view text) {
  if (text.empty()) return;
  if (!NeedsCData(text)) {
    buffer_.Append(text);
    return;
  }
  buffer_.Append(kCDataOpen);
  for (size_t start = 0;;) {
    const size_t close = text.find(kCDataClose, start);
    if (close == std::u16string_view::npos) {
      buffer_.Append(text.substr(start));
      break;
    }
    buffer_.Append(text.substr(start, close - start));
    buffer_.Append(kCDataSplitClose);
    start = close + kCDataClose.size();
  }
  buffer_.Append(kCDataClose);
}

// Names may hold any character; the three that would end or reinterpret a quoted value are
// written as entities, which the reader decodes. Everything else stays as it is.
void MyExportProcess::appendAttributeValue(std::u16string_view value) {
  size_t start = 0;
  for (size_t i = findFirst<escapedInAttribute, attributeHits>(value, 0); i < value.size();
       i = findFirst<escapedInAttribute, attributeHits>(value, start)) {
    std::u16string_view entity;
    switch (value[i]) {
      case u'"': entity = u"&quot;"; break;
      case u'&': entity = u"&amp;"; break;
      default: entity = u"&lt;"; break;
    }
    buffer_.Append(value.substr(start, i - start));
    buffer_.Append(entity);
    start = i + 1;
  }
  buffer_.Append(value.substr(start));
}

void MyExportProcess::appendNumber(int32_t number) {
  // Unsigned, so that the smallest 32-bit number has a magnitude too.
  const uint32_t magnitude = number < 0 ? 0u - static_cast<uint32_t>(number) : static_cast<uint32_t>(number);
  const int32_t sign = number < 0 ? 1 : 0;
  const int32_t length = sign + DecimalDigits(magnitude);
  char16_t* at = buffer_.Room(length);
  if (sign) at[0] = u'-';
  WriteDigitsBackwards(magnitude, at + length);
  buffer_.Advance(length);
}
