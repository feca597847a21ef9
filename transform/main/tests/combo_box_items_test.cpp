// A property form's combo box lists, each time it drops down, its compartment type's choice
// items and then the items its item procedure returns; items equal to the value are selected.
#include "repository/oxu_rep.h"
#include "support/property_form_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using main_testing::Ids;
using Texts = std::vector<std::string>;

// Fixture with one compartment type, Kind, whose row on the property form is a combo box. The type
// names input_text_hook as its item procedure, and a test decides what that procedure returns by
// setting the "input" attribute of the kind compartment before the list drops down.
class ComboBoxItems : public main_testing::PropertyFormToolTest {
 protected:
  std::vector<main_test_kit::CompartTypeRow> rootTypes() const override {
    return {{"", "Kind", {{"caption", "Kind"}, {"procGenerateItemsClickBox", "input_text_hook"}}}};
  }
  void SetUp() override {
    PropertyFormToolTest::SetUp();
    // The row definition is added to the box type's property diagram first, because shownComboBox
    // generates the form from that type and then finds the built row through this definition.
    row = addRow(addPropertyDiagram(boxType), type("Kind"), "ComboBoxRow");
    kind = createCompartment(newBox(), type("Kind"));
  }

  // The form of the compartment's element, filled; its combo box.
  int32_t shownComboBox() {
    const int32_t form = generate(boxType);
    populate(form, partnerOf(kind, "element"));
    // Each generated form adds a row under the same definition, so back() is the row of the form
    // just filled. The combo box is its second component.
    return componentsOf(partnersOf(row, "component").back()).at(1);
  }
  // The list dropped down as the dialog engine reports it.
  void dropDown(int32_t comboBox) {
    const int32_t event = createObject("D#Event");
    setAttr(event, "eventName", "DropDown");
    link("D#Event", "source", event, comboBox);
    // The handler takes no arguments. The event object and its source link tell it which combo box
    // dropped down, so both must exist before the call; the event is removed afterwards so that
    // none is left for the next drop.
    procedure<void (*)()>("update_comboBox_items")();
    DeleteObjectHard(event);
  }
  static Texts itemsOf(int32_t comboBox) {
    Texts items;
    for (int32_t item : partnersOf(comboBox, "item")) items.push_back(attrOf(item, "value"));
    return items;
  }
  static Texts selectedOf(int32_t comboBox) {
    Texts items;
    for (int32_t item : partnersOf(comboBox, "selected")) items.push_back(attrOf(item, "value"));
    return items;
  }

  int32_t row = 0;
  int32_t kind = 0;
};

struct GeneratedCase {
  const char* generated;
  Texts items;
};

TEST_F(ComboBoxItems, ChoiceItemsThenTheGeneratedOnes) {
  const int32_t a = addChoiceItem(type("Kind"), "A");
  const int32_t b = addChoiceItem(type("Kind"), "B");
  // The generated text is split at "$": "x$" gives just x because a trailing separator adds no
  // item, "a$$b" keeps the empty item in the middle, and an empty text adds nothing to A and B.
  for (const GeneratedCase& generated :
       {GeneratedCase{"x$y", {"A", "B", "x", "y"}}, GeneratedCase{"x$", {"A", "B", "x"}},
        GeneratedCase{"a$$b", {"A", "B", "a", "", "b"}}, GeneratedCase{"", {"A", "B"}}}) {
    setAttr(kind, "input", generated.generated);
    const int32_t comboBox = shownComboBox();
    dropDown(comboBox);
    EXPECT_EQ(itemsOf(comboBox), generated.items) << generated.generated;
    const Ids items = partnersOf(comboBox, "item");
    // An item made from a choice item stays linked to it. The generated ones, from index 2 on,
    // have no such link.
    EXPECT_EQ(partnersOf(items[0], "choiceItem"), Ids{a});
    EXPECT_EQ(partnersOf(items[1], "choiceItem"), Ids{b});
    for (size_t i = 2; i < items.size(); ++i) EXPECT_TRUE(partnersOf(items[i], "choiceItem").empty());
  }
}

TEST_F(ComboBoxItems, DroppingDownAgainGivesTheSameItemsOnce) {
  addChoiceItem(type("Kind"), "A");
  setAttr(kind, "input", "x$y");
  setAttr(kind, "value", "A");
  const int32_t comboBox = shownComboBox();
  dropDown(comboBox);
  dropDown(comboBox);
  EXPECT_EQ(itemsOf(comboBox), (Texts{"A", "x", "y"}));
  EXPECT_EQ(selectedOf(comboBox), Texts{"A"});
  // Counts the objects and not the links: two drops of three items would leave six if the first
  // three were merely unlinked.
  EXPECT_EQ(main_test_kit::objectCount("D#Item"), 3);
}

TEST_F(ComboBoxItems, AValueOfBothSourcesSelectsBoth) {
  addChoiceItem(type("Kind"), "x");
  setAttr(kind, "input", "x$y");
  setAttr(kind, "value", "x");
  // A blocked compartment disables its combo box, yet the list is still filled and the matching
  // items are still selected.
  setAttr(kind, "isBlocked", "true");
  const int32_t comboBox = shownComboBox();
  dropDown(comboBox);
  EXPECT_EQ(selectedOf(comboBox), (Texts{"x", "x"}));
  EXPECT_EQ(attrOf(comboBox, "enabled"), "false");
  EXPECT_EQ(attrOf(comboBox, "text"), "x");
}

TEST_F(ComboBoxItems, AValueOfNoItemSelectsNoneAndKeepsTheText) {
  addChoiceItem(type("Kind"), "A");
  setAttr(kind, "input", "x");
  setAttr(kind, "value", "typed");
  const int32_t comboBox = shownComboBox();
  // The text is made to differ from the stored value "typed", so a handler that wrote the value
  // back into the box would show up here.
  setAttr(comboBox, "text", "as typed");
  dropDown(comboBox);
  EXPECT_EQ(itemsOf(comboBox), (Texts{"A", "x"}));
  EXPECT_TRUE(selectedOf(comboBox).empty());
  EXPECT_EQ(attrOf(comboBox, "text"), "as typed");
}

// This combo box belongs to no form or compartment. Its old item is deleted as an object, nothing
// takes its place, and no message appears.
TEST_F(ComboBoxItems, AComboBoxOfNoCompartmentLosesItsItems) {
  const int32_t comboBox = createObject("D#ComboBox");
  const int32_t old = createObject("D#Item");
  link("D#ComboBox", "item", comboBox, old);
  dropDown(comboBox);
  EXPECT_TRUE(itemsOf(comboBox).empty());
  EXPECT_FALSE(ObjectExists(old));
  EXPECT_TRUE(boxTexts().empty());
}

}  // namespace
