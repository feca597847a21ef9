/*
 * Paints boxes into a recording back end and compares the recorded drawing calls as text. The
 * fixture builds the painter over that back end, with a text painter that notes compartment texts
 * instead of drawing them. Paint sets the shape code and style, clears the old calls and returns
 * the shapes drawn, so each check sees a single painting. Pens, brushes and moves are checked in
 * the full list of calls, where their order matters for the tests that use an index.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>

#include "plano/boxes.h"
#include "plano/paint_back_ends.h"
#include "plano/painter.h"
#include "plano/symbol_painting.h"

namespace {

// Records which compartments had their text drawn, and where.
struct TextRecorder final : CompartmentTextPainter {
  // Keeps the text with the corner and height it was drawn at. Entries pile up until a test clears
  // them, since Paint clears just the back end's calls.
  void PaintText(GECompartment& c, GEPainter&, const GERect& area, const GEFont&, int32_t height, bool) override {
    texts.push_back(std::string(c.GetText().begin(), c.GetText().end()) + " " + std::to_string(area.left) + "," +
                    std::to_string(area.top) + " h" + std::to_string(height));
  }
  std::vector<std::string> texts;
};

struct BoxPaintingTest : ::testing::Test {
  BoxPaintingTest() {
    // Wide enough for the boxes near the origin; the clipping test puts its box at 2000, beyond
    // it.
    painter.SetClipRect(-1000, -1000, 1000, 1000);
    painter.TextPainter = &text;
    font.Height = -13;
    painter.DefaultFont = &font;
  }
  void Place(int32_t x, int32_t y, int32_t w, int32_t h) {
    box.X = x;
    box.Y = y;
    box.Width = w;
    box.Height = h;
  }
  // The size is set by hand so that the compartment has an area without any layout run. The
  // parameter hides the member text inside this function.
  GECompartment& AddCompartment(const char16_t* text) {
    GECompartment& c = *box.CreateCompartment(nullptr);
    c.SetText(text);
    c.Width = 40;
    c.Height = 14;
    return c;
  }
  std::vector<std::string> Paint(int32_t code, int32_t style = 0) {
    box.GetShape().SetShapeCode(code);
    box.GetShape().SetShapeStyle(style);
    record.calls.clear();
    PaintBoxSymbol(box, painter);
    return record.Shapes();
  }
  // Leaves out lines and other shapes, so a test can count filled bodies by themselves.
  std::vector<std::string> Polygons() const {
    std::vector<std::string> polygons;
    for (const std::string& s : record.Shapes())
      if (s.starts_with("polygon")) polygons.push_back(s);
    return polygons;
  }
  PaintSettings settings;
  RecordingBackEnd record;
  // Built from record and settings, so both must be declared before it.
  GEPainter painter{record, kPaintScreen, settings};
  TextRecorder text;
  GEFont font;
  GEBox box;
};

TEST_F(BoxPaintingTest, TheArrowShapeFollowsItsOutline) {
  Place(0, 0, 150, 25);
  // The tips sit at half the height, rounded down: 25 / 2 = 12.
  EXPECT_EQ(Paint(4), std::vector<std::string>{"polygon 0,25 8,12 0,0 142,0 150,12 142,25"});
}

TEST_F(BoxPaintingTest, AThreeDRectangleShrinksAndGrowsTwoFaces) {
  Place(0, 0, 100, 50);
  // The front loses 2 at the top and the right, leaving 0..98 by 2..50. The top and side faces go
  // 5 right and 5 up from it: 98 + 5 = 103 and 2 - 5 = -3.
  EXPECT_EQ(Paint(1, kStyle3D), (std::vector<std::string>{"polygon 0,2 98,2 98,50 0,50", "polygon 0,2 98,2 103,-3 5,-3",
                                                           "polygon 98,2 98,50 103,45 103,-3"}));
}

TEST_F(BoxPaintingTest, APackageTabIsHalfTheWidthButAtMostThirty) {
  // Width 200 would give 100 and is held at 30; width 50 gives 25.
  for (auto [width, tab] : {std::pair{200, 30}, std::pair{50, 25}}) {
    Place(0, 0, width, 40);
    const auto shapes = Paint(16);
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0], "polygon 0,0 " + std::to_string(tab) + ",0 " + std::to_string(tab) + ",8 " +
                             std::to_string(width) + ",8 " + std::to_string(width) + ",40 0,40");
    EXPECT_EQ(shapes[2], "line " + std::to_string(tab) + " 8");
  }
}

TEST_F(BoxPaintingTest, OnlyTheBackCopyOfAMultipleShapeCastsAShadow) {
  Place(0, 0, 100, 50);
  Paint(1, kStyleMultiple | kStyleShadow);
  const auto polygons = Polygons();
  // One shadow, the back copy and the front copy. A shadow for each copy would make four polygons.
  ASSERT_EQ(polygons.size(), 3u);
  // The back copy lies 3 right and 3 up of the front one and is drawn first, so the front covers
  // it.
  EXPECT_EQ(polygons[1], "polygon 3,-3 103,-3 103,47 3,47");
  EXPECT_EQ(polygons[2], "polygon 0,0 100,0 100,50 0,50");
  EXPECT_NE(std::find(record.calls.begin(), record.calls.end(), "brush 808080"), record.calls.end());
}

TEST_F(BoxPaintingTest, DashesMakeARoundRectangleAPolygonButLeaveAnEllipseSolid) {
  Place(0, 0, 100, 50);
  box.GetShape().SetDashBreak(4, 3);
  const auto round = Paint(2);
  ASSERT_FALSE(round.empty());
  // The rounded corners become short straight edges, because dashes are drawn as separate lines
  // along a polygon. The ellipse below stays a single primitive although the same dashes are set.
  EXPECT_EQ(round[0], "polygon 10,50 5,48 2,45 0,40 0,10 2,5 5,2 10,0 90,0 95,2 98,5 100,10 100,40 98,45 95,48 90,50");
  EXPECT_GT(std::count_if(round.begin(), round.end(), [](auto& s) { return s.starts_with("line"); }), 10);
  EXPECT_EQ(Paint(5), std::vector<std::string>{"ellipse 0 0 100 50"});
}

// Each code draws its own kind of primitive whatever the style bits.
TEST_F(BoxPaintingTest, EveryCodeDrawsWithEveryStyle) {
  Place(10, 10, 120, 60);
  const std::pair<int32_t, const char*> firstKind[] = {
      {1, "polygon"},  {2, "roundrect"}, {3, "polygon"},  {4, "polygon"},  {5, "ellipse"},  {6, "polygon"},
      {7, "polygon"},  {8, "polygon"},   {9, "polygon"},  {10, "polygon"}, {11, "polygon"}, {12, "polygon"},
      {13, "polygon"}, {14, "polygon"},  {15, "ellipse"}, {16, "polygon"}, {17, "roundrect"}, {18, "polygon"},
      {19, "polygon"}, {20, "polygon"},  {21, "ellipse"}, {22, "ellipse"}, {23, "polygon"}, {24, "polygon"},
      {25, "polygon"}, {0, "polygon"}};
  for (const auto& [code, kind] : firstKind) {
    for (int32_t style : {0, int32_t(kStyleShadow), int32_t(kStyle3D), int32_t(kStyleMultiple)}) {
      const auto shapes = Paint(code, style);
      ASSERT_FALSE(shapes.empty()) << code << " " << style;
      // The expected kind may come first or last, since shadows, copies and extra faces add shapes
      // around the body. A closing line or rectangle is accepted as well, for shapes that end with
      // inner details.
      EXPECT_TRUE(shapes.back().starts_with(kind) || shapes.front().starts_with(kind) ||
                  shapes.back().starts_with("line") || shapes.back().starts_with("rect"))
          << code << " " << style << " " << shapes.back();
    }
    box.GetShape().SetDashBreak(5, 2);
    EXPECT_FALSE(Paint(code).empty()) << code;
    // Back to solid, or the next code would be painted with dashes in its style checks.
    box.GetShape().SetDashBreak(0, 0);
  }
}

TEST_F(BoxPaintingTest, PenAndBrushFollowTheStyleBits) {
  Place(0, 0, 10, 10);
  box.GetShape().SetColors(0x00FF00, 0x0000FF);
  box.GetShape().SetLineWidth(2);
  Paint(1);
  // SetColors takes the fill first and the line colour second. The pen is chosen before the brush,
  // which the two indexes rely on.
  EXPECT_EQ(record.calls[0], "pen 2 0000FF");
  EXPECT_EQ(record.calls[1], "brush 00FF00");
  // Both style bits replace the pen and brush with null ones, although the colours and line width
  // are still set.
  Paint(1, kStyleNoBorder | kStyleNoBackground);
  EXPECT_EQ(record.calls[0], "pen null");
  EXPECT_EQ(record.calls[1], "brush null");
}

TEST_F(BoxPaintingTest, BlackAndWhitePrintingFillsBoxesWithCompartmentsWhite) {
  Place(0, 0, 100, 50);
  box.GetShape().SetColors(0x00FF00, 0);
  RecordingBackEnd printed;
  GEPainter printer(printed, kPaintPrintBlackWhite, settings);
  printer.SetClipRect(0, 0, 500, 500);
  PaintBoxSymbol(box, printer);
  // Without compartments the fill colour survives black and white printing. The list has not been
  // cleared yet, so the index also counts calls recorded while the printer was set up.
  EXPECT_EQ(printed.calls[3], "brush 00FF00");
  AddCompartment(u"name");
  printed.calls.clear();
  PaintBoxSymbol(box, printer);
  // One compartment is enough to turn the fill white.
  EXPECT_EQ(printed.calls[1], "brush FFFFFF");
}

TEST_F(BoxPaintingTest, OutsideTheClipOnlyOutlyingCompartmentsArePainted) {
  Place(2000, 2000, 100, 50);
  AddCompartment(u"name");
  // The box starts at 2000 while the clip ends at 1000, so neither the shape nor the compartment's
  // text is drawn.
  EXPECT_TRUE(Paint(1).empty());
  EXPECT_TRUE(text.texts.empty());
}

TEST_F(BoxPaintingTest, InvisibleBoxesDrawNothing) {
  Place(0, 0, 100, 50);
  box.IsVisible = 0;
  EXPECT_TRUE(Paint(1).empty());
}

struct BoxPictureTest : BoxPaintingTest {
  // The picture is written here and not in a constructor because ASSERT_TRUE returns from its
  // function on failure, which a constructor does not allow. The file goes to the working
  // directory, and the path needs its closing slash to be joined with the name.
  void SetUp() override {
    ASSERT_TRUE(QImage(20, 10, QImage::Format_RGB32).save("p.png"));
    settings.picturePath = std::filesystem::current_path().u16string() + u"/";
    Place(0, 0, 100, 50);
    box.Picture = u"p.png";
    AddCompartment(u"name");
  }
};

TEST_F(BoxPictureTest, PictureStylesDecideShapeAndCompartments) {
  struct Case {
    int32_t style;
    std::vector<std::string> shapes;
    size_t texts;
  };
  // Styles 0 and 1 stretch the 20 by 10 picture over the whole box and differ in whether the text
  // is painted. Style 2 keeps the shape and the picture's own size; position 3 puts it at the
  // lower right with a gap of 2: 100 - 2 - 20 = 78 and 50 - 2 - 10 = 38.
  const Case cases[] = {
      {0, {"image 20x10 0 0 100 50"}, 0},
      {1, {"image 20x10 0 0 100 50"}, 1},
      {2, {"polygon 0,0 100,0 100,50 0,50", "image 20x10 78 38 98 48"}, 1},
  };
  for (const Case& c : cases) {
    box.PicStyle = c.style;
    box.PicPosition = 3;
    // Paint does not clear the texts, so without this the counts would add up across the cases.
    text.texts.clear();
    EXPECT_EQ(Paint(1), c.shapes) << c.style;
    EXPECT_EQ(text.texts.size(), c.texts) << c.style;
  }
}

TEST_F(BoxPaintingTest, ASelectedBoxShowsGreyAndBlueFramesOutsideItsEdgeAtAnyZoom) {
  Place(10, 10, 50, 20);
  // A scale of 2000 doubles the coordinates: the left edge 10 becomes 20 and the bottom 30 becomes
  // 60. The frames lie 3 and 4 pixels outside, at 17,63 and 16,64, and those distances are not
  // scaled.
  painter.SetScaleMultipliers(2000, 2000);
  box.Selected = 1;
  box.Paint(painter);
  const auto& calls = record.calls;
  EXPECT_NE(std::find(calls.begin(), calls.end(), "pen 3 C0C0C0"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "move 17 63"), calls.end());
  // Colours carry blue in the high byte, so FF0000 is the blue frame.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "pen 1 FF0000"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "move 16 64"), calls.end());
}

TEST_F(BoxPaintingTest, UnmarkedBoxesAndSimplifiedPaintingDrawNoFrames) {
  Place(0, 0, 50, 20);
  box.Paint(painter);
  // Paint adds just the frames of a marked box; the body comes from PaintBoxSymbol, so an unmarked
  // box leaves nothing here.
  EXPECT_TRUE(record.Shapes().empty());
  box.Active = 1;
  AddCompartment(u"x");
  PaintBoxSimplified(box, painter);
  EXPECT_EQ(record.calls[2], "pen 1 0000FF");
  // The plain outline is all that simplified painting draws, even for an active box with a
  // compartment.
  EXPECT_EQ(record.Shapes(), std::vector<std::string>{"polygon 0,0 50,0 50,20 0,20"});
  EXPECT_TRUE(text.texts.empty());
}

}  // namespace
