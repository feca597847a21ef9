// The property form generated from a type's property description: a row per known row kind
// with its controls and handlers, tabs first, the first respondents, and Close.
#include <algorithm>

#include "support/property_form_tool.h"

using main_test_kit::attrOf;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using main_testing::Attributes;
using main_testing::Ids;
using Texts = std::vector<std::string>;

// The procedure expected behind the controls that write a value back. Handlers are compared as
// whole strings in the form "FocusLost -> procedure", so the spelling must match exactly.
const char* const kWriteBack = "update_presentation_from_d_component";

// Each test starts with a description for the box type that has an id but no rows or tabs; the
// test adds what it needs and then calls generate, so attributes set in between still count.
class PropertyForm : public main_testing::PropertyFormToolTest {
 protected:
  void SetUp() override {
    PropertyFormToolTest::SetUp();
    setAttr(boxType, "caption", "Box");
    description = addPropertyDiagram(boxType, {{"id", "BoxForm"}});
  }
  std::vector<main_test_kit::CompartTypeRow> rootTypes() const override {
    return {{"", "Name", {{"caption", "Name"}}}, {"", "Other", {{"caption", "Other"}}}};
  }

  // Takes an element as well as a compartment: the cursor is put on whatever class the instance
  // has.
  bool hasRows(int32_t instance) {
    return procedure<bool (*)(T7_Var_2)>("has_not_empty_property_diagram")(
        cursorOn(main_test_kit::classNameOf(instance), instance));
  }
  // The Close button's handlers.
  static Texts closeHandlers(int32_t form) {
    // The size is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value. The empty case is therefore handled on its own below, so that a form without a
    // default button fails the test instead of being indexed.
    const Ids defaultButton = partnersOf(form, "defaultButton");
    EXPECT_EQ(defaultButton.size(), 1u);
    return defaultButton.empty() ? Texts{} : handlersOf(defaultButton[0]);
  }

  int32_t description = 0;
};

// What one row type is expected to produce. valueIndex counts from the caption box at 0, while
// rowClasses starts after it, so valueIndex 1 goes with rowClasses[0]. TagRow and LabelRow also
// have empty rowClasses and -1, although a row is made for them.
struct RowKind {
  const char* rowType;
  Texts rowClasses;  // after the caption box; empty when no row is made
  int valueIndex;    // of the value control among the row's components, -1 for none
  Texts handlers;
};

