#include "repository/xml_writer.h"

#include <array>

namespace {

constexpr std::u16string_view kLineStart = u"\r\n ";
constexpr std::u16string_view kValueLineStart = u"\r\n\t ";
constexpr std::u16string_view kCDataOpen = u"<![CDATA[";
constexpr std::u16string_view kCDataClose = u"]]>";
// A "]]>" inside a value would close its section early; the section is closed after the
// brackets and reopened before the ">", which the reader joins back into the original text.
constexpr std::u16string_view kCDataSplitClose = u"]]]]><![CDATA[>";

}  // namespace

// A tab reads back as it stands; the other control characters below 16 are protected.
bool NeedsCData(std::u16string_view text) {
  for (char16_t c : text) {
    if ((c < 16 && c != u'\t') || c == u'"' || c == u'&' || c == u'<' || c == u'>') return true;
  }
  return false;
}

MyExportProcess::MyExportProcess(WideString& target, uint8_t mode)
    : mode_(mode), buffer_(BufferCapacity, &target) {}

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
  buffer_.Append(u"</");
  buffer_.Append(element);
  buffer_.AppendChar(u'>');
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
  for (size_t i = 0; i < value.size(); ++i) {
    std::u16string_view entity;
    switch (value[i]) {
      case u'"': entity = u"&quot;"; break;
      case u'&': entity = u"&amp;"; break;
      case u'<': entity = u"&lt;"; break;
      default: continue;
    }
    buffer_.Append(value.substr(start, i - start));
    buffer_.Append(entity);
    start = i + 1;
  }
  buffer_.Append(value.substr(start));
}

void MyExportProcess::appendNumber(int32_t number) {
  std::array<char16_t, 12> digits;
  size_t first = digits.size();
  // Unsigned, so that the smallest 32-bit number has a magnitude too.
  uint32_t magnitude = number < 0 ? 0u - static_cast<uint32_t>(number) : static_cast<uint32_t>(number);
  do {
    digits[--first] = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (number < 0) digits[--first] = u'-';
  buffer_.Append(digits.data() + first, static_cast<int32_t>(digits.size() - first));
}
