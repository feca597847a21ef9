// The element-type dialog's first tab rebuilt for a compartment type, with its row-type and tab
// choices, and the property row of the selected type.
#include <functional>

#include "main_test_kit/chain_inspector.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/type_tree_tool.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Texts = std::vector<std::string>;

class TypeTab : public main_testing::TypeTreeTest {
 protected:
  // The compartment types must exist before the dialog opens, because the tree is filled from them
  // then. A1 becomes a sub-compartment type of A; A and B belong directly to Seed.
  void SetUp() override {
    TypeTreeTest::SetUp();
    addSeedTypes("A(A1) B");
    openDialog(box);
  }

  // The tab rebuilt for the node, which is selected first as the dialog's caller selects it.
  int32_t rebuilt(int32_t node) {
    // Selecting is part of the setup: the last row of a compartment type's tab reads the property
    // row of the selected node, not of the node passed in.
    selectNode(node);
    return procedure<T7_Var_2 (*)(T7_Var_2)>("make_type_tab")(cursorOn("D#TreeNode", node)).getCurrentObjID();
  }
  int32_t rebuiltFor(const std::string& typeId) { return rebuilt(treeNodeOf(compartType(typeId))); }

  // A property row of the kind for the type, on a tab of the caption when one is given.
  static int32_t givePropertyRow(int32_t type, const std::string& kind, const std::string& tabCaption = "") {
    // The first row linked to a type is the one the dialog uses, so a second call for the same
    // type adds a row that stays unread. A tab made here belongs to no property diagram and is
    // therefore not among the choices of the tab combo box.
    const int32_t row = createObject("PropertyRow");
    setAttr(row, "rowType", kind);
    link("CompartType", "propertyRow", type, row);
    if (!tabCaption.empty()) {
      const int32_t propertyTab = createObject("PropertyTab");
      setAttr(propertyTab, "caption", tabCaption);
      link("PropertyTab", "propertyRow", propertyTab, row);
    }
    return row;
  }

  // Gives a control as one text: class, id, then its state, then each handler as event>procedure.
  // A ticked box reads "D#CheckBox isHint =true Change>update_from_checkBox". Comparing such texts
  // checks binding and value together.
  static std::string control(int32_t component) {
    const std::string className = classNameOf(component);
    std::string text = className + " " + attrOf(component, "id");
    if (className == "D#InputField" || className == "D#ComboBox") text += " =" + attrOf(component, "text");
    if (className == "D#ComboBox") {
      // The item count is enough here; the items themselves are compared in the tests of the two
      // fill procedures.
      text += " editable:" + attrOf(component, "editable") + " items:" +
              std::to_string(partnersOf(component, "item").size());
    }
    if (className == "D#CheckBox") text += " =" + attrOf(component, "checked");
    for (int32_t handler : partnersOf(component, "eventHandler")) {
      text += " " + attrOf(handler, "eventName") + ">" + attrOf(handler, "procedureName");
    }
    return text;
  }
  // Appends one component to the line. A label gives its caption and " |", and any control gives a
  // blank and its text, so a row of the label "Name" and its field reads "Name | D#InputField
  // caption =A Change>update_treeNode".
  static void collect(int32_t component, std::string& line) {
    const std::string className = classNameOf(component);
    if (className == "D#Label") {
      line += attrOf(component, "caption") + " |";
    } else if (className == "D#Row" || className == "D#HorizontalBox") {
      // Rows and horizontal boxes leave no mark of their own; their parts run on in the same line,
      // however deeply they are nested.
      for (int32_t part : partnersOf(component, "component")) collect(part, line);
    } else if (className == "D#VerticalBox") {
      line += "[" + attrOf(component, "id");
      // A vertical box starts lines of its own, so it goes back through rowsOf and sets each inner
      // line in braces. An empty box gives just its id, as in "[ComboRow]".
      for (const std::string& inner : rowsOf(component)) line += " {" + inner + "}";
      line += "]";
    } else {
      line += " " + control(component);
    }
  }
  // One line for each direct component of the container, in link order, so that an index into the
  // result is a row's place on the tab.
  static Texts rowsOf(int32_t container) {
    Texts rows;
    for (int32_t component : partnersOf(container, "component")) {
      std::string line;
      collect(component, line);
      rows.push_back(line);
    }
    return rows;
  }
  // The box for the row kind is the third row, after "Name" and "Row Type".
  static std::string comboRow(int32_t tab) { return rowsOf(tab).at(2); }
  // Each expected box has to be announced before the call that brings it up, and once for each
  // time it comes up.
  static void expectBox(const char* text) { ui().answerMessage(platform::ButtonOk, platform::fromUtf8(text)); }
};

