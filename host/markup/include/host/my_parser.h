#pragma once
// Takes the link markup of a compartment text apart, token by token: plain text, or one tagged
// link with its display text, its target and its numbers. The window uses it to find the link
// under a double click. Positions count UTF-16 characters from 1. Every method takes the text
// the parser was made for; none reads outside it, and malformed markup only answers false.
#include <cstdint>
#include <vector>

#include "platform/wide_string.h"

namespace host {

class TMyParser {
 public:
  // Token kinds.
  enum : int32_t { kPlain = 0, kLink = 1, kHyperlink = 2, kTracedLink = 3, kAnchor = 4, kElements = 5 };

  explicit TMyParser(const WideString& text);

  // Reads the token at Position; false beyond the end, or at a tagged token without closing tag.
  bool NextToken(const WideString& text);
  // Reads from the beginning up to the token of that index and parses it; false when the text
  // has fewer tokens or the token's parts cannot be taken.
  bool SelectToken(const WideString& text, int32_t index);
  // Fills the parts of the current token; false when a separator is missing or a number is none.
  bool ParseToken(const WideString& text);
  // The tagged token of that index, else the text's only tagged token, parsed.
  bool FindLink(const WideString& text, int32_t index);

  WideString DisplayText(const WideString& text) const;
  WideString TargetText(const WideString& text) const;

  int32_t Length = 0;
  int32_t TokenIndex = -1;
  int32_t Kind = kPlain;
  int32_t Position = 1;
  int32_t TokenStart = 0, TokenEnd = 0;
  int32_t DisplayStart = 0, DisplayLength = 0;
  int32_t TargetStart = 0, TargetLength = 0;
  int32_t Value1 = 0, Value2 = 0;
  std::vector<int32_t> Values;

 private:
  void restart();
  bool parseLink(const WideString& text);
  bool parseAddress(const WideString& text);
  bool parseTracedLink(const WideString& text);
  bool parseElements(const WideString& text);
  void setDisplay(int32_t from);
};

}  // namespace host
