// The choice boxes of a compartment type's tab in the element-type dialog: the row kind, placed
// in the property form where the compartment type's nesting asks, and the named tab of that form
// on which the row stands. The dialog engine has written the box's text and chosen item back.
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/type_dialog_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommandNames;
using main_test_kit::setAttr;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// The box under test is a free D#ComboBox that the tests fill and hand to the handlers. What a
// choice adds to the dialog is looked for in kindBox, the ComboRow container in tab1.
class TypeDialogChoices : public main_testing::TypeDialogTest {
 protected:
  void SetUp() override {
    TypeDialogTest::SetUp();
    // The dialog must be open before tab("tab1") is looked up and given the container.
    openDialog(box);
    kindBox = createObject("D#VerticalBox");
    setAttr(kindBox, "id", "ComboRow");
    link("D#Container", "component", tab("tab1"), kindBox);
    combo = createObject("D#ComboBox");
  }

  // Makes a type whose id and caption are the same text. An owner of 0 leaves it without any
  // parent, which the tests use as a type with no place for its row.
  static int32_t compartType(const std::string& caption, int32_t owner, const char* ownerRole) {
    const int32_t type = createObject("CompartType");
    setAttr(type, "id", caption);
    setAttr(type, "caption", caption);
    // The role name decides the owner's class: "compartType" starts at an ElemType, any other role
    // at a CompartType. Wrapping the literal in std::string compares the text, not two pointers.
    if (owner != 0) link(ownerRole == std::string("compartType") ? "ElemType" : "CompartType", ownerRole, owner, type);
    return type;
  }
  // The user picks the item of the text, as the dialog engine writes it back: the text, and the
  // item chosen when the text is one of the box's items.
  void pick(const std::string& text) {
    // The earlier choice is unlinked first, so a text that matches no item leaves nothing
    // selected, as with "typed text" below.
    for (int32_t chosen : partnersOf(combo, "selected")) {
      DeleteLink(main_test_kit::roleId("D#ComboBox", "selected"), combo, chosen);
    }
    setAttr(combo, "text", text);
    for (int32_t item : partnersOf(combo, "item")) {
      if (attrOf(item, "value") == text) link("D#ComboBox", "selected", combo, item);
    }
  }
  // Appends without looking for an existing item of the same value; a repeated value gives a
  // second item.
  void addItems(const Texts& values) const {
    for (const std::string& value : values) {
      const int32_t item = createObject("D#Item");
      setAttr(item, "value", value);
      link("D#ComboBox", "item", combo, item);
    }
  }
  // The item has to exist before pick can link it as chosen, and the type has to be selected
  // before the handler runs, since the handler gets the box but not the type.
  void chooseKind(int32_t type, const std::string& kind) {
    addItems({kind});
    pick(kind);
    select(type);
    handle("update_from_comboBox", combo);
  }
  // Gives the first row, or 0 if there is none. A second row would go unseen here, so tests that
  // care about duplicates count the rows themselves.
  static int32_t rowOf(int32_t type) {
    const Ids rows = partnersOf(type, "propertyRow");
    return rows.empty() ? 0 : rows.front();
  }
  // Gives 0 when the row is not linked to a form directly, which is also the state of a row
  // standing on a named tab.
  static int32_t formOfRow(int32_t row) {
    const Ids forms = partnersOf(row, "propertyDiagram");
    return forms.empty() ? 0 : forms.front();
  }

  int32_t kindBox = 0;
  int32_t combo = 0;
};

