// The views of a project worked as the user does it, offscreen: the project diagram's tool bar
// button "Define Views and Styles" opens the Define Views dialog; a view made there through the
// name-input form is listed there again after the project has been saved, closed and reopened.
// A view chosen in "Change View" is drawn at once by the editor control, and again after its
// style was edited and the view chosen anew.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "palette/user_tool_bar.h"
#include "platform/muldiv.h"
#include "platform/qt_ui.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/road_fixture.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

using Texts = std::vector<std::string>;
using host::TMyMDIForm;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsById;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;

void press(QDialog& dialog, const char* caption) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->text() == QString::fromUtf8(caption)) {
      button->click();
      return;
    }
  }
  ADD_FAILURE() << "no button " << caption;
}

// The items of the dialog's first list, "allViews".
Texts listedViews(QDialog& dialog) {
  Texts texts;
  auto* views = dialog.findChild<QListWidget*>();
  if (!views) return {"no list"};
  for (int row = 0; row < views->count(); ++row) texts.push_back(views->item(row)->text().toStdString());
  return texts;
}

QToolButton* toolButton(TMyMDIForm* window, const QString& caption) {
  if (!window || !window->UserToolBar()) return nullptr;
  for (QToolButton* button : window->UserToolBar()->Buttons())
    if (button->toolTip() == caption) return button;
  return nullptr;
}

class ViewsRoadTest : public RoadTest {
 protected:
  void SetUp() override {
    main_test_kit::ToolTable tool = roadTool();
    tool.tools.push_back({"projectDiagram", "defineViewsAndStyles", "Define Views and Styles", "defineViews"});
    createProjectFrom(tool);
  }
  void TearDown() override {
    platform::setModalHook({});
    RoadTest::TearDown();
  }

  // Presses the project diagram's button; each form shown is worked by the script of its caption.
  void defineViews(std::map<std::string, std::function<void(QDialog&)>> scripts) {
    platform::setModalHook([this, scripts](QDialog& dialog) {
      const std::string title = dialog.windowTitle().toStdString();
      titles.push_back(title);
      const auto script = scripts.find(title);
      if (script == scripts.end()) {
        ADD_FAILURE() << "unexpected form " << title;
        dialog.reject();
        return;
      }
      script->second(dialog);
    });
    QToolButton* button = toolButton(onlyWindow(), "Define Views and Styles");
    ASSERT_NE(button, nullptr);
    button->click();
    QApplication::sendPostedEvents();
  }

  Texts titles;
};

