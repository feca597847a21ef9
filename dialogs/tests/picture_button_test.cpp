// Pictures in picture buttons: the scaling table and reading real files.
#include <QImage>
#include <fstream>
#include <QPushButton>

#include "engine_fixture.h"
#include "forms/dialog_form.h"
#include "forms/picture_button.h"

namespace formara::testing {
namespace {

TEST(PictureSizeTest, LargePicturesAreScaledIntoTheMaximum) {
  // The first two numbers are the minimum size of the button, the last two the maximum. Only a
  // picture beyond the maximum is scaled, to 56 - 6 = 50, and the button adds the 6 again. A 56 x
  // 56 picture is not beyond it, so its button grows to 62.
  const PictureLimits limits{10, 10, 56, 56};
  struct Case {
    QSize picture, shown, button;
  } const cases[] = {
      {{200, 100}, {50, 25}, {56, 31}},
      {{40, 20}, {40, 20}, {46, 26}},
      {{56, 56}, {56, 56}, {62, 62}},
      {{2, 2}, {2, 2}, {10, 10}},  // the minimum holds
  };
  for (const Case& c : cases) {
    const QSize shown = fittedPictureSize(c.picture, limits);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(pictureButtonSize(shown, limits), c.button);
  }
}

class PictureButtonTest : public EngineTest {};

TEST_F(PictureButtonTest, AFileThatGivesNoPictureLeavesTheButtonEmpty) {
  DialogForm window(nullptr, makeForm());
  auto* button = new QPushButton(&window);
  const PictureLimits limits{10, 12, 56, 56};
  QImage(200, 100, QImage::Format_RGB32).save("wide.png");
  // The good picture comes first, so that the failures below have an icon and a size to clear.
  // Width and height minimums differ to reveal a swap.
  EXPECT_TRUE(loadPictureIntoButton(window, *button, u"wide.png", limits));
  EXPECT_EQ(button->size(), QSize(56, 31));
  EXPECT_EQ(window.imageFileOfButton[button], u"wide.png");
  std::ofstream("broken.png") << "not a picture";
  for (const char16_t* file : {u"broken.png", u"missing.png"}) {
    EXPECT_FALSE(loadPictureIntoButton(window, *button, file, limits));
    EXPECT_TRUE(button->icon().isNull());
    EXPECT_EQ(button->size(), QSize(10, 12));
  }
}

}  // namespace
}  // namespace formara::testing
