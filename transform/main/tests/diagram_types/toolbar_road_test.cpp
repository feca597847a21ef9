// The tool-bar editor walked as its user walks it, shown offscreen by the dialog engine: the
// table is written back, and its "Nr" checked, however the focus leaves it.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "diagram_types/diagram_type_editing.h"
#include "platform/qt_ui.h"
#include "support/runtime_dialogs.h"

using main_test_kit::attrOf;
using main_test_kit::objectsOf;

namespace {

using main_testing::WayOut;

QPushButton* buttonOf(QDialog& dialog, const QString& caption) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->text() == caption && button->isVisible()) return button;
  }
  return nullptr;
}

// A mouse click moves the focus to the button first.
void clickClose(QDialog& dialog) {
  QPushButton* close = buttonOf(dialog, "Close");
  close->setFocus(Qt::MouseFocusReason);
  close->click();
}
void closeBox(QDialog& dialog) { dialog.close(); }

class ToolbarRoad : public main_testing::DiagramTypeEditingTest, public ::testing::WithParamInterface<WayOut> {
 protected:
  // The editor opened on the diagram type, a row added and its cells typed: name, procedure,
  // icon and number, each cell clicked before it is typed into.
  void typeRow(const std::vector<std::string>& cells, const std::function<void(QDialog&)>& then) {
    bool shown = false;
    platform::setModalHook([&](QDialog& dialog) {
      shown = true;
      dialog.show();
      dialog.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
      QPushButton* add = buttonOf(dialog, "AddElement");
      ASSERT_NE(add, nullptr);
      add->setFocus(Qt::MouseFocusReason);
      add->click();
      QList<QLineEdit*> fields;
      for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
        if (field->isVisible()) fields << field;
      }
      ASSERT_EQ(fields.size(), 4);
      for (size_t i = 0; i < cells.size(); ++i) {
        fields[int(i)]->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(fields[int(i)], QString::fromStdString(cells[i]));
      }
      then(dialog);
    });
    runItemProcedure("add_toolbar");
    walkChain();
    EXPECT_TRUE(shown);
  }
  static Texts tools() {
    Texts shown;
    for (int32_t tool : objectsOf("Tool")) shown.push_back(attrOf(tool, "caption") + " " + attrOf(tool, "nr"));
    return shown;
  }
};

TEST_P(ToolbarRoad, EveryWayOutWritesTheTable) {
  typeRow({"Zoom", "run_Zoom", "zoom.bmp", "4"}, GetParam().leave);
  EXPECT_EQ(tools(), Texts{"Zoom 4"});
  EXPECT_TRUE(ui().messages().empty());
}

TEST_P(ToolbarRoad, EveryWayOutChecksTheNumber) {
  ui().answerMessage(platform::ButtonOk, u"Nr takes whole numbers only: \"abc\" is not taken.");
  typeRow({"Zoom", "run_Zoom", "zoom.bmp", "abc"}, GetParam().leave);
  EXPECT_TRUE(tools().empty());
  EXPECT_EQ(ui().messages().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(WaysOut, ToolbarRoad,
                         ::testing::Values(WayOut{"Close", &clickClose}, WayOut{"close box", &closeBox}));

// Moving within the table is no leaving of it: the rows are written once the focus goes.
TEST_F(ToolbarRoad, AClickInAnotherCellWritesNothingYet) {
  typeRow({"Zoom", "run_Zoom", "zoom.bmp", "abc"}, [this](QDialog& dialog) {
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
      if (field->isVisible() && field->text() == "Zoom") field->setFocus(Qt::MouseFocusReason);
    }
    EXPECT_TRUE(ui().messages().empty());
    QLineEdit* number = nullptr;
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
      if (field->isVisible() && field->text() == "abc") number = field;
    }
    ASSERT_NE(number, nullptr);
    number->setFocus(Qt::MouseFocusReason);
    number->setText("7");
    clickClose(dialog);
  });
  EXPECT_EQ(tools(), Texts{"Zoom 7"});
  EXPECT_TRUE(ui().messages().empty());
}

}  // namespace
