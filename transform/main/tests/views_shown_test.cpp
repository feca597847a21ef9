// The Define Views dialog shown offscreen by the dialog engine of the runtime folder: every way
// out of it runs "Close"'s handler and leaves no dialog object behind; a view made, renamed or
// refused through the name-input form shows in "allViews" as soon as that form has gone.
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <map>

#include "head/command_chain.h"
#include "platform/path.h"
#include "platform/qt_ui.h"
#include "support/dialog_buttons.h"
#include "support/runtime_dialogs.h"
#include "support/views_tool.h"

using main_test_kit::objectCount;
using main_testing::press;

namespace {

using Texts = std::vector<std::string>;
using Script = std::function<void(QDialog&)>;

void closeBox(QDialog& dialog) { dialog.close(); }

// sendEvent delivers the key before it returns and does not take ownership, so the event can live
// on the stack and the dialog has already dealt with Esc when this function ends.
void escape(QDialog& dialog) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&dialog, &press);
}

// What a list of the dialog shows; the lists stand in the order "allViews", "classes", "styles".
Texts shown(QDialog& dialog, int list) {
  Texts texts;
  const QList<QListWidget*> lists = dialog.findChildren<QListWidget*>();
  // An ASSERT macro cannot leave a function that returns a value, so a missing list comes back as
  // a line of text; the caller's comparison then fails and prints the index.
  if (lists.size() <= list) return {"no list " + std::to_string(list)};
  for (int row = 0; row < lists[list]->count(); ++row) texts.push_back(lists[list]->item(row)->text().toStdString());
  return texts;
}

// The ASSERTs leave only this helper, not the script that called it. An index past the last list
// gives a null pointer from value(), which the first check catches.
void choose(QDialog& dialog, int list, const QString& text) {
  QListWidget* widget = dialog.findChildren<QListWidget*>().value(list);
  ASSERT_NE(widget, nullptr);
  const QList<QListWidgetItem*> found = widget->findItems(text, Qt::MatchExactly);
  ASSERT_FALSE(found.isEmpty()) << text.toStdString();
  widget->setCurrentItem(found.front());
}

// insert() works at the cursor and replaces a selection, so a second call adds to the first:
// "Brief" and then "er" leave "Briefer". Going key by key makes the field report a change for each
// character.
void typeInto(QDialog& dialog, const QString& text) {
  QLineEdit* field = dialog.findChild<QLineEdit*>();
  ASSERT_NE(field, nullptr);
  for (const QChar key : text) field->insert(key);
}

class ViewsShown : public main_testing::RuntimeDialogsTest<main_testing::ViewsToolTest> {
 protected:
  // Each shown form is worked by the script of its caption, nested forms included.
  void show(std::map<std::string, Script> scripts) {
    // The hook holds its own copy of the scripts, but what a script captured by reference must
    // still be alive when the form is shown. A press inside a script may open another form; the
    // hook then runs again, nested, before that press returns.
    platform::setModalHook([this, scripts](QDialog& dialog) {
      const std::string title = dialog.windowTitle().toStdString();
      // The title is stored before the script runs, so a script that reads titles.size() counts
      // its own form: 1 for the outer dialog, 2 for the first form opened from it.
      titles.push_back(title);
      const auto script = scripts.find(title);
      if (script == scripts.end()) {
        ADD_FAILURE() << "unexpected form " << title;
        // A form without a script is closed at once, so that the test fails by name and does not
        // wait for input.
        dialog.reject();
        return;
      }
      script->second(dialog);
    });
    defineViews();
    VL_Mavo_Continue();
  }

  static void expectNoDialogObjects() {
    for (const char* dialogClass : {"D#Form", "D#Component", "D#EventHandler", "D#Item", "D#Event"})
      EXPECT_EQ(objectCount(dialogClass), 0) << dialogClass;
  }

  // Captions in the order the forms opened, repeats included; scripts use its size to tell one
  // opening of "New View" from the next.
  Texts titles;
};

using main_testing::WayOut;

void clickClose(QDialog& dialog) { press(dialog, "Close"); }

class ViewsWaysOut : public ViewsShown, public ::testing::WithParamInterface<WayOut> {};

