#include <QApplication>
#include <QImage>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>
#include <gtest/gtest.h>

#include "host/trovi.h"
#include "palette/bar_fitting.h"
#include "palette/pictures.h"
#include "palette/user_tool_bar.h"
#include "platform/path.h"
#include "repository/oxu_rep.h"
#include "support/host_project.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

using namespace main_test_kit;
using host::TMyMDIForm;

class PaletteTest : public HostProjectTest {
 protected:
  // The class diagram's palette items, in link order: the box, then the line.
  std::vector<int32_t> paletteItems() const {
    return partnersOf(partnersOf(classDiagramType, "palette").at(0), "paletteElement");
  }

  int32_t addPaletteItem(const std::string& itemClass, const std::string& caption, const std::string& nr) {
    const int32_t item = createObject(itemClass);
    setAttr(item, "caption", caption);
    setAttr(item, "nr", nr);
    link("Palette", "paletteElement", partnersOf(classDiagramType, "palette").at(0), item);
    return item;
  }

  int32_t addTool(const std::string& caption, const std::string& picture) {
    std::vector<int32_t> bars = partnersOf(classDiagramType, "toolbar");
    if (bars.empty()) {
      bars.push_back(createObject("Toolbar"));
      link("GraphDiagramType", "toolbar", classDiagramType, bars[0]);
    }
    const int32_t tool = createObject("Tool");
    setAttr(tool, "caption", caption);
    setAttr(tool, "picture", picture);
    link("Toolbar", "tool", bars[0], tool);
    return tool;
  }

  static std::vector<std::string> hintsOf(const std::vector<QToolButton*>& buttons) {
    std::vector<std::string> hints;
    for (QToolButton* button : buttons) hints.push_back(button->toolTip().toStdString());
    return hints;
  }

  void writePicture(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    image.setPixelColor(10, 10, Qt::black);
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "BMP"));
  }
};

// The bar reads the deselect button, then the items by their numbers; a number that is not
// one counts 0.
TEST_F(PaletteTest, ButtonsFollowTheDeselectButtonByNumber) {
  const std::vector<int32_t> items = paletteItems();
  setAttr(items[0], "nr", "3");
  setAttr(items[1], "nr", "1");
  addPaletteItem("PalettePin", "Pin", "2");
  addPaletteItem("PaletteElement", "Plain", "x");

  TMyMDIForm* window = open(classes);

  EXPECT_EQ(hintsOf(window->PaletteButtons()),
            (std::vector<std::string>{"Deselect icon", "Plain", "Association", "Pin", "Class"}));
  EXPECT_TRUE(window->DeselectButton()->isChecked());
  EXPECT_TRUE(window->IconBar()->isVisibleTo(window));
  const QSize deselect = host::loadDeselectBitmap()->size();
  EXPECT_EQ(window->PaletteButtons()[1]->size(), deselect);
  EXPECT_EQ(window->PaletteButtons()[1]->iconSize(), QSize(deselect.width(), deselect.height() - 4));
}

TEST_F(PaletteTest, ADiagramTypeWithoutPaletteHasNoBar) {
  for (int32_t palette : partnersOf(classDiagramType, "palette")) DeleteObjectHard(palette);
  TMyMDIForm* window = open(classes);
  EXPECT_TRUE(window->PaletteButtons().empty());
  EXPECT_FALSE(window->IconBar()->isVisibleTo(window));
  EXPECT_EQ(window->UserToolBar(), nullptr);
}

// A box or pin arms a new box, a line a new line; the deselect button disarms.
TEST_F(PaletteTest, ButtonsArmTheControl) {
  addPaletteItem("PalettePin", "Pin", "3");
  TMyMDIForm* window = open(classes);
  RecordingControl& control = controlOf(window);
  const std::vector<QToolButton*> buttons = window->PaletteButtons();  // deselect, Class, Association, Pin
  const struct {
    size_t button;
    int32_t option;
  } cases[] = {{1, 28}, {2, 29}, {3, 28}};
  for (const auto& test : cases) {
    control.optionLog.clear();
    buttons[test.button]->click();
    EXPECT_TRUE(window->Creating);
    EXPECT_EQ(window->ArmedButton, buttons[test.button]);
    EXPECT_EQ(control.optionLog, (std::vector<std::pair<int32_t, intptr_t>>{{test.option, 0}}));
  }
  buttons[0]->click();
  EXPECT_FALSE(window->Creating);
  EXPECT_EQ(window->ArmedButton, nullptr);
  EXPECT_EQ(control.cancels, 1);
}