TEST_F(PropertyForm, EachRowKindGetsItsControls) {
  // The last three entries are the ones that must yield no row: a kind that is not known, a known
  // one in the wrong case, and an empty name.
  const std::vector<RowKind> kinds = {
      {"InputRow", {"D#InputField"}, 1, {"FocusLost -> update_presentation_from_d_component"}},
      {"CheckBoxRow", {"D#HorizontalBox"}, 1, {"Change -> update_presentation_from_d_component"}},
      {"ComboBoxRow",
       {"D#ComboBox"},
       1,
       {std::string("FocusLost -> ") + kWriteBack, "DropDown -> update_comboBox_items"}},
      {"MultiLineTextBoxRow", {"D#TextArea"}, 1, {std::string("FocusLost -> ") + kWriteBack}},
      {"InputRow+Button", {"D#InputField", "D#HorizontalBox"}, 1, {std::string("FocusLost -> ") + kWriteBack}},
      {"MultiLineTextBoxRow+Button",
       {"D#MultiLineTextBox", "D#HorizontalBox"},
       1,
       {std::string("FocusLost -> ") + kWriteBack}},
      {"TagRow", {}, -1, {}},
      {"StereotypeRow",
       {"D#ComboBox"},
       1,
       {std::string("FocusLost -> ") + kWriteBack, "DropDown -> update_comboBox_items"}},
      {"LabelRow", {}, -1, {}},
      {"ListBoxRow", {}, -1, {}},
      {"inputrow", {}, -1, {}},
      {"", {}, -1, {}},
  };
  Ids propertyRows;
  // All rows share one description and one compartment type, so only the index ties a property row
  // to its expectation: propertyRows[i] belongs to kinds[i].
  for (const RowKind& kind : kinds) {
    propertyRows.push_back(
        addRow(description, type("Name"), kind.rowType, {{"isReadOnly", "true"}, {"isEditable", "true"}}));
  }
  const int32_t form = generate(boxType);
  ASSERT_NE(form, 0);
  EXPECT_EQ(attrOf(form, "caption"), "Box Properties");
  EXPECT_EQ(attrOf(form, "id"), "BoxForm");
  EXPECT_EQ(partnersOf(form, "propertyElement"), Ids{description});
  const int32_t heightGroup = partnerOf(form, "ownedGroup");

  Ids expectedRows;
  for (size_t i = 0; i < kinds.size(); ++i) {
    const RowKind& kind = kinds[i];
    const std::string name = kind.rowType;
    const int32_t row = rowOf(propertyRows[i]);
    // Decided by name, since empty rowClasses would also match TagRow and LabelRow, which do get a
    // row.
    const bool known = name != "ListBoxRow" && name != "inputrow" && !name.empty();
    if (!known) {
      EXPECT_EQ(row, 0) << name;
      continue;
    }
    expectedRows.push_back(row);
    EXPECT_EQ(partnersOf(row, "propertyElement"), Ids{propertyRows[i]}) << name;
    EXPECT_EQ(attrOf(row, "readOnly"), "true") << name;
    // A tag row holds three columns and no caption box, so it is checked here and skips the common
    // checks below.
    if (name == "TagRow") {
      EXPECT_EQ(attrOf(row, "id"), "taggedValues");
      EXPECT_EQ(attrOf(row, "maximumHeight"), "0");
      const Ids columns = componentsOf(row);
      ASSERT_EQ(columns.size(), 3u);
      EXPECT_EQ(classesOf(columns), (Texts{"D#Column", "D#Column", "D#Column"}));
      EXPECT_EQ(attrOf(columns[0], "id"), "label_column");
      EXPECT_EQ(attrOf(columns[0], "horizontalAlignment"), "1");
      EXPECT_EQ(attrOf(columns[1], "id"), "tag_column");
      EXPECT_EQ(attrOf(columns[2], "id"), "");
      continue;
    }
    const Ids parts = componentsOf(row);
    ASSERT_FALSE(parts.empty()) << name;
    // The first part of a row is a box around the caption, not the caption itself, hence the
    // second step down.
    const Ids caption = componentsOf(parts[0]);
    ASSERT_EQ(caption.size(), 1u) << name;
    EXPECT_EQ(attrOf(caption[0], "caption"), "Name") << name;
    EXPECT_EQ(attrOf(parts[0], "horizontalAlignment"), name == "LabelRow" ? "-1" : "1") << name;
    EXPECT_EQ(classesOf(Ids(parts.begin() + 1, parts.end())), kind.rowClasses) << name;
    if (kind.valueIndex < 0) continue;
    int32_t value = parts[kind.valueIndex];
    // The check box sits inside the horizontal box at index 1, so the value control is one level
    // deeper than in the other rows.
    if (name == "CheckBoxRow") value = componentsOf(value).at(0);
    EXPECT_EQ(handlersOf(value), kind.handlers) << name;
    EXPECT_EQ(attrOf(value, "readOnly"), "true") << name;
    EXPECT_EQ(attrOf(value, "enabled"), "true") << name;
    EXPECT_EQ(attrOf(parts[0], "readOnly"), "") << name << ": boxes get no readOnly";
    if (name == "ComboBoxRow" || name == "StereotypeRow") {
      EXPECT_EQ(attrOf(value, "editable"), "true") << name;
    }
    const bool sharesHeight = name == "MultiLineTextBoxRow" || name == "MultiLineTextBoxRow+Button";
    // Only the two multi-line kinds join the group owned by the form; for the others the list of
    // groups must be empty.
    EXPECT_EQ(partnersOf(value, "relativeHeightGroup"), sharesHeight ? Ids{heightGroup} : Ids{}) << name;
    // Two classes after the caption mean a "+Button" kind: parts[0] is the caption, parts[1] the
    // field and parts[2] the box that holds the button.
    if (kind.rowClasses.size() == 2) {
      const int32_t button = componentsOf(parts[2]).at(0);
      EXPECT_EQ(attrOf(button, "caption"), "<-") << name;
      EXPECT_EQ(handlersOf(button), Texts{"Click -> show_subproperties"}) << name;
    }
  }
  Ids formParts = componentsOf(form);
  // Nine of the twelve kinds make a row, so ten parts are expected. The assertion also guarantees
  // a last part, which the end() - 1 below relies on.
  ASSERT_EQ(formParts.size(), expectedRows.size() + 1);
  EXPECT_EQ(Ids(formParts.begin(), formParts.end() - 1), expectedRows);
  EXPECT_EQ(attrOf(formParts.back(), "id"), "buttons_container");
}

