/*
 * Checks how the text engine wraps, measures, paints and hit-tests a compartment's text. A test
 * lays text out first, which stores the wrap record in the compartment; painting, link pieces and
 * link lookups are then asked of that same compartment. Paint results are read from a back end
 * that records each call as a string, or from the pixels of an image. Fixed character widths let
 * the expected coordinates be worked out by hand.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <QPainter>

#include "plano/boxes.h"
#include "plano/compartment_text.h"
#include "plano/lines.h"
#include "plano/paint_back_ends.h"
#include "plano/symbol_painting.h"

namespace {

// Every character 7 wide, every line 14 high.
struct TextTest : ::testing::Test {
  TextTest() {
    font.Height = -14;
    font.Color = 0x000001;
    engine.DefaultFont = &font;
    c.SetOwner(&box);
  }
  // Lays out the text and answers its rectangle. Wraps() decodes the record this leaves in the
  // compartment, so it describes the latest Lay only.
  GERect Lay(const WideString& text, int32_t width) {
    c.SetText(text);
    GERect rect;
    engine.CalcTextRect(c, width, rect);
    return rect;
  }
  std::vector<int32_t> Wraps() const { return DecodeWrapRecord(c.CachedLayoutText); }

  // Members are built in declaration order: settings and measurer must stand before the engine
  // constructed from them. Tests change settings.options afterwards and expect the engine to
  // follow.
  PaintSettings settings;
  FixedTextMeasurer measurer{7, 14};
  CompartmentTextEngine engine{measurer, settings};
  GEFont font;
  GEBox box;
  GECompartment c;
};

// Markup takes no room: 15 characters are shown, "abcd" at 0 to 28, the link at 28 to 98 and "e"
// up to 105.
const WideString kLinked = u"abcd<L HREF=\"http://x.org\">0123456789</L>e";

TEST_F(TextTest, AHyperlinkIsDrawnInItsColourAndFoundByTheHitTest) {
  Lay(kLinked, 500);
  RecordingBackEnd record;
  GEPainter painter(record, kPaintScreen, settings);
  engine.PaintText(c, painter, {0, 0, 200, 14}, font, -14, false);
  std::vector<std::string> texts;
  for (const std::string& call : record.calls)
    if (call.starts_with("text")) texts.push_back(call);
  ASSERT_EQ(texts.size(), 15u);
  EXPECT_EQ(texts[0], "text 0 0 a 000001");
  EXPECT_EQ(texts[4], "text 28 0 0 008000");
  EXPECT_EQ(texts[13], "text 91 0 9 008000");
  EXPECT_EQ(texts[14], "text 98 0 e 000001");
  // x = 45 falls in the seventh character, inside the link. The two lookups number their answers
  // differently, 1 against 2, and LinkAt gives -1 past the end of the text at 105.
  EXPECT_EQ(engine.LinkAtDiagramPoint(c, 6 * 7 + 3, 5), 1);
  EXPECT_EQ(engine.LinkAt(c, 6 * 7 + 3, 5), 2);
  EXPECT_EQ(engine.LinkAtDiagramPoint(c, 3, 5), 0);
  EXPECT_EQ(engine.LinkAt(c, 3, 5), 0);
  EXPECT_EQ(engine.LinkAt(c, 200, 5), -1);
}

// The compartment stands at (100, 50), 70 wide: the link wraps after "0123 ", and the second
// line is shorter than the first.
TEST_F(TextTest, LinkPiecesFollowTheDisplayedLinesAndTheAlignment) {
  box.X = 100;
  box.Y = 50;
  c.Width = 70;
  // Wrapping uses the width 56, alignment the compartment's 70. The lines are 8 characters (56,
  // trailing blank included) and 6 (42), leaving 14 and 28 spare. Centred, the second line starts
  // at 100 + 14 = 114; right-aligned, at 128.
  Lay(u"ab <L HREF=\"u\">0123 4567</L> <A HREF=\"v\">y</A>", 56);
  ASSERT_EQ(Wraps(), std::vector<int32_t>{8});
  struct Row {
    int32_t alignment;
    std::vector<int32_t> lefts;
  };
  for (const Row& row : {Row{kAlignLeft, {121, 100, 135}}, Row{kAlignCenter, {128, 114, 149}},
                         Row{kAlignRight, {135, 128, 163}}}) {
    c.SetAlignment(row.alignment);
    const std::vector<LinkPiece> pieces = engine.LinkPieces(c);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].item, 1);
    EXPECT_EQ(pieces[0].rect, (GERect{row.lefts[0], 50, row.lefts[0] + 35, 64}));
    EXPECT_EQ(pieces[1].item, 1);
    EXPECT_EQ(pieces[1].rect, (GERect{row.lefts[1], 64, row.lefts[1] + 28, 78}));
    EXPECT_EQ(pieces[2].item, 3);
    EXPECT_EQ(pieces[2].rect, (GERect{row.lefts[2], 64, row.lefts[2] + 7, 78}));
    EXPECT_EQ(engine.LinkAtDiagramPoint(c, pieces[1].rect.left + 3, 70), 1);
  }
}

// The entry 2 counts "a" and its blank: a blank at a line's end stays there even though it reaches
// 14, past the width of 10.
TEST_F(TextTest, ATooNarrowWidthCountsAsTen) {
  EXPECT_EQ(Lay(u"a b", 3).right, Lay(u"a b", 10).right);
  EXPECT_EQ(Wraps(), std::vector<int32_t>{2});
}

// The ten-letter word needs 70, twice the width given. Later lines may then use 70 too, so the
// remaining nine characters (63) fit on one line instead of breaking at 35.
TEST_F(TextTest, ALongWordStaysWholeAndWidensTheLinesAfterIt) {
  const GERect r = Lay(u"ab abcdefghij ab ab ab", 35);
  EXPECT_EQ(r.right, 70);
  EXPECT_EQ(Wraps(), (std::vector<int32_t>{3, 10}));  // the blank after the word opens the next line
  EXPECT_EQ(r.bottom, 3 * 14);
}

// Only 10 characters fit in 70, yet the break comes after 200. The last 100 get no entry, since a
// record lists breaks and not lines.
TEST_F(TextTest, BlankModeBreaksWordlessTextAfter200Characters) {
  settings.options[14] = 1;
  Lay(WideString(300, u'x'), 70);
  EXPECT_EQ(Wraps(), std::vector<int32_t>{200});
}

TEST_F(TextTest, AHyphenBreaksOnlyInWordMode) {
  Lay(u"abc-defgh", 35);
  EXPECT_EQ(Wraps(), std::vector<int32_t>{4});
  // Text and width stay the same, so the layout made under the former setting must not be served
  // again.
  settings.options[14] = 1;
  Lay(u"abc-defgh", 35);
  EXPECT_EQ(Wraps(), std::vector<int32_t>{});
}

// Advances of half the font's height, lines of its height.
class HeightTextMeasurer final : public TextMeasurer {
 public:
  // Heights are negative here, hence the absolute value: -14 gives 7 per character, -20 gives 10.
  int32_t Advance(const GEFont& font, std::u16string_view) override { return std::abs(font.Height) / 2; }
  int32_t LineHeight(const GEFont& font) override { return std::abs(font.Height); }
};

// The engine keeps what it laid out: a text laid out again after its font, its width or the
// text itself changed takes the new layout, and the old one when they change back.
TEST(TextLayoutAgain, FollowsTheFontTheWidthAndTheText) {
  PaintSettings settings;
  HeightTextMeasurer measurer;
  CompartmentTextEngine engine{measurer, settings};
  GEFont font;
  engine.DefaultFont = &font;
  GEBox box;
  GECompartment c;
  c.SetOwner(&box);
  struct Step {
    int32_t fontHeight;
    const char16_t* text;
    int32_t width;
    GERect rect;
    std::vector<int32_t> wraps;
  };
  const Step steps[] = {
      {-14, u"ab cd", 500, {0, 0, 35, 14}, {}},
      {-20, u"ab cd", 500, {0, 0, 50, 20}, {}},
      {-20, u"ab cd", 30, {0, 0, 30, 40}, {3}},
      {-20, u"abcd", 30, {0, 0, 40, 20}, {}},
      {-14, u"ab cd", 500, {0, 0, 35, 14}, {}},
  };
  // One engine and one compartment serve every step, so a stale layout would show up. The last
  // step repeats the first after other fonts, widths and texts came between.
  for (const Step& step : steps) {
    font.Height = step.fontHeight;
    c.SetText(step.text);
    GERect rect;
    // The answer is the height of one line, not of the text: the third step is 40 high and still
    // answers 20.
    EXPECT_EQ(engine.CalcTextRect(c, step.width, rect), -step.fontHeight);
    EXPECT_EQ(rect, step.rect);
    EXPECT_EQ(DecodeWrapRecord(c.CachedLayoutText), step.wraps);
  }
}

// The entry counts from the start of the text and includes the carriage return and line feed: 2 +
// 2 + 3 = 7. The explicit break still adds a line, making three.
TEST_F(TextTest, ExplicitLineBreaksMakeNoEntriesButCount) {
  const GERect r = Lay(u"ab\r\ncd ef", 14);
  EXPECT_EQ(r.bottom, 3 * 14);
  EXPECT_EQ(Wraps(), std::vector<int32_t>{7});
}

TEST_F(TextTest, ASurrogatePairIsOneCharacterNeverSplit) {
  const WideString pair = u"\U0001F600";
  Lay(u"ab" + pair + u" cd", 21);
  // Measured as one character, the pair lets "ab" and itself fill exactly 21. The record counts
  // UTF-16 units, so the entry is 2 + 2 + 1 for the blank = 5.
  EXPECT_EQ(Wraps(), std::vector<int32_t>{5});
}

// A paragraph that needs over 200 wraps even at its longest lines.
TEST_F(TextTest, AHugeParagraphStopsWideningAndKeepsEveryWrap) {
  WideString text;
  while (text.size() < 41000) text += u"word ";
  const GERect r = Lay(text, 100);
  const std::vector<int32_t> wraps = Wraps();
  EXPECT_GT(wraps.size(), 200u);
  int64_t total = 0;
  for (int32_t w : wraps) total += w;
  // The last line has no entry, so the sum must stay below the text's length, and the line count
  // is one more than the entries.
  EXPECT_LT(total, int64_t(text.size()));
  EXPECT_EQ(r.bottom, int32_t(wraps.size() + 1) * 14);
}

// A record starts with the number of entries. A byte FF adds 255 and continues the value: 300 is
// FF 2D (255 + 45), and 255 needs a closing 00. 300 entries exceed one byte, so a leading 0 marks
// the long form. The explicit lengths keep the zero bytes in the strings.
TEST(WrapRecord, ShortRecordsKeepTheirBytesAndLongOnesRoundTrip) {
  EXPECT_EQ(EncodeWrapRecord({3, 300, 255}), std::string("\x03\x03\xFF\x2D\xFF\x00", 6));
  EXPECT_EQ(DecodeWrapRecord(std::string("\x03\x03\xFF\x2D\xFF\x00", 6)), (std::vector<int32_t>{3, 300, 255}));
  std::vector<int32_t> many(300, 7);
  many[5] = 600;
  const std::string record = EncodeWrapRecord(many);
  EXPECT_EQ(record[0], 0);
  EXPECT_EQ(DecodeWrapRecord(record), many);
  EXPECT_EQ(DecodeWrapRecord(EncodeWrapRecord({})), std::vector<int32_t>{});
  EXPECT_EQ(DecodeWrapRecord(std::string("\x05\x01", 2)), std::vector<int32_t>{1});  // cut short
}

TEST_F(TextTest, WrappedLinesArePaintedAlignedOnTheirOwnRows) {
  Lay(u"ab cd", 14);
  c.SetAlignment(kAlignRight);
  RecordingBackEnd record;
  GEPainter painter(record, kPaintScreen, settings);
  engine.PaintText(c, painter, {0, 0, 100, 28}, font, -14, false);
  std::vector<std::string> texts;
  // Dropping the last 7 characters removes the blank and the six colour digits. The lines end at
  // 99, one short of the area's right edge: 99 - 21 = 78 for "ab " with its blank, 99 - 14 = 85
  // for "cd".
  for (const std::string& call : record.calls)
    if (call.starts_with("text")) texts.push_back(call.substr(0, call.size() - 7));
  EXPECT_EQ(texts, (std::vector<std::string>{"text 78 0 a", "text 85 0 b", "text 92 0  ", "text 85 14 c",
                                              "text 92 14 d"}));
}

TEST_F(TextTest, UpwardTextIsHeldInsideItsArea) {
  Lay(u"abcdefghij", 500);
  RecordingBackEnd record;
  GEPainter painter(record, kPaintScreen, settings);
  // Discards anything recorded while the painter was set up, so that the first call seen is the
  // clip.
  record.calls.clear();
  engine.PaintText(c, painter, {10, 0, 24, 30}, font, -14, true);
  ASSERT_GE(record.calls.size(), 3u);
  EXPECT_EQ(record.calls.front(), "clip 10 0 24 30");
  // Upward text starts at the area's bottom and climbs 7 per character, 30 then 23. Ten characters
  // need 70 in an area 30 high, so the clip has to cut them.
  EXPECT_EQ(record.calls[2], "text 10 30 a 000001");
  EXPECT_EQ(record.calls[3], "text 10 23 b 000001");
  EXPECT_EQ(record.calls.back(), "clip off");

  QImage image(60, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The block ends the QPainter before the image's pixels are read.
    QPainter qp(&image);
    QPainterBackEnd back(qp);
    GEPainter onImage(back, kPaintScreen, settings);
    engine.PaintText(c, onImage, {10, 0, 24, 30}, font, -14, true);
    back.SetPen(PaintPen{false, 1, 0});
    back.MoveTo(0, 59);
    back.LineTo(59, 59);  // the limit is lifted afterwards
  }
  int inside = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) {
      // Row 59 holds the line drawn after the text to prove the clip was lifted, so it is left out
      // of the check.
      if (image.pixelColor(x, y) == Qt::white || y == 59) continue;
      EXPECT_TRUE(x >= 10 && x < 24 && y < 30) << x << "," << y;
      ++inside;
    }
  EXPECT_GT(inside, 0);
  EXPECT_NE(image.pixelColor(30, 59), Qt::white);
}

TEST_F(TextTest, LineLabelsMakeRoomForTheirAdornments) {
  GELine line;
  GECompartment& label = *line.CreateCompartment(nullptr);
  label.SetText(u"1234567");
  label.SetAdjustment(4);
  label.Height = 14;
  // Seven characters take 49, plus 2 makes 51, and the height set before is replaced. Adornment 4
  // then adds 6 in each direction.
  EXPECT_EQ(engine.LayOutLineLabel(label, 100), 51);
  EXPECT_EQ(label.Width, 51);
  EXPECT_EQ(label.Height, 12);
  label.GetShape().SetAdornment(4);
  engine.LayOutLineLabel(label, 100);
  EXPECT_EQ(label.Width, 57);
  EXPECT_EQ(label.Height, 18);
}

TEST_F(TextTest, BoxCompartmentsTakeTheirTextSizeAndMarkAHeightChange) {
  c.SetText(u"abc");
  // Cleared so that the flag expected below can only come from the layout, which changes the
  // height.
  c.Flags = 0;
  EXPECT_EQ(engine.LayOut(c, 100), 21);
  EXPECT_EQ(c.Height, 14);
  EXPECT_EQ(c.Flags, kChangedContents);
  c.IsVisible = 0;
  EXPECT_EQ(engine.LayOut(c, 100), 0);
  EXPECT_EQ(c.Height, 0);
}

struct CompartmentPaintTest : TextTest {
  CompartmentPaintTest() {
    painter.TextPainter = &engine;
    painter.DefaultFont = &font;
    box.Width = 100;
    box.Height = 50;
  }
  RecordingBackEnd record;
  // Declared after the recorder it draws on; the settings belong to the base fixture and are
  // already built.
  GEPainter painter{record, kPaintScreen, settings};
};

TEST_F(CompartmentPaintTest, TextsVanishWhenTheScaledFontIsTwoPixelsOrLess) {
  GECompartment& label = *box.CreateCompartment(nullptr);
  label.SetText(u"abc");
  engine.LayOut(label, 100);
  label.GetShape().SetAdornment(1);
  // Multipliers are in thousandths: 14 * 140 / 1000 is 1.96, just under the limit of two pixels.
  painter.SetScaleMultipliers(140, 140);
  PaintCompartment(label, painter);
  const auto shapes = record.Shapes();
  ASSERT_EQ(shapes.size(), 2u);  // the underline stays
  EXPECT_TRUE(shapes[0].starts_with("move"));
}

TEST_F(CompartmentPaintTest, ADirectionArrowBelowTheTextPointsRight) {
  GELine line;
  GECompartment& label = *line.CreateCompartment(nullptr);
  label.SetText(u"x");
  label.X = 0;
  label.Y = 0;
  label.Width = 40;
  label.Height = 20;
  label.LabelSide = 0;
  label.GetShape().SetAdornment(4);
  PaintCompartment(label, painter);
  const auto shapes = record.Shapes();
  // The shaft runs 3 in from either side, 4 above the bottom; the head goes 6 back and 3 to each
  // side. Calls after these six are not compared.
  EXPECT_EQ(std::vector<std::string>(shapes.begin(), shapes.begin() + 6),
            (std::vector<std::string>{"move 3 16", "line 37 16", "move 37 16", "line 31 19", "move 37 16",
                                      "line 31 13"}));
}

TEST_F(CompartmentPaintTest, CompartmentFramesAreInDevicePixels) {
  GECompartment& label = *box.CreateCompartment(nullptr);
  label.Width = 20;
  label.Height = 10;
  painter.SetScaleMultipliers(2000, 2000);
  DrawCompartmentFrame(label, painter, 1);
  EXPECT_EQ(record.calls[2], "pen 2 C0C0C0");
  EXPECT_EQ(record.calls[3], "move 0 20");
  EXPECT_EQ(record.calls[9], "pen 1 0000FF");
  // The label's 10 scales to 20, but the second frame lies one device pixel outside it, unscaled:
  // -1 and 21.
  EXPECT_EQ(record.calls[10], "move -1 21");
  // A compartment without width gets no frame, not even a pen change.
  label.Width = 0;
  record.calls.clear();
  DrawCompartmentFrame(label, painter, 1);
  EXPECT_TRUE(record.calls.empty());
}

}  // namespace
