#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "plano/boxes.h"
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

}  // namespace