// Directly under an element type the row goes to the type's form, made once.
TEST_F(TypeDialogChoices, ARowOfAnElementTypesCompartmentGoesToItsForm) {
  const int32_t first = compartType("First", type("Seed"), "compartType");
  const int32_t second = compartType("Second", type("Seed"), "compartType");
  // The first choice has to make the form and the second has to find it; two forms would fail the
  // ASSERT below.
  chooseKind(first, "InputRow");
  chooseKind(second, "TagRow");
  const Ids forms = partnersOf(type("Seed"), "propertyDiagram");
  ASSERT_EQ(forms.size(), 1u);
  EXPECT_EQ(attrOf(forms[0], "id"), "ParentDiagram");
  for (const auto& [type, kind] : std::vector<std::pair<int32_t, const char*>>{{first, "InputRow"}, {second, "TagRow"}}) {
    const int32_t row = rowOf(type);
    EXPECT_EQ(formOfRow(row), forms[0]);
    EXPECT_EQ(attrOf(row, "rowType"), kind);
    // The row takes its id from the type's caption, and a new row starts as editable and not
    // read-only.
    EXPECT_EQ(attrOf(row, "id"), attrOf(type, "caption"));
    EXPECT_EQ(attrOf(row, "isReadOnly"), "false");
    EXPECT_EQ(attrOf(row, "isEditable"), "true");
  }
  // The first two commands are there even when no choice succeeds, as the test of refused choices
  // shows. Each successful choice adds one Refresh.
  EXPECT_EQ(queuedCommandNames(), (Texts{"D#Command ShowModal", "D#Command Delete", "D#Command Refresh",
                                         "D#Command Refresh"}));
  // A handled choice removes its event object; a refused one leaves it behind.
  EXPECT_EQ(objectCount("D#Event"), 0);
  EXPECT_TRUE(ui().messages().empty());
}

// Below a compartment type with a row, a form of its own is made that its row calls; above
// enclosing types without form or row, the topmost one's element type's form takes the row.
TEST_F(TypeDialogChoices, NestedRowsGoWhereTheirEnclosingTypesPlaceThem) {
  const int32_t address = compartType("Address", type("Seed"), "compartType");
  const int32_t street = compartType("Street", address, "subCompartType");
  const int32_t number = compartType("Number", address, "subCompartType");
  // Note lies three levels deep, below Group and Outer, and neither of those is ever given a row
  // or a form.
  const int32_t note = compartType("Note", compartType("Group", compartType("Outer", type("Seed"), "compartType"),
                                                      "subCompartType"),
                                   "subCompartType");
  // Address gets its row before its children choose theirs, so Street and Number find an enclosing
  // type that already has one.
  chooseKind(address, "InputRow+Button");
  chooseKind(street, "InputRow");
  chooseKind(number, "InputRow");
  chooseKind(note, "InputRow");
  const Ids childForms = partnersOf(address, "propertyDiagram");
  ASSERT_EQ(childForms.size(), 1u);
  EXPECT_EQ(attrOf(childForms[0], "id"), "ChildDiagram");
  EXPECT_EQ(formOfRow(rowOf(street)), childForms[0]);
  EXPECT_EQ(formOfRow(rowOf(number)), childForms[0]);
  // Compares the complete partner list: Number, choosing after Street, must reuse both the child
  // form and the call link to it.
  EXPECT_EQ(partnersOf(rowOf(address), "calledDiagram"), childForms) << "one link for both";
  const int32_t seedForm = partnersOf(type("Seed"), "propertyDiagram").at(0);
  EXPECT_EQ(formOfRow(rowOf(address)), seedForm);
  // With nothing to stop at in Group or Outer, the search climbs to the element type, so Note
  // shares the form that holds the row of Address.
  EXPECT_EQ(formOfRow(rowOf(note)), seedForm);
  EXPECT_TRUE(ui().messages().empty());
}

// Each choice sets the kind of the type's one row; the stereotype flag follows the last choice.
TEST_F(TypeDialogChoices, RepeatedChoicesKeepOneRow) {
  const int32_t kind = compartType("Kind", type("Seed"), "compartType");
  chooseKind(kind, "StereotypeRow");
  EXPECT_EQ(attrOf(kind, "isStereotypable"), "true");
  // The second choice has to switch the flag off again as well as change the row's kind.
  chooseKind(kind, "ListBoxRow");
  EXPECT_EQ(attrOf(kind, "isStereotypable"), "false");
  EXPECT_EQ(partnersOf(kind, "propertyRow").size(), 1u);
  EXPECT_EQ(attrOf(rowOf(kind), "rowType"), "ListBoxRow");
  EXPECT_EQ(attrOf(combo, "text"), "ListBoxRow");
  // Counts rows in the whole repository, so a replaced row left without an owner would be noticed
  // too.
  EXPECT_EQ(objectCount("PropertyRow"), 1);
}