TEST_F(PropertyForm, TabsComeFirstEachWithItsGroup) {
  // The flag is given as "1" here and as "true" on the description; both must arrive as "true".
  const int32_t general = addPropertyTab(description, "General", {{"isReadOnly", "1"}});
  const int32_t empty = addPropertyTab(description, "Empty");
  const int32_t inTab = addRow(general, type("Name"), "InputRow");
  const int32_t direct = addRow(description, type("Other"), "InputRow");
  setAttr(description, "isReadOnly", "true");
  const int32_t form = generate(boxType);
  const Ids parts = componentsOf(form);
  // The two tabs share one container, so the parts are that container, the direct row and the
  // buttons.
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(attrOf(parts[0], "id"), "TabContainer");
  EXPECT_EQ(parts[1], rowOf(direct));
  EXPECT_EQ(attrOf(parts[2], "id"), "buttons_container");
  const Ids tabs = componentsOf(parts[0]);
  ASSERT_EQ(tabs.size(), 2u);
  EXPECT_EQ(attrOf(tabs[0], "caption"), "General");
  EXPECT_EQ(attrOf(tabs[0], "readOnly"), "true");
  // The description is read-only, yet this tab reads "false": a tab goes by its own flag and does
  // not inherit the one above it.
  EXPECT_EQ(attrOf(tabs[1], "readOnly"), "false");
  EXPECT_EQ(componentsOf(tabs[0]), Ids{rowOf(inTab)});
  EXPECT_TRUE(componentsOf(tabs[1]).empty()) << "an empty tab " << empty << " is still made";
  for (int32_t owner : {form, tabs[0], tabs[1]}) EXPECT_EQ(partnersOf(owner, "ownedGroup").size(), 1u);
  EXPECT_EQ(attrOf(form, "readOnly"), "true");
  EXPECT_EQ(attrOf(parts[0], "readOnly"), "") << "the tab container gets none";
}

TEST_F(PropertyForm, EveryMarkedRowIsAFirstRespondent) {
  const int32_t first = addRow(description, type("Name"), "InputRow", {{"isFirstRespondent", "true"}});
  // Marked like the others, but a label row has no value control and must add nothing to either
  // list below.
  addRow(description, type("Other"), "LabelRow", {{"isFirstRespondent", "true"}});
  const int32_t tab = addPropertyTab(description, "More");
  const int32_t second = addRow(tab, type("Other"), "CheckBoxRow", {{"isFirstRespondent", "1"}});
  const int32_t form = generate(boxType);
  const int32_t field = componentsOf(rowOf(first)).at(1);
  // Row, then the box after the caption, then the check box in it; the input field above needs one
  // step less.
  const int32_t checkBox = componentsOf(componentsOf(rowOf(second)).at(1)).at(0);
  EXPECT_EQ(partnersOf(form, "focusOrder"), (Ids{checkBox, field})) << "tabs are built before the direct rows";
  Ids focused = partnersOf(form, "focused");
  // The order of the "focused" links is left open, so both sides are sorted; focusOrder is
  // compared as it stands because its order is the point.
  std::sort(focused.begin(), focused.end());
  Ids expected{field, checkBox};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(focused, expected);
}