TEST_F(ViewsRoadTest, AViewMadeInTheDialogIsListedAfterReopeningTheProject) {
  Texts listedAtFirst;
  defineViews({{"Define Views",
                [&listedAtFirst](QDialog& dialog) {
                  listedAtFirst = listedViews(dialog);
                  press(dialog, "Make New View");
                  press(dialog, "Close");
                }},
               {"New View", [](QDialog& dialog) {
                  QLineEdit* field = dialog.findChild<QLineEdit*>();
                  ASSERT_NE(field, nullptr);
                  for (const QChar key : QString("Overview")) field->insert(key);
                  press(dialog, "OK");
                }}});
  EXPECT_EQ(titles, (Texts{"Define Views", "New View"}));
  EXPECT_TRUE(listedAtFirst.empty());

  saveCloseAndReopen();
  Texts listedAgain;
  defineViews({{"Define Views", [&listedAgain](QDialog& dialog) {
                  listedAgain = listedViews(dialog);
                  press(dialog, "Close");
                }}});
  EXPECT_EQ(listedAgain, Texts{"Overview"});
  EXPECT_EQ(main_test_kit::objectCount("D#Form"), 0);
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

// A "Process" box with a "Name" compartment drawn on the project diagram, and the view "Large"
// that shows the names in a style of its own.
class ChangeViewRoadTest : public RoadTest {
 protected:
  void SetUp() override {
    main_test_kit::ToolTable tool = roadTool();
    tool.compartTypes.push_back({"Process", "Name", {}});
    tool.compartStyles.push_back({"Name", "NameStyle"});
    tool.tools.push_back({"projectDiagram", "changeView", "Change View", "changeView"});
    createProjectFrom(tool);
    window = onlyWindow();
    ASSERT_NE(window, nullptr);
    const int32_t box = drawBox(window, paletteButton(window, "Process"), QPoint(200, 150));
    ASSERT_NE(box, 0);
    process = elementsOf(window, {box}).front();
    largeNames = largeView();
  }
  void TearDown() override {
    platform::setModalHook({});
    RoadTest::TearDown();
  }

  // The view's style of "Name" compartments, as the Define Views dialog leaves it.
  static int32_t largeView() {
    const int32_t view = createObject("View");
    setAttr(view, "caption", "Large");
    const int32_t style = createObject("CompartStyle");
    setAttr(style, "id", "LargeName");
    setAttr(style, "fontSize", "20");
    const int32_t compartView = createObject("CompartView");
    link("View", "compartView", view, compartView);
    link("CompartView", "compartType", compartView, objectsById("CompartType").at("Name"));
    link("CompartView", "compartStyle", compartView, style);
    return style;
  }

  // The user picks the caption in the "Change View" form and confirms it with OK.
  void changeView(const std::string& caption) {
    Texts shown;
    platform::setModalHook([&shown, caption](QDialog& dialog) {
      shown.push_back(dialog.windowTitle().toStdString());
      auto* views = dialog.findChild<QComboBox*>();
      ASSERT_NE(views, nullptr);
      views->setCurrentIndex(views->findText(QString::fromStdString(caption)));
      ASSERT_EQ(views->currentText().toStdString(), caption);
      press(dialog, "OK");
    });
    QToolButton* button = toolButton(window, "Change View");
    ASSERT_NE(button, nullptr);
    button->click();
    QApplication::sendPostedEvents();
    platform::setModalHook({});
    EXPECT_EQ(shown, Texts{"Change View"});
  }

  // The font sizes in points of the box's compartments, as the editor control holds them: the
  // control keeps a font's height in pixels, negative, at 96 pixels to the inch.
  std::vector<int32_t> drawnFontSizes() {
    std::vector<int32_t> sizes;
    for (const auto& box : savedBlock(window).boxes)
      for (const auto& compartment : box.symbol.compartments)
        sizes.push_back(-platform::MulDiv(compartment.font.height, 72, 96));
    return sizes;
  }

  TMyMDIForm* window = nullptr;
  int32_t process = 0;
  int32_t largeNames = 0;
};

TEST_F(ChangeViewRoadTest, TheChosenViewIsDrawnAndDrawnAgainAfterItsStyleWasEdited) {
  using Sizes = std::vector<int32_t>;
  ASSERT_EQ(drawnFontSizes(), Sizes{12}) << "the name's own style gives no size: the default";
  changeView("Large");
  EXPECT_EQ(drawnFontSizes(), Sizes{20});

  setAttr(largeNames, "fontSize", "28");
  changeView("Large");
  EXPECT_EQ(drawnFontSizes(), Sizes{28});

  changeView(" - no view - ");
  EXPECT_EQ(drawnFontSizes(), Sizes{12});
  EXPECT_EQ(main_test_kit::objectCount("D#Form"), 0);
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

// A style of the name's own, which no type holds, is changed in place by the view: the editor
// shows the change although it drew that style before.
TEST_F(ChangeViewRoadTest, ANameWithAStyleOfItsOwnIsDrawnInTheViewsSize) {
  const int32_t name = partnersOf(process, "compartment").at(0);
  const int32_t typeStyle = partnersOf(name, "compartStyle").at(0);
  DeleteLink(main_test_kit::roleId("Compartment", "compartStyle"), name, typeStyle);
  const int32_t own = createObject("CompartStyle");
  setAttr(own, "fontSize", "14");
  link("Compartment", "compartStyle", name, own);
  changeView(" - no view - ");
  ASSERT_EQ(drawnFontSizes(), std::vector<int32_t>{14});

  changeView("Large");
  EXPECT_EQ(partnersOf(name, "compartStyle"), std::vector<int32_t>{own});
  EXPECT_EQ(drawnFontSizes(), std::vector<int32_t>{20});
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
}

}  // namespace
}  // namespace host_testing
