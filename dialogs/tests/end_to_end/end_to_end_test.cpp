// The dialog engine as the program uses it: Formara.so loaded by the head library from the
// runtime folder, commands queued by a transformation library and carried out by the chain
// walk, events of the dialogs calling back into the library.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <fstream>
#include <string>
#include <vector>

#include "fake_main_window.h"
#include "head/command_chain.h"
#include "head/libraries.h"
#include "head/lifecycle.h"
#include "metamodel/accessors.h"
#include "metamodel/registry.h"
#include "platform/path.h"
#include "platform/qt_ui.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/tool_project.h"

namespace {

std::vector<std::string> recordedCalls() {
  std::ifstream log("calls.txt");
  std::vector<std::string> calls;
  for (std::string line; std::getline(log, line);) calls.push_back(line);
  return calls;
}

class EndToEndTest : public head::testing::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    main.runtime = platform::runtimeFolder();
    main.tool = DIALOG_TEST_TOOL;
    ASSERT_NO_FATAL_FAILURE(metamodel::testing::connectEmptyProject("Project"));
    ASSERT_NO_FATAL_FAILURE(metamodel::testing::buildToolMetamodel());
    ASSERT_TRUE(VL_Mavo_OpenProject());
  }
  void TearDown() override {
    platform::setModalHook({});
    metamodel::testing::disconnectProject();
    MainWindowTest::TearDown();
  }
};

TEST_F(EndToEndTest, NestedModalDialogsCloseThroughTheirCloseHandlers) {
  std::vector<int> shown;
  int depth = 0;
  platform::setModalHook([&](QDialog& dialog) {
    shown.push_back(++depth);
    if (depth == 1) {
      // An event of the outer dialog whose procedure opens another one.
      EXPECT_EQ(VL_Mavo_CallTransform("main.dll", "T7_Func_OpenNested"), 1);
    }
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();  // the close box
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_EQ(VL_Mavo_CallTransform("main.dll", "T7_Func_OpenOuter"), 1);
  EXPECT_EQ(shown, (std::vector<int>{1, 2}));
  EXPECT_EQ(recordedCalls(), (std::vector<std::string>{"T7_LibMain", "OpenOuter", "OpenNested", "CloseNested",
                                                       "CloseOuter"}));
  metamodel::initialize(false);
  EXPECT_EQ(metamodel::Command::instanceCount(), 0);
  EXPECT_EQ(metamodel::Event::instanceCount(), 0);
  // Both windows are gone: closing all of them finds nothing to ask.
  EXPECT_EQ(VL_Mavo_CallFormara("CloseAllDialogWindows"), 1);
  EXPECT_EQ(recordedCalls().size(), 5u);
}

// A user who edits, picks and presses OK in a form of boxes, tabs and every simple control.
std::vector<QDialog*> shownDialogs() {
  std::vector<QDialog*> shown;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(widget);
    if (dialog && dialog->isVisible()) shown.push_back(dialog);
  }
  return shown;
}

// A transformation may delete the form of a window that is open; closing the project closes
// every window all the same, with nothing to say about the form that is gone.
TEST_F(EndToEndTest, ClosingTheProjectClosesEveryWindowAlsoOfAFormThatIsGone) {
  for (int window = 0; window < 3; ++window) EXPECT_EQ(VL_Mavo_CallTransform("main.dll", "T7_Func_OpenWindow"), 1);
  ASSERT_EQ(shownDialogs().size(), 3u);
  metamodel::initialize(false);
  ASSERT_EQ(metamodel::Form::instanceCount(), 3);
  const metamodel::Form kept = metamodel::Form::instance(2);
  ASSERT_NE(DeleteObjectHard(metamodel::Form::instance(1).id()), 0);

  EXPECT_TRUE(VL_Mavo_CloseProject());
  EXPECT_TRUE(platform::testing::testUi().messages().empty());
  EXPECT_TRUE(shownDialogs().empty());
  EXPECT_TRUE(kept.hasLeft()) << "the place of a form that is there is written back";
}

TEST_F(EndToEndTest, AFormOfEverySimpleControlHandsTheUsersValuesToTheProcedure) {
  bool shown = false;
  platform::setModalHook([&](QDialog& dialog) {
    shown = true;
    EXPECT_EQ(dialog.windowTitle(), "Every control");
    QLineEdit* name = dialog.findChildren<QLineEdit*>().at(0);
    EXPECT_EQ(name->text(), "old name");
    name->selectAll();
    QTest::keyClicks(name, "new name");
    dialog.findChild<QCheckBox*>()->click();
    dialog.findChildren<QRadioButton*>().at(1)->click();
    QTest::keyClicks(dialog.findChild<QPlainTextEdit*>(), "a note");
    dialog.findChild<QTabWidget*>()->setCurrentIndex(1);
    dialog.findChild<QComboBox*>()->setCurrentIndex(1);
    dialog.findChild<QListWidget*>()->setCurrentRow(2);
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->text() == "OK") QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_EQ(VL_Mavo_CallTransform("main.dll", "T7_Func_OpenEveryControl"), 1);
  EXPECT_TRUE(shown);
  EXPECT_EQ(recordedCalls(),
            (std::vector<std::string>{"T7_LibMain", "OpenEveryControl", "ReadValues",
                                      "name=new name visible=1 right=1 notes=a note colour=green number=three"}));
  metamodel::initialize(false);
  EXPECT_EQ(metamodel::InputField::instance(0).asTextBox().getText(), u"new name");
  EXPECT_FALSE(metamodel::RadioButton::instance(0).getSelected());
  EXPECT_EQ(metamodel::Command::instanceCount(), 0);
  EXPECT_EQ(metamodel::Event::instanceCount(), 0);
}

// A user who edits lines of a text box and picks a node of a tree before pressing OK.
TEST_F(EndToEndTest, TheFlaggedLinesAndTheTreeSelectionReachTheProcedure) {
  bool shown = false;
  platform::setModalHook([&](QDialog& dialog) {
    shown = true;
    auto* text = dialog.findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText(), "first\nsecond");
    QTest::keyClick(text, Qt::Key_End);
    QTest::keyClicks(text, "!");
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, "third");
    auto* tree = dialog.findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* b = tree->topLevelItem(1);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(b).center());
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->text() == "OK") QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_EQ(VL_Mavo_CallTransform("main.dll", "T7_Func_OpenLinesAndTree"), 1);
  EXPECT_TRUE(shown);
  EXPECT_EQ(recordedCalls(), (std::vector<std::string>{"T7_LibMain", "OpenLinesAndTree", "ReadLinesAndTree",
                                                       "lines=first!*,third+*,second selected=B"}));
  metamodel::initialize(false);
  EXPECT_EQ(metamodel::Event::instanceCount(), 0);
}

