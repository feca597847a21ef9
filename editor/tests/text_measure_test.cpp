/*
 * Checks how texts are measured and drawn with Qt fonts. The first tests set measured widths
 * against Qt's own metrics and look at font styles and at where a drawn letter lands. The
 * parameterised test paints one string twice into equal images, through the back end's own routine
 * and through that of its base class, and requires the same pixels.
 */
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
  // The expected width is the plain sum of the single advances, so kerning between neighbouring
  // letters must not enter the measurement.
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
  // Guards against styles being switched on together: a bit that was not set must stay off in the
  // drawing font.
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
    // The painter lives only in this block, so drawing has ended before the pixels are read.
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
  // Without this count a blank image would pass, since the check on the rows runs only for dark
  // pixels.
  EXPECT_GT(dark, 0);
}

// Characters drawn together in glyph runs give the picture they give drawn one by one.
struct PlacedTextCase {
  const char* name;
  int32_t deviceHeight;
  int32_t style;
  bool upward;
};

// Found by GoogleTest through the type's namespace; failures then show the case's name instead of
// its bytes.
void PrintTo(const PlacedTextCase& c, std::ostream* os) { *os << c.name; }

class PlacedTextTest : public ::testing::TestWithParam<PlacedTextCase> {
 protected:
  QImage Draw(bool oneByOne) const {
    QImage image(160, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter qp(&image);
    PaintInto(qp, oneByOne);
    // Ends the painting before the image is returned, while the painter is still in scope.
    qp.end();
    return image;
  }
  void PaintInto(QPainter& qp, bool oneByOne) const {
    GEFont font;
    font.SetFaceName(u"Arial");
    font.Style = GetParam().style;
    QPainterBackEnd back(qp);
    back.SetFont(font, GetParam().deviceHeight, GetParam().upward);
    std::vector<PlacedChar> chars;
    int32_t along = 0;
    for (int32_t i = 0; i < int32_t(kText.size()); ++i) {
      // A surrogate pair is one character of two units: it gets one place and the range i to i +
      // 2, and the loop then steps over its second half.
      const bool pair = QChar::isHighSurrogate(kText[size_t(i)]);
      // Upward text starts near the bottom and goes up by lowering y; level text goes right from x
      // 3.
      const PaintPoint at = GetParam().upward ? PaintPoint{10, 150 - along} : PaintPoint{3 + along, 10};
      chars.push_back({i, i + (pair ? 2 : 1), at});
      along += 7 + i % 3;  // uneven places, as scaled advances give
      if (pair) ++i;
    }
    // The qualified name bypasses the override and runs the base class version on the same back
    // end, with the same font and places.
    if (oneByOne) back.PaintBackEnd::DrawPlacedText(kText, chars, 0x0000FF);
    else back.DrawPlacedText(kText, chars, 0x0000FF);
  }
  // Holds accented letters, a right-to-left letter, a surrogate pair and a combining accent, where
  // shaping or a substitute font could make a run differ from single characters.
  static constexpr std::u16string_view kText = u"Class name 1, \u00C4\u0160\u017E\u0113 \u05D0\u2013\U0001F600 x\u0301";
};

TEST_P(PlacedTextTest, RunsDrawWhatSingleCharactersDraw) {
  const QImage runs = Draw(false);
  EXPECT_TRUE(runs == Draw(true));
  QImage blank(runs.size(), runs.format());
  blank.fill(Qt::white);
  // Two blank pictures would be equal as well, so the runs must also have left a mark.
  EXPECT_TRUE(runs != blank);
}

INSTANTIATE_TEST_SUITE_P(Fonts, PlacedTextTest,
                         ::testing::Values(PlacedTextCase{"Plain13", -13, 0, false}, PlacedTextCase{"Tiny4", -4, 0, false},
                                           PlacedTextCase{"BoldItalic20", -20, kFontBold | kFontItalic, false},
                                           PlacedTextCase{"Underlined", -13, kFontUnderline, false},
                                           PlacedTextCase{"Upward13", -13, 0, true},
                                           PlacedTextCase{"UpwardBold7", -7, kFontBold, true}),
                         [](const auto& info) { return std::string(info.param.name); });
