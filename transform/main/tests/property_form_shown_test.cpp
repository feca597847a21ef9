// A generated property form, filled from an element whose type has tabs and every row kind,
// shown offscreen by the dialog engine of the runtime folder.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

#include "head/command_chain.h"
#include "platform/qt_ui.h"
#include "support/property_form_tool.h"
#include "support/runtime_dialogs.h"

using main_test_kit::objectCount;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

// Searches the dialog recursively, so a control on a tab that is not in front is found too, and
// returns the first exact match or nullptr. The Control type has to be named by the caller,
// because it cannot be deduced from a lambda passed as a std::function.
template <typename Control>
Control* shownWith(QDialog& dialog, const QString& text, const std::function<QString(Control*)>& textOf) {
  for (Control* control : dialog.findChildren<Control*>()) {
    if (textOf(control) == text) return control;
  }
  return nullptr;
}

QLineEdit* shownLineEditWith(QDialog& dialog, const QString& text) {
  return shownWith<QLineEdit>(dialog, text, [](QLineEdit* edit) { return edit->text(); });
}

QLabel* labelWith(QDialog& dialog, const QString& text) {
  return shownWith<QLabel>(dialog, text, [](QLabel* label) { return label->text(); });
}

class PropertyFormShown : public main_testing::RuntimeDialogsTest<main_testing::PropertyFormToolTest> {
 protected:
  std::vector<main_test_kit::CompartTypeRow> rootTypes() const override {
    std::vector<main_test_kit::CompartTypeRow> types;
    // The suffix keeps a caption apart from the bare id: the type "Name" is captioned "Name
    // caption", which is the text the label check looks for.
    for (const char* id : {"Name", "Done", "Kind", "Note", "Ref", "Lines", "Tags", "Stereo", "Title"}) {
      types.push_back({"", id, {{"caption", std::string(id) + " caption"}}});
    }
    return types;
  }
  void SetUp() override {
    RuntimeDialogsTest::SetUp();
    setAttr(boxType, "caption", "Box");
    const int32_t author = addSubType(type("Tags"), "Author", {{"caption", "Author"}});
    const int32_t description = addPropertyDiagram(boxType);
    const int32_t mainTab = addPropertyTab(description, "Main");
    const int32_t more = addPropertyTab(description, "More");
    addRow(mainTab, type("Name"), "InputRow");
    addRow(mainTab, type("Done"), "CheckBoxRow");
    addRow(mainTab, type("Kind"), "ComboBoxRow");
    addRow(mainTab, type("Note"), "MultiLineTextBoxRow");
    addRow(more, type("Ref"), "InputRow+Button");
    addRow(more, type("Lines"), "MultiLineTextBoxRow+Button");
    addRow(more, type("Tags"), "TagRow");
    addRow(more, type("Stereo"), "StereotypeRow");
    addRow(more, type("Title"), "LabelRow");
    addChoiceItem(type("Kind"), "Abstract");
    addChoiceItem(type("Kind"), "Concrete");
    setAttr(type("Name"), "procCheckCompartmentFieldEntered", "input_text_hook");

    box = newBox();
    const int32_t name = valued(box, "Name", "Order");
    // The same attribute comes out in different places: here "input" is expected as the tool tip
    // of the name field, and for the Title row below as the text of the label.
    setAttr(name, "input", "Name is taken");
    valued(box, "Done", "true");
    // Kind is the one compartment that is blocked; both tests tell its combo box from the Stereo
    // row's by its being disabled.
    setAttr(valued(box, "Kind", "Concrete"), "isBlocked", "true");
    valued(box, "Note", "a note");
    valued(box, "Ref", "Customer");
    // Two compartments of one type fill a single text area, expected as "line one\nline two", so
    // the order in which they are made matters.
    valued(box, "Lines", "line one");
    valued(box, "Lines", "line two");
    // The inner call runs first and makes the Tags compartment with an empty value; its id then
    // becomes the parent of the Author compartment.
    valued(valued(box, "Tags", ""), "Author", "Ann");
    (void)author;
    setAttr(valued(box, "Title", ""), "input", "Shown title");
  }