TEST_F(TypeTab, ACompartmentTypeWithoutPropertyRowShowsItsSeventeenRows) {
  setAttr(compartType("A"), "startValue", "s");
  // Three spellings of a flag: "1" and "true" tick the check box, "True" does not, as the rows for
  // isHint, isStereotype and isMultiple show below.
  setAttr(compartType("A"), "isHint", "1");
  setAttr(compartType("A"), "isMultiple", "True");
  setAttr(compartType("A"), "isStereotype", "true");
  const int32_t tab = rebuiltFor("A");
  // The tab is refilled in place: the id returned is that of "tab1", which the dialog made when it
  // opened.
  EXPECT_EQ(tab, this->tab("tab1"));
  EXPECT_EQ(attrOf(tab, "caption"), "CompartmentProperties");
  EXPECT_EQ(rowsOf(tab),
            (Texts{"Name | D#InputField caption =A Change>update_treeNode",
                   "Row Type | D#ComboBox rowType = editable:false items:11 Change>update_from_comboBox",
                   "[ComboRow]",
                   "Tab | D#ComboBox caption = editable:true items:0 Change>select_propertyTab FocusLost>add_propertyTab",
                   "Is Read Only | D#CheckBox isReadOnly =false Change>update_propertyRow",
                   "Is Multiple | D#CheckBox isMultiple =false Change>update_from_checkBox",
                   "Is Stereotype | D#CheckBox isStereotype =true Change>update_from_checkBox",
                   "Is Stereotypable | D#CheckBox isStereotypable =false Change>update_from_checkBox",
                   "Start Value | D#InputField startValue =s FocusLost>update_from_inputField",
                   "Concat Style | D#InputField concatStyle = FocusLost>update_from_inputField",
                   "Adornment Prefix | D#InputField adornmentPrefix = FocusLost>update_from_inputField",
                   "Adornment Suffix | D#InputField adornmentSuffix = FocusLost>update_from_inputField",
                   "Is Hint | D#CheckBox isHint =true Change>update_from_checkBox",
                   "Name For Stereotype Base | D#InputField nameForStereotypeBase = FocusLost>update_from_inputField",
                   "To Be Invisible | D#CheckBox toBeInvisible =false Change>update_from_checkBox",
                   "Is Occurrence Compartment | D#CheckBox is_occurrence_compartment =false Change>update_from_checkBox",
                   "Is First Respondent | D#CheckBox isFirstRespondent =false Change>update_propertyRow"}));
  EXPECT_TRUE(ui().messages().empty());
}

// The placeholder is for show: it stands in the name field, while the type's own caption must
// remain empty after the rebuild.
TEST_F(TypeTab, AnEmptyCaptionShowsNewCompartmentAndStaysEmpty) {
  setAttr(compartType("B"), "caption", "");
  EXPECT_EQ(rowsOf(rebuiltFor("B")).front(), "Name | D#InputField caption =NewCompartment Change>update_treeNode");
  EXPECT_EQ(attrOf(compartType("B"), "caption"), "");
}

