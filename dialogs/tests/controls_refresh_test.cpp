// "Refresh" of an open window: a container rebuilt from the repository, a control that no longer
// fits replaced in place, and a refresh from the procedure of the very control being handled.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "controls_fixture.h"
#include "form_factory.h"
#include "list_boxes.h"
#include "platform/testing/recording_ui.h"

namespace formara::testing {
namespace {

using platform::testing::testUi;

// Drives "Refresh" through windows opened on small repository forms and compares the window's node
// tree and its two maps, component to node and control to component, with the components as they
// stand afterwards. A window has to be registered before the command runs, or the command cannot
// find it. Replaced controls leave the maps at once but are freed by a deferred delete, so a test
// that checks for their end sends those events itself.
class RefreshTest : public ControlsTest {
 protected:
  // Looks at direct children, in layout order. A child without a control, such as a nested box, is
  // skipped because qobject_cast of null gives null.
  static std::vector<QString> labelTexts(const DialogForm& window, const metamodel::Class& container) {
    std::vector<QString> texts;
    for (const ComponentTreeNodeClass* child : nodeOf(window, container).children) {
      if (auto* label = qobject_cast<QLabel*>(child->control)) texts.push_back(label->text());
    }
    return texts;
  }
  static metamodel::Label label(const std::u16string& caption) {
    const auto made = metamodel::Label::create();
    made.setCaption(caption);
    return made;
  }
};

TEST_F(RefreshTest, AContainerIsRebuiltWithItsPresentChildren) {
  const metamodel::Form form = makeForm();
  const auto box = add(form, metamodel::VerticalBox::create());
  const auto gone = add(box, label(u"gone"));
  add(box, label(u"stays"));
  DialogForm window(nullptr, form);
  registerWindow(window);
  // Looked up while the component still has its control. The QPointer turns null when the widget
  // is freed, which tells a freed control from one merely taken out of the window.
  QPointer<QWidget> goneControl = window.controlOf(gone.asComponent());
  gone.destroy();
  add(box, label(u"new"));
  EXPECT_TRUE(refresh(box));
  EXPECT_EQ(labelTexts(window, box), (std::vector<QString>{"stays", "new"}));
  EXPECT_EQ(window.controlOf(gone.asComponent()), nullptr);
  EXPECT_EQ(window.nodeOfComponent.count(gone.asComponent()), 0u);
  // Has to come before the deferred deletes are sent: afterwards the pointer is null and the count
  // would be 0 whatever the map holds.
  EXPECT_EQ(window.componentOfControl.count(goneControl), 0u);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(goneControl.isNull());
  EXPECT_TRUE(window.controlOf(box.asComponent()) == nullptr);
}

TEST_F(RefreshTest, ATextBoxThatBecameMultiLineGetsAMemoInTheSamePlace) {
  const metamodel::Form form = makeForm();
  const auto box = add(form, metamodel::TextBox::create());
  box.setText(u"line");
  addHandler(box.asComponent(), u"Change", u"changed");
  DialogForm window(nullptr, form);
  registerWindow(window);
  ComponentTreeNodeClass* node = window.nodeOfComponent.at(box.asComponent());
  box.setMultiLine(true);
  EXPECT_TRUE(refresh(box));
  auto* memo = controlOf<QPlainTextEdit>(window, box);
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(window.nodeOfComponent.at(box.asComponent()), node);
  EXPECT_EQ(node->control, memo);
  EXPECT_EQ(memo->toPlainText(), "line");
  // The window is not shown here, so isVisible would be false for the memo in any case;
  // isVisibleTo asks whether it would appear along with the window.
  EXPECT_TRUE(memo->isVisibleTo(&window));
  memo->setPlainText("two\nlines");
  EXPECT_EQ(box.getText(), u"two\nlines");
  // Exactly one call: the edit above raises Change, while filling the new memo with "line" during
  // the refresh raises none.
  EXPECT_EQ(host.calls, std::vector<std::string>{"main.dll/T7_Func_changed"});
}

TEST_F(RefreshTest, ARefreshFromTheHandlersOwnProcedureLeavesTheHandlerSafe) {
  const metamodel::Form form = makeForm();
  const auto button = add(form, metamodel::Button::create());
  button.setCaption(u"Again");
  button.setCloseOnClick(true);
  addHandler(button.asComponent(), u"Click", u"rebuild");
  const auto combo = add(form, metamodel::ComboBox::create());
  addHandler(combo.asComponent(), u"DropDown", u"rebuild");
  DialogForm window(nullptr, form);
  registerWindow(window);
  // Runs inside the called procedure, so the whole form is rebuilt while the button's click, and
  // later the combo box's drop-down, is still in progress.
  host.transformation = [&] { EXPECT_TRUE(refresh(form)); };
  QPointer<QPushButton> pressed = controlOf<QPushButton>(window, button);
  pressed->click();
  // The old button lives until the click is over, then gives way to the new one.
  EXPECT_FALSE(pressed.isNull());
  EXPECT_EQ(window.componentOfControl.count(pressed), 0u);
  // Looked up after the click, because that refresh has already replaced the combo box built with
  // the window. The popup calls below then work on a control that is itself replaced halfway
  // through.
  QPointer<DialogComboBox> dropped = controlOf<DialogComboBox>(window, combo);
  dropped->showPopup();
  dropped->hidePopup();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(pressed.isNull());
  EXPECT_TRUE(dropped.isNull());
  ASSERT_NE(controlOf<QPushButton>(window, button), nullptr);
  EXPECT_EQ(controlOf<QPushButton>(window, button)->text(), "Again");
  EXPECT_EQ(host.calls.size(), 2u);
}

TEST_F(RefreshTest, ATabContainerIsRebuiltWithItsActiveTabShown) {
  const metamodel::Form form = makeForm();
  const auto tabs = add(form, metamodel::TabContainer::create());
  add(tabs, metamodel::Tab::create());
  DialogForm window(nullptr, form);
  registerWindow(window);
  const auto second = add(tabs, metamodel::Tab::create());
  // The old link is removed before the new one is added, so that one active tab remains. The
  // second tab was added after the window was built and gets its page from the refresh.
  tabs.activeTab().remove(tabs.activeTab().at(0));
  tabs.activeTab().add(second);
  EXPECT_TRUE(refresh(tabs));
  auto* pages = controlOf<QTabWidget>(window, tabs);
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->count(), 2);
  EXPECT_EQ(pages->currentWidget(), window.controlOf(second.asComponent()));
}

TEST_F(RefreshTest, ATableDiagramRefreshedTwiceKeepsOneOkAndOneCancel) {
  const metamodel::TableDiagram diagram = metamodel::TableDiagram::create();
  add(diagram, metamodel::InputField::create());
  DialogForm window(nullptr, diagram.asForm());
  registerWindow(window);
  EXPECT_TRUE(refresh(diagram));
  EXPECT_TRUE(refresh(diagram));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Sending the deferred deletes first matters, since a replaced button stays a child of the
  // window until it is freed. Three builds with two buttons each would otherwise count up to 6.
  EXPECT_EQ(window.findChildren<QPushButton*>().size(), 2);
  int mappedToForm = 0;
  for (const auto& [control, component] : window.componentOfControl) {
    // OK and Cancel have no component of their own and are mapped to the diagram; the window is
    // left out of the count because it stands for the diagram too.
    if (component.id() == diagram.id() && control != &window) ++mappedToForm;
  }
  EXPECT_EQ(mappedToForm, 2);
  EXPECT_EQ(window.controlOf(diagram.asComponent()), &window);
}

TEST_F(RefreshTest, ARefreshedComponentWithoutVisibleIsShownEvenInAHiddenContainer) {
  const metamodel::Form form = makeForm();
  const auto group = add(form, metamodel::GroupBox::create());
  group.setVisible(false);
  const auto check = add(group, metamodel::CheckBox::create());
  DialogForm window(nullptr, form);
  registerWindow(window);
  EXPECT_TRUE(window.controlOf(check.asComponent())->isHidden());
  EXPECT_TRUE(refresh(check));
  // isHidden reads the check box's own state, so it can be false although the group around it
  // stays hidden.
  EXPECT_FALSE(window.controlOf(check.asComponent())->isHidden());
}

TEST_F(RefreshTest, AComponentTakenOutOfARefreshedBoxIsNoLongerKnown) {
  const metamodel::Form form = makeForm();
  const auto outer = add(form, metamodel::VerticalBox::create());
  const auto inner = add(outer, metamodel::HorizontalBox::create());
  add(inner, label(u"inside"));
  DialogForm window(nullptr, form);
  registerWindow(window);
  // Takes the box out of its container without destroying it, so the component can still be passed
  // to a refresh below.
  outer.component().remove(inner.asComponent());
  EXPECT_TRUE(refresh(outer));
  // The box had no control; its node went with the rebuild and a refresh of it finds nothing.
  EXPECT_EQ(window.nodeOfComponent.count(inner.asComponent()), 0u);
  refreshFormControls(inner.asComponent(), window);
  EXPECT_TRUE(nodeOf(window, outer).children.empty());
}

// A procedure deletes a box's components and builds a new one before it has the box refreshed;
// the focus, handed on from control to control as the old ones go, raises no event for them.
TEST_F(RefreshTest, TheControlsARefreshReplacesRaiseNoFocusEvents) {
  const metamodel::Form form = makeForm();
  const auto box = add(form, metamodel::VerticalBox::create());
  std::vector<metamodel::InputField> fields{add(box, metamodel::InputField::create())};
  for (int i = 0; i < 2; ++i) {
    fields.push_back(add(box, metamodel::InputField::create()));
    addHandler(fields.back().asComponent(), u"FocusGained", u"gained");
    addHandler(fields.back().asComponent(), u"FocusLost", u"lost");
  }
  DialogForm window(nullptr, form);
  registerWindow(window);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // The first field has no handlers. With the focus here, removing the old controls passes it on
  // to the two fields that do have them.
  controlOf<QLineEdit>(window, fields.front())->setFocus(Qt::MouseFocusReason);
  // Drops the calls that showing the window and setting the focus may have caused, so that what
  // follows belongs to the refresh.
  host.calls.clear();
  for (size_t i = 1; i < fields.size(); ++i) fields[i].destroy();
  add(box, metamodel::InputField::create());
  EXPECT_TRUE(refresh(box));
  // The streamed front() is evaluated on failure alone, when the list has an entry.
  EXPECT_TRUE(host.calls.empty()) << host.calls.front();
  EXPECT_TRUE(testUi().messages().empty());
}

}  // namespace
}  // namespace formara::testing
