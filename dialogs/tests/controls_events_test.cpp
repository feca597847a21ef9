// The window's handlers of its controls: the write-back comes before the procedure, the event
// before the control is brought up to date, and Enter and Esc stand for the default and cancel
// buttons.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <fstream>
#include <functional>

#include "controls_fixture.h"
#include "list_boxes.h"
#include "platform/testing/recording_ui.h"

namespace formara::testing {
namespace {

using platform::testing::testUi;

// Acts on the Qt controls of a DialogForm as a user would and checks what the window's handlers
// store in the repository and which procedures they start. A test builds its components, enters
// their event handlers, and then constructs the window, which makes the controls. The fixture's
// host takes the place of the procedure runner: its transformation callback runs in place of the
// procedure, and its calls list records what was started. Checks made inside the callback see the
// state during the event, those after the user's action see the state once the handler is done.
class HandlersTest : public ControlsTest {};

struct WriteBackCase {
  const char* name;
  // Builds the component under test inside the given form, together with whatever neighbours or
  // items the case needs.
  std::function<metamodel::Component(const metamodel::Form&)> make;
  std::u16string eventName;
  std::function<void(DialogForm&, const metamodel::Component&)> userActs;
  // Called from inside the procedure, so a value that is written back too late fails here even if
  // it arrives afterwards.
  std::function<void(const metamodel::Component&)> expectStored;
};

TEST_F(HandlersTest, EachControlWritesBackBeforeTheProcedureRuns) {
  const WriteBackCase cases[] = {
      {"check box", [](const metamodel::Form& f) { return add(f, metamodel::CheckBox::create()).asComponent(); },
       u"Change", [](DialogForm& w, const metamodel::Component& c) { controlOf<QCheckBox>(w, c)->click(); },
       [](const metamodel::Component& c) { EXPECT_TRUE(c.asCheckBox().getChecked()); }},
      {"radio button",
       [](const metamodel::Form& f) {
         // Created first, so that it is instance 0 when the expectation looks it up, and selected,
         // so that the click on the second button has something to clear.
         const auto other = add(f, metamodel::RadioButton::create());
         other.setSelected(true);
         return add(f, metamodel::RadioButton::create()).asComponent();
       },
       u"Click", [](DialogForm& w, const metamodel::Component& c) { controlOf<QRadioButton>(w, c)->click(); },
       [](const metamodel::Component& c) {
         EXPECT_TRUE(c.asRadioButton().getSelected());
         // The radio buttons beside it mirror the exclusive choice.
         EXPECT_FALSE(metamodel::RadioButton::instance(0).getSelected());
       }},
      {"text box", [](const metamodel::Form& f) { return add(f, metamodel::TextBox::create()).asComponent(); },
       u"Change", [](DialogForm& w, const metamodel::Component& c) { QTest::keyClicks(controlOf<QLineEdit>(w, c), "x"); },
       [](const metamodel::Component& c) { EXPECT_EQ(c.asTextBox().getText(), u"x"); }},
      {"input field", [](const metamodel::Form& f) { return add(f, metamodel::InputField::create()).asComponent(); },
       u"Change", [](DialogForm& w, const metamodel::Component& c) { controlOf<QLineEdit>(w, c)->setText("typed"); },
       [](const metamodel::Component& c) { EXPECT_EQ(c.asTextBox().getText(), u"typed"); }},
      {"text area", [](const metamodel::Form& f) { return add(f, metamodel::TextArea::create()).asComponent(); },
       u"Change",
       [](DialogForm& w, const metamodel::Component& c) { controlOf<QPlainTextEdit>(w, c)->setPlainText("a\nb"); },
       [](const metamodel::Component& c) { EXPECT_EQ(c.asTextBox().getText(), u"a\nb"); }},
      {"combo box",
       [](const metamodel::Form& f) {
         const auto combo = add(f, metamodel::ComboBox::create());
         combo.item().add(item(u"one"));
         combo.item().add(item(u"two"));
         return combo.asComponent();
       },
       u"Change", [](DialogForm& w, const metamodel::Component& c) { controlOf<QComboBox>(w, c)->setCurrentIndex(1); },
       [](const metamodel::Component& c) {
         // One choice is stored twice, as text and as the link to the selected item, and both must
         // name the new item.
         EXPECT_EQ(c.asComboBox().getText(), u"two");
         ASSERT_EQ(c.asComboBox().selected().count(), 1);
         EXPECT_EQ(c.asComboBox().selected().at(0).getValue(), u"two");
       }},
  };
  for (const WriteBackCase& c : cases) {
    SCOPED_TRACE(c.name);
    const metamodel::Form form = makeForm();
    const metamodel::Component component = c.make(form);
    // Entered before the window exists, because building the controls is what counts the handlers.
    addHandler(component, c.eventName, u"read");
    DialogForm window(nullptr, form);
    int calls = 0;
    // Replaced for each case, since the callback refers to the loop's own component and counter,
    // which end with the pass.
    host.transformation = [&] {
      ++calls;
      // The event object exists just while the procedure runs: one instance here, none once the
      // user's action has returned.
      ASSERT_EQ(metamodel::Event::instanceCount(), 1);
      EXPECT_EQ(metamodel::Event::instance(0).source().at(0).id(), component.id());
      c.expectStored(component);
    };
    c.userActs(window, component);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(metamodel::Event::instanceCount(), 0);
  }
}

TEST_F(HandlersTest, WriteBackThenEventThenTheControlShowsWhatTheProcedureWrote) {
  const metamodel::Form form = makeForm();
  const auto field = add(form, metamodel::InputField::create());
  addHandler(field.asComponent(), u"Change", u"upper");
  DialogForm window(nullptr, form);
  // The window is registered before typing starts, as refresh is given a component and no window.
  registerWindow(window);
  std::vector<std::string> order;
  host.transformation = [&] {
    order.push_back("event with " + platform::toQString(field.getText()).toStdString());
    field.setText(u"AB");
    EXPECT_TRUE(refresh(field));
    order.push_back("refreshed");
  };
  auto* edit = controlOf<QLineEdit>(window, field);
  // The first key stores "a"; the procedure turns it into "AB" and refreshes the edit. The second
  // key is therefore appended to "AB", so the next event sees "ABb" and not "ab".
  QTest::keyClicks(edit, "ab");  // the second key reaches the refreshed edit
  EXPECT_EQ(order, (std::vector<std::string>{"event with a", "refreshed", "event with ABb", "refreshed"}));
  // A refresh has to keep the same edit, otherwise the second key would go to a control that has
  // been replaced.
  EXPECT_EQ(controlOf<QLineEdit>(window, field), edit);
  EXPECT_EQ(edit->text(), "AB");
}

TEST_F(HandlersTest, ADropDownShowsTheItemsItsProcedureAdded) {
  const metamodel::Form form = makeForm();
  const auto combo = add(form, metamodel::ComboBox::create());
  combo.item().add(item(u"old"));
  addHandler(combo.asComponent(), u"DropDown", u"fill");
  DialogForm window(nullptr, form);
  // The procedure changes the repository without calling refresh, so it is the drop-down handler
  // that must reload the items afterwards and select the one matching the new text.
  host.transformation = [&] {
    combo.item().add(item(u"new"));
    combo.setText(u"new");
  };
  auto* control = controlOf<DialogComboBox>(window, combo);
  control->showPopup();
  control->hidePopup();
  ASSERT_EQ(control->count(), 2);
  EXPECT_EQ(control->itemText(1), "new");
  EXPECT_EQ(control->currentIndex(), 1);
  // The link to the selected item has to follow the text the procedure set, although the user
  // picked nothing.
  EXPECT_EQ(combo.selected().at(0).getValue(), u"new");
}

struct KeyCase {
  const char* name;
  int key;
  bool withCancel;
  std::vector<std::string> calls;
};

TEST_F(HandlersTest, EnterAndEscClickTheDefaultAndCancelButtonsOnly) {
  const KeyCase cases[] = {
      {"Enter", Qt::Key_Return, true, {"main.dll/T7_Func_ok"}},
      {"Esc", Qt::Key_Escape, true, {"main.dll/T7_Func_cancel"}},
      {"Esc without a cancel button", Qt::Key_Escape, false, {}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    host.calls.clear();
    const metamodel::Form form = makeForm();
    // These two handlers on the form are expected in none of the cases. They are entered so that a
    // key which closes the form or raises its own cancel event would show up in the calls.
    addHandler(form.asComponent(), u"Close", u"close");
    addHandler(form.asComponent(), u"CancelButtonClick", u"closeBox");
    const auto field = add(form, metamodel::InputField::create());
    const auto ok = add(form, metamodel::Button::create());
    // The role of default button is a link from the button to the form, not a property of the
    // button; the cancel button is linked in the same way.
    ok.defaultButtonForm().add(form);
    addHandler(ok.asComponent(), u"Click", u"ok");
    if (c.withCancel) {
      const auto cancel = add(form, metamodel::Button::create());
      cancel.cancelButtonForm().add(form);
      addHandler(cancel.asComponent(), u"Click", u"cancel");
    }
    DialogForm window(nullptr, form);
    // The key goes to the input field, so the buttons are reached through the window and not by
    // having the focus.
    QTest::keyClick(controlOf<QLineEdit>(window, field), static_cast<Qt::Key>(c.key));
    EXPECT_EQ(host.calls, c.calls);
  }
}

TEST_F(HandlersTest, AReadOnlyCheckBoxTurnsTheClickBackAndRaisesNothing) {
  const metamodel::Form form = makeForm();
  const auto box = add(form, metamodel::CheckBox::create());
  box.setReadOnly(true);
  const auto radio = add(form, metamodel::RadioButton::create());
  radio.setReadOnly(true);
  DialogForm window(nullptr, form);
  // A click toggles a Qt check box before any handler hears of it, so the handler has to set the
  // old state again.
  controlOf<QCheckBox>(window, box)->click();
  controlOf<QRadioButton>(window, radio)->click();
  EXPECT_FALSE(controlOf<QCheckBox>(window, box)->isChecked());
  EXPECT_FALSE(controlOf<QRadioButton>(window, radio)->isChecked());
  // No value at all may have been stored; a stored false would fail here as well.
  EXPECT_FALSE(box.hasChecked());
  EXPECT_FALSE(radio.hasSelected());
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(HandlersTest, ATabChangeRecordsTheActiveTabOnlyWhenItIsHandled) {
  for (const bool handled : {true, false}) {
    SCOPED_TRACE(handled);
    host.calls.clear();
    const metamodel::Form form = makeForm();
    const auto tabs = add(form, metamodel::TabContainer::create());
    const auto first = add(tabs, metamodel::Tab::create());
    const auto second = add(tabs, metamodel::Tab::create());
    second.setCaption(u"Second");
    // With the handler on the form, the tab container has none of its own. The page still changes,
    // but no procedure runs and the active tab in the repository stays the first one.
    addHandler(handled ? tabs.asComponent() : form.asComponent(), u"TabChange", u"tab");
    DialogForm window(nullptr, form);
    metamodel::Tab eventTab;
    // The tab is copied out during the call because the event is gone afterwards. In the unhandled
    // pass the variable stays empty, with id 0.
    host.transformation = [&] { eventTab = metamodel::TabChangeEvent::instance(0).tab().at(0); };
    controlOf<QTabWidget>(window, tabs)->setCurrentIndex(1);
    EXPECT_EQ(tabs.activeTab().at(0).id(), (handled ? second : first).id());
    EXPECT_EQ(host.calls.size(), handled ? 1u : 0u);
    EXPECT_EQ(eventTab.id(), handled ? second.id() : 0);
  }
  EXPECT_EQ(debugLines().back(), "Return from transformation");
}

TEST_F(HandlersTest, APictureButtonRaisesChangeForAPictureAndClickWhenCancelled) {
  QImage picture(10, 10, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save("chosen.png"));
  std::ofstream("broken.png") << "no picture";
  const metamodel::Form form = makeForm();
  const auto image = add(form, metamodel::Image::create());
  image.setFileName(u"first.png");
  addHandler(image.asComponent(), u"Change", u"changed");
  addHandler(image.asComponent(), u"Click", u"clicked");
  DialogForm window(nullptr, form);
  auto* button = controlOf<QPushButton>(window, image);
  button->resize(60, 60);
  // No answer stands for a cancelled file dialog, which raises Click.
  testUi().answerOpenFile(std::nullopt);
  button->click();
  // A file that cannot be read as a picture raises neither event and leaves the old file name, so
  // the three clicks give two calls.
  testUi().answerOpenFile(u"broken.png");
  button->click();
  EXPECT_EQ(image.getFileName(), u"first.png");
  testUi().answerOpenFile(u"chosen.png");
  button->click();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"main.dll/T7_Func_clicked", "main.dll/T7_Func_changed"}));
  EXPECT_EQ(image.getFileName(), u"chosen.png");
  EXPECT_FALSE(button->icon().isNull());
}

TEST_F(HandlersTest, FocusLinksTheFocusedComponentAndLeavingUnlinksIt) {
  const metamodel::Form form = makeForm();
  const auto first = add(form, metamodel::InputField::create());
  const auto second = add(form, metamodel::InputField::create());
  addHandler(second.asComponent(), u"FocusGained", u"gained");
  addHandler(first.asComponent(), u"FocusLost", u"lost");
  DialogForm window(nullptr, form);
  window.show();
  window.activateWindow();
  // Qt moves the focus between controls only while their window is active, so without this wait
  // the focus handlers might not run.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  controlOf<QLineEdit>(window, first)->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(form.focused().at(0).id(), first.id());
  std::vector<int32_t> focusedDuringCalls;
  // Set after the first field has the focus, so it records just the change to the second. The link
  // is already removed when the lost procedure runs, hence 0, and already made when the gained
  // procedure runs, hence 1.
  host.transformation = [&] { focusedDuringCalls.push_back(form.focused().count()); };
  controlOf<QLineEdit>(window, second)->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(form.focused().at(0).id(), second.id());
  EXPECT_EQ(host.calls, (std::vector<std::string>{"main.dll/T7_Func_lost", "main.dll/T7_Func_gained"}));
  EXPECT_EQ(focusedDuringCalls, (std::vector<int32_t>{0, 1}));
}

}  // namespace
}  // namespace formara::testing