TEST_P(ViewsWaysOut, RunCloseViewsAndDeleteTheWholeForm) {
  newView("Brief");
  // A state other than 0 is set first, so the 0 expected at the end must have been written while
  // the dialog was worked.
  setViewsWindowState(2);
  Texts opened;
  show({{"Define Views", [&opened](QDialog& dialog) {
           opened = shown(dialog, 0);
           const Texts types = shown(dialog, 1);
           EXPECT_EQ(types.front(), "box");
           EXPECT_TRUE(shown(dialog, 2).empty());
           // Leaving comes last, after the lists have been read from the open dialog; the
           // parameter decides which of the three exits is taken.
           GetParam().leave(dialog);
         }}});
  EXPECT_EQ(titles, Texts{"Define Views"});
  EXPECT_EQ(opened, Texts{"Brief"});
  EXPECT_EQ(viewsWindowState(), 0);
  expectNoDialogObjects();
  EXPECT_TRUE(boxTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(WaysOut, ViewsWaysOut,
                         ::testing::Values(WayOut{"Close", &clickClose}, WayOut{"close box", &closeBox},
                                           WayOut{"Esc", &escape}));

TEST_F(ViewsShown, AViewMadeInTheNameFormIsListedBeforeThatFormHasGone) {
  newView("Brief");
  Texts afterOk;
  // Starts at -1, a count no run can give, so the 0 expected below proves that the script got as
  // far as counting.
  int fieldsAfterOk = -1;
  show({{"Define Views",
         [&](QDialog& dialog) {
           // The press returns after the nested "New View" script has pressed OK, so the next two
           // lines see the list and the object count while "Define Views" is still open.
           press(dialog, "Make New View");
           afterOk = shown(dialog, 0);
           fieldsAfterOk = objectCount("D#InputField");
           press(dialog, "Close");
         }},
        {"New View", [](QDialog& dialog) {
           EXPECT_EQ(dialog.findChildren<QLineEdit*>().size(), 1);
           typeInto(dialog, "Overview");
           press(dialog, "OK");
         }}});
  EXPECT_EQ(titles, (Texts{"Define Views", "New View"}));
  EXPECT_EQ(afterOk, (Texts{"Brief", "Overview"}));
  EXPECT_EQ(fieldsAfterOk, 0) << "no field \"if1\" outlives its form";
  EXPECT_EQ(viewCaptions(), (Texts{"Brief", "Overview"}));
  expectNoDialogObjects();
}

TEST_F(ViewsShown, RenamingAndARefusedNameShowInTheList) {
  newView("Brief");
  newView("Full");
  Texts afterRename;
  Texts afterRefusal;
  // The answer is queued before the dialog opens, because the message box comes up inside the
  // second press of "Rename View".
  ui().answerMessage(platform::ButtonOk, u"already exists");
  show({{"Define Views",
         [&](QDialog& dialog) {
           choose(dialog, 0, "Full");
           press(dialog, "Rename View");
           afterRename = shown(dialog, 0);
           // The row is looked up by its new caption, so this step also depends on the first
           // rename having reached the list.
           choose(dialog, 0, "Complete");
           press(dialog, "Rename View");
           afterRefusal = shown(dialog, 0);
           press(dialog, "Close");
         }},
        {"New View", [this](QDialog& dialog) {
           // With "Define Views" as title 1, the first name form sees size 2 and types "Complete";
           // the second sees 3 and types "Brief", which the other view already has.
           typeInto(dialog, titles.size() == 2 ? "Complete" : "Brief");
           press(dialog, "OK");
           // The refused OK leaves the second form open, so it has to be cancelled; the first form
           // is already done after its OK.
           if (titles.size() == 3) press(dialog, "Cancel");
         }}});
  EXPECT_EQ(afterRename, (Texts{"Brief", "Complete"}));
  EXPECT_EQ(afterRefusal, (Texts{"Brief", "Complete"}));
  EXPECT_EQ(viewCaptions(), (Texts{"Brief", "Complete"}));
  EXPECT_EQ(boxTexts(), Texts{"A view named \"Brief\" already exists."});
  expectNoDialogObjects();
}

// A refused name leaves the form open with what was typed, for the user to put it right.
TEST_F(ViewsShown, ARefusedNameKeepsTheNameFormOpen) {
  // Three presses of OK in one form: the empty field is refused, "Brief" is refused as a
  // duplicate, and "er" added to the text still standing there makes "Briefer", which is accepted.
  // The two answers are queued in the order of those refusals.
  newView("Brief");
  ui().answerMessage(platform::ButtonOk, u"The name of a view cannot be empty.");
  ui().answerMessage(platform::ButtonOk, u"A view named \"Brief\" already exists.");
  Texts fieldAfterRefusals;
  show({{"Define Views",
         [](QDialog& dialog) {
           press(dialog, "Make New View");
           press(dialog, "Close");
         }},
        {"New View", [&fieldAfterRefusals](QDialog& dialog) {
           press(dialog, "OK");
           fieldAfterRefusals.push_back(dialog.findChild<QLineEdit*>()->text().toStdString());
           typeInto(dialog, "Brief");
           press(dialog, "OK");
           fieldAfterRefusals.push_back(dialog.findChild<QLineEdit*>()->text().toStdString());
           EXPECT_EQ(objectCount("D#InputField"), 1) << "the form is still there";
           typeInto(dialog, "er");
           press(dialog, "OK");
         }}});
  EXPECT_EQ(fieldAfterRefusals, (Texts{"", "Brief"}));
  EXPECT_EQ(viewCaptions(), (Texts{"Brief", "Briefer"}));
  EXPECT_EQ(ui().messages().size(), 2u);
  expectNoDialogObjects();
}

TEST_F(ViewsShown, CancellingTheNameFormMakesNothing) {
  show({{"Define Views",
         [](QDialog& dialog) {
           press(dialog, "Make New View");
           press(dialog, "Make New View");
           EXPECT_EQ(objectCount("D#InputField"), 0);
           press(dialog, "Close");
         }},
        {"New View", [this](QDialog& dialog) {
           typeInto(dialog, "Dropped");
           // The first name form (size 2) is left by its button and the second (size 3) by Esc, so
           // both ways of giving up are covered in one run.
           if (titles.size() == 2) press(dialog, "Cancel");
           else escape(dialog);
         }}});
  EXPECT_EQ(titles, (Texts{"Define Views", "New View", "New View"}));
  EXPECT_TRUE(viewCaptions().empty());
  expectNoDialogObjects();
}

TEST_F(ViewsShown, ChoosingAnElementTypeListsItsStereotypeValues) {
  Texts styles;
  show({{"Define Views", [&styles](QDialog& dialog) {
           choose(dialog, 1, "class");
           // Read straight after the choice, with no other step between: choosing the row is what
           // has to fill the list.
           styles = shown(dialog, 2);
           press(dialog, "Close");
         }}});
  EXPECT_EQ(styles, (Texts{"Entity", "Control"}));
  expectNoDialogObjects();
}

// A project file may hold dialog objects that no form owns: the first list "classes" is the one
// filled, as the lookup by id has it, and the dialog still opens and closes cleanly.
TEST_F(ViewsShown, ALeftOverListTakesTheElementTypesAndNothingBreaks) {
  // Made before the dialog, so it comes ahead of the dialog's own "classes" list when the id is
  // looked up.
  const int32_t leftOver = main_test_kit::createObject("D#ListBox");
  main_test_kit::setAttr(leftOver, "id", "classes");
  // The expected result is an empty list, so the variable starts with a text; a script that never
  // ran would otherwise pass.
  Texts types{"not shown"};
  show({{"Define Views", [&types](QDialog& dialog) {
           types = shown(dialog, 1);
           press(dialog, "Close");
         }}});
  EXPECT_TRUE(types.empty());
  EXPECT_EQ(itemsOf(leftOver).front(), "box");
  EXPECT_EQ(objectCount("D#Form"), 0);
  // The left-over list survives the closing, which is why expectNoDialogObjects() does not fit
  // this test.
  EXPECT_EQ(objectCount("D#Component"), 1) << "only the left-over list";
  EXPECT_TRUE(boxTexts().empty());
}

}  // namespace