// Pictures come from the runtime folder's Images, else from the project's Pictures, never
// from outside them; an unreadable one leaves its button without picture.
TEST_F(PaletteTest, PicturesComeFromTheTwoFoldersOnly) {
  writePicture(std::filesystem::path(main.repository) / "Pictures" / "only.bmp");
  writePicture(std::filesystem::path(main.repository) / "outside.bmp");
  std::filesystem::create_directories(std::filesystem::path(main.repository) / "Pictures" / "bad.bmp");
  const std::vector<int32_t> items = paletteItems();
  setAttr(items[0], "picture", "only.bmp");
  setAttr(items[1], "picture", "deployment_d.bmp");
  addPaletteItem("PaletteBox", "Escaping", "3");
  setAttr(paletteItems()[2], "picture", "..\\outside.bmp");
  addPaletteItem("PaletteBox", "Unreadable", "4");
  setAttr(paletteItems()[3], "picture", "bad.bmp");

  TMyMDIForm* window = open(classes);

  const std::vector<QToolButton*> buttons = window->PaletteButtons();
  EXPECT_FALSE(buttons[1]->icon().isNull());
  EXPECT_FALSE(buttons[2]->icon().isNull());
  EXPECT_TRUE(buttons[3]->icon().isNull());
  EXPECT_TRUE(buttons[4]->icon().isNull());
}

TEST_F(PaletteTest, PictureNamesStayInsideTheirFolder) {
  const struct {
    const char16_t* name;
    const char* file;  // null: refused
  } cases[] = {{u"a.bmp", "/f/a.bmp"},   {u"sub\\a.bmp", "/f/sub/a.bmp"}, {u"..\\a.bmp", nullptr},
               {u"sub/../a.bmp", nullptr}, {u"/etc/a.bmp", nullptr},     {u"\\a.bmp", nullptr},
               {u"", nullptr}};
  for (const auto& test : cases) {
    const std::optional<std::string> file = host::pictureFileIn("/f", test.name);
    EXPECT_EQ(file.has_value(), test.file != nullptr) << platform::toUtf8(test.name);
    if (file && test.file) {
      EXPECT_EQ(*file, test.file);
    }
  }
}

// Masked pictures are transparent where the bitmap has its bottom-left pixel's colour.
TEST_F(PaletteTest, TheBottomLeftPixelGivesTheTransparentColour) {
  QImage bitmap(4, 4, QImage::Format_RGB32);
  bitmap.fill(Qt::green);
  bitmap.setPixelColor(1, 1, Qt::black);
  const QImage masked = host::maskedPicture(bitmap, QSize(4, 4)).toImage();
  EXPECT_EQ(qAlpha(masked.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(masked.pixel(1, 1)), 255);
}

// The build draws the deselect bitmap and every bitmap the default tool names.
TEST_F(PaletteTest, TheRuntimeFolderHoldsTheImages) {
  const std::filesystem::path images = std::filesystem::path(platform::runtimeFolder()) / "Images";
  for (const char* name : {"deselect.bmp", "YOTscriptNew.bmp", "P_link.BMP", "deployment_d.bmp", "AssocDelete.bmp",
                           "0instanceOf.bmp", "yotScriptStep.bmp", "CLASS.BMP", "0subclassOf.bmp", "aggregation.bmp"}) {
    QImage image;
    EXPECT_TRUE(image.load(QString::fromStdString((images / name).string()))) << name;
    EXPECT_EQ(image.pixelColor(0, image.height() - 1), QColor(Qt::magenta)) << name;
  }
}

// A tool button hands a ToolSelectEvent with its tool to the transformations and is released.
TEST_F(PaletteTest, AToolButtonMakesAToolSelectEvent) {
  const int32_t tool = addTool("Check", "only.bmp");
  writePicture(std::filesystem::path(main.repository) / "Pictures" / "only.bmp");
  TMyMDIForm* window = open(classes);
  ASSERT_NE(window->UserToolBar(), nullptr);
  EXPECT_EQ(window->UserToolBar()->parentWidget(), main.controlBar);
  const std::vector<QToolButton*> buttons = window->UserToolBar()->Buttons();
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0]->toolTip().toStdString(), "Check");
  EXPECT_FALSE(buttons[0]->icon().isNull());

  buttons[0]->click();

  EXPECT_FALSE(buttons[0]->isChecked());
  const std::vector<int32_t> events = objectsOf("ToolSelectEvent");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(partnersOf(events[0], "tool"), std::vector<int32_t>{tool});
}