TEST_F(PropertyForm, CloseEndsTheFormOfItsTypeClass) {
  addRow(description, type("Name"), "InputRow");
  const int32_t elementForm = generate(boxType);
  const int32_t buttons = componentsOf(elementForm).back();
  EXPECT_EQ(attrOf(buttons, "horizontalAlignment"), "1");
  EXPECT_EQ(attrOf(buttons, "maximumHeight"), "0");
  EXPECT_EQ(attrOf(partnersOf(elementForm, "defaultButton").at(0), "caption"), "Close");
  EXPECT_EQ(closeHandlers(elementForm), Texts{"Click -> ok_properties_test"}) << "the last binding replaces the first";
  EXPECT_EQ(partnersOf(elementForm, "cancelButton"), partnersOf(elementForm, "defaultButton")) << "Esc closes too";

  // A description on a compartment type leads to a second form, whose Close must run the procedure
  // for compartments, not the one for elements.
  const int32_t subDescription = addPropertyDiagram(type("Name"));
  addRow(subDescription, type("Other"), "InputRow");
  setAttr(type("Name"), "caption", "Name");
  const int32_t compartmentForm = generate(type("Name"));
  EXPECT_EQ(attrOf(compartmentForm, "caption"), "Name Properties");
  EXPECT_EQ(closeHandlers(compartmentForm), Texts{"Click -> ok_subproperties_test"});
  EXPECT_EQ(attrOf(compartmentForm, "buttonClickOnClose"), "true");
}

TEST_F(PropertyForm, WithoutADescriptionNothingIsMade) {
  // The box type does have a description, but Other has none of its own; the result is 0 and no
  // form or group may be left behind.
  EXPECT_EQ(generate(type("Other")), 0);
  EXPECT_EQ(objectCount("D#Form"), 0);
  EXPECT_EQ(objectCount("D#Group"), 0);
}

TEST_F(PropertyForm, ARowWithoutACompartmentTypeIsCaptionedByItsId) {
  // The 0 stands for no compartment type, the one case here where the row's own id becomes the
  // caption.
  const int32_t row = addRow(description, 0, "InputRow", {{"id", "loose"}});
  // A type that exists but has an empty caption is a different case: the caption stays empty and
  // the id "unused" is not taken instead.
  setAttr(type("Other"), "caption", "");
  const int32_t captionless = addRow(description, type("Other"), "InputRow", {{"id", "unused"}});
  generate(boxType);
  EXPECT_EQ(attrOf(componentsOf(componentsOf(rowOf(row)).at(0)).at(0), "caption"), "loose");
  EXPECT_EQ(attrOf(componentsOf(componentsOf(rowOf(captionless)).at(0)).at(0), "caption"), "");
}

TEST_F(PropertyForm, RowsAnywhereMakeADescriptionWorthShowing) {
  const int32_t box = newBox();
  const int32_t name = createCompartment(box, type("Name"));
  EXPECT_FALSE(hasRows(box)) << "a description without rows";
  // The row lies in a tab, not directly in the description, and still has to count.
  addRow(addPropertyTab(description, "Only tab"), type("Name"), "InputRow");
  EXPECT_TRUE(hasRows(box));
  // The compartment's type has no description yet, and the rows of its element's type must not
  // count for it.
  EXPECT_FALSE(hasRows(name));
  addRow(addPropertyDiagram(type("Name")), type("Other"), "InputRow");
  EXPECT_TRUE(hasRows(name));
}

TEST_F(PropertyForm, ThousandsOfRows) {
  // Every third row, from i = 0 on, has the unknown kind "Odd" and yields nothing: 1000 of the
  // 3000 drop out, which leaves 2000 rows and the buttons container.
  for (int i = 0; i < 3000; ++i)
    addRow(description, type(i % 2 == 0 ? "Name" : "Other"), i % 3 == 0 ? "Odd" : "InputRow");
  const int32_t form = generate(boxType);
  EXPECT_EQ(componentsOf(form).size(), 2000u + 1u);
}

}  // namespace
