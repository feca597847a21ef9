/*
 * Sums up character advances and makes a one-pixel image that carries the screen's resolution.
 */
#include "plano/text_measure.h"

#include <QChar>
#include <QFontMetrics>
#include <QImage>

#include "platform/muldiv.h"

int32_t TextWidthOfChars(const QFontMetrics& metrics, const char16_t* chars, int32_t n) {
  int32_t width = 0;
  for (int32_t i = 0; i < n; ++i) width += metrics.horizontalAdvance(QChar(chars[i]));
  return width;
}

std::unique_ptr<QPaintDevice> CreateDisplayIC() {
  auto device = std::make_unique<QImage>(1, 1, QImage::Format_ARGB32);
  // An inch is 0.0254 metres, so pixels per inch times 10000 / 254 gives pixels per metre.
  const int dotsPerMeter = platform::MulDiv(platform::kScreenPixelsPerInch, 10000, 254);
  device->setDotsPerMeterX(dotsPerMeter);
  device->setDotsPerMeterY(dotsPerMeter);
  return device;
}
