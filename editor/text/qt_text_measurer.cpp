/*
 * Measures characters and line heights with Qt and remembers the results. Advance and LineHeight
 * both go through MeasuresOf, which creates a font's metrics on first use; Advance then asks Qt
 * only once per character and font.
 */
#include <QFontMetrics>
#include <QString>
#include <unordered_map>

#include "plano/compartment_text.h"
#include "plano/objects.h"
#include "plano/text_measure.h"

struct QtTextMeasurer::FontMeasures {
  explicit FontMeasures(const QFontMetrics& m) : metrics(m), lineHeight(m.height()) {}
  QFontMetrics metrics;
  int32_t lineHeight;
  std::unordered_map<std::u16string, int32_t> advances;
};

QtTextMeasurer::QtTextMeasurer() = default;
QtTextMeasurer::~QtTextMeasurer() = default;

QtTextMeasurer::FontMeasures& QtTextMeasurer::MeasuresOf(const GEFont& font) {
  // One device serves all measurers for the life of the program. The key leaves out what is not
  // measured by, such as colour, and tells pitch 1 only from all other pitches.
  static const std::unique_ptr<QPaintDevice> display = CreateDisplayIC();
  auto& known = fonts_[{font.GetFaceName(), font.Height, font.Style, font.Pitch == 1}];
  if (!known) known = std::make_unique<FontMeasures>(QFontMetrics(font.CreateQFont(), display.get()));
  return *known;
}

int32_t QtTextMeasurer::Advance(const GEFont& font, std::u16string_view character) {
  FontMeasures& measures = MeasuresOf(font);
  auto found = measures.advances.find(std::u16string(character));
  if (found != measures.advances.end()) return found->second;
  const int32_t advance =
      measures.metrics.horizontalAdvance(QString::fromUtf16(character.data(), qsizetype(character.size())));
  return measures.advances.emplace(character, advance).first->second;
}

int32_t QtTextMeasurer::LineHeight(const GEFont& font) { return MeasuresOf(font).lineHeight; }
