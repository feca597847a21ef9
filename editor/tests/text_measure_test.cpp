#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

#include <QImage>
#include <QPainter>

#include "plano/compartment_text.h"
#include "plano/objects.h"
#include "plano/paint_back_ends.h"
#include "plano/text_measure.h"

namespace {

TEST(TextMeasure, CharactersAreMeasuredOneByOneOnTheDisplayContext) {
  GEFont font;
  font.SetDefault();
  const auto device = CreateDisplayIC();
  EXPECT_EQ(device->logicalDpiX(), 96);
  const QFont drawn(font.CreateQFont(), device.get());
  EXPECT_EQ(drawn.pixelSize(), 13);
  EXPECT_EQ(drawn.family(), "Arial");
  const QFontMetrics metrics(drawn, device.get());
  const char16_t text[] = u"WiW";
  const int32_t width = TextWidthOfChars(metrics, text, 3);
  EXPECT_EQ(width, 2 * metrics.horizontalAdvance(QChar(u'W')) + metrics.horizontalAdvance(QChar(u'i')));
  EXPECT_GT(width, 0);
  EXPECT_EQ(TextWidthOfChars(metrics, text, 0), 0);
}

TEST(TextMeasure, FontStylesReachTheDrawingFont) {
  GEFont font;
  font.SetDefault();
  font.Style = kFontBold | kFontUnderline;
  const QFont drawn = font.CreateQFont();
  EXPECT_TRUE(drawn.bold());
  EXPECT_TRUE(drawn.underline());
  EXPECT_FALSE(drawn.italic());
}

}  // namespace

TEST(QtTextMeasurer, MeasuresWithTheFontsOwnAdvances) {
  GEFont font;
  font.SetFaceName(u"Arial");
  font.Height = -13;
  QtTextMeasurer measurer;
  EXPECT_GT(measurer.Advance(font, u"W"), measurer.Advance(font, u"i"));
  EXPECT_GT(measurer.LineHeight(font), 0);
}

TEST(QtTextMeasurer, TextIsDrawnBelowItsTopLeftCorner) {
  GEFont font;
  font.SetFaceName(u"Arial");
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter qp(&image);
    QPainterBackEnd back(qp);
    back.SetFont(font, -20, false);
    back.DrawText(5, 10, u"W", 0);
  }
  int dark = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      if (image.pixelColor(x, y).lightness() < 128) {
        ++dark;
        EXPECT_GE(y, 10);
      }
  EXPECT_GT(dark, 0);
}
