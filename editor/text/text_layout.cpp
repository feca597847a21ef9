// Laying a compartment's visible text out for a width: where its lines wrap.
#include <algorithm>

#include "plano/boxes.h"
#include "plano/compartment_text.h"
#include "plano/diagram.h"
#include "plano/link_markup.h"
#include "text/text_units.h"

namespace {

constexpr int32_t kLeastWidth = 10;
constexpr int32_t kLongestLine = 200;
constexpr size_t kMostWraps = 200;
constexpr int32_t kWidening = 20;
constexpr int32_t kBlankModeOption = 14;
constexpr int32_t kArrowRoom = 6;

bool IsBreakChar(char16_t c) {
  return std::u16string_view(u" \"'),.:;>]}").find(c) != std::u16string_view::npos;
}

bool IsWordChar(char16_t c) { return (c >= u'0' && c <= u'9') || QChar(c).isLetter() || QChar::isSurrogate(c); }

// `entries` holds, for each wrap, the number of characters since the wrap before it; `lines` also
// counts the lines ended by the text's own breaks.
struct Layout {
  std::vector<int32_t> entries;
  int32_t width = 0;
  int32_t lines = 0;
};

class Wrapper {
 public:
  Wrapper(const TextUnits& text, bool blankMode) : t_(text), blankMode_(blankMode) {}

  // For "ab\ncd ef" with room for three characters, the lines are "ab", "cd " and "ef". The break
  // after "ab" makes no entry but is counted in `since`, so the only entry is 6.
  Layout Run(int32_t requested) {
    Layout out;
    int32_t width = requested, pos = 0, since = 0;
    const int32_t len = t_.Size();
    while (true) {
      const int32_t n = LineLength(pos, width);
      out.width = std::max(out.width, std::max(kLeastWidth, t_.WidthOf(pos, pos + n)));
      ++out.lines;
      // A line that overran, such as one long word, widens the box anyway, so the lines after it
      // may use that width too.
      width = std::max(out.width, requested);
      pos += n;
      since += n;
      if (pos >= len) return out;
      if (t_[pos] > 13) {
        out.entries.push_back(since);
        since = 0;
      } else {
        const int32_t skip = (t_[pos] == u'\r' && pos + 1 < len && t_[pos + 1] == u'\n') ? 2 : 1;
        pos += skip;
        since += skip;
        // A line break that ends the text adds no further line to the count.
        if (pos >= len) return out;
      }
    }
  }

 private:
  // Gives 0 when the first character is too wide or is a line break. LineLength then takes at
  // least one character, or Run steps over the break, so the loop moves on.
  int32_t Fitting(int32_t pos, int32_t width) const {
    int32_t end = pos, sum = 0;
    while (end < t_.Size() && t_[end] >= 14) {
      const int32_t next = t_.Next(end);
      if (next - pos > kLongestLine || sum + t_.WidthAt(end) > width) break;
      sum += t_.WidthAt(end);
      end = next;
    }
    return end - pos;
  }

  // Extends the line over the run of characters that `belongs` accepts, or to the text's end
  // when at most one character would be left.
  int32_t Extend(int32_t pos, int32_t n, bool (*belongs)(char16_t)) const {
    int32_t end = pos + n;
    while (end < t_.Size() && belongs(t_[end]) && t_.Next(end) - pos <= kLongestLine) end = t_.Next(end);
    if (t_.Size() - end <= 1) end = t_.Size();
    return end - pos;
  }

  // Decides by `c`, the first character that did not fit. The result may exceed `width`, since a
  // word with no earlier place to break is kept whole up to kLongestLine.
  int32_t LineLength(int32_t pos, int32_t width) const {
    int32_t n = Fitting(pos, width);
    const int32_t len = t_.Size();
    if (len - pos <= n) return n;
    const char16_t c = t_[pos + n];
    // The space stays at the end of this line, even past the width, so that the next line does not
    // begin with it.
    if (c == u' ') return n + 1;
    if (c < 14) return n;
    // In this mode a line breaks only at characters up to 32, so punctuation never splits a run.
    // The loop looks back for the last such character and breaks after it.
    if (blankMode_) {
      if (c <= 32) return std::max(n, 1);
      for (int32_t j = pos + n; j > pos; --j)
        if (t_[j - 1] <= 32) return j - pos;
      return Extend(pos, n, [](char16_t ch) { return ch > 32; });
    }
    if (!IsWordChar(c) && !IsBreakChar(c)) return std::max(n, 1);
    // Goes back to the start of the word that was cut: if "aaa b" fits of "aaa bbb", j goes from 5
    // to 4 and the line is "aaa ". A closing mark that did not fit takes its word along to the
    // next line in the same way.
    int32_t j = pos + n;
    while (j > pos && IsWordChar(t_[j - 1])) --j;
    if (j > pos) return j - pos;
    // The line is a single word here, so the mark after it is added to the line instead of
    // starting the next one.
    if (!IsWordChar(c)) return t_.Next(pos + n) - pos;
    return Extend(pos, n, IsWordChar);
  }

  const TextUnits& t_;
  bool blankMode_;
};

}  // namespace

CompartmentTextEngine::CompartmentTextEngine(TextMeasurer& measurer, const PaintSettings& settings)
    : measurer_(measurer), settings_(settings) {}

// A compartment laid out before its window first painted still measures in its diagram's font:
// its box grows to hold it, and the next compartment goes below it, not over it.
const GEFont* CompartmentTextEngine::FontOf(const GECompartment& compartment) const {
  if (compartment.GetFont()) return compartment.GetFont();
  if (GEDiagram* diagram = compartment.FindDiagram()) return &diagram->DefaultFont();
  return DefaultFont;
}

