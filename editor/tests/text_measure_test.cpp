#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>

#include "plano/objects.h"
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
