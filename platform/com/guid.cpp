// The text form of identifiers, as the registration file writes them.
#include <cstdio>

#include "platform/com/unknown.h"

namespace platform::com {

std::string guidText(const GUID& g) {
  // The text takes 38 characters and its NUL, so 40 is enough.
  char text[40];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", unsigned(g.Data1),
                unsigned(g.Data2), unsigned(g.Data3), g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4],
                g.Data4[5], g.Data4[6], g.Data4[7]);
  return text;
}

namespace {

// Reads count hex digits of either case from position at. The caller must make sure they lie
// within the text and number at most eight, as value has 32 bits.
bool hexDigits(std::string_view text, size_t at, size_t count, uint32_t& value) {
  value = 0;
  for (size_t i = at; i < at + count; ++i) {
    const char c = text[i];
    uint32_t digit;
    if (c >= '0' && c <= '9') digit = uint32_t(c - '0');
    else if (c >= 'a' && c <= 'f') digit = uint32_t(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') digit = uint32_t(c - 'A' + 10);
    else return false;
    value = value << 4 | digit;
  }
  return true;
}

}  // namespace

// Reads exactly the form guidText writes, braces included, though it takes lower-case digits too.
// guid is assigned only when everything has been read.
bool parseGuid(std::string_view text, GUID& guid) {
  // The length test comes first, as it makes the fixed positions here and below valid to index.
  if (text.size() != 38 || text.front() != '{' || text.back() != '}' || text[9] != '-' || text[14] != '-' ||
      text[19] != '-' || text[24] != '-')
    return false;
  GUID parsed;
  uint32_t value;
  if (!hexDigits(text, 1, 8, value)) return false;
  parsed.Data1 = value;
  if (!hexDigits(text, 10, 4, value)) return false;
  parsed.Data2 = uint16_t(value);
  if (!hexDigits(text, 15, 4, value)) return false;
  parsed.Data3 = uint16_t(value);
  // Where each two-digit byte starts; the jump from 22 to 25 steps over the dash at 24.
  const size_t byteAt[8] = {20, 22, 25, 27, 29, 31, 33, 35};
  for (size_t i = 0; i < 8; ++i) {
    if (!hexDigits(text, byteAt[i], 2, value)) return false;
    parsed.Data4[i] = uint8_t(value);
  }
  guid = parsed;
  return true;
}

}  // namespace platform::com