// The box below the row type follows the kind exactly, letter case included. The tab is rebuilt
// while the tree's selection event is handled, as a click on the node does.
TEST_F(TypeTab, TheComboRowFollowsTheRowKind) {
  const struct {
    const char* kind;
    const char* comboRow;
  } cases[] = {
      {"ComboBoxRow",
       "[ComboRow {combo BoxTable |} { D#VTable VTable FocusLost>update_comboBoxTable "
       "DeleteButtonClick>delete_comboBoxTable} {Is Editable | D#CheckBox isEditable =true Change>update_propertyRow}]"},
      {"comboboxrow", "[ComboRow]"},
      {"CheckBoxRow",
       "[ComboRow {check BoxTable |} { D#VTable VTable FocusLost>update_comboBoxTable "
       "DeleteButtonClick>delete_comboBoxTable}]"},
      {"InputRow", "[ComboRow]"},
  };
  for (const auto& c : cases) {
    // Each round gives the type a fresh row and deletes it at the end, because the first row
    // counts and a row left over would decide the next kind too.
    const int32_t row = givePropertyRow(compartType("A"), c.kind);
    // The flag is set for every kind, yet the "Is Editable" line appears for ComboBoxRow alone, so
    // the kind decides whether it is shown.
    setAttr(row, "isEditable", "1");
    eventOf("D#TreeNodeSelectEvent", {});
    const int32_t tab = rebuiltFor("A");
    EXPECT_EQ(comboRow(tab), c.comboRow) << c.kind;
    // The row type's text is the stored kind as it stands, even "comboboxrow", which is none of
    // the eleven items offered.
    EXPECT_EQ(rowsOf(tab).at(1), std::string("Row Type | D#ComboBox rowType =") + c.kind +
                                     " editable:false items:11 Change>update_from_comboBox");
    DeleteObjectHard(row);
  }
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeTab, ThePropertyRowsFlagsAndTabAreShown) {
  const int32_t row = givePropertyRow(compartType("A1"), "InputRow", "Main");
  setAttr(row, "isReadOnly", "true");
  setAttr(row, "isFirstRespondent", "1");
  const Texts rows = rowsOf(rebuiltFor("A1"));
  // The caption "Main" is shown although the list has no items: the text comes from the row's own
  // tab, the items from the owner's property diagram, and Seed has none here.
  EXPECT_EQ(rows.at(3), "Tab | D#ComboBox caption =Main editable:true items:0 Change>select_propertyTab FocusLost>add_propertyTab");
  EXPECT_EQ(rows.at(4), "Is Read Only | D#CheckBox isReadOnly =true Change>update_propertyRow");
  // Both flags are read from the property row, not from the type; the two spellings, "true" and
  // "1", tick their boxes alike.
  EXPECT_EQ(rows.back(), "Is First Respondent | D#CheckBox isFirstRespondent =true Change>update_propertyRow");
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeTab, RebuildingTwiceDoublesNothing) {
  givePropertyRow(compartType("A"), "ComboBoxRow");
  const Texts first = rowsOf(rebuiltFor("A"));
  // The count is taken after the first rebuild, so an equal count after the second one shows that
  // the replaced components were deleted and not just unlinked.
  const int32_t components = objectCount("D#Component");
  EXPECT_EQ(rowsOf(rebuiltFor("A")), first);
  EXPECT_EQ(objectCount("D#Component"), components);
}

TEST_F(TypeTab, TheElementTypeGetsItsOwnTab) {
  const int32_t tab = rebuilt(rootNode());
  EXPECT_NE(attrOf(tab, "caption"), "CompartmentProperties");
  EXPECT_EQ(rowsOf(tab).front(), "Name | D#InputField caption =Seed Change>update_treeNode");
  EXPECT_TRUE(ui().messages().empty());
}

