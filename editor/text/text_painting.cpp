// Drawing and hit-testing laid-out compartment texts: the stored wrap points are replayed, never
// recomputed.
#include <algorithm>

#include "plano/boxes.h"
#include "plano/compartment_text.h"
#include "plano/link_markup.h"
#include "text/text_units.h"

namespace {

constexpr int32_t kHyperlinkOption = 10;
constexpr int32_t kLinkOption = 11;
constexpr int32_t kActiveLinkOption = 13;

// The index of the item in which the display position falls, or -1 past the last.
int32_t ItemOfPosition(const std::vector<MarkupItem>& items, int32_t position) {
  // Adds up the visible lengths until they pass the position, so items that show nothing are never
  // returned: with lengths 4, 0 and 3, position 4 falls in item 2 and position 7 gives -1.
  int32_t sum = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    sum += items[i].visibleLength;
    if (sum > position) return int32_t(i);
  }
  return -1;
}

// The visible text with a line break at each stored wrap point; each break counts in the
// visible length of the item it falls in.
WideString BuildDisplayText(const GECompartment& compartment, TMyParser& parser) {
  // Changes the parser's items, so each parser may go through here only once; a second pass would
  // count the breaks twice. The callers build a fresh one from the compartment's text each time.
  const WideString visible = parser.GetVisibleText();
  WideString display;
  size_t at = 0;
  for (int32_t count : DecodeWrapRecord(compartment.CachedLayoutText)) {
    // Holds the count to the text that is left, in case the stored record is longer than the text.
    const size_t to = std::min(visible.size(), at + size_t(count));
    display.append(visible, at, to - at);
    at = to;
    const int32_t item = ItemOfPosition(parser.Items(), int32_t(display.size()) - 1);
    // The two characters of the break go to the item of the last character before it. With items
    // "abc" and "defg" and a wrap after 5, the second length becomes 6, and 3 + 6 matches the
    // display text "abcde\r\nfg". This must happen before the next wrap is looked up, because
    // positions then include this break.
    if (item >= 0) parser.Items()[size_t(item)].visibleLength += 2;
    display += u"\r\n";
  }
  display.append(visible, at, WideString::npos);
  return display;
}

struct Line {
  int32_t start;  // in the display text
  int32_t end;
};

// Takes "\r\n" as one break and a lone '\r' or '\n' as one too. The last line is always added, so
// an empty text gives one empty line.
std::vector<Line> SplitLines(const WideString& text) {
  std::vector<Line> lines;
  int32_t start = 0;
  const int32_t n = int32_t(text.size());
  for (int32_t i = 0; i < n; ++i) {
    if (text[size_t(i)] != u'\r' && text[size_t(i)] != u'\n') continue;
    lines.push_back({start, i});
    if (text[size_t(i)] == u'\r' && i + 1 < n && text[size_t(i + 1)] == u'\n') ++i;
    start = i + 1;
  }
  lines.push_back({start, n});
  return lines;
}

// Where a line of the width begins in the rectangle under the compartment's alignment.
int32_t LineStart(const GERect& r, int32_t alignment, int32_t lineWidth) {
  if (alignment == kAlignCenter) return r.left + (r.right - r.left - lineWidth) / 2;
  if (alignment == kAlignRight) return r.right - lineWidth;
  return r.left;
}

}  // namespace

// Works in device units: lengths come from the measurer and are scaled by the painter. With
// `upward` the characters run from the bottom to the top and the lines follow each other from left
// to right, so the roles of x and y are swapped throughout.
void CompartmentTextEngine::PaintText(GECompartment& compartment, GEPainter& painter, const GERect& area,
                                      const GEFont& font, int32_t deviceHeight, bool upward) {
  TMyParser parser(compartment.GetText());
  const WideString display = BuildDisplayText(compartment, parser);
  if (display.empty()) return;
  const TextUnits units(display, measurer_, font);
  const int32_t lineHeight = painter.ScaleLengthY(measurer_.LineHeight(font));
  auto colourOf = [&](int32_t item) {
    if (item < 0) return font.Color;
    switch (parser.Items()[size_t(item)].colour) {
      case kColourLink: return uint32_t(settings_.Option(kLinkOption));
      case kColourHyperlink: return uint32_t(settings_.Option(kHyperlinkOption));
      case kColourActiveLink: return uint32_t(settings_.Option(kActiveLinkOption));
      default: return font.Color;
    }
  };
  PaintBackEnd& back = painter.BackEnd();
  // Turned text may run out of its box, so it is held inside.
  if (upward) back.ClipTo(&area);
  back.SetFont(font, deviceHeight, upward);
  const int32_t alignment = compartment.GetAlignment();
  const auto lines = SplitLines(display);
  std::vector<PlacedChar> run;
  for (size_t k = 0; k < lines.size(); ++k) {
    const Line& line = lines[k];
    const int32_t s = painter.ScaleLengthTruncated(units.WidthOf(line.start, line.end)) + 1;
    const int32_t anchor = alignment == kAlignCenter ? (upward ? (area.top + area.bottom) / 2 : (area.left + area.right) / 2)
                           : alignment == kAlignRight ? (upward ? area.top : area.right)
                                                      : (upward ? area.bottom : area.left);
    // Moves the start back from the anchor. Centred in an area from 0 to 100, a line with s = 41
    // has anchor 50 and shift 20 and begins at 30. For upward text the shift is added, since the
    // line begins below its anchor.
    const int32_t shift = alignment == kAlignCenter ? s / 2 : alignment == kAlignRight ? s : 0;
    const int32_t across = (upward ? area.left : area.top) + int32_t(k) * lineHeight;
    // Each character keeps its own place; those of one colour go out together.
    uint32_t runColour = 0;
    int32_t advance = 0;
    for (int32_t i = line.start; i < line.end; i = units.Next(i)) {
      // Scales the running unscaled sum rather than adding up scaled widths, so rounding does not
      // build up along the line.
      const int32_t along = painter.ScaleLength(advance);
      advance += units.WidthAt(i);
      const uint32_t colour = colourOf(ItemOfPosition(parser.Items(), i));
      // A colour change sends out the run gathered so far before this character starts a new one.
      if (!run.empty() && colour != runColour) {
        back.DrawPlacedText(display, run, runColour);
        run.clear();
      }
      runColour = colour;
      const PaintPoint at = upward ? PaintPoint{across, anchor + shift - along} : PaintPoint{anchor - shift + along, across};
      run.push_back({i, units.Next(i), at});
    }
    // The run ends with the line even if the colour goes on; `run` is shared by all lines and must
    // be empty for the next.
    if (!run.empty()) back.DrawPlacedText(display, run, runColour);
    run.clear();
  }
  if (upward) back.ClipTo(nullptr);
}

