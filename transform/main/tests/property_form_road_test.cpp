// A scripted user on property forms shown offscreen by the dialog engine: the element's form
// opened by the property procedure, each kind of control edited and left, a compartment's form
// opened over it and another over that one, each closed in turn; afterwards the compartments
// hold the edits and no dialog object is left.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <map>

#include "head/command_chain.h"
#include "platform/qt_ui.h"
#include "support/call_log.h"
#include "support/dialog_buttons.h"
#include "support/form_write_back_tool.h"
#include "support/runtime_dialogs.h"

using head::testing::recordedCalls;
using main_test_kit::classNameOf;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::setAttr;
using main_testing::press;
using t7::T7_Var_2;

namespace {

using Texts = std::vector<std::string>;

QLineEdit* lineEditWith(QDialog& dialog, const QString& text) {
  for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
    if (edit->text() == text) return edit;
  }
  return nullptr;
}

// The user types into the field and moves on: the engine reports the focus it gained and lost.
void typeAndLeave(QLineEdit* edit, const QString& text) {
  ASSERT_NE(edit, nullptr);
  QFocusEvent gained(QEvent::FocusIn, Qt::TabFocusReason);
  QCoreApplication::sendEvent(edit, &gained);
  edit->setText(text);
  QFocusEvent lost(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(edit, &lost);
}

// The same for any control: it gains the focus, the edit is made, and it loses the focus.
void editAndLeave(QWidget* control, const std::function<void()>& edit) {
  ASSERT_NE(control, nullptr);
  QFocusEvent gained(QEvent::FocusIn, Qt::TabFocusReason);
  QCoreApplication::sendEvent(control, &gained);
  edit();
  QFocusEvent lost(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(control, &lost);
}

class PropertyFormRoad : public main_testing::RuntimeDialogsTest<main_testing::FormWriteBackTest> {
 protected:
  void SetUp() override {
    RuntimeDialogsTest::SetUp();
    setAttr(boxType, "caption", "Box");
    const int32_t street = addSubType(type("Ref"), "Street", {{"caption", "Street"}});
    const int32_t number = addSubType(street, "Number", {{"caption", "Number"}});
    addRow(addPropertyDiagram(type("Ref")), street, "InputRow+Button");
    addRow(addPropertyDiagram(street), number, "InputRow");
    setAttr(boxType, "procElementEntered", "record_hook");
    name = compartment(box, "Name", "Order");
    done = compartment(box, "Done", "false");
    ref = compartment(box, "Ref", "Customer");
    // The street and its number come with their owners.
    const int32_t streetShown = subsOf(ref).at(0);
    setAttr(streetShown, "value", "Main");
    numberShown = subsOf(streetShown).at(0);
    setAttr(numberShown, "value", "7");
  }

  // The forms are shown by the chain walk that follows the property procedure; each form's
  // script is run by its title, also when the form is shown over another.
  void openWith(const std::map<QString, std::function<void(QDialog&)>>& scripts) {
    shownTitles.clear();
    platform::setModalHook([&](QDialog& dialog) {
      shownTitles.push_back(dialog.windowTitle().toStdString());
      const auto script = scripts.find(dialog.windowTitle());
      if (script != scripts.end()) script->second(dialog);
    });
    procedure<void (*)(T7_Var_2)>("properties_test")(cursorOn(classNameOf(box), box));
    VL_Mavo_Continue();
  }

  // The calls of the type's procedure, without the engines' calls.
  static Texts hookCalls() {
    Texts calls;
    for (const std::string& call : recordedCalls()) {
      if (call.rfind("record_hook", 0) == 0) calls.push_back(call);
    }
    return calls;
  }

  int32_t name = 0;
  int32_t done = 0;
  int32_t ref = 0;
  int32_t numberShown = 0;
  Texts shownTitles;
};

TEST_F(PropertyFormRoad, EditsReachTheCompartmentsThroughNestedForms) {
  head::testing::clearRecordedCalls();
  openWith({{"Box Properties",
             [](QDialog& dialog) {
               typeAndLeave(lineEditWith(dialog, "Order"), "Invoice");
               // The refresh of the set value replaced the field that lost the focus.
               EXPECT_NE(lineEditWith(dialog, "Invoice"), nullptr);
               auto* checkBox = dialog.findChild<QCheckBox*>();
               ASSERT_NE(checkBox, nullptr);
               checkBox->click();
               press(dialog, "<-");
               press(dialog, "Close");
             }},
            {"Ref Properties",
             [](QDialog& dialog) {
               EXPECT_NE(lineEditWith(dialog, "Main"), nullptr);
               press(dialog, "<-");
               press(dialog, "Close");
             }},
            {"Street Properties", [](QDialog& dialog) {
               typeAndLeave(lineEditWith(dialog, "7"), "12");
               press(dialog, "Close");
             }}});
  EXPECT_EQ(shownTitles, (Texts{"Box Properties", "Ref Properties", "Street Properties"}));
  EXPECT_EQ(valueOf(name), "Invoice");
  EXPECT_EQ(valueOf(done), "true");
  EXPECT_EQ(valueOf(numberShown), "12");
  EXPECT_EQ(hookCalls(), Texts{called("record_hook", box)}) << "the element's Close alone";
  for (const char* dialogClass : {"D#Form", "D#Component", "D#Event", "D#TextLine", "D#EventHandler"}) {
    EXPECT_EQ(objectCount(dialogClass), 0) << dialogClass;
  }
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(PropertyFormRoad, TheComboBoxTextAreaAndLinesAreWrittenBack) {
  addChoiceItem(type("Kind"), "Abstract");
  addChoiceItem(type("Kind"), "Concrete");
  const int32_t kind = compartment(box, "Kind", "Abstract");
  const int32_t note = compartment(box, "Note", "a note");
  openWith({{"Box Properties", [](QDialog& dialog) {
               auto* combo = dialog.findChild<QComboBox*>();
               editAndLeave(combo, [combo] {
                 combo->showPopup();
                 combo->hidePopup();
                 combo->setCurrentIndex(combo->findText("Concrete"));
               });
               for (QPlainTextEdit* text : dialog.findChildren<QPlainTextEdit*>()) {
                 if (text->toPlainText() == "a note") {
                   editAndLeave(text, [text] { text->setPlainText("first\nsecond"); });
                 } else {
                   editAndLeave(text, [text] { text->setPlainText("line one"); });
                 }
               }
               press(dialog, "Close");
             }}});
  EXPECT_EQ(valueOf(kind), "Concrete");
  EXPECT_EQ(valueOf(note), "first\nsecond");
  Texts lines;
  for (int32_t root : rootsOf(box)) {
    if (partnerOf(root, "compartType") == type("Lines")) lines.push_back(valueOf(root));
  }
  EXPECT_EQ(lines, Texts{"line one"});
  EXPECT_EQ(objectCount("D#Component"), 0);
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(PropertyFormRoad, TwoElementsOfOneTypeGetFreshForms) {
  const int32_t first = box;
  openWith({{"Box Properties", [](QDialog& dialog) { press(dialog, "Close"); }}});
  EXPECT_EQ(objectCount("D#Form"), 0);
  box = newBox();
  link("GraphDiagram", "element", main_test_kit::objectsOf("GraphDiagram").front(), box);
  compartment(box, "Name", "Second");
  openWith({{"Box Properties", [](QDialog& dialog) {
               EXPECT_NE(lineEditWith(dialog, "Second"), nullptr);
               EXPECT_EQ(lineEditWith(dialog, "Order"), nullptr) << "nothing of the first form";
               press(dialog, "Close");
             }}});
  EXPECT_EQ(shownTitles, Texts{"Box Properties"});
  EXPECT_EQ(hookCalls(), (Texts{called("record_hook", first), called("record_hook", box)}));
  EXPECT_EQ(objectCount("D#Component"), 0);
  EXPECT_TRUE(main_test_kit::partnersOf(first, "form").empty());
}

using main_testing::WayOut;

class PropertyFormWaysOut : public PropertyFormRoad, public ::testing::WithParamInterface<WayOut> {};

// Each way out of the element's form runs its "Close", so the edit is kept and the form goes.
TEST_P(PropertyFormWaysOut, EveryWayOutClosesTheForm) {
  head::testing::clearRecordedCalls();
  openWith({{"Box Properties", [](QDialog& dialog) {
               typeAndLeave(lineEditWith(dialog, "Order"), "Invoice");
               GetParam().leave(dialog);
             }}});
  EXPECT_EQ(valueOf(name), "Invoice");
  EXPECT_EQ(hookCalls(), Texts{called("record_hook", box)});
  EXPECT_EQ(objectCount("D#Form"), 0);
  EXPECT_TRUE(boxTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    WaysOut, PropertyFormWaysOut,
    ::testing::Values(WayOut{"Close", [](QDialog& dialog) { press(dialog, "Close"); }},
                      WayOut{"close box", [](QDialog& dialog) { dialog.close(); }},
                      WayOut{"Esc", [](QDialog& dialog) {
                               QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                               QCoreApplication::sendEvent(&dialog, &press);
                             }}));

}  // namespace
