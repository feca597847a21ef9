#include <QFontMetrics>
#include <QString>

#include "plano/compartment_text.h"
#include "plano/objects.h"
#include "plano/text_measure.h"

namespace {

QFontMetrics MetricsOf(const GEFont& font) {
  static const std::unique_ptr<QPaintDevice> display = CreateDisplayIC();
  return QFontMetrics(font.CreateQFont(), display.get());
}

}  // namespace

int32_t QtTextMeasurer::Advance(const GEFont& font, std::u16string_view character) {
  return MetricsOf(font).horizontalAdvance(QString::fromUtf16(character.data(), qsizetype(character.size())));
}

int32_t QtTextMeasurer::LineHeight(const GEFont& font) { return MetricsOf(font).height(); }
