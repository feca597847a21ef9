// The link markup of compartment texts (the input's bytes taken as 8-bit characters), taken
// apart by the editor, which paints it, and by the host, which finds the link under a double
// click: every token, then tokens picked by index as a double click picks them.
#include "host/my_parser.h"
#include "plano/link_markup.h"
#include "reader_entries.h"

namespace {

void PaintedMarkup(const WideString& text) {
  const TMyParser parser(text);
  parser.GetVisibleText();
  for (const MarkupItem& item : parser.Items()) parser.ValueOf(item);
}

void EveryToken(const WideString& text) {
  host::TMyParser parser(text);
  while (parser.NextToken(text)) {
    if (parser.Kind == host::TMyParser::kPlain || !parser.ParseToken(text)) continue;
    parser.DisplayText(text);
    parser.TargetText(text);
  }
}

void PickedTokens(const WideString& text) {
  for (int32_t index : {-1, 0, 1, 2, 7}) {
    host::TMyParser parser(text);
    if (parser.FindLink(text, index)) parser.TargetText(text);
    host::TMyParser selecting(text);
    if (selecting.SelectToken(text, index)) selecting.DisplayText(text);
  }
}

}  // namespace

namespace fuzzentry {

int FeedLinkMarkup(const uint8_t* data, size_t size) {
  const WideString text(data, data + size);
  PaintedMarkup(text);
  EveryToken(text);
  PickedTokens(text);
  return 0;
}

}  // namespace fuzzentry