  // The id is returned so that a call can be nested, either as the parent of another compartment
  // or as the target of setAttr.
  int32_t valued(int32_t parent, const std::string& typeId, const std::string& value) {
    const int32_t made = createCompartment(parent, type(typeId));
    setAttr(made, "value", value);
    return made;
  }
  // The form generated, filled and queued to be shown and deleted, as the property procedure
  // does; the chain walked with the script as the user.
  void show(const std::function<void(QDialog&)>& script) {
    // The expectations sit inside the script, so a dialog that never appeared would let them all
    // pass unrun; this flag turns that case into a failure.
    bool shown = false;
    platform::setModalHook([&](QDialog& dialog) {
      shown = true;
      script(dialog);
    });
    const int32_t form = generate(boxType);
    populate(form, box);
    const auto command = procedure<void (*)(T7_Var_2, std::string)>("d_cmd");
    // ShowModal has to come before Delete, since the script needs the form while it is on show and
    // the D#Form objects may go only after that.
    command(cursorOn("D#Form", form), "ShowModal");
    command(cursorOn("D#Form", form), "Delete");
    VL_Mavo_Continue();
    EXPECT_TRUE(shown);
  }

  int32_t box = 0;
};

TEST_F(PropertyFormShown, EveryRowKindIsShownWithItsValue) {
  show([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Box Properties");
    auto* tabs = dialog.findChild<QTabWidget*>();
    // A failed ASSERT leaves only this lambda; show() still finishes and the D#Form count after it
    // is still checked.
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Main");
    EXPECT_EQ(tabs->tabText(1), "More");

    QLineEdit* name = shownLineEditWith(dialog, "Order");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->isEnabled());
    EXPECT_EQ(name->toolTip(), "Name is taken");
    EXPECT_NE(labelWith(dialog, "Name caption"), nullptr);

    auto* done = dialog.findChild<QCheckBox*>();
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(done->isChecked());

    const QList<QComboBox*> combos = dialog.findChildren<QComboBox*>();
    ASSERT_EQ(combos.size(), 2);
    // One of the two boxes must be disabled, whichever it is, so the check does not depend on the
    // order in which findChildren lists them.
    EXPECT_NE(combos[0]->isEnabled(), combos[1]->isEnabled()) << "the blocked compartment's is disabled";

    bool noteShown = false;
    bool linesShown = false;
    // The flags are gathered over all text areas because Note and Lines may be found in either
    // order; once true, a flag stays true.
    for (QPlainTextEdit* text : dialog.findChildren<QPlainTextEdit*>()) {
      noteShown = noteShown || text->toPlainText() == "a note";
      linesShown = linesShown || text->toPlainText() == "line one\nline two";
    }
    EXPECT_TRUE(noteShown);
    EXPECT_TRUE(linesShown);

    EXPECT_NE(shownLineEditWith(dialog, "Customer"), nullptr);
    // The Ref and Lines rows are the two of a "+Button" kind, which gives 2 + 1 = 3 buttons.
    EXPECT_EQ(dialog.findChildren<QPushButton*>().size(), 3) << "two \"<-\" and Close";
    EXPECT_NE(labelWith(dialog, "Author"), nullptr);
    EXPECT_NE(shownLineEditWith(dialog, "Ann"), nullptr);
    EXPECT_NE(labelWith(dialog, "Shown title"), nullptr);
  });
  EXPECT_EQ(objectCount("D#Form"), 0) << "deleted once the modal showing ended";
}

TEST_F(PropertyFormShown, TheFirstDropDownListsTheItems) {
  show([](QDialog& dialog) {
    // The blocked compartment's combo box, whose type has the choice items.
    for (QComboBox* combo : dialog.findChildren<QComboBox*>()) {
      // The enabled box belongs to the Stereo row, whose type was given no choice items in SetUp.
      if (combo->isEnabled()) continue;
      EXPECT_EQ(combo->count(), 0) << "no items before the list drops down";
      // A disabled box takes no click from the user, so the popup is opened by a direct call; the
      // items are expected to be there after it.
      combo->showPopup();
      combo->hidePopup();
      ASSERT_EQ(combo->count(), 2);
      EXPECT_EQ(combo->itemText(0), "Abstract");
      EXPECT_EQ(combo->itemText(1), "Concrete");
      EXPECT_EQ(combo->currentText(), "Concrete") << "the selected item";
      // Leaving here keeps the failure below for the case where the loop met no disabled combo
      // box.
      return;
    }
    ADD_FAILURE() << "no combo box of a blocked compartment";
  });
}

}  // namespace
