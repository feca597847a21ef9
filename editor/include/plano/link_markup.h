#pragma once
// Link markup in compartment texts: tagged pieces shown in link colours that the user can
// point at and double-click. The parser never reads outside the text it is given.
#include <cstdint>
#include <vector>

#include "platform/wide_string.h"
#include "plano/export.h"

enum GELinkColour : uint8_t { kColourFont = 0, kColourLink = 1, kColourHyperlink = 2, kColourActiveLink = 3 };

struct MarkupItem {
  uint8_t kind = 0;  // 0 plain text; 1 to 5 the kinds of links
  uint8_t colour = kColourFont;
  int32_t length = 0;  // in the text, from its first character to the one before its closing tag
  int32_t start = 0;   // in the text, from 0
  int32_t visibleLength = 0;
  int32_t valueStart = 0;
  int32_t valueLength = 0;
  int32_t number = 0;
  WideString visible;
};

class PLANO_API TMyParser {
 public:
  explicit TMyParser(const WideString& text);
  const std::vector<MarkupItem>& Items() const { return items_; }
  std::vector<MarkupItem>& Items() { return items_; }
  // The items' visible parts joined.
  WideString GetVisibleText() const;
  WideString ValueOf(const MarkupItem& item) const { return text_.substr(size_t(item.valueStart), size_t(item.valueLength)); }

 private:
  bool NextItem(int32_t& position);
  void ParseItem(MarkupItem& item) const;
  bool ParseFields(MarkupItem& item, int32_t from, int32_t end) const;
  void ParseElements(MarkupItem& item, int32_t from, int32_t end) const;

  WideString text_;
  std::vector<MarkupItem> items_;
};
