// Reading and writing dialog objects through the accessors, on the tool metamodel.

#include "metamodel/accessors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "metamodel/ids.h"
#include "metamodel/orderings.h"
#include "metamodel/registry.h"
#include "platform/testing/recording_ui.h"
#include "repository/oxu_rep.h"
#include "support/tool_project.h"

namespace metamodel {
namespace {

using platform::testing::testUi;

// Writes the raw text past the accessors, so a test can plant forms that a numeric setter does not
// write, such as "abc". The loops below reuse one object, hence the former value is deleted first.
void store(int32_t object, int32_t attribute, const WideString& text) {
  DeleteProperty(object, attribute);
  AddProperty(object, attribute, text.c_str());
}

class AccessorsTest : public testing::ToolProjectTest {};

// The text a transformation or a project file left, and what the getter makes of it.
template <typename Value>
struct ValueCase {
  WideString text;
  Value value;
};

TEST_F(AccessorsTest, IntegerGettersReadTheStoredText) {
  const Form form = Form::create();
  // One leading U+0001 is dropped before parsing, so the mark followed by 12 gives 12, while two
  // marks leave one in front of the 1 and give 0. Blanks are accepted before the number but not
  // after it: " 7" is 7, "7 " is 0.
  const ValueCase<int32_t> cases[] = {{u"", 0},          {u"42", 42},         {u"-1", -1},     {u" 7", 7},
                                      {u"\u0001" u"12", 12}, {u"\u0001", 0}, {u"abc", 0},     {u"1e999", 0},
                                      {u"99999999999", 0}, {u"7 ", 0},         {u"1.5", 0},    {u"\u0001\u0001" u"1", 0}};
  for (const auto& c : cases) {
    store(form.id(), FormIds.left, c.text);
    EXPECT_EQ(form.getLeft(), c.value) << platform::toUtf8(c.text);
    // Presence depends on the stored text, not on whether it parses: "abc" and a lone mark read as
    // 0 yet count as stored.
    EXPECT_EQ(form.hasLeft(), !c.text.empty()) << platform::toUtf8(c.text);
  }
}

TEST_F(AccessorsTest, FloatGettersReadTheStoredText) {
  const ComboBox box = ComboBox::create();
  // "0,5" is read by the second attempt, with the comma as decimal point. "1e300" fits a double
  // but exceeds the float maximum of about 3.4e38, so it must give 0 and not infinity.
  const ValueCase<float> cases[] = {{u"", 0.0f},        {u"0.5", 0.5f},  {u"\u0001" u"0.25", 0.25f}, {u"0,5", 0.5f},
                                    {u"1E3", 1000.0f},  {u"junk", 0.0f}, {u"1e999", 0.0f},          {u"1e300", 0.0f},
                                    {u"\u0001", 0.0f}, {u"nan", 0.0f}};
  for (const auto& c : cases) {
    store(box.id(), ComboBoxIds.preferredRelativeWidth, c.text);
    const float value = box.getPreferredRelativeWidth();
    EXPECT_EQ(value, c.value) << platform::toUtf8(c.text);
    EXPECT_TRUE(std::isfinite(value));
  }
}

TEST_F(AccessorsTest, BooleanGettersReadTheStoredText) {
  const CheckBox box = CheckBox::create();
  // Unlike the integer getters, this one skips no blanks: " false" is not the word "false" and so
  // reads as true. The mark is dropped first, which makes a lone mark an empty text and therefore
  // false.
  const ValueCase<bool> cases[] = {{u"", false},      {u"true", true},   {u"0", false},          {u"FALSE", false},
                                   {u"False", false}, {u"yes", true},    {u"1", true},           {u" false", true},
                                   {u"abc", true},    {u"\u0001", false}, {u"\u0001" u"false", false},
                                   {u"\u0001" u"1", true}};
  for (const auto& c : cases) {
    store(box.id(), CheckBoxIds.checked, c.text);
    EXPECT_EQ(box.getChecked(), c.value) << platform::toUtf8(c.text);
  }
}

TEST_F(AccessorsTest, TextGettersDropOneLeadingMark) {
  const Label label = Label::create();
  // Only the first character is examined, and only once: two marks before x leave one, and a mark
  // after a stays.
  const ValueCase<WideString> cases[] = {{u"", u""}, {u"OK", u"OK"}, {u"\u0001", u""},
                                         {u"\u0001\u0001x", u"\u0001x"}, {u"a\u0001", u"a\u0001"}};
  for (const auto& c : cases) {
    store(label.id(), LabelIds.caption, c.text);
    EXPECT_EQ(label.getCaption(), c.value) << platform::toUtf8(c.text);
  }
}

TEST_F(AccessorsTest, HasTestsTellAStoredValueFromNone) {
  const Form form = Form::create();
  EXPECT_FALSE(form.hasLeft());
  // A stored 0 and a missing value give the same getLeft(), so hasLeft() is the way to tell them
  // apart.
  form.setLeft(0);
  EXPECT_EQ(form.getLeft(), 0);
  EXPECT_TRUE(form.hasLeft());
  form.deleteLeft();
  EXPECT_FALSE(form.hasLeft());
  // A text attribute is stored or not like any other.
  EXPECT_FALSE(form.hasCaption());
  form.setCaption(u"Title");
  EXPECT_TRUE(form.hasCaption());
  // A default-constructed reference names no object; the test answers false for it and does not
  // raise.
  EXPECT_FALSE(Form().hasCaption());
}

TEST_F(AccessorsTest, SettersWriteTheTextForms) {
  const CheckBox check = CheckBox::create();
  check.setChecked(false);
  EXPECT_EQ(testing::storedText(check.id(), CheckBoxIds.checked), u"false");
  check.setChecked(true);
  EXPECT_EQ(testing::storedText(check.id(), CheckBoxIds.checked), u"true");
  EXPECT_TRUE(check.getChecked());

  const Form form = Form::create();
  form.setLeft(-8);
  EXPECT_EQ(testing::storedText(form.id(), FormIds.left), u"-8");

  const ComboBox box = ComboBox::create();
  box.setPreferredRelativeWidth(0.5f);
  EXPECT_EQ(testing::storedText(box.id(), ComboBoxIds.preferredRelativeWidth), u"0.5");
  // 0.1f widened to double is about 0.10000000149011612; 15 significant digits of it are stored,
  // and rounding that text back to single precision gives the same float.
  box.setPreferredRelativeWidth(0.1f);
  EXPECT_EQ(testing::storedText(box.id(), ComboBoxIds.preferredRelativeWidth), u"0.100000001490116");
  EXPECT_EQ(box.getPreferredRelativeWidth(), 0.1f);
  box.setText(u"typed");
  EXPECT_EQ(box.getText(), u"typed");
  // Setting the empty text leaves nothing stored, unlike setLeft(0) above, which does store a
  // value.
  box.setText(u"");
  EXPECT_FALSE(box.hasText());
  EXPECT_EQ(box.getText(), u"");
}

TEST_F(AccessorsTest, MissingAttributesRaiseBeforeAnyChange) {
  const CheckBox check = CheckBox::create();
  check.setChecked(true);
  // Accessors read the table at each use, so zeroing the field makes the attribute missing at
  // once. The real identifier is kept to inspect the stored text afterwards.
  const int32_t checked = CheckBoxIds.checked;
  CheckBoxIds.checked = 0;
  EXPECT_EQ(testing::errorOf([&] { check.setChecked(false); }),
            "Couldn't set value for CheckBox attribute `checked'\nbecause such property type doesn't exist.");
  EXPECT_EQ(testing::errorOf([&] { check.deleteChecked(); }),
            "Couldn't delete value of CheckBox attribute `checked'\nbecause such property type doesn't exist.");
  // With identifier 0 the getter falls back to false without raising, though "true" is still
  // stored under the real identifier, as the next line shows.
  EXPECT_FALSE(check.getChecked());
  EXPECT_EQ(testing::storedText(check.id(), checked), u"true");

  EventIds.eventName = 0;
  const Event event = Event::create();
  EXPECT_EQ(testing::errorOf([&] { event.setEventName(u"Click"); }),
            "Couldn't set value for Event attribute `eventName'\nbecause such property type doesn't exist.");
  // TextLine() names no object either, yet the error is about the property type, so that check
  // comes first.
  TextLineIds.deleted = 0;
  EXPECT_EQ(testing::errorOf([&] { TextLine().setDeleted(true); }),
            "Couldn't set value for TextLine attribute `deleted'\nbecause such property type doesn't exist.");
}

TEST_F(AccessorsTest, ARefusedValueRaisesAndLeavesTheFormerOne) {
  const Form form = Form::create();
  form.setCaption(u"Kept");
  const Form gone = Form::create();
  gone.destroy();
  // The answer has to be in place before the call, because the refused write brings up its message
  // while the setter runs.
  testUi().answerMessage(platform::ButtonOk, u"DeletePropertyQ");
  EXPECT_EQ(testing::errorOf([&] { gone.setCaption(u"New"); }),
            "Couldn't set value for Form attribute `caption'\nbecause the repository refused it.");

  // An identifier of another project's metamodel names no property type here.
  FormIds.caption = 999999;
  testUi().answerMessage(platform::ButtonOk, u"DeletePropertyQ");
  testUi().answerMessage(platform::ButtonOk, u"AddPropertyQ");
  EXPECT_NE(testing::errorOf([&] { form.setCaption(u"New"); }), "");
  // Resolving again restores the real caption identifier; with 999999 still in the record the
  // getter could not find the text "Kept".
  initialize(false);
  EXPECT_EQ(form.getCaption(), u"Kept");
}

TEST_F(AccessorsTest, ExactTestsNeedTheObjectsOwnClass) {
  const Button button = Button::create();
  EXPECT_TRUE(button.isButton());
  // The plain test compares the object's own class, so a button is not a Component here; the
  // isKindOf form on the next line accepts ancestors too.
  EXPECT_FALSE(button.isComponent());
  EXPECT_TRUE(button.asComponent().isKindOfComponent());
  EXPECT_FALSE(button.asClass().isComboBox());
  // A cast changes the reference type and keeps the identifier, even to a class the object does
  // not belong to.
  EXPECT_TRUE(button.asClass().asComboBox().isId(button.id()));
  EXPECT_FALSE(Class().isButton());
  const Button gone = Button::create();
  gone.destroy();
  // destroy() leaves the reference's identifier as it was, so it is still not 0, but the class
  // test must now fail.
  EXPECT_FALSE(gone.isButton());
  EXPECT_TRUE(gone.isNotId(0));
}

TEST_F(AccessorsTest, AClassTheRepositoryLacksHasNoObjects) {
  const Button button = Button::create();
  // 0 stands for a class that was not found. A test that merely compared identifiers could match
  // it with the 0 of an empty reference, so both must be rejected.
  ButtonIds.classId = 0;
  EXPECT_FALSE(Class().isButton());
  EXPECT_FALSE(button.isButton());
  // Creating an object of a missing class gives an empty reference and does not raise.
  const Button gone = Button::create();
  EXPECT_TRUE(gone.isId(0));
  EXPECT_EQ(Button::instanceCount(), 0);
}

TEST_F(AccessorsTest, KindTestsAcceptTheClassAndItsDescendants) {
  const Component tableDiagram = TableDiagram::create().asComponent();
  const Component tab = Tab::create().asComponent();
  const Component verticalBox = VerticalBox::create().asComponent();
  EXPECT_TRUE(tableDiagram.isKindOfVerticalBox());
  EXPECT_TRUE(tab.isKindOfVerticalBox());
  // Kinship runs one way: a TableDiagram passes as both VerticalBox and Form, but a plain
  // VerticalBox is no Form.
  EXPECT_FALSE(verticalBox.isKindOfForm());
  EXPECT_TRUE(tableDiagram.isKindOfForm());
  EXPECT_TRUE(SelectTreeNodeCmd::create().asClass().isKindOfCommand());
  EXPECT_FALSE(Item::create().asClass().isKindOfComponent());
  EXPECT_FALSE(Class().isKindOfComponent());
}

TEST_F(AccessorsTest, EmptyValuesReadAsTheDefaultsOfEveryClass) {
  const Button button = Button::create();
  EXPECT_EQ(button.asComponent().getBottomMargin(), 0);
  EXPECT_FALSE(button.asComponent().getVisible());
  // An Item is no Component, but the cast is allowed; the attribute has no value there and reads
  // as 0.0f.
  EXPECT_EQ(Item::create().asClass().asComponent().getPreferredRelativeWidth(), 0.0f);
  EXPECT_EQ(Component().getHint(), u"");
  // Written through Button and seen through Component: both references reach the same stored
  // value, and 0 counts as stored.
  button.setBottomMargin(0);
  EXPECT_TRUE(button.asComponent().hasBottomMargin());
}

TEST_F(AccessorsTest, EventInfoIsReadThroughTheSubclass) {
  const TabChangeEvent change = TabChangeEvent::create();
  change.setInfo(u"Tab 2");
  EXPECT_EQ(change.asClass().asEvent().getInfo(), u"Tab 2");
  const Event event = Event::create();
  EXPECT_EQ(event.getInfo(), u"");
  event.setInfo(u"\u0001");
  EXPECT_EQ(event.getInfo(), u"");
  event.setInfo(u"Click");
  EXPECT_EQ(event.getInfo(), u"Click");
}

TEST_F(AccessorsTest, ClassWideMembersCountCreateAndDestroy) {
  for (int i = 0; i < 3; ++i) Event::create();
  TabChangeEvent::create();
  // Instances of descendant classes count too: three Event objects and one TabChangeEvent make 4,
  // with indexes 0 to 3. An index outside that range, 4 or -1, gives an empty reference.
  EXPECT_EQ(Event::instanceCount(), 4);
  EXPECT_TRUE(Event::instance(4).isId(0));
  EXPECT_TRUE(Event::instance(-1).isId(0));
  EXPECT_TRUE(Event::instance(3).isTabChangeEvent());
  Event::destroy(Event::instance(0));
  EXPECT_EQ(Event::instanceCount(), 3);
  // The result is the number of objects destroyed, descendants included, so a second call returns
  // 0.
  EXPECT_EQ(Event::destroyAll(), 3);
  EXPECT_EQ(Event::instanceCount(), 0);
  EXPECT_EQ(Event::destroyAll(), 0);
  // Destroying an empty reference must pass without raising.
  Event::destroy(Event());
}

TEST_F(AccessorsTest, ReferencesCompareAndOrderByIdentifier) {
  const Form first = Form::create();
  Form copy;
  copy.assign(first);
  EXPECT_EQ(copy, first);
  EXPECT_NE(Form::none(), first);
  EXPECT_TRUE(Form::fromNull(0).isId(0));
  EXPECT_TRUE(FormLess()(Form::none(), first));
  EXPECT_FALSE(FormLess()(copy, first));
  Component component;
  // Identifiers compare as signed numbers, so -5 sorts before the 0 of an empty reference; an
  // unsigned comparison would reverse the two.
  component.setId(-5);
  EXPECT_TRUE(ComponentLess()(component, Component()));
}

TEST_F(AccessorsTest, LinkSetsReadAndChangeTheRolesLinks) {
  const ComboBox box = ComboBox::create();
  const Item first = Item::create(), second = Item::create();
  // Both sets have the same owner and differ in link type alone; equality looks at these two
  // values, not at the partners.
  EXPECT_NE(box.item(), box.selected());
  EXPECT_EQ(box.item(), box.item());
  // The set caches no links, so it can be kept across changes: a fresh box.item() sees what is
  // added through it, and its own count follows the removal.
  const LinkSet<Item> items = box.item();
  items.add(first);
  items.add(second);
  EXPECT_EQ(box.item().count(), 2);
  EXPECT_EQ(box.item().at(0), first);
  EXPECT_EQ(box.item().at(1), second);
  // Two links have indexes 0 and 1; one past the end yields an empty reference.
  EXPECT_TRUE(box.item().at(2).isId(0));
  items.remove(first);
  EXPECT_EQ(items.count(), 1);
  EXPECT_EQ(ComboBox().item().owner(), 0);

  // The command chain's role belongs to the platform class; its partners are dialog commands.
  static_assert(std::is_same_v<decltype(Command().next()), LinkSet<Command>>);
  EXPECT_EQ(Command().next().linkType(), CommandIds.next);
}

TEST_F(AccessorsTest, RefusedLinksRaiseWithTheTypeNames) {
  const ComboBox box = ComboBox::create();
  const Item gone = Item::create();
  gone.destroy();
  testUi().answerMessage(platform::ButtonOk, u"CreateLinkQ");
  const std::string added = testing::errorOf([&] { box.item().add(gone); });
  EXPECT_TRUE(added.starts_with("Couldn't create link ")) << added;
  // The class appears as D#ComboBox in link errors, while the attribute errors use bare names such
  // as CheckBox.
  EXPECT_TRUE(added.find(" from D#ComboBox instance to ") != std::string::npos) << added;
  EXPECT_TRUE(added.ends_with(" instance.")) << added;

  box.item().add(Item::create());
  // An empty partner is refused on both add and remove, and the valid link made just before must
  // survive, leaving a count of 1.
  EXPECT_TRUE(testing::errorOf([&] { box.item().add(Item()); }).starts_with("Couldn't create link "));
  EXPECT_TRUE(testing::errorOf([&] { box.item().remove(Item()); }).starts_with("Couldn't delete link "));
  EXPECT_EQ(box.item().count(), 1);
}

}  // namespace
}  // namespace metamodel
