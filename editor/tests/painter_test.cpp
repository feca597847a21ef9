#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "plano/paint_back_ends.h"
#include "plano/painter.h"

namespace {

// The painter keeps using these settings and this recorder, so a test may change the settings
// after construction and the painter sees it. The members must stay in this order, because the
// painter is built from the two above it.
struct PainterTest : ::testing::Test {
  PaintSettings settings;
  RecordingBackEnd record;
  GEPainter painter{record, kPaintScreen, settings};
};

TEST_F(PainterTest, MapsWithIntegerScaleOriginAndOffset) {
  EXPECT_EQ(painter.ToDeviceX(123), 123);
  painter.SetScaleMultipliers(1500, 1000);
  painter.SetOrigin(10, 0);
  painter.SetDeviceOffset(7, 0);
  // (123 - 10) * 1.5 = 169.5 rounds to 170, and the device offset 7 is then taken off: 163.
  // Lengths ignore both origin and offset.
  EXPECT_EQ(painter.ToDeviceX(123), 163);
  EXPECT_EQ(painter.ToDeviceY(123), 123);
  EXPECT_EQ(painter.ScaleLength(3), 5);  // 4.5 rounds away from zero
  EXPECT_EQ(painter.ScaleLengthY(3), 3);
  // Unlike the scaling of lengths this cuts off the fraction: 21 / 2 = 10.5 gives 10.
  EXPECT_EQ(GEPainter::MulDivInt(7, 3, 2), 10);
}

// The corners 10, 10 and 20, 30 map to 20, 20 and 40, 60 at double scale; the 4 pixels are added
// afterwards, unscaled, which gives 16, 16 to 44, 64.
TEST_F(PainterTest, AFrameLiesInflatePixelsOutsideAtAnyZoomWithAnUnscaledPen) {
  painter.SetScaleMultipliers(2000, 2000);
  painter.DrawFrame(4, 2, 1, 10, 10, 20, 30);
  const std::vector<std::string> expected{"pen 1 FF0000", "move 16 64", "line 44 64", "line 44 16",
                                          "line 16 16",   "line 16 64"};
  // Constructing a painter already records two calls, so comparisons of the raw calls start at the
  // third. The final call, which follows the closing line, is left out as well.
  EXPECT_EQ(std::vector<std::string>(record.calls.begin() + 2, record.calls.end() - 1), expected);
}

// With role 1 or 3 the screen painter replaces the colour passed in, while role 0 keeps it. The
// printing painter keeps 123456 even for role 1, and its highlight pen is black.
TEST_F(PainterTest, RolePensTakeTheSessionColoursOnScreenOnly) {
  painter.SelectPen(2, 1, 0x123456);
  painter.SelectPen(2, 3, 0x123456);
  painter.SelectPen(2, 0, 0x123456);
  painter.SelectOverviewPen(1, 0, 0x010101);
  painter.SelectHighlightPen(1, 2, 2);
  RecordingBackEnd printed;
  GEPainter printer(printed, kPaintPrintColor, settings);
  printer.SelectPen(2, 1, 0x123456);
  printer.SelectHighlightPen(1, 1, 0);
  EXPECT_EQ(std::vector<std::string>(record.calls.begin() + 2, record.calls.end()),
            (std::vector<std::string>{"pen 2 0000FF", "pen 2 C0C0C0", "pen 2 123456", "pen 1 717171", "pen 3 FF0000"}));
  EXPECT_EQ(std::vector<std::string>(printed.calls.begin() + 2, printed.calls.end()),
            (std::vector<std::string>{"pen 2 123456", "pen 1 000000"}));
}

TEST_F(PainterTest, ADotFillsThePixelAboveThePoint) {
  painter.Dot(5, 6, 0xFF);
  EXPECT_EQ(record.Shapes(), std::vector<std::string>{"pixel 5 5 0000FF"});
}

// A dashed segment of 20 pixels, dash 4 and break 3.
TEST_F(PainterTest, DashesRunOnFromSegmentToSegment) {
  // The pattern repeats every 4 + 3 = 7 pixels. On 20 pixels that gives dashes at 0, 7 and 14, and
  // the line ends 20 - 14 = 6 pixels into the third period.
  DashState dash = painter.StartDash(4, 3);
  painter.DashedLine(dash, 0, 0, 20, 0);
  EXPECT_EQ(record.Shapes(), (std::vector<std::string>{"move 0 0", "move 0 0", "line 4 0", "move 7 0", "line 11 0",
                                                       "move 14 0", "line 18 0"}));
  EXPECT_EQ(dash.counter, 6);
  record.calls.clear();
  painter.DashedLine(dash, 20, 0, 20, 5);
  // With the counter at 6 one pixel of break is left, so the dash starts at 20, 1 and its 4 pixels
  // reach 20, 5.
  EXPECT_EQ(record.Shapes(), (std::vector<std::string>{"move 20 0", "move 20 1", "line 20 5"}));
}

// Skipping must advance the counter exactly as drawing does, or the dashes after a hidden stretch
// would shift.
TEST_F(PainterTest, SkippingKeepsThePatternInPhase) {
  DashState dash = painter.StartDash(4, 3);
  painter.SkipDashedLine(dash, 0, 0, 20, 0);
  EXPECT_EQ(dash.counter, 6);
  EXPECT_TRUE(record.Shapes().empty());
}

// A pattern with no dash or no break falls back to one unbroken line.
TEST_F(PainterTest, ZeroDashOrBreakDrawsSolid) {
  for (auto [dash, brk] : {std::pair{0, 3}, std::pair{4, 0}}) {
    record.calls.clear();
    DashState state = painter.StartDash(dash, brk);
    EXPECT_TRUE(state.solid);
    painter.DashedLine(state, 0, 0, 20, 0);
    EXPECT_EQ(record.Shapes(), (std::vector<std::string>{"move 0 0", "line 20 0"}));
  }
}

// Long dashes at a high zoom used to wrap in byte-sized counters.
TEST_F(PainterTest, DashesLongerThan255PixelsStayLong) {
  painter.SetScaleMultipliers(10000, 10000);
  // StartDash scales the pattern, 30 to 300 and 10 to 100, whereas DashedLine takes its points in
  // device pixels. The second dash starts at 400 and is cut short at the end of the line, 500.
  DashState dash = painter.StartDash(30, 10);
  EXPECT_EQ(dash.period, 400);
  painter.DashedLine(dash, 0, 0, 500, 0);
  EXPECT_EQ(record.Shapes(), (std::vector<std::string>{"move 0 0", "move 0 0", "line 300 0", "move 400 0", "line 500 0"}));
}

// The fill goes first and without a pen, so that no solid outline lies under the dashes; the pen
// chosen before is then put back for the walk along the edges.
TEST_F(PainterTest, ADashedPolygonIsFilledWithoutPenThenWalked) {
  painter.SelectPen(PaintPen{false, 1, 0});
  DashState dash = painter.StartDash(4, 3);
  // A counter left in mid-dash, to show that the polygon does not carry it on.
  dash.counter = 2;
  const PaintPoint square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  painter.DashedPolygon(dash, square, 4);
  ASSERT_GE(record.calls.size(), 6u);
  EXPECT_EQ(record.calls[3], "pen null");
  EXPECT_EQ(record.calls[4], "polygon 0,0 10,0 10,10 0,10");
  EXPECT_EQ(record.calls[5], "pen 1 000000");
  EXPECT_EQ(record.calls[7], "move 0 0");  // the counter starts again at a dash
}

// Dashed lines through, into, out of, along and past a window of the device, painted once
// walking every pixel (no device clip) and once with the window as the device clip.
struct DashCase {
  const char* name;
  std::vector<PaintPoint> points;  // device pixels, a polyline unless closed
  bool closed = false;
  int32_t dash = 4, brk = 4, zoom = 1000, penWidth = 1;
  int32_t counterPastPeriod = 0;  // the pattern starts that far past its period
  bool shows = true;               // some dash shows in the window
};

constexpr GERect kDashWindow{60, 40, 180, 140};

// Both runs of a case go through here and differ in nothing but the clip. The scale has to be set
// before StartDash, which fixes the dash lengths in pixels.
void PaintDashes(PaintBackEnd& backEnd, const DashCase& c, bool clipped) {
  PaintSettings settings;
  GEPainter painter(backEnd, kPaintScreen, settings);
  if (clipped) painter.SetDeviceClipRect(kDashWindow.left, kDashWindow.top, kDashWindow.right, kDashWindow.bottom);
  painter.SetScaleMultipliers(c.zoom, c.zoom);
  painter.SelectPen(PaintPen{false, c.penWidth, 0});
  painter.SelectBrush(PaintBrush{true, 0});
  DashState state = painter.StartDash(c.dash, c.brk);
  // Added rather than assigned, so that it counts on from the value StartDash chose.
  state.counter += c.counterPastPeriod;
  if (c.closed) return painter.DashedPolygon(state, c.points.data(), int32_t(c.points.size()));
  for (size_t i = 1; i < c.points.size(); ++i) {
    painter.DashedLine(state, c.points[i - 1].x, c.points[i - 1].y, c.points[i].x, c.points[i].y);
  }
}

QImage DashPicture(const DashCase& c, bool clipped) {
  // The picture extends 60 pixels beyond the window on the left and right and 40 above and below.
  QImage image(240, 180, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter qpainter(&image);
  QPainterBackEnd backEnd(qpainter);
  PaintDashes(backEnd, c, clipped);
  return image;
}

// The drawn pieces of a recording whose shapes are moves and lines, as their bounds.
std::vector<GERect> DrawnPieces(const RecordingBackEnd& record) {
  std::vector<GERect> pieces;
  // The current position: a line runs from the point where the move or line before it ended.
  PaintPoint at;
  for (const std::string& shape : record.Shapes()) {
    PaintPoint to;
    char kind[8] = {};
    // The width 7 leaves room for the terminating zero in kind. Shapes that do not start with a
    // word and two plain numbers, such as polygons, are passed over.
    if (std::sscanf(shape.c_str(), "%7s %d %d", kind, &to.x, &to.y) != 3) continue;
    if (std::string(kind) == "line") {
      pieces.push_back({std::min(at.x, to.x), std::min(at.y, to.y), std::max(at.x, to.x), std::max(at.y, to.y)});
    }
    at = to;
  }
  return pieces;
}

// The far ends lie thousands of pixels out, so a wrong phase after skipping them would show inside
// the window. A negative break makes dashes overlap: 6 and -2 repeat every 4 pixels, so a piece
// may begin in the period before. In the last case both segments cross the window, yet a counter
// that starts 3 past the period must yield no visible dash.
const DashCase kDashCases[] = {
    {"across the window from far left to far right", {{-20000, 90}, {20000, 97}}},
    {"from far below to far above, steep", {{130, 30000}, {100, -30000}}},
    {"from inside far out", {{100, 80}, {-25000, 25000}}},
    {"from far out ending inside", {{30000, -30000}, {120, 100}}},
    {"along the window's top edge", {{-9000, 40}, {9000, 40}}},
    {.name = "just above the window", .points = {{-9000, 37}, {9000, 37}}, .shows = false},
    {.name = "past the window", .points = {{-5000, 10}, {5000, 20}}, .shows = false},
    {"in, out and in again", {{-9000, 50}, {100, 50}, {100, 9000}, {150, 60}, {9000, 60}}},
    {"a frame whose corners lie far out", {{-10000, 50}, {170, 50}, {170, 10000}, {-10000, 10000}}, true},
    {"long dashes at a high zoom with a wide pen", {{-20000, 100}, {20000, 130}}, false, 30, 10, 10000, 5},
    {"dashes longer than their period, the last reaching the end", {{-7000, 70}, {120, 120}}, false, 6, -2},
    {"dashes longer than their period, the first coming from before",
     {{120, 60}, {7000, 130}}, false, 6, -2, 1000, 1, 1},
    {.name = "a pattern run past its period",
     .points = {{-7000, 120}, {7000, 70}, {-7000, 60}},
     .counterPastPeriod = 3,
     .shows = false},
};

// Two demands are checked together: inside the window the clipped painting equals the full one
// pixel by pixel, and the recorded pieces all lie near the window, which shows that the far parts
// were skipped rather than drawn and clipped away.
TEST_F(PainterTest, DashesAreWalkedOnlyNearTheDeviceClipAndLookThereAsAWalkOfEveryPixelDraws) {
  for (const DashCase& c : kDashCases) {
    SCOPED_TRACE(c.name);
    const QImage whole = DashPicture(c, false);
    const QImage clipped = DashPicture(c, true);
    bool shown = false;
    for (int y = kDashWindow.top; y < kDashWindow.bottom; ++y) {
      for (int x = kDashWindow.left; x < kDashWindow.right; ++x) {
        ASSERT_EQ(clipped.pixel(x, y), whole.pixel(x, y)) << "at " << x << ", " << y;
        shown = shown || whole.pixel(x, y) != QColor(Qt::white).rgb();
      }
    }
    // Guards the comparison against two pictures that agree just because both are blank.
    EXPECT_EQ(shown, c.shows);
    RecordingBackEnd recorded;
    PaintDashes(recorded, c, true);
    // Allows for the width of the pen and two more pixels, as a dash slightly outside can still
    // colour pixels within the window.
    const int32_t reach = c.penWidth + 2;
    for (const GERect& piece : DrawnPieces(recorded)) {
      EXPECT_TRUE(piece.right >= kDashWindow.left - reach && piece.left < kDashWindow.right + reach &&
                  piece.bottom >= kDashWindow.top - reach && piece.top < kDashWindow.bottom + reach)
          << "a dash drawn from " << piece.left << ", " << piece.top << " to " << piece.right << ", " << piece.bottom;
    }
  }
}

// The copy is moved 5 pixels right and down. What sticks out from the 100 x 50 box is an L-shaped
// polygon along its bottom and right sides.
TEST_F(PainterTest, TheShadowOfARectangleIsTheUncoveredPartOfItsMovedCopy) {
  const PaintPoint box[] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
  painter.PolygonShadow(box, 4);
  EXPECT_EQ(record.calls[2], "pen null");
  EXPECT_EQ(record.calls[3], "brush 808080");
  EXPECT_EQ(record.calls[4], "polygon 5,50 100,50 100,5 105,5 105,55 5,55");
}

TEST_F(PainterTest, ARoundShadowIsFilledBelowAndRightOfTheEllipse) {
  painter.RoundShadow(100, 50, 0, 0, 100, 50);
  const std::vector<std::string> shapes = record.Shapes();
  ASSERT_EQ(shapes.size(), 1u);
  EXPECT_TRUE(shapes[0].starts_with("polygon"));
}

TEST_F(PainterTest, PictureNamesAreAbsoluteOrInThePictureFolder) {
  settings.picturePath = u"/pics/";
  EXPECT_EQ(painter.ResolvePicturePath(u"a.png"), u"/pics/a.png");
  EXPECT_EQ(painter.ResolvePicturePath(u"/else/a.png"), u"/else/a.png");
}

// Puts a 20 x 10 picture into the working directory. The picture folder ends in a slash because
// names are appended to it directly.
struct PictureDrawingTest : PainterTest {
  void SetUp() override {
    ASSERT_TRUE(QImage(20, 10, QImage::Format_RGB32).save("p.png"));
    settings.picturePath = std::filesystem::current_path().u16string() + u"/";
  }
};

// Positions 1 to 4 are the corners clockwise from the top left, inset by 2 pixels, and 5 is the
// centre. For 2 the left edge is 100 - 20 - 2 = 78, for 5 it is (100 - 20) / 2 = 40.
TEST_F(PictureDrawingTest, PicturesArePlacedAtTheirOwnSize) {
  const std::pair<int32_t, std::string> cases[] = {
      {1, "image 20x10 2 2 22 12"},   {2, "image 20x10 78 2 98 12"}, {3, "image 20x10 78 38 98 48"},
      {4, "image 20x10 2 38 22 48"}, {5, "image 20x10 40 20 60 30"}};
  for (const auto& [position, expected] : cases) {
    record.calls.clear();
    painter.DrawPictureAt(u"p.png", position, 0, 0, 100, 50);
    EXPECT_EQ(record.Shapes(), std::vector<std::string>{expected}) << position;
  }
}

TEST_F(PictureDrawingTest, UnreadableOrUnplacedPicturesDrawNothing) {
  ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save("m.png"));
  std::filesystem::copy_file("m.png", "m.wmf");
  painter.DrawPictureStretched(u"missing.png", 0, 0, 10, 10);
  painter.DrawPictureStretched(u"", 0, 0, 10, 10);
  // No placement has the number 9.
  painter.DrawPictureAt(u"p.png", 9, 0, 0, 100, 50);
  EXPECT_TRUE(record.Shapes().empty());
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Each paint asks for the picture again, and reading a damaged file may take long: a file found
// unreadable is not read again while it stays as it was (its size and time of writing).
TEST_F(PictureDrawingTest, AnUnreadablePictureIsReadAgainOnlyOnceItsFileChanges) {
  std::ifstream in("p.png", std::ios::binary);
  const std::string picture{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string damaged = picture;
  // Spoils the PNG signature but keeps the length, so the good picture written later has the same
  // size.
  damaged[1] = 'X';
  WriteBytes("late.png", damaged);
  painter.DrawPictureStretched(u"late.png", 0, 0, 20, 10);
  EXPECT_TRUE(record.Shapes().empty());

  const auto written = std::filesystem::last_write_time("late.png");
  WriteBytes("late.png", picture);
  // Rewriting the file changed its time; with the old time put back, size and time both match the
  // unreadable file.
  std::filesystem::last_write_time("late.png", written);
  painter.DrawPictureStretched(u"late.png", 0, 0, 20, 10);
  EXPECT_TRUE(record.Shapes().empty()) << "a file that looks unchanged is not read again";

  std::filesystem::last_write_time("late.png", written + std::chrono::seconds(1));
  painter.DrawPictureStretched(u"late.png", 0, 0, 20, 10);
  EXPECT_EQ(record.Shapes(), std::vector<std::string>{"image 20x10 0 0 20 10"});
}

// The rectangle is 20 wide like the picture, so the metafile painter widens it by one on all four
// sides, even though the heights, 40 and 10, differ. The screen painter leaves it alone.
TEST_F(PictureDrawingTest, AMetafilePictureOfTheRectanglesWidthGrowsByOne) {
  painter.DrawPictureStretched(u"p.png", 0, 0, 20, 40);
  RecordingBackEnd meta;
  GEPainter metafile(meta, kPaintMetafile, settings);
  metafile.DrawPictureStretched(u"p.png", 0, 0, 20, 40);
  EXPECT_EQ(record.Shapes(), std::vector<std::string>{"image 20x10 0 0 20 40"});
  EXPECT_EQ(meta.Shapes(), std::vector<std::string>{"image 20x10 -1 -1 21 41"});
}

// The QPainter back end keeps the pixel meanings of the original drawing.
struct QPainterBackEndTest : ::testing::Test {
  // A QImage made from a size alone has undefined pixels, so it is filled before anything is
  // drawn.
  QPainterBackEndTest() { image.fill(Qt::white); }
  bool Black(int x, int y) const { return image.pixelColor(x, y) == Qt::black; }
  QImage image{40, 40, QImage::Format_RGB32};
};

TEST_F(QPainterBackEndTest, LinesStopBeforeTheirEndPixel) {
  {
    // The inner block ends the QPainter, and with it the painting, before the pixels are read.
    QPainter qp(&image);
    QPainterBackEnd back(qp);
    back.SetPen(PaintPen{false, 1, 0});
    back.MoveTo(2, 5);
    back.LineTo(10, 5);
  }
  EXPECT_TRUE(Black(2, 5));
  EXPECT_TRUE(Black(9, 5));
  EXPECT_FALSE(Black(10, 5));
}

// The corner 10, 10 is exclusive, so the last outlined pixel is 9, 9. The white brush leaves the
// inside white.
TEST_F(QPainterBackEndTest, RectanglesLeaveOutTheirRightAndBottomEdges) {
  {
    QPainter qp(&image);
    QPainterBackEnd back(qp);
    back.SetPen(PaintPen{false, 1, 0});
    back.SetBrush(PaintBrush{false, 0xFFFFFF});
    back.Rectangle(2, 2, 10, 10);
  }
  EXPECT_TRUE(Black(2, 2));
  EXPECT_TRUE(Black(9, 9));
  EXPECT_FALSE(Black(10, 10));
  EXPECT_FALSE(Black(5, 5));
}
}  // namespace