// The two failures come at different points. A node without a type is noticed before the tab is
// cleared, so the old rows stay; a type of a class the tab does not know is noticed after the
// clearing, so no rows are left. Each failure brings up the same message once.
TEST_F(TypeTab, ANodeWithoutTypeKeepsTheTabAndATypeOfAnotherClassEmptiesIt) {
  expectBox("Error in make_type_tab");
  expectBox("Error in make_type_tab");
  // The root's tab is built first, so there are known rows to compare with.
  const Texts before = rowsOf(rebuilt(rootNode()));
  const int32_t bare = createObject("D#TreeNode");
  EXPECT_EQ(rowsOf(rebuilt(bare)), before);
  const int32_t port = createObject("PortType");
  const int32_t portNode = createObject("D#TreeNode");
  link("D#TreeNode", "typeWithMapping", portNode, port);
  EXPECT_TRUE(rowsOf(rebuilt(portNode)).empty());
  EXPECT_EQ(boxTexts(), (Texts{"Error in make_type_tab", "Error in make_type_tab"}));
}

// The rows after the tab's need the selection in the first tree; without it the tab ends early.
TEST_F(TypeTab, WithoutSelectionTheTabStopsAfterTheTypesRows) {
  expectBox("Error in get_propertyRow");
  expectBox("Error in make_type_tab");
  const int32_t node = treeNodeOf(compartType("B"));
  // The selection made when the dialog opened is removed here.
  for (int32_t selected : partnersOf(tree(), "selected")) DeleteLink(main_test_kit::roleId("D#Tree", "selected"), tree(), selected);
  // The procedure is called directly, since the rebuilt helper would select the node again.
  const int32_t tab = procedure<T7_Var_2 (*)(T7_Var_2)>("make_type_tab")(cursorOn("D#TreeNode", node)).getCurrentObjID();
  // Of the seventeen rows of a full tab just the last, "Is First Respondent", is missing. The
  // failed lookup of the property row reports first, then the tab that needed it.
  EXPECT_EQ(rowsOf(tab).size(), 16u);
  EXPECT_EQ(boxTexts(), (Texts{"Error in get_propertyRow", "Error in make_type_tab"}));
}

TEST_F(TypeTab, ThePropertyRowOfTheSelectedType) {
  const auto propertyRow = [&] { return procedure<T7_Var_2 (*)()>("get_propertyRow")(); };
  selectNode(treeNodeOf(compartType("A")));
  // A selected type without a row gives 0 and no message; that is an ordinary state.
  EXPECT_EQ(propertyRow().getCurrentObjID(), 0);
  const int32_t row = givePropertyRow(compartType("A"), "InputRow");
  givePropertyRow(compartType("A"), "TagRow");
  // With two rows on the type the first one linked is returned, and the "TagRow" is passed over.
  EXPECT_EQ(propertyRow().getCurrentObjID(), row);
  EXPECT_TRUE(ui().messages().empty());
  // A selected node without a type also gives 0, but this time with a message, which tells the two
  // cases apart.
  selectNode(createObject("D#TreeNode"));
  expectBox("Error in get_propertyRow");
  EXPECT_EQ(propertyRow().getCurrentObjID(), 0);
  EXPECT_EQ(boxTexts(), Texts{"Error in get_propertyRow"});
}

TEST_F(TypeTab, TheStartingTextsOfTheChoices) {
  // Both functions have the same signature, so one helper calls either by name with a type and the
  // attribute to read.
  const auto value = [&](const char* function, int32_t type, const char* attrName) {
    const auto read = procedure<std::string (*)(T7_Var_2, std::string)>(function);
    return read(cursorOn("CompartType", type), attrName);
  };
  const int32_t a = compartType("A");
  EXPECT_EQ(value("get_elemType_combo_value", a, "rowType"), "");
  EXPECT_EQ(value("get_elemType_combo_tab_value", a, "caption"), "");
  givePropertyRow(a, "TagRow");
  EXPECT_EQ(value("get_elemType_combo_value", a, "rowType"), "TagRow");
  // The attribute asked for is read from the row, so one that was never set on it gives an empty
  // text.
  EXPECT_EQ(value("get_elemType_combo_value", a, "isEditable"), "");
  // The type has a row by now, but the row is on no tab, and so there is still no caption.
  EXPECT_EQ(value("get_elemType_combo_tab_value", a, "caption"), "");
  givePropertyRow(compartType("B"), "LabelRow", "Extra");
  EXPECT_EQ(value("get_elemType_combo_tab_value", compartType("B"), "caption"), "Extra");
}

