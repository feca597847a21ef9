#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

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