// A tool without a picture, or with one that cannot be found, shows its caption; one with its
// picture stays a square picture button.
TEST_F(PaletteTest, AToolWithoutPictureShowsItsCaption) {
  writePicture(std::filesystem::path(main.repository) / "Pictures" / "only.bmp");
  addTool("Pictured", "only.bmp");
  addTool("Check the order", "");
  addTool("Missing", "missing.bmp");
  TMyMDIForm* window = open(classes);
  main.area->setActiveSubWindow(window);
  const std::vector<QToolButton*> buttons = window->UserToolBar()->Buttons();
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(buttons[0]->toolButtonStyle(), Qt::ToolButtonIconOnly);
  EXPECT_EQ(buttons[0]->size(), host::loadDeselectBitmap()->size());
  for (QToolButton* button : {buttons[1], buttons[2]}) {
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextOnly);
    EXPECT_EQ(button->text(), button->toolTip());
    EXPECT_GE(button->sizeHint().width(), button->fontMetrics().horizontalAdvance(button->text()));
    EXPECT_TRUE(button->isVisibleTo(main.controlBar));
  }
}

// The user tool bar shows while its window is active.
TEST_F(PaletteTest, TheUserToolBarShowsWithItsWindow) {
  addTool("Check", "");
  TMyMDIForm* first = open(classes);
  TMyMDIForm* other = open(newDiagram("Second"));
  main.area->setActiveSubWindow(first);
  EXPECT_TRUE(first->UserToolBar()->isVisibleTo(main.controlBar));
  EXPECT_FALSE(other->UserToolBar()->isVisibleTo(main.controlBar));
  main.area->setActiveSubWindow(other);
  EXPECT_FALSE(first->UserToolBar()->isVisibleTo(main.controlBar));
  EXPECT_TRUE(other->UserToolBar()->isVisibleTo(main.controlBar));
  VL_Trovi_CloseEditor(0, classes);
  EXPECT_EQ(main.controlBar->findChildren<QToolBar*>(QStringLiteral("UserToolBar")).size(), 1);
}

// After the tool definition changed, every open window shows the new palette entry; a
// pending new symbol is cancelled first.
TEST_F(PaletteTest, AfterConfigurationShowsANewEntry) {
  TMyMDIForm* first = open(classes);
  TMyMDIForm* other = open(newDiagram("Second"));
  first->PaletteButtons()[1]->click();
  addPaletteItem("PaletteBox", "Added", "9");

  EXPECT_EQ(VL_Trovi_AfterConfiguration(0), 1);

  for (TMyMDIForm* window : {first, other}) {
    EXPECT_EQ(hintsOf(window->PaletteButtons()).back(), "Added");
    EXPECT_EQ(window->PaletteButtons().size(), 4u);
  }
  EXPECT_FALSE(first->Creating);
  EXPECT_EQ(first->ArmedButton, nullptr);
  EXPECT_EQ(controlOf(first).cancels, 1);
  // The window's own menu item does the same.
  addPaletteItem("PaletteBox", "Later", "10");
  other->MenuItem("AfterConfiguration1")->trigger();
  EXPECT_EQ(hintsOf(other->PaletteButtons()).back(), "Later");
}

struct FittingCase {
  host::BarFitting bar;
  int32_t extent;  // height of an upright bar, width of a lying one
  int32_t upright;  // fitted width
  int32_t lying;    // fitted height
};

TEST(BarFittingTest, RowsAndColumnsFollowTheSide) {
  const FittingCase cases[] = {
      {{24, 28, 10, 0}, 280, 24, 28},              // ten rows fit: one column; one row lying
      {{24, 28, 10, 0}, 140, 48, 28 * 2},          // five rows: two columns; five columns lying
      {{24, 28, 10, 2}, 140, 52, 60},              // borders on both sides
      {{24, 28, 7, 0}, 20, 7 * 24, 7 * 28},        // smaller than a button: one row or column
      {{16, 16, 1, 0}, 100, 16, 16},               // the deselect button alone
  };
  for (const FittingCase& test : cases) {
    EXPECT_EQ(host::fittedWidth(test.bar, test.extent), test.upright) << test.extent;
    EXPECT_EQ(host::fittedHeight(test.bar, test.extent), test.lying) << test.extent;
  }
}

}  // namespace
}  // namespace host_testing