// Works in the same units as the compartment's rectangle, without a painter. It needs a parser not
// yet used for a display text, and leaves the grown lengths in it for the caller.
int32_t CompartmentTextEngine::ItemAt(GECompartment& compartment, int32_t x, int32_t y, TMyParser& parser) {
  const GEFont* font = FontOf(compartment);
  if (!font) return -1;
  const WideString display = BuildDisplayText(compartment, parser);
  const TextUnits units(display, measurer_, *font);
  // At least 1, or the loop below would not end for a font without height.
  const int32_t lineHeight = std::max(1, measurer_.LineHeight(*font));
  const GERect r = compartment.GetRect();
  int32_t rest = y - r.top, k = 0;
  while (rest >= 1) {
    rest -= lineHeight;
    ++k;
  }
  const auto lines = SplitLines(display);
  if (k < 1 || k > int32_t(lines.size())) return -1;
  const Line& line = lines[size_t(k - 1)];
  const int32_t lineWidth = units.WidthOf(line.start, line.end);
  const int32_t offset = x - LineStart(r, compartment.GetAlignment(), lineWidth);
  if (offset < 0 || offset >= lineWidth) return -1;
  int32_t i = line.start, sum = 0;
  // A character owns its left edge but not its right: with widths of 10 and 10, offset 9 is the
  // first and offset 10 the second.
  while (i < line.end && sum + units.WidthAt(i) <= offset) {
    sum += units.WidthAt(i);
    i = units.Next(i);
  }
  return ItemOfPosition(parser.Items(), i);
}

// Gives the index of the item, which may also be a plain one, or -1 outside the text.
int32_t CompartmentTextEngine::LinkAtDiagramPoint(GECompartment& compartment, int32_t x, int32_t y) {
  TMyParser parser(compartment.GetText());
  return ItemAt(compartment, x, y, parser);
}

// Gives the item's kind instead of its index, so 0 means plain text and -1 means no text at the
// point.
int32_t CompartmentTextEngine::LinkAt(GECompartment& compartment, int32_t x, int32_t y) {
  TMyParser parser(compartment.GetText());
  const int32_t item = ItemAt(compartment, x, y, parser);
  return item < 0 ? -1 : parser.Items()[size_t(item)].kind;
}

// Returns one rectangle per link and line, so a link that wraps gets several. Without a font there
// are none.
std::vector<LinkPiece> CompartmentTextEngine::LinkPieces(GECompartment& compartment) {
  std::vector<LinkPiece> pieces;
  const GEFont* font = FontOf(compartment);
  if (!font) return pieces;
  TMyParser parser(compartment.GetText());
  const WideString display = BuildDisplayText(compartment, parser);
  const TextUnits units(display, measurer_, *font);
  const int32_t lineHeight = measurer_.LineHeight(*font);
  const GERect r = compartment.GetRect();
  const auto lines = SplitLines(display);
  for (size_t k = 0; k < lines.size(); ++k) {
    const Line& line = lines[k];
    const int32_t top = r.top + int32_t(k) * lineHeight;
    int32_t x = LineStart(r, compartment.GetAlignment(), units.WidthOf(line.start, line.end));
    const size_t lineFirst = pieces.size();
    for (int32_t i = line.start; i < line.end; i = units.Next(i)) {
      const int32_t item = ItemOfPosition(parser.Items(), i);
      const int32_t width = units.WidthAt(i);
      if (item >= 0 && parser.Items()[size_t(item)].kind != 0) {
        // Grows the last piece while the item stays the same. Comparing with lineFirst keeps a
        // link that goes on from the line above from stretching that line's rectangle.
        if (pieces.size() > lineFirst && pieces.back().item == item) pieces.back().rect.right += width;
        else pieces.push_back({item, {x, top, x + width, top + lineHeight}});
      }
      x += width;
    }
  }
  // Being stable, the sort keeps the pieces of one link in order from the top line down.
  std::stable_sort(pieces.begin(), pieces.end(), [](const LinkPiece& a, const LinkPiece& b) { return a.item < b.item; });
  return pieces;
}
