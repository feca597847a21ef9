// List and combo boxes: the items offered, the choice recorded on `selected`, the change event
// of list boxes and the write-back of combo boxes.
#include <QLineEdit>

#include <QGuiApplication>
#include <QScreen>
#include "controls_fixture.h"
#include "list_boxes.h"

namespace formara::testing {
namespace {

class ListBoxTest : public ControlsTest {
 protected:
  // Items are added in the order given, so item().at(i) is the i-th value. The tests finish links,
  // flags and handlers before they construct the DialogForm, which builds its controls from the
  // form it is given.
  metamodel::ListBox listWith(const metamodel::Form& form, std::initializer_list<const char16_t*> values,
                              bool multiSelect = false) {
    const auto list = add(form, metamodel::ListBox::create());
    if (multiSelect) list.setMultiSelect(true);
    for (const char16_t* value : values) list.item().add(item(value));
    return list;
  }
  // The values are copied out as strings, so they can still be compared after the event that held
  // the links is gone.
  static std::vector<std::u16string> selectedValues(const metamodel::LinkSet<metamodel::Item>& links) {
    std::vector<std::u16string> values;
    for (int32_t i = 0; i < links.count(); ++i) values.push_back(links.at(i).getValue());
    return values;
  }
};

TEST_F(ListBoxTest, ASingleChoiceListShowsTheLastOfItsSelectedItems) {
  const metamodel::Form form = makeForm();
  const auto list = listWith(form, {u"a", u"b", u"c"});
  // Two items are linked although the list allows one choice. The control can have only one
  // current row, and the later link wins: row 1, not row 0.
  list.selected().add(list.item().at(0));
  list.selected().add(list.item().at(1));
  DialogForm window(nullptr, form);
  auto* control = controlOf<DialogListBox>(window, list);
  EXPECT_FALSE(control->isCheckList());
  EXPECT_EQ(control->count(), 3);
  EXPECT_EQ(control->currentRow(), 1);
}

TEST_F(ListBoxTest, AClickWithAChangeHandlerRaisesTheChoiceAndItsPredecessor) {
  const metamodel::Form form = makeForm();
  const auto list = listWith(form, {u"first", u"second"});
  list.selected().add(list.item().at(0));
  addHandler(list.asComponent(), u"Change", u"chosen");
  DialogForm window(nullptr, form);
  std::vector<std::u16string> deselected, selected;
  // The event can only be read while the handler runs; the last line of this test finds no
  // instance left. The callback therefore copies both sets into locals, which the test compares
  // afterwards.
  host.transformation = [&] {
    const auto event = metamodel::ListBoxChangeEvent::instance(0);
    // The handler was registered under "Change", but the event carries the full name
    // "ListBoxChange". The check list test further down registers under the full name, so both
    // spellings must reach the handler.
    EXPECT_EQ(event.getEventName(), u"ListBoxChange");
    EXPECT_EQ(event.source().at(0).id(), list.id());
    deselected = selectedValues(event.deselected());
    selected = selectedValues(event.selected());
  };
  // Changing the row in code takes the same path as a click. The event is handled before the call
  // returns, so the results can be compared at once.
  controlOf<DialogListBox>(window, list)->setCurrentRow(1);
  EXPECT_EQ(deselected, std::vector<std::u16string>{u"first"});
  EXPECT_EQ(selected, std::vector<std::u16string>{u"second"});
  // The link in the form is replaced, not added to: "first" is gone and only "second" remains.
  EXPECT_EQ(selectedValues(list.selected()), std::vector<std::u16string>{u"second"});
  const auto lines = debugLines();
  const auto created =
      std::find(lines.begin(), lines.end(), "Formara: Creating event: D#ListBoxChangeEvent for non-multiSelect list box");
  // This has to be an ASSERT, because the next check steps on from `created`, which would be
  // invalid if the search had ended at end().
  ASSERT_NE(created, lines.end());
  EXPECT_EQ(*(created + 1), " ItemIndex=1");
  EXPECT_EQ(metamodel::ListBoxChangeEvent::instanceCount(), 0);
}

TEST_F(ListBoxTest, ACheckListWithoutHandlerOnlyKeepsItsLinks) {
  const metamodel::Form form = makeForm();
  const auto list = listWith(form, {u"x", u"y"}, true);
  list.selected().add(list.item().at(0));
  addHandler(form.asComponent(), u"Close", u"other");  // the dialog has handlers, the list none
  DialogForm window(nullptr, form);
  auto* control = controlOf<DialogListBox>(window, list);
  ASSERT_TRUE(control->isCheckList());
  EXPECT_EQ(control->item(0)->checkState(), Qt::Checked);
  // The order of the two toggles matters for the log: y is checked first and x unchecked last, so
  // the deselection has to be the final line. Between the two calls both items are linked.
  control->item(1)->setCheckState(Qt::Checked);
  control->item(0)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(selectedValues(list.selected()), std::vector<std::u16string>{u"y"});
  const auto lines = debugLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Selecting list box item: y"), lines.end());
  EXPECT_EQ(lines.back(), "Deselecting list box item: x");
  // The handler on the form must not be called for a list that has none of its own.
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(ListBoxTest, ACheckListRaisesTheToggledItem) {
  const metamodel::Form form = makeForm();
  const auto list = listWith(form, {u"x", u"y"}, true);
  addHandler(list.asComponent(), u"ListBoxChange", u"toggled");
  DialogForm window(nullptr, form);
  std::vector<std::u16string> selected;
  host.transformation = [&] { selected = selectedValues(metamodel::ListBoxChangeEvent::instance(0).selected()); };
  // In a check list each toggle is reported by itself: the event names y, the item just checked.
  // The handler's name forms the end of the function name that the host is asked to call.
  controlOf<DialogListBox>(window, list)->item(1)->setCheckState(Qt::Checked);
  EXPECT_EQ(selected, std::vector<std::u16string>{u"y"});
  EXPECT_EQ(host.calls, std::vector<std::string>{"main.dll/T7_Func_toggled"});
}

TEST_F(ListBoxTest, AReadOnlyListKeepsItsChoice) {
  const metamodel::Form form = makeForm();
  const auto list = listWith(form, {u"a", u"b"});
  list.selected().add(list.item().at(0));
  list.setReadOnly(true);
  addHandler(list.asComponent(), u"Change", u"never");
  DialogForm window(nullptr, form);
  auto* control = controlOf<DialogListBox>(window, list);
  // The row change is undone by the control, so the current row is 0 again afterwards. Neither the
  // link in the form nor the host may notice the attempt.
  control->setCurrentRow(1);
  EXPECT_EQ(control->currentRow(), 0);
  EXPECT_EQ(selectedValues(list.selected()), std::vector<std::u16string>{u"a"});
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(ListBoxTest, MinimumWidthsFollowTheWidestItem) {
  for (const bool multiSelect : {false, true}) {
    SCOPED_TRACE(multiSelect);
    const metamodel::Form form = makeForm();
    const auto list = listWith(form, {u"i", u"a rather long entry of the list"}, multiSelect);
    DialogForm window(nullptr, form);
    // The expected width is measured with the window's own font, so it holds on any platform. It
    // is the widest text plus 24, but at least 100, which "i" alone would not reach. A check list
    // adds 15 for its box.
    int widest = 100;
    for (const char* text : {"i", "a rather long entry of the list"}) widest = std::max(widest, widthOf(window, text) + 24);
    EXPECT_EQ(nodeOf(window, list).minimumWidth, widest + (multiSelect ? 15 : 0));
    // The minimum height is that of one line plus 8, although the list has two items.
    EXPECT_EQ(nodeOf(window, list).minimumHeight, lineHeight(window) + 8);
  }
}

// A check list of many entries takes one check box's width, not one per entry, and no more than
// a list read at a glance; the form of such lists opens within the screen.
TEST_F(ListBoxTest, ManyEntriesKeepTheListAndItsFormWithinTheScreen) {
  const metamodel::Form form = makeForm();
  const auto narrow = listWith(form, {}, true);
  const auto wide = listWith(form, {}, true);
  // The text is long enough to need far more than 400 pixels, so the ceiling and not the text
  // decides the width of the second list.
  const std::u16string longEntry(200, u'W');
  for (int i = 0; i < 300; ++i) {
    narrow.item().add(item(u"Class"));
    wide.item().add(item(longEntry.c_str()));
  }
  DialogForm window(nullptr, form);
  // The 15 pixels for the check box count once. Counted per entry, 300 entries would add 4500
  // pixels.
  EXPECT_EQ(nodeOf(window, narrow).minimumWidth, std::max(100, widthOf(window, "Class") + 24) + 15);
  // The ceiling covers the whole list; the check box's 15 is not added on top of it.
  EXPECT_EQ(nodeOf(window, wide).minimumWidth, 400);
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  EXPECT_LE(window.width(), screen.width());
  EXPECT_LE(window.height(), screen.height());
}

TEST_F(ListBoxTest, AComboBoxChoosesTheLastItemWithItsText) {
  const metamodel::Form form = makeForm();
  const auto combo = add(form, metamodel::ComboBox::create());
  combo.setText(u"b");
  for (const char16_t* value : {u"a", u"b", u"b"}) combo.item().add(item(value));
  DialogForm window(nullptr, form);
  auto* control = controlOf<QComboBox>(window, combo);
  EXPECT_EQ(control->count(), 3);
  EXPECT_EQ(control->currentIndex(), 2);
  ASSERT_EQ(combo.selected().count(), 1);
  // The ids are compared because the value "b" could not tell item 1 from item 2. The test itself
  // sets only the text, so the link comes from building the window.
  EXPECT_EQ(combo.selected().at(0).id(), combo.item().at(2).id());
  EXPECT_EQ(combo.getPreferredRelativeWidth(), 1.0F);
}

TEST_F(ListBoxTest, OnlyAComboBoxThatIsNotEditableRefusesOtherTexts) {
  const metamodel::Form form = makeForm();
  // Nothing is set on this one, which shows that a combo box is editable unless the form says
  // otherwise.
  const auto free = add(form, metamodel::ComboBox::create());
  const auto fixed = add(form, metamodel::ComboBox::create());
  fixed.setEditable(false);
  DialogForm window(nullptr, form);
  EXPECT_TRUE(controlOf<QComboBox>(window, free)->isEditable());
  EXPECT_FALSE(controlOf<QComboBox>(window, fixed)->isEditable());
}

TEST_F(ListBoxTest, TypedTextOutsideTheItemsLeavesNoChoice) {
  const metamodel::Form form = makeForm();
  const auto combo = add(form, metamodel::ComboBox::create());
  combo.item().add(item(u"known"));
  combo.setText(u"known");
  DialogForm window(nullptr, form);
  ASSERT_EQ(combo.selected().count(), 1);
  // Setting the text of the line edit emits textChanged but not textEdited, so the write-back must
  // not depend on real typing. The text reaches the form even when no item has it; only the link
  // is dropped, and it returns with a matching text.
  controlOf<QComboBox>(window, combo)->lineEdit()->setText("unknown");
  EXPECT_EQ(combo.getText(), u"unknown");
  EXPECT_EQ(combo.selected().count(), 0);
  controlOf<QComboBox>(window, combo)->lineEdit()->setText("known");
  EXPECT_EQ(combo.selected().count(), 1);
}

TEST_F(ListBoxTest, ThousandsOfItemsAreOfferedEachOnce) {
  const metamodel::Form form = makeForm();
  const auto combo = add(form, metamodel::ComboBox::create());
  for (int i = 0; i < 3000; ++i) combo.item().add(item(u"item " + platform::fromQString(QString::number(i))));
  DialogForm window(nullptr, form);
  // refresh is given just the combo box, so the window is registered before it. The refill must
  // replace the 3000 items already offered; appending would show 6000.
  registerWindow(window);
  EXPECT_TRUE(refresh(combo));
  EXPECT_EQ(controlOf<QComboBox>(window, combo)->count(), 3000);
}

}  // namespace
}  // namespace formara::testing
