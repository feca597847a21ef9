// The "Compartment Style" form shown offscreen by the dialog engine of the runtime folder: the
// user chooses a compartment type, and the tree and the attribute rows of its first style
// follow.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTreeWidget>

#include "head/command_chain.h"
#include "platform/qt_ui.h"
#include "support/runtime_dialogs.h"
#include "support/style_editor_tool.h"

using main_test_kit::objectCount;

namespace {

using Texts = std::vector<std::string>;

class CompartmentStyleShown : public main_testing::RuntimeDialogsTest<main_testing::StyleEditorTest> {};

TEST_F(CompartmentStyleShown, ChoosingATypeShowsItsStylesAndTheFirstOnesRows) {
  Texts titles;
  Texts shownNodes;
  Texts shownTexts;
  // The hook gets the form while it is open, so the widgets are read here and their texts copied
  // out for the comparisons after the run. A failing ASSERT leaves just this lambda, not the test.
  platform::setModalHook([&](QDialog& dialog) {
    titles.push_back(dialog.windowTitle().toStdString());
    auto* combo = dialog.findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    // findText gives -1 for a missing type, which clears the choice instead of picking another
    // entry.
    combo->setCurrentIndex(combo->findText("Body"));
    const QList<QTreeWidget*> trees = dialog.findChildren<QTreeWidget*>();
    ASSERT_FALSE(trees.isEmpty());
    QTreeWidget* tree = trees.last();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
      shownNodes.push_back(tree->topLevelItem(i)->text(0).toStdString());
    }
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
      // An editable combo box keeps a QLineEdit of its own as a child; taking it in would add to
      // the 18 rows and could push "Body" away from index 0.
      const bool ofTheComboBox = qobject_cast<QComboBox*>(edit->parentWidget()) != nullptr;
      // isVisibleTo leaves out edits hidden inside the form without depending on the dialog itself
      // being on screen.
      if (edit->isVisibleTo(&dialog) && !ofTheComboBox) shownTexts.push_back(edit->text().toStdString());
    }
    dialog.close();
  });
  runOn("make_compartment_style_form", box);
  VL_Mavo_Continue();
  EXPECT_EQ(titles, Texts{"Compartment Style"});
  EXPECT_EQ(shownNodes, (Texts{"Body", "Body small"}));
  ASSERT_EQ(shownTexts.size(), 18u);
  EXPECT_EQ(shownTexts[0], "Body") << "the first style's rows";
  EXPECT_EQ(objectCount("D#Form"), 0);
  EXPECT_TRUE(ui().messages().empty());
}

}  // namespace
