#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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
