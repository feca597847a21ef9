#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "pictures/picture_reading.h"
#include "plano/boxes.h"
#include "plano/compartment_text.h"
#include "plano/session.h"

namespace {

// Pictures are looked up in the session's picture folder unless named absolutely.
struct PictureTest : ::testing::Test {
  void SetUp() override {
    std::filesystem::create_directory("Pictures");
    ASSERT_TRUE(QImage(30, 20, QImage::Format_RGB32).save("Pictures/p.png"));
    folder = std::filesystem::absolute("Pictures").u16string() + u"/";
    session.SetPicturePath(folder);
  }
  GESession session;
  WideString folder;
  GEBox box;
};

TEST_F(PictureTest, ARelativeNameIsLookedUpInThePictureFolder) {
  box.SetPicture(u"p.png");
  box.UpdatePictureSize(session);
  EXPECT_EQ(box.PicWidth, 30);
  EXPECT_EQ(box.PicHeight, 20);
}

TEST_F(PictureTest, AnAbsoluteNameStandsAsItIs) {
  box.SetPicture(folder + u"p.png");
  session.SetPicturePath(u"/nowhere/");
  box.UpdatePictureSize(session);
  EXPECT_EQ(box.PicWidth, 30);
}

TEST_F(PictureTest, AnUnreadablePictureLeavesTheSizeAlone) {
  box.SetPictureStyle(2, 3, 0, 0, 7, 8);
  box.Picture = u"missing.png";
  box.UpdatePictureSize(session);
  EXPECT_EQ(box.PicWidth, 7);
  EXPECT_EQ(box.PicHeight, 8);
}

std::string BytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(PictureTest, AMissingPictureIsReadOncePutInPlace) {
  box.SetPictureStyle(2, 3, 0, 0, 0, 0);
  box.Picture = u"late.png";
  box.UpdatePictureSize(session);
  EXPECT_EQ(box.PicWidth, 0);
  std::filesystem::copy_file("Pictures/p.png", "Pictures/late.png");
  box.UpdatePictureSize(session);
  EXPECT_EQ(box.PicWidth, 30);
}

// Reading a damaged file may take long, so a file found unreadable is not read again while it
// stays as it was (its size and time of writing); once changed, it is.
TEST_F(PictureTest, AnUnreadablePictureIsReadAgainOnlyOnceItsFileChanges) {
  const std::string picture = BytesOf("Pictures/p.png");
  std::string damaged = picture;
  damaged[1] = 'X';
  WriteBytes("Pictures/late.png", damaged);
  box.SetPictureStyle(2, 3, 0, 0, 0, 0);
  box.Picture = u"late.png";
  box.UpdatePictureSize(session);
  EXPECT_EQ(box.PicWidth, 0);

  const auto written = std::filesystem::last_write_time("Pictures/late.png");
  WriteBytes("Pictures/late.png", picture);
  std::filesystem::last_write_time("Pictures/late.png", written);
  box.UpdatePictureSize(session);
  EXPECT_EQ(box.PicWidth, 0) << "a file that looks unchanged is not read again";

  std::filesystem::last_write_time("Pictures/late.png", written + std::chrono::seconds(1));
  box.UpdatePictureSize(session);
  EXPECT_EQ(box.PicWidth, 30);
  EXPECT_EQ(box.PicHeight, 20);
}

// A GIF of 29 bytes: a screen of the width and height and one empty frame, whose pixel data end
// at once. The reader makes the picture as large as the screen.
std::string GifWithScreen(uint16_t width, uint16_t height) {
  std::string bytes = "GIF89a";
  for (const uint16_t side : {width, height}) bytes += {char(side & 0xFF), char(side >> 8)};
  bytes += std::string("\0\0\0,\0\0\0\0\0\0\0\0\0\x02\x02\x44\x01\0;", 19);
  return bytes;
}

// A picture larger than a diagram picture sensibly is stands for none, and is given up on before
// its pixels are decoded: a file declaring millions of pixels keeps the reader busy for seconds.
TEST_F(PictureTest, APictureTooLargeIsNotRead) {
  ASSERT_EQ(GifWithScreen(5000, 5000).size(), 29u);
  WriteBytes("Pictures/canvas.gif", GifWithScreen(5000, 5000));
  EXPECT_TRUE(ReadPicture(folder + u"canvas.gif").isNull());
  WriteBytes("Pictures/small_canvas.gif", GifWithScreen(40, 30));
  EXPECT_EQ(ReadPicture(folder + u"small_canvas.gif").size(), QSize(40, 30));
  // A screen of 257 by 36864 pixels behind a frame of 257 by 1, with the header's signature
  // damaged: the reader allocates and clears the screen while it is asked only for the size.
  const unsigned char tallScreen[] = {
      0x47, 0x49, 0x38, 0x00, 0x00, 0x46, 0x01, 0x01, 0x00, 0x90, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00,
      0xff, 0xff, 0xff, 0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00,
      0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xff,
      0xff, 0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x0f, 0x01, 0x00, 0x3b,
  };
  WriteBytes("Pictures/tall_screen.gif", std::string(std::begin(tallScreen), std::end(tallScreen)));
  EXPECT_TRUE(ReadPicture(folder + u"tall_screen.gif").isNull());

  struct Case {
    WideString name;
    std::string bytes;
    int32_t width;  // 0: the file gives no size
  };
  const Case cases[] = {
      {u"canvas.gif", GifWithScreen(5000, 5000), 0},
      {u"uhd.ppm", "P6\n3840 2160\n255\n", 3840},
      {u"largest.ppm", "P6\n4096 2048\n255\n", 4096},
      {u"wide.ppm", "P6\n4097 2048\n255\n", 0},
      {u"long.ppm", "P6\n1 8388609\n255\n", 0},
      {u"small.ppm", "P6\n3 2\n255\n" + std::string(18, '\x7f'), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
    WriteBytes(std::filesystem::path("Pictures") / c.name, c.bytes);
    GEBox sized;
    sized.SetPictureStyle(2, 3, 0, 0, 0, 0);
    sized.Picture = c.name;
    sized.UpdatePictureSize(session);
    EXPECT_EQ(sized.PicWidth, c.width);
  }
}

// A compartment's picture without a size of its own takes the file's size before the layout.
TEST_F(PictureTest, ACompartmentPictureWithoutSizeTakesItsOwn) {
  PaintSettings settings;
  settings.picturePath = folder;
  FixedTextMeasurer measurer(7, 14);
  CompartmentTextEngine engine(measurer, settings);
  GEFont font;
  engine.DefaultFont = &font;
  GECompartment& c = *box.CreateCompartment(nullptr);
  c.SetText(u"abc");
  for (auto [width, height] : {std::pair{0, 5}, std::pair{6, -1}}) {
    c.SetPictureStyle(2, 1, 0, 0, width, height);
    c.Picture = u"p.png";
    EXPECT_EQ(engine.LayOut(c, 100), 3 * 7 + 30);
    EXPECT_EQ(c.PicWidth, 30);
    EXPECT_EQ(c.Height, 20);
  }
  c.SetPictureStyle(2, 3, 0, 0, 0, 0);
  c.Picture = u"missing.png";
  EXPECT_EQ(engine.LayOut(c, 100), 3 * 7);
  EXPECT_EQ(c.PicWidth, 0);
  EXPECT_EQ(c.Height, 14);
}

}  // namespace
