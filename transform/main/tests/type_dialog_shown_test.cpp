// The element-type dialog shown offscreen by the dialog engine of the runtime folder: the user
// selects the type in the tree, types its new name key by key and leaves the form by its
// "Close" button, its close box or Esc; every way out gives the box its name back.
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>

#include "head/command_chain.h"
#include "platform/qt_ui.h"
#include "support/runtime_dialogs.h"
#include "support/type_dialog_tool.h"

using main_test_kit::attrOf;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;

namespace {

using Texts = std::vector<std::string>;

using main_testing::WayOut;

class TypeDialogShown : public main_testing::RuntimeDialogsTest<main_testing::TypeDialogTest>, public ::testing::WithParamInterface<WayOut> {
 public:
  static void clickClose(QDialog& dialog) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->text() == "Close") button->click();
    }
  }
  static void closeBox(QDialog& dialog) { dialog.close(); }
  static void escape(QDialog& dialog) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &press);
  }

  // The user selects the root of the tree and types the name into the field that shows the old.
  static void rename(QDialog& dialog, const QString& oldName, const QString& newName) {
    auto* tree = dialog.findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    tree->setCurrentItem(tree->topLevelItem(0));
    QLineEdit* field = nullptr;
    // The type's palette entry shows the same name further down.
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
      if (edit->text() == oldName && field == nullptr) field = edit;
    }
    ASSERT_NE(field, nullptr);
    field->clear();
    for (const QChar key : newName) field->insert(key);
    // Each refresh builds the tree anew; the one built last is shown.
    const QList<QTreeWidget*> built = dialog.findChildren<QTreeWidget*>();
    EXPECT_EQ(built.last()->topLevelItem(0)->text(0), newName) << "the node follows the typing";
  }
};

TEST_P(TypeDialogShown, EveryWayOutGivesTheBoxItsTypedName) {
  Texts titles;
  const WayOut wayOut = GetParam();
  platform::setModalHook([&titles, wayOut](QDialog& dialog) {
    titles.push_back(dialog.windowTitle().toStdString());
    rename(dialog, "Seed", "Sprout");
    wayOut.leave(dialog);
  });
  openDialog(box);
  VL_Mavo_Continue();
  EXPECT_EQ(titles, Texts{"Box Properties"});
  EXPECT_EQ(attrOf(type("Seed"), "caption"), "Sprout");
  EXPECT_EQ(attrOf(partnersOf(type("Seed"), "elemStyle").at(0), "id"), "Sprout");
  EXPECT_EQ(partnersOf(box, "compartment"), std::vector<int32_t>{nameCompartment});
  EXPECT_EQ(attrOf(nameCompartment, "input"), "Sprout");
  EXPECT_FALSE(holdingAssociation());
  for (const char* dialogClass : {"D#Form", "D#Component", "D#Event"}) {
    EXPECT_EQ(objectCount(dialogClass), 0) << dialogClass;
  }
  EXPECT_TRUE(ui().messages().empty());
}

INSTANTIATE_TEST_SUITE_P(WaysOut, TypeDialogShown,
                         ::testing::Values(WayOut{"Close", &TypeDialogShown::clickClose},
                                           WayOut{"close box", &TypeDialogShown::closeBox},
                                           WayOut{"Esc", &TypeDialogShown::escape}));

}  // namespace