TEST_F(TypeDialogChoices, TheKindPartOfTheTabFollowsTheChoice) {
  const int32_t kind = compartType("Kind", type("Seed"), "compartType");
  const int32_t style = createObject("CompartStyle");
  link("CompartType", "compartStyle", kind, style);
  chooseKind(kind, "ComboBoxRow");
  // A combo box row needs the item table with its label and also the Is Editable row.
  EXPECT_EQ(componentIds(kindBox), (Texts{"hbox", "VTable", "HorizontalRow"}));
  // The third component is HorizontalRow; its second part holds the check box as first component.
  // These fixed positions tie the test to the layout.
  const int32_t editable = partnersOf(partnersOf(kindBox, "component").at(2), "component").at(1);
  const int32_t editableBox = partnersOf(editable, "component").at(0);
  EXPECT_EQ(attrOf(editableBox, "id"), "isEditable");
  // Mirrors the isEditable value of the new row, which starts as true.
  EXPECT_EQ(attrOf(editableBox, "checked"), "true");
  EXPECT_EQ(attrOf(partnersOf(editableBox, "eventHandler").at(0), "procedureName"), "update_propertyRow");
  chooseKind(kind, "TagRow");
  EXPECT_TRUE(componentIds(kindBox).empty()) << "the item table, its label and the Is Editable row go";
  chooseKind(kind, "CheckBoxRow");
  // A check box row has a table of items but nothing to edit, so HorizontalRow must not return
  // with the table.
  EXPECT_EQ(componentIds(kindBox), (Texts{"hbox", "VTable"}));
  EXPECT_EQ(attrOf(rowOf(kind), "rowType"), "CheckBoxRow");
  chooseKind(kind, "ComboBoxRow");
  EXPECT_EQ(componentIds(kindBox), (Texts{"hbox", "VTable", "HorizontalRow"})) << "one table at a time";
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeDialogChoices, NoChosenItemOrNoPlaceChangesNothing) {
  const int32_t kind = compartType("Kind", type("Seed"), "compartType");
  // The box has no items yet, so the text is set while nothing is selected. The handler stops
  // without a message and makes no row.
  pick("typed text");
  select(kind);
  handle("update_from_comboBox", combo);
  EXPECT_EQ(rowOf(kind), 0);
  EXPECT_EQ(objectCount("D#Event"), 1) << "left as it came";
  const int32_t loose = compartType("Loose", 0, "");
  // Set to true beforehand so that the change to false is visible: the flag is written even though
  // the type has no place and gets no row.
  setAttr(loose, "isStereotypable", "true");
  ui().answerMessage(platform::ButtonOk, u"Error in get_from_comboBox");
  chooseKind(loose, "StereotypeRow");
  EXPECT_EQ(attrOf(loose, "isStereotypable"), "false");
  EXPECT_EQ(rowOf(loose), 0);
  EXPECT_EQ(objectCount("D#Event"), 1);
  ui().answerMessage(platform::ButtonOk, u"Error in get_from_comboBox");
  select(kind);
  // The sender is an input field, which has no chosen item to read; the handler reports this and
  // leaves the selected type alone.
  handle("update_from_comboBox", createObject("D#InputField"));
  EXPECT_EQ(rowOf(kind), 0) << "only a choice box chooses";
  // No Refresh was queued by any of the three calls.
  EXPECT_EQ(queuedCommandNames(), (Texts{"D#Command ShowModal", "D#Command Delete"}));
  EXPECT_EQ(ui().messages().size(), 2u);
}