// Adds property diagrams with their tabs to the fixture, since the captions offered come from the
// diagram of the selected type's owner.
class TabChoices : public TypeTab {
 protected:
  // The captions offered for the selected node, in order.
  Texts offered(int32_t node) {
    selectNode(node);
    // Each call fills a new combo box, so items and handlers of an earlier call cannot mix in.
    const int32_t combo = createObject("D#ComboBox");
    procedure<void (*)(T7_Var_2)>("fill_tab_comboBox")(cursorOn("D#ComboBox", combo));
    Texts items;
    for (int32_t item : partnersOf(combo, "item")) items.push_back(attrOf(item, "value"));
    Texts handlers;
    for (int32_t handler : partnersOf(combo, "eventHandler")) {
      handlers.push_back(attrOf(handler, "eventName") + ">" + attrOf(handler, "procedureName"));
    }
    // The check runs for every caller, those with a failing fill included: the two handlers must
    // be bound whether or not items are found.
    EXPECT_EQ(handlers, (Texts{"Change>select_propertyTab", "FocusLost>add_propertyTab"}));
    return items;
  }
  // The owner's class is passed along because the propertyDiagram role is looked up on it:
  // "ElemType" for Seed, "CompartType" for A. A caption given twice makes two separate tabs.
  static int32_t propertyFormOf(int32_t owner, const std::string& ownerClass, const Texts& captions) {
    const int32_t form = createObject("PropertyDiagram");
    link(ownerClass, "propertyDiagram", owner, form);
    for (const std::string& caption : captions) {
      const int32_t propertyTab = createObject("PropertyTab");
      setAttr(propertyTab, "caption", caption);
      link("PropertyDiagram", "propertyTab", form, propertyTab);
    }
    return form;
  }
};

TEST_F(TabChoices, TheNonEmptyCaptionsOfTheOwnersForm) {
  propertyFormOf(type("Seed"), "ElemType", {"Main", "", "Extra", "Main"});
  // The empty caption drops out, while the repeated "Main" is offered twice and the link order is
  // kept.
  EXPECT_EQ(offered(treeNodeOf(compartType("A"))), (Texts{"Main", "Extra", "Main"}));
  EXPECT_TRUE(ui().messages().empty());
}

// Only the parent's own form counts, one level up.
TEST_F(TabChoices, ASubCompartmentTypeLooksAtItsParentOnly) {
  propertyFormOf(type("Seed"), "ElemType", {"Main"});
  // A1 belongs to A, which has no form yet. Seed's "Main" is two levels up and must not be
  // offered.
  EXPECT_TRUE(offered(treeNodeOf(compartType("A1"))).empty());
  propertyFormOf(compartType("A"), "CompartType", {"Inner"});
  EXPECT_EQ(offered(treeNodeOf(compartType("A1"))), Texts{"Inner"});
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TabChoices, TheElementTypeAndAnUnownedTypeGetNoItems) {
  propertyFormOf(type("Seed"), "ElemType", {"Main"});
  // One event is made on purpose, so that there is something to delete: filling removes the first
  // dialog event, and the count falls by exactly one.
  eventOf("D#Event", {});
  const int32_t events = objectCount("D#Event");
  // For the element type the list stays empty without a message.
  EXPECT_TRUE(offered(rootNode()).empty());
  EXPECT_EQ(objectCount("D#Event"), events - 1);
  EXPECT_TRUE(ui().messages().empty());
  expectBox("Error in fill_tab_comboBox");
  expectBox("Error in fill_tab_comboBox");
  // Two ways to fail: a selected compartment type that no one owns, and a selected node that has
  // no type at all. Both leave the box empty with one message each.
  EXPECT_TRUE(offered(select(createObject("CompartType"))).empty());
  EXPECT_TRUE(offered(createObject("D#TreeNode")).empty());
  EXPECT_EQ(boxTexts(), (Texts{"Error in fill_tab_comboBox", "Error in fill_tab_comboBox"}));
}