// Equal keys must hash alike, so this may use only fields that the key compares. Multiplying
// before each step makes the order of the parts matter.
size_t CompartmentTextEngine::LayoutKeyHash::operator()(const LayoutKey& key) const {
  size_t h = std::hash<WideString>()(key.text);
  for (const size_t part : {std::hash<WideString>()(key.face), size_t(key.height), size_t(key.style),
                            size_t(key.pitch), size_t(key.charSet), size_t(key.width), size_t(key.blanks)}) {
    h = h * 1000003u ^ part;
  }
  return h;
}

CompartmentTextEngine::LaidOutText CompartmentTextEngine::LayOutText(const WideString& text, const GEFont& font,
                                                                     int32_t width, bool blanks) {
  const WideString visible = TMyParser(text).GetVisibleText();
  if (visible.empty()) return {};
  const TextUnits units(visible, measurer_, font);
  Wrapper wrapper(units, blanks);
  int32_t requested = std::max(width, kLeastWidth);
  Layout layout = wrapper.Run(requested);
  // Widening helps a text of too many lines only until every line holds its most characters.
  while (layout.entries.size() > kMostWraps) {
    // A width of 100 is tried again as 120, 140 and so on, until at most kMostWraps wraps remain
    // or a step leaves them unchanged.
    requested += kWidening;
    Layout wider = wrapper.Run(requested);
    const bool changed = wider.entries != layout.entries;
    layout = std::move(wider);
    if (!changed) break;
  }
  const int32_t lineHeight = measurer_.LineHeight(font);
  return {EncodeWrapRecord(layout.entries), {0, 0, layout.width, layout.lines * lineHeight}, lineHeight};
}

int32_t CompartmentTextEngine::CalcTextRect(GECompartment& compartment, int32_t width, GERect& rect) {
  rect = {};
  const GEFont* font = FontOf(compartment);
  if (!font) {
    compartment.CachedLayoutText.clear();
    return 0;
  }
  constexpr size_t kMostKept = 8192;
  // Emptying the cache before the lookup keeps `found` valid for the rest of the call.
  if (laidOut_.size() >= kMostKept) laidOut_.clear();
  const bool blanks = settings_.Option(kBlankModeOption) != 0;
  // The key holds everything passed into the layout, including the option's present value, so
  // changing the option or the text leads to a different entry. Colour is left out because it does
  // not move a wrap.
  LayoutKey key{compartment.GetText(), font->GetFaceName(), font->Height, font->Style, font->Pitch, font->CharSet,
                width, blanks};
  auto found = laidOut_.find(key);
  if (found == laidOut_.end()) {
    // This has to finish before the key is moved into the map, as it reads key.text.
    LaidOutText text = LayOutText(key.text, *font, width, blanks);
    found = laidOut_.emplace(std::move(key), std::move(text)).first;
  }
  // Written on a cache hit too, since painting and hit-testing take their wraps from the
  // compartment and not from this cache.
  compartment.CachedLayoutText = found->second.wrapRecord;
  rect = found->second.rect;
  return found->second.lineHeight;
}

bool CompartmentTextEngine::LayOutWithPicture(GECompartment& c, int32_t width, bool forLine, int32_t& w,
                                              int32_t& height) {
  if (!c.IsVisible) {
    c.Width = c.Height = 0;
    return false;
  }
  GERect text;
  const bool hasPicture = !c.Picture.empty();
  if (hasPicture && (c.PicWidth <= 0 || c.PicHeight <= 0)) c.UpdatePictureSize(settings_.picturePath);
  const bool beside = hasPicture && (c.PicPosition == 1 || c.PicPosition == 2);
  // With a width of 200 and a 40 by 30 picture beside it, the text gets 160; a text of 120 by 16
  // then gives 160 by 30. Stacked, the same sizes give a height of 46. A picture wider than
  // `width` makes the argument negative, which LayOutText raises to kLeastWidth.
  CalcTextRect(c, beside ? width - c.PicWidth : width, text);
  w = text.right;
  height = text.bottom;
  if (beside) {
    w += c.PicWidth;
    height = std::max(height, c.PicHeight);
  } else if (hasPicture) {
    height += c.PicHeight;
    if (forLine) w = std::max(w, c.PicWidth);
  }
  return true;
}

int32_t CompartmentTextEngine::LayOut(GECompartment& c, int32_t width) {
  int32_t w = 0, height = 0;
  if (!LayOutWithPicture(c, width, false, w, height)) return 0;
  // Only a new height marks the compartment as changed; a new width is stored without a flag.
  if (height != c.Height) {
    c.Height = height;
    c.Flags = kChangedContents;
  }
  c.Width = w;
  return w;
}

int32_t CompartmentTextEngine::LayOutLineLabel(GECompartment& c, int32_t width) {
  int32_t w = 0, height = 0;
  if (!LayOutWithPicture(c, width, true, w, height)) return 0;
  const int32_t adornment = c.GetShape().GetAdornment();
  const GEFont* font = FontOf(c);
  if ((adornment == 2 || adornment == 5) && font) w += measurer_.LineHeight(*font);
  if (adornment == 4 || adornment == 6) {
    w += kArrowRoom;
    height += kArrowRoom;
  }
  // Labels beside the line keep a little more room across it.
  if ((c.GetAdjustment() & (4 | 8)) != 0) {
    // Empty sizes stay 0. A label of 50 by 16 with adornment 4 first grows to 56 by 22 and becomes
    // 58 by 20 here.
    if (w != 0) w += 2;
    if (height != 0) height -= 2;
  }
  c.Width = w;
  c.Height = height;
  return w;
}