// Starts with a form holding the tabs General and Extra, and a row standing on the form itself,
// which is its main page. The box offers the same two captions as items.
class TypeDialogTabChoice : public TypeDialogChoices {
 protected:
  void SetUp() override {
    TypeDialogChoices::SetUp();
    kind = compartType("Kind", type("Seed"), "compartType");
    propertyForm = createObject("PropertyDiagram");
    link("ElemType", "propertyDiagram", type("Seed"), propertyForm);
    // Stored in creation order, so tabs[0] is General and tabs[1] is Extra.
    for (const char* caption : {"General", "Extra"}) tabs.push_back(addTab(caption));
    row = createObject("PropertyRow");
    link("CompartType", "propertyRow", kind, row);
    link("PropertyDiagram", "propertyRow", propertyForm, row);
    addItems({"General", "Extra"});
    select(kind);
  }
  int32_t addTab(const std::string& caption) const {
    const int32_t propertyTab = createObject("PropertyTab");
    setAttr(propertyTab, "caption", caption);
    link("PropertyDiagram", "propertyTab", propertyForm, propertyTab);
    return propertyTab;
  }
  // The user picks or types, and leaves the box.
  void chooseAndLeave(const std::string& text) {
    pick(text);
    // Selecting comes before adding, as when a user picks and then leaves the box. The first
    // handler links the row to a tab that was picked; the second finishes the move and makes a tab
    // for a new caption.
    handle("select_propertyTab", combo);
    handle("add_propertyTab", combo);
  }
  Texts tabCaptions() const {
    Texts captions;
    for (int32_t propertyTab : partnersOf(propertyForm, "propertyTab")) captions.push_back(attrOf(propertyTab, "caption"));
    return captions;
  }
  Texts itemValues() const {
    Texts values;
    for (int32_t item : partnersOf(combo, "item")) values.push_back(attrOf(item, "value"));
    return values;
  }

  int32_t kind = 0;
  int32_t propertyForm = 0;
  int32_t row = 0;
  std::vector<int32_t> tabs;
};

TEST_F(TypeDialogTabChoice, APickedTabTakesTheRowFromTheMainPage) {
  pick("Extra");
  handle("select_propertyTab", combo);
  // Between the two handlers the row is linked to both the tab and the form. Only the second
  // handler removes the form link, so the steps are checked separately here.
  EXPECT_EQ(partnersOf(row, "propertyTab"), Ids{tabs[1]});
  EXPECT_EQ(partnersOf(row, "propertyDiagram"), Ids{propertyForm}) << "until the box is left";
  handle("add_propertyTab", combo);
  EXPECT_EQ(partnersOf(row, "propertyTab"), Ids{tabs[1]});
  EXPECT_TRUE(partnersOf(row, "propertyDiagram").empty());
  EXPECT_EQ(objectCount("D#Event"), 0);
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeDialogTabChoice, ATypedCaptionMakesItsTabOnce) {
  chooseAndLeave("Details");
  chooseAndLeave("Details");
  // Captions are compared with case: the repeated "Details" reuses its tab, while "details" makes
  // a fourth one and takes the row with it.
  chooseAndLeave("details");
  EXPECT_EQ(tabCaptions(), (Texts{"General", "Extra", "Details", "details"}));
  // A new tab's caption also becomes an item of the box, once per tab, so it can be picked later.
  EXPECT_EQ(itemValues(), (Texts{"General", "Extra", "Details", "details"}));
  EXPECT_EQ(attrOf(partnersOf(row, "propertyTab").at(0), "caption"), "details");
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeDialogTabChoice, AClearedTextPutsTheRowBackOnTheMainPage) {
  chooseAndLeave("General");
  // An empty text means no tab: the tab link goes and the form link comes back.
  chooseAndLeave("");
  EXPECT_TRUE(partnersOf(row, "propertyTab").empty());
  EXPECT_EQ(partnersOf(row, "propertyDiagram"), Ids{propertyForm});
  // Clearing again must neither link the form a second time nor make a tab with an empty caption.
  chooseAndLeave("");
  EXPECT_EQ(partnersOf(row, "propertyDiagram"), Ids{propertyForm}) << "a row on no tab stays";
  EXPECT_EQ(tabCaptions(), (Texts{"General", "Extra"}));
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeDialogTabChoice, ATypeWithoutPlaceIsReportedByBoth) {
  const int32_t loose = compartType("Loose", 0, "");
  select(loose);
  // Both handlers run for one choice and each reports its own failure, so two answers are
  // prepared.
  ui().answerMessage(platform::ButtonOk, u"Error in select_propertyTab!");
  ui().answerMessage(platform::ButtonOk, u"Error in add_propertyTab!");
  chooseAndLeave("General");
  EXPECT_EQ(ui().messages().size(), 2u);
  // Unlike the handler of the kind box, these two remove their events even when they fail.
  EXPECT_EQ(objectCount("D#Event"), 0);
  EXPECT_EQ(tabCaptions(), (Texts{"General", "Extra"}));
}

}  // namespace
