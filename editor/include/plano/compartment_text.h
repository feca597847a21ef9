#pragma once
// Compartment texts with link markup: laid out for a width with the wrap points kept in the
// compartment, painted character by character in the colours of their links, and hit-tested.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "plano/painter.h"
#include "plano/services.h"

class GECompartment;
class GEFont;
class TMyParser;

// Advances and line heights of a font at the screen's fixed resolution, unscaled.
class PLANO_API TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // One character: one UTF-16 unit, or a surrogate pair.
  virtual int32_t Advance(const GEFont& font, std::u16string_view character) = 0;
  virtual int32_t LineHeight(const GEFont& font) = 0;
};

// Measures with Qt's metrics of the font at 96 pixels per inch; each font's metrics and each
// character's advance are found once.
class PLANO_API QtTextMeasurer final : public TextMeasurer {
 public:
  QtTextMeasurer();
  ~QtTextMeasurer() override;
  int32_t Advance(const GEFont& font, std::u16string_view character) override;
  int32_t LineHeight(const GEFont& font) override;

 private:
  struct FontMeasures;
  FontMeasures& MeasuresOf(const GEFont& font);

  std::map<std::tuple<WideString, int32_t, int32_t, bool>, std::unique_ptr<FontMeasures>> fonts_;
};

// Every character the same width, every line the same height.
class PLANO_API FixedTextMeasurer final : public TextMeasurer {
 public:
  FixedTextMeasurer(int32_t advance, int32_t lineHeight) : advance_(advance), lineHeight_(lineHeight) {}
  int32_t Advance(const GEFont&, std::u16string_view) override { return advance_; }
  int32_t LineHeight(const GEFont&) override { return lineHeight_; }

 private:
  int32_t advance_;
  int32_t lineHeight_;
};

// The wrap points of a laid-out text: counts of visible characters between them. Up to 255
// entries the record's first byte counts them; a longer one starts with 0 and a 32-bit count.
PLANO_API std::string EncodeWrapRecord(const std::vector<int32_t>& entries);
PLANO_API std::vector<int32_t> DecodeWrapRecord(const std::string& record);

// The part of one link (a markup item) that stands on one displayed line.
struct LinkPiece {
  int32_t item = 0;
  GERect rect;
};

class PLANO_API CompartmentTextEngine final : public TextLayout, public CompartmentTextPainter {
 public:
  CompartmentTextEngine(TextMeasurer& measurer, const PaintSettings& settings);

  // Lays the text out for the width, keeps the wrap record in the compartment and sets the
  // rectangle's right and bottom to the text's size; answers the line height (0 when empty).
  int32_t CalcTextRect(GECompartment& compartment, int32_t width, GERect& rect);
  int32_t LayOut(GECompartment& compartment, int32_t width) override;
  int32_t LayOutLineLabel(GECompartment& compartment, int32_t width) override;
  void PaintText(GECompartment& compartment, GEPainter& painter, const GERect& deviceArea, const GEFont& font,
                 int32_t deviceHeight, bool upward) override;
  // The index of the markup item under a diagram point, or -1.
  int32_t LinkAtDiagramPoint(GECompartment& compartment, int32_t x, int32_t y);
  // The kind of that item, or -1.
  int32_t LinkAt(GECompartment& compartment, int32_t x, int32_t y);
  // Where the links of the text lie as the painter places them: one piece per link and
  // displayed line, in diagram units, ordered by item and then by line.
  std::vector<LinkPiece> LinkPieces(GECompartment& compartment);

  const GEFont* DefaultFont = nullptr;

 private:
  const GEFont* FontOf(const GECompartment& compartment) const;
  // The size of text and picture together; false (and no size) for an invisible compartment.
  bool LayOutWithPicture(GECompartment& compartment, int32_t width, bool forLine, int32_t& w, int32_t& height);
  int32_t ItemAt(GECompartment& compartment, int32_t x, int32_t y, TMyParser& parser);

  // What decides a text's layout, with the measurer: the text, the font's measured values, the
  // width and the blank mode.
  struct LayoutKey {
    WideString text;
    WideString face;
    int32_t height;
    int32_t style;
    uint8_t pitch;
    uint8_t charSet;
    int32_t width;
    bool blanks;
    bool operator==(const LayoutKey&) const = default;
  };
  struct LayoutKeyHash {
    size_t operator()(const LayoutKey& key) const;
  };
  struct LaidOutText {
    std::string wrapRecord;
    GERect rect;
    int32_t lineHeight;
  };
  LaidOutText LayOutText(const WideString& text, const GEFont& font, int32_t width, bool blanks);

  TextMeasurer& measurer_;
  const PaintSettings& settings_;
  // Every compartment is laid out again at each arrangement of its box: an unchanged text is
  // looked up.
  std::unordered_map<LayoutKey, LaidOutText, LayoutKeyHash> laidOut_;
};
