// The views of a project defined as the user does it, offscreen: the project diagram's tool bar
// button "Define Views and Styles" opens the Define Views dialog; a view made there through the
// name-input form is listed there again after the project has been saved, closed and reopened.
#include <QApplication>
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
#include "platform/qt_ui.h"
#include "platform/testing/recording_ui.h"
#include "support/road_fixture.h"
#include "window/diagram_window.h"

namespace host_testing {
namespace {

using Texts = std::vector<std::string>;
using host::TMyMDIForm;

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

  static QToolButton* toolButton(TMyMDIForm* window, const QString& caption) {
    if (!window || !window->UserToolBar()) return nullptr;
    for (QToolButton* button : window->UserToolBar()->Buttons())
      if (button->toolTip() == caption) return button;
    return nullptr;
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

}  // namespace
}  // namespace host_testing