// The handlers are bound before the missing owner is found; the steps are told by their numbers.
TEST_F(TabChoices, ACallTracesItsArgumentStepsAndReturn) {
  select(createObject("CompartType"));
  const int32_t combo = createObject("D#ComboBox");
  expectBox("Error in fill_tab_comboBox");
  procedure<void (*)(T7_Var_2)>("fill_tab_comboBox")(cursorOn("D#ComboBox", combo));
  // The trace starts with step 0 and the argument, here the combo box's id, and closes with step 0
  // and the return line. From step 4 it jumps to 10: with no owner found, the steps between are
  // not taken.
  EXPECT_EQ(lastTracedCall("fill_tab_comboBox"),
            (Texts{"   0 : procedure fill_tab_comboBox", "    comboBox = " + std::to_string(combo),
                   "   1 : bind \"Change\" to select_propertyTab", "   2 : bind \"FocusLost\" to add_propertyTab",
                   "   3 : delete the first dialog event",
                   "   4 : take the property diagram of the selected compartment type",
                   "  10 : show \"Error in fill_tab_comboBox\"", "   0 : end", "Return from  fill_tab_comboBox "}));
}

// One dialog's life, from its opening to its closing: each call traces the steps it takes, in the
// order it takes them. A call left empty was made by the case before it.
TEST_F(TabChoices, EachCallTracesTheStepsItTakes) {
  // One combo box serves the row-kind case and both tab cases, so its text and selection carry
  // over from one to the next unless a case sets them anew.
  const int32_t choices = createObject("D#ComboBox");
  const auto chosen = [&](const std::string& value) {
    // The earlier selection is unlinked first, so the handlers find a single chosen item. The
    // items themselves stay in the list.
    for (int32_t earlier : partnersOf(choices, "selected")) {
      DeleteLink(main_test_kit::roleId("D#ComboBox", "selected"), choices, earlier);
    }
    const int32_t item = createObject("D#Item");
    setAttr(item, "value", value);
    link("D#ComboBox", "item", choices, item);
    link("D#ComboBox", "selected", choices, item);
    setAttr(choices, "text", value);
  };
  // The buttons stand in the form's last component, the lower row. They are looked up when a case
  // runs, not when the table is built, so the form has to be open at that moment.
  const auto footButton = [&](const std::string& id) { return component(partnersOf(form(), "component").back(), id); };
  const int32_t table = createObject("D#VTable");
  // This link is what gives the blocking table its single row, "B", in the case for
  // fill_blockingTable.
  link("CompartType", "blocking", compartType("A"), compartType("B"));
  // The order of the cases is part of the test, as each works on the state the ones before it
  // left. The first cases read what opening the dialog in SetUp traced. Steps stand in the order
  // taken, not by number: get_from_comboBox takes 6 before 5. Missing numbers are branches not
  // taken, such as 9 and 10 of make_type_tab for a type without a row.
  const struct {
    const char* procedure;
    std::function<void()> call;
    Texts steps;
  } cases[] = {
      {"l2Click_BoxProperties",
       {},
       {"1 : make sure of the tree's link types", "2 : take the element type",
        "3 : take the element's own type", "6 : take the diagram type", "4 : hold the name compartment apart",
        "5 : choose the form's name", "7 : create the form \"Box Properties\"",
        "8 : the upper row, the tree column and the filled tree", "9 : the tab container and the tab \"tab1\"",
        "10 : the buttons \"AddChild\" and \"DeleteChild\"", "11 : fill the first tab",
        "12 : the tabs \"Mapping\", \"Transformations\" and \"UniversalTransformations\"",
        "13 : the lower row with the buttons \"Style\" and \"Close\"",
        "14 : queue the form's \"ShowModal\" and \"Delete\""}},
      {"add_rootNode",
       {},
       {"1 : create the node", "2 : set its text to \"NewElement\"", "3 : link it to the tree", "4 : return the node"}},
      {"make_compart_tree",
       {},
       {"1 : create the node below the parent node", "2 : set its text to the compartment type's caption",
        "3 : link the compartment type to it", "4 : the nodes of each sub-compartment type below it"}},
      {"make_elemType_property",
       {},
       {"1 : copy the element type", "2 : the seven common rows", "3 : test the type's exact class",
        "4 : caption \"BoxProperties\" and the five box rows", "6 : the pop-up section",
        "7 : the label \"PopUp\"", "8 : the table type with its three columns",
        "9 : the table and its handlers", "10 : a row for each item of the type's pop-up menu"}},
      {"make_universal_elem_tab",
       {},
       {"1 : a row for each procedure attribute", "2 : the container table of a box type"}},
      {"make_type_tab",
       [&] { rebuiltFor("A"); },
       {"1 : take the type tab", "2 : take the node's type", "3 : delete the tab's components",
        "4 : decide by the type's exact class", "5 : set the tab's caption to \"CompartmentProperties\"",
        "6 : the row \"Name\"", "7 : the row \"Row Type\"", "8 : the box \"ComboRow\"",
        "11 : the row \"Tab\"", "12 : the row \"Is Read Only\"",
        "13 : a row for each of the type's own flags and texts", "14 : the row \"Is First Respondent\"",
        "16 : return the tab"}},
      {"get_elemType_combo_value", {}, {"1 : start with the empty text", "2 : take the type's property row"}},
      {"get_from_comboBox",
       [&] {
         // The handler called is update_from_comboBox, which calls get_from_comboBox in its step
         // 4. This case checks the inner call, and the next one, left empty, checks the outer.
         chosen("CheckBoxRow");
         handle("update_from_comboBox", choices);
       },
       {"1 : take the form, the event, its combo box and the chosen item", "2 : the type is not stereotypable",
        "3 : choose the property diagram of the new row", "4 : create the row of the kind \"CheckBoxRow\"",
        "6 : link the calling row to the diagram", "5 : the type is stereotypable for a \"StereotypeRow\"",
        "7 : clear the part of the tab that follows the kind", "8 : rebuild that part for the kind",
        "9 : queue the tab's \"Refresh\"", "10 : delete the event"}},
      {"update_from_comboBox",
       {},
       {"1 : take the dialog's tree", "2 : take the tree's selected node", "3 : take the node's type",
        "4 : get the row kind from the combo box for the type"}},
      {"select_propertyTab",
       [&] {
         // The form with the tab "Main" is made first, so that choosing "Main" finds a tab to put
         // the row on.
         propertyFormOf(type("Seed"), "ElemType", {"Main"});
         chosen("Main");
         handle("select_propertyTab", choices);
       },
       {"1 : take the event", "2 : take its combo box", "3 : take the chosen item",
        "4 : take the selected node's compartment type", "5 : take the form of the compartment type's row",
        "6 : put the row on the form's tab \"Main\"", "7 : delete the event"}},
      {"add_propertyTab",
       [&] {
         // Just the text is set here, without an item: "Extra" is typed, not chosen, and no tab of
         // that caption exists yet.
         setAttr(choices, "text", "Extra");
         handle("add_propertyTab", choices);
       },
       {"1 : take the event and its combo box", "2 : take the selected node's compartment type",
        "3 : find or make the form of the compartment type's row", "4 : read the combo box's text",
        "5 : find or make the tab \"Extra\"", "6 : move the row from the main page to the tab",
        "8 : delete the event"}},
      {"fill_blocking_comboBox",
       [&] {
         procedure<void (*)(T7_Var_2, T7_Var_2)>("fill_blocking_comboBox")(
             cursorOn("CompartType", compartType("A")), cursorOn("D#ComboBox", createObject("D#ComboBox")));
       },
       {"1 : an item for each sub-compartment type, each followed by the types below it"}},
      {"fill_blockingTable",
       [&] {
         procedure<void (*)(T7_Var_2, T7_Var_2)>("fill_blockingTable")(cursorOn("D#VTable", table),
                                                                      cursorOn("CompartType", compartType("A")));
       },
       {"1 : a row for the blocked type \"B\"", "2 : its cell \"B\""}},
      {"open_style_box",
       [&] { handle("open_style_box", footButton("Style")); },
       {"1 : take the active element's diagram", "2 : queue the commands that open the style dialog"}},
      {"close_property",
       [&] { handle("close_property", footButton("Close")); },
       {"1 : take the active element's diagram", "2 : take the form", "3 : queue the form's closing",
        "4 : take the edited type and the element's own type", "5 : give the element its name compartment back",
        "6 : take the edited type's diagram type and its palette",
        "7 : delete every palette entry without element type",
        "8 : delete every property row without compartment type", "9 : delete every property tab without row",
        "10 : delete every property diagram without row or tab",
        "11 : rebuild the compartment order from the tree"}},
      {"newBox_Box_diagramType",
       [&] {
         const auto newBox = procedure<void (*)(T7_Var_2&)>("newBox_Box_diagramType");
         // The procedure takes its cursor by reference, so it needs a named variable; a temporary
         // would not bind.
         T7_Var_2 element = cursorOn("Edge", line);
         // This opens a second dialog, now for the line, after the case before it closed the
         // first. The last case reads its trace: the form is "Line Properties", and step 4,
         // holding the name compartment apart, does not occur.
         newBox(element);
       },
       {"1 : open the element-type dialog on the element"}},
      {"l2Click_BoxProperties",
       {},
       {"1 : make sure of the tree's link types", "2 : take the element type", "3 : take the element's own type",
        "6 : take the diagram type", "5 : choose the form's name", "7 : create the form \"Line Properties\"",
        "8 : the upper row, the tree column and the filled tree", "9 : the tab container and the tab \"tab1\"",
        "10 : the buttons \"AddChild\" and \"DeleteChild\"", "11 : fill the first tab",
        "12 : the tabs \"Mapping\", \"Transformations\" and \"UniversalTransformations\"",
        "13 : the lower row with the buttons \"Style\" and \"Close\"",
        "14 : queue the form's \"ShowModal\" and \"Delete\""}},
  };
  for (const auto& c : cases) {
    if (c.call) c.call();
    // The procedure's name goes into the failure text, since every case fails at this same line.
    EXPECT_EQ(tracedSteps(c.procedure), c.steps) << c.procedure;
  }
  // No message may come up in the whole run, so the empty list is checked once at the end.
  EXPECT_EQ(boxTexts(), Texts{});
}

TEST_F(TypeTab, TheRowKindsAreOfferedInOrderEachTime) {
  const int32_t combo = createObject("D#ComboBox");
  const auto fill = procedure<void (*)(T7_Var_2)>("fill_type_comboBox");
  fill(cursorOn("D#ComboBox", combo));
  // Unlike the palette line fill, this one does not clear the box: a second call appends the
  // eleven kinds again and gives twenty-two items.
  fill(cursorOn("D#ComboBox", combo));
  Texts items;
  for (int32_t item : partnersOf(combo, "item")) items.push_back(attrOf(item, "value"));
  const Texts kinds{"InputRow",    "InputRow+Button", "MultiLineTextBoxRow", "MultiLineTextBoxRow+Button",
                    "CheckBoxRow", "ComboBoxRow",     "ListBoxRow",          "GroupedInputsRow",
                    "TagRow",      "StereotypeRow",   "LabelRow"};
  Texts twice = kinds;
  twice.insert(twice.end(), kinds.begin(), kinds.end());
  EXPECT_EQ(items, twice);
  // Filling offers the kinds without choosing one; the text shown is set elsewhere, from the
  // type's property row.
  EXPECT_EQ(attrOf(combo, "text"), "");
}

}  // namespace