namespace {

// The control the user works with in a table's selected row: the one of its kind that shows.
template <typename Control>
Control* shownInTable(const QTableWidget& table) {
  for (Control* control : table.viewport()->findChildren<Control*>()) {
    if (control->isVisible() && control->isEnabled()) return control;
  }
  return nullptr;
}

void clickCell(QTableWidget& table, int row) {
  QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(table.model()->index(row, 0)).center());
}

void clickButton(const QDialog& dialog, const QString& caption) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->text() == caption && button->isVisible()) QTest::mouseClick(button, Qt::LeftButton);
  }
}

}  // namespace

// A user who selects, edits, inserts and deletes rows of a table before pressing OK.
TEST_F(EndToEndTest, TheRowsOfATableAsTheUserLeftThemReachTheProcedure) {
  bool shown = false;
  platform::setModalHook([&](QDialog& dialog) {
    shown = true;
    auto* table = dialog.findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 2);
    clickCell(*table, 1);
    QLineEdit* name = shownInTable<QLineEdit>(*table);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "b");
    name->selectAll();
    QTest::keyClicks(name, "bee");
    clickButton(dialog, "Insert");
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->currentRow(), 2);
    QTest::keyClicks(shownInTable<QLineEdit>(*table), "c");
    shownInTable<QCheckBox>(*table)->click();
    clickCell(*table, 0);
    EXPECT_EQ(shownInTable<QLineEdit>(*table)->text(), "a");
    clickButton(dialog, "Delete");
    EXPECT_EQ(table->rowCount(), 2);
    clickButton(dialog, "OK");
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_EQ(VL_Mavo_CallTransform("main.dll", "T7_Func_OpenTable"), 1);
  EXPECT_TRUE(shown);
  EXPECT_EQ(recordedCalls(), (std::vector<std::string>{"T7_LibMain", "OpenTable", "ReadTable",
                                                       "rows=a:false-,bee:false*,c:true+* selected=bee"}));
  metamodel::initialize(false);
  EXPECT_EQ(metamodel::Event::instanceCount(), 0);
}

}  // namespace
