// The value-item table of a combo-box or check-box compartment type in the element-type dialog:
// its columns and style choices, its rows filled from the type's value items, and the items
// made anew from the rows when the table loses the focus or a row is deleted. The test plays
// the dialog engine: it edits cells, adds and selects rows and raises the table's events.
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/type_table_tool.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;
using Rows = std::vector<Texts>;

class ValueItemTable : public main_testing::TypeTableTest {
 protected:
  void SetUp() override {
    TypeTableTest::SetUp();
    edited = type("Beta");
    kind = compartTypeOf(edited, "Kind");
    other = compartTypeOf(edited, "Other");
    select(kind);
    activateDefinitionOf(edited);
    kindBox = createObject("D#VerticalBox");
    setAttr(kindBox, "id", "ComboRow");
    link("D#Container", "component", tab(1), kindBox);
  }

  static int32_t compartTypeOf(int32_t elemType, const std::string& caption) {
    const int32_t compartType = createObject("CompartType");
    setAttr(compartType, "caption", caption);
    link("ElemType", "compartType", elemType, compartType);
    return compartType;
  }
  int32_t elemStyle(const std::string& caption, const std::string& id) const {
    const int32_t style = createObject("NodeStyle");
    setAttr(style, "caption", caption);
    setAttr(style, "id", id);
    link("ElemType", "elemStyle", edited, style);
    return style;
  }
  static int32_t compartStyle(int32_t compartType, const std::string& caption, const std::string& id) {
    const int32_t style = createObject("CompartStyle");
    setAttr(style, "caption", caption);
    setAttr(style, "id", id);
    link("CompartType", "compartStyle", compartType, style);
    return style;
  }
  // Both style lists offer something, so that building the table shows no message.
  void giveEveryTypeAStyle() {
    plain = elemStyle("Plain", "plain");
    bold = elemStyle("Bold", "bold");
    small = compartStyle(kind, "Small", "small");
    large = compartStyle(other, "Large", "large");
  }
  int32_t addItem(const std::string& value, int32_t withElemStyle = 0, int32_t withCompartStyle = 0,
                  const std::string& notation = "") const {
    const int32_t item = createObject("ChoiceItem");
    setAttr(item, "value", value);
    link("CompartType", "choiceItem", kind, item);
    if (withElemStyle != 0) link("ElemStyle", "choiceItem", withElemStyle, item);
    if (withCompartStyle != 0) link("CompartStyle", "choiceItem", withCompartStyle, item);
    if (!notation.empty()) {
      const int32_t shown = createObject("Notation");
      setAttr(shown, "value", notation);
      link("ChoiceItem", "notation", item, shown);
    }
    return item;
  }
  // The table built into the emptied "ComboRow" box while a dialog event is handled, as the
  // tab's builders build it.
  int32_t build(const char* builder = "add_comboBoxTable") {
    for (int32_t part : partnersOf(kindBox, "component")) DeleteObjectHard(part);
    eventOf("D#TreeNodeSelectEvent", {});
    procedure<void (*)(T7_Var_2)>(builder)(cursorOn("D#VerticalBox", kindBox));
    removeEvents();
    return tableOn(kindBox);
  }
  // The type's value items as the table shows them.
  static Rows itemsOf(int32_t compartType) {
    Rows items;
    for (int32_t item : partnersOf(compartType, "choiceItem")) {
      Texts shown{attrOf(item, "value")};
      for (const char* role : {"elemStyleByChoiceItem", "compartStyleByChoiceItem"}) {
        const Ids styles = partnersOf(item, role);
        shown.push_back(styles.empty() ? "" : attrOf(styles.front(), "caption"));
      }
      const Ids notations = partnersOf(item, "notation");
      shown.push_back(notations.empty() ? "" : attrOf(notations.front(), "value"));
      items.push_back(shown);
    }
    return items;
  }
  static Ids columnsOf(int32_t table) { return partnersOf(partnersOf(table, "type").at(0), "column"); }
  static Texts offered(int32_t table, int column) {
    Texts values;
    const int32_t comboBox = partnersOf(columnsOf(table).at(column), "defaultComponent").at(0);
    for (int32_t item : partnersOf(comboBox, "item")) values.push_back(attrOf(item, "value"));
    return values;
  }
  static void expectBox(const char* text) { ui().answerMessage(platform::ButtonOk, platform::fromUtf8(text)); }

  int32_t edited = 0;
  int32_t kind = 0;
  int32_t other = 0;
  int32_t kindBox = 0;
  int32_t plain = 0;
  int32_t bold = 0;
  int32_t small = 0;
  int32_t large = 0;
};

// What tells the two tables apart.
struct TableKind {
  const char* builder;
  const char* title;
  Texts buttons;  // insert and delete captions of the table type
  const char* columnsEditable;
  const char* tableEditable;  // "" when the table leaves it to its type
};

void PrintTo(const TableKind& kind, std::ostream* out) { *out << kind.builder; }

class EachValueItemTable : public ValueItemTable, public testing::WithParamInterface<TableKind> {};

TEST_P(EachValueItemTable, TheTableHasItsTitleColumnsAndHandlers) {
  giveEveryTypeAStyle();
  const int32_t table = build(GetParam().builder);
  ASSERT_NE(table, 0);
  const Ids parts = partnersOf(kindBox, "component");
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(classNameOf(parts[0]), "D#HorizontalBox");
  EXPECT_EQ(attrOf(parts[0], "id"), "hbox");
  EXPECT_EQ(attrOf(parts[0], "horizontalAlignment"), "1");
  const int32_t label = partnersOf(parts[0], "component").at(0);
  EXPECT_EQ(attrOf(label, "id"), "cTable");
  EXPECT_EQ(attrOf(label, "caption"), GetParam().title);
  EXPECT_EQ(parts[1], table);
  EXPECT_EQ(attrOf(table, "id"), "VTable");
  EXPECT_EQ(attrOf(table, "minimumWidth"), "270");
  EXPECT_EQ(attrOf(table, "editable"), GetParam().tableEditable);
  const int32_t tableType = partnersOf(table, "type").at(0);
  EXPECT_EQ(attrOf(tableType, "editable"), "true");
  EXPECT_EQ(attrOf(tableType, "minimumWidth"), "300");
  EXPECT_EQ(attrOf(tableType, "rowHeight"), "20");
  EXPECT_EQ((Texts{attrOf(tableType, "insertButtonCaption"), attrOf(tableType, "deleteButtonCaption")}),
            GetParam().buttons);
  Rows columns;
  for (int32_t column : columnsOf(table)) {
    const int32_t editor = partnersOf(column, "defaultComponent").at(0);
    columns.push_back({attrOf(column, "caption"), attrOf(column, "editable"), attrOf(column, "defaultValue"),
                       attrOf(column, "horizontalAlignment"), classNameOf(editor), attrOf(editor, "editable")});
  }
  const std::string editable = GetParam().columnsEditable;
  EXPECT_EQ(columns, (Rows{{"ChoiceItem", "true", "", "-1", "D#TextBox", "true"},
                           {"ElemStyle", editable, "SingleRow", "-1", "D#ComboBox", "false"},
                           {"CompartStyle", editable, "SingleRow", "-1", "D#ComboBox", "false"},
                           {"Notation", "true", "", "-1", "D#TextBox", "true"}}));
  EXPECT_EQ(boundProcedure(table, "FocusLost"), "update_comboBoxTable");
  EXPECT_EQ(boundProcedure(table, "DeleteButtonClick"), "delete_comboBoxTable");
  EXPECT_TRUE(ui().messages().empty());
}

// The style lists hold the choice of no style first; every table of the element type offers
// the styles of all its compartment types.
TEST_P(EachValueItemTable, TheStyleColumnsOfferTheElementTypesStylesByCaption) {
  giveEveryTypeAStyle();
  compartStyle(other, "Large", "large2");
  const int32_t table = build(GetParam().builder);
  EXPECT_EQ(offered(table, 1), (Texts{"", "Plain", "Bold"}));
  EXPECT_EQ(offered(table, 2), (Texts{"", "Small", "Large", "Large"})) << "equal captions give equal items";
  EXPECT_TRUE(ui().messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachValueItemTable,
                         testing::Values(TableKind{"add_comboBoxTable", "combo BoxTable",
                                                   {"AddChoiceItem", "DeleteChoiceItem"}, "false", ""},
                                         TableKind{"add_checkBoxTable", "check BoxTable",
                                                   {"AddTaggedValue", "DeleteTaggedValue"}, "true", "false"}),
                         [](const testing::TestParamInfo<TableKind>& info) { return std::string(info.param.builder); });

TEST_F(ValueItemTable, MissingStylesAreReportedAndOnlyNoStyleIsOffered) {
  expectBox("Error in add_ColumnType_ComboBox");
  expectBox("Error in add_ColumnType_ComboBox_compartStyles");
  const int32_t bare = build();
  EXPECT_EQ(offered(bare, 1), Texts{""});
  EXPECT_EQ(offered(bare, 2), Texts{""});
  // A compartment type without style ends the list: the types after it are not offered.
  plain = elemStyle("Plain", "plain");
  compartStyle(other, "Large", "large");
  expectBox("Error in add_ColumnType_ComboBox_compartStyles");
  EXPECT_EQ(offered(build(), 2), Texts{""});
  EXPECT_EQ(ui().messages().size(), 3u);
}

TEST_F(ValueItemTable, WithoutAnActiveElementTheStyleColumnsOfferNothing) {
  giveEveryTypeAStyle();
  for (int32_t collection : main_test_kit::objectsOf("Collection")) DeleteObjectHard(collection);
  expectBox("Error in add_ColumnType_ComboBox");
  expectBox("Error in add_ColumnType_ComboBox_compartStyles");
  const int32_t table = build();
  EXPECT_TRUE(offered(table, 1).empty());
  EXPECT_TRUE(offered(table, 2).empty());
  EXPECT_EQ(columnsOf(table).size(), 4u) << "the table is built all the same";
}

// One row per item in link order, only the first style or notation shown, no row flag set.
TEST_F(ValueItemTable, TheRowsShowTheItemsWithTheirFirstStylesAndNotation) {
  giveEveryTypeAStyle();
  addItem("one", plain, small, "1");
  const int32_t two = addItem("two", bold, large);
  link("ElemStyle", "choiceItem", plain, two);
  addItem("three");
  const int32_t table = build();
  EXPECT_EQ(shownRows(table), (Rows{{"one", "Plain", "Small", "1"}, {"two", "Bold", "Large", ""}, {"three", "", "", ""}}));
  for (int32_t row : partnersOf(table, "vTableRow")) {
    for (const char* flag : {"edited", "inserted", "deleted"}) EXPECT_EQ(attrOf(row, flag), "") << flag;
  }
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(ValueItemTable, ATableWithoutTypeInTheTreeIsReportedAndStaysEmpty) {
  giveEveryTypeAStyle();
  addItem("one");
  for (int32_t shown : partnersOf(node, "typeWithMapping"))
    DeleteLink(main_test_kit::roleId("D#TreeNode", "typeWithMapping"), node, shown);
  expectBox("Error in fill_comboBoxTable");
  EXPECT_TRUE(shownRows(build()).empty());
  EXPECT_EQ(ui().messages().size(), 1u);
}

// A check-box type starts with "true" and "false", made once, and its table has no buttons.
TEST_F(ValueItemTable, ACheckBoxTypeGetsTrueAndFalseOnce) {
  giveEveryTypeAStyle();
  const int32_t table = build("add_checkBoxTable");
  EXPECT_EQ(shownRows(table), (Rows{{"true", "", "", ""}, {"false", "", "", ""}}));
  EXPECT_EQ(shownRows(build("add_checkBoxTable")), (Rows{{"true", "", "", ""}, {"false", "", "", ""}}));
  EXPECT_EQ(partnersOf(kind, "choiceItem").size(), 2u);
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(ValueItemTable, TheCheckBoxItemsNeedTheHandlersEventAndKeepOtherItems) {
  addItem("maybe");
  eventOf("D#Event", {});
  procedure<void (*)()>("make_checkBoxTable")();
  EXPECT_EQ(itemsOf(kind), (Rows{{"maybe", "", "", ""}}));
  EXPECT_EQ(objectCount("D#Event"), 0) << "the handler's event goes";
  const int32_t empty = compartTypeOf(edited, "Empty");
  select(empty);
  expectBox("Error in make_checkBoxTable");
  procedure<void (*)()>("make_checkBoxTable")();
  EXPECT_TRUE(partnersOf(empty, "choiceItem").empty());
  EXPECT_EQ(ui().messages().size(), 1u);
}

// Leaving an unchanged table makes new items with the same values, styles, notations and order;
// a style whose caption differs from its id keeps its link.
TEST_F(ValueItemTable, AnUnchangedTableKeepsItsItemsAndStyleLinks) {
  giveEveryTypeAStyle();
  setAttr(plain, "id", "an older id");
  const int32_t first = addItem("one", plain, large, "1");
  addItem("two", bold, small);
  addItem("two");
  const Rows before = itemsOf(kind);
  const int32_t table = build();
  loseFocus(table);
  EXPECT_EQ(itemsOf(kind), before);
  EXPECT_EQ(ObjectExists(first), 0) << "every item is made anew";
  EXPECT_EQ(objectCount("Notation"), 1);
  EXPECT_EQ(objectCount("D#Event"), 0);
  EXPECT_TRUE(ui().messages().empty());
}

// A style cell names a style by caption, then by id; the column's default text, an unknown text
// and an empty cell name none, even beside a style whose id is empty.
TEST_F(ValueItemTable, StyleCellsNameStylesByCaptionThenId) {
  giveEveryTypeAStyle();
  setAttr(plain, "id", "Bold");
  const int32_t unnamed = elemStyle("Unnamed", "");
  const int32_t twin = compartStyle(other, "Small", "twin");
  const int32_t table = build();
  appendRow(table, {"caption first", "Bold", "Large", ""});
  appendRow(table, {"by id", "bold", "small", ""});
  appendRow(table, {"twice", "", "Small", ""});
  insertRow(table);
  appendRow(table, {"unknown", "Nothing", "", "n"});
  loseFocus(table);
  EXPECT_EQ(itemsOf(kind), (Rows{{"caption first", "Bold", "Large", ""},
                                 {"by id", "Bold", "Small", ""},
                                 {"twice", "", "Small", ""},
                                 {"", "", "", ""},
                                 {"unknown", "", "", "n"}}));
  EXPECT_TRUE(partnersOf(unnamed, "choiceItem").empty());
  EXPECT_TRUE(partnersOf(twin, "choiceItem").empty()) << "of two equal captions the first type's style";
  EXPECT_TRUE(ui().messages().empty());
}

// The delete button marks the selected row deleted through the shared delete step, then the
// write-back makes the other rows' items again, in order.
TEST_F(ValueItemTable, DeletingARowRemovesItsItem) {
  giveEveryTypeAStyle();
  addItem("one", plain);
  addItem("two", bold, small, "2");
  addItem("three");
  const int32_t table = build();
  const int32_t second = partnersOf(table, "vTableRow").at(1);
  clickDelete(table, second);
  EXPECT_EQ(attrOf(second, "deleted"), "true");
  EXPECT_EQ(itemsOf(kind), (Rows{{"one", "Plain", "", ""}, {"three", "", "", ""}}));
  EXPECT_EQ(objectCount("Notation"), 0);
  for (int32_t row : partnersOf(table, "vTableRow")) clickDelete(table, row);
  EXPECT_TRUE(partnersOf(kind, "choiceItem").empty());
  EXPECT_EQ(objectCount("D#Event"), 0);
  EXPECT_TRUE(ui().messages().empty());
}

// Without a selected row nothing is marked, and the write-back still writes every row.
TEST_F(ValueItemTable, ADeleteClickWithoutSelectedRowIsReported) {
  giveEveryTypeAStyle();
  addItem("one");
  const int32_t table = build();
  appendRow(table, {"two", "", "", ""});
  tableEvent(table, "DeleteButtonClick");
  expectBox("Error in set_row_deleted");
  procedure<void (*)()>(boundProcedure(table, "DeleteButtonClick"))();
  EXPECT_EQ(itemsOf(kind), (Rows{{"one", "", "", ""}, {"two", "", "", ""}}));
  EXPECT_EQ(ui().messages().size(), 1u);
}

// A table that cannot be read, or cannot be found, leaves the items as they were.
TEST_F(ValueItemTable, AnUnreadableTableKeepsTheItems) {
  giveEveryTypeAStyle();
  addItem("one", plain, small, "1");
  const Rows before = itemsOf(kind);
  const int32_t table = build();
  appendRow(table, {"short", "Plain"});
  expectBox("Error in update_comboBoxTable");
  loseFocus(table);
  EXPECT_EQ(itemsOf(kind), before);
  DeleteLink(main_test_kit::roleId("D#Container", "component"), tab(1), kindBox);
  link("D#Container", "component", tab(2), kindBox);
  expectBox("Error in get_exact_component_from_container_by_id");
  loseFocus(table);
  EXPECT_EQ(itemsOf(kind), before);
  EXPECT_EQ(objectCount("D#Event"), 0);
}

// Without the handler's event, a compartment type in the tree or an element type behind the
// active element the items stay as they were.
TEST_F(ValueItemTable, WithoutEventTypeOrElementTypeNothingIsWritten) {
  giveEveryTypeAStyle();
  addItem("one");
  const int32_t table = build();
  editCell(table, 0, 0, "changed");
  expectBox("Error in update_comboBoxTable");
  procedure<void (*)()>("update_comboBoxTable")();
  for (int32_t shown : partnersOf(node, "typeWithMapping"))
    DeleteLink(main_test_kit::roleId("D#TreeNode", "typeWithMapping"), node, shown);
  expectBox("Error in update_comboBoxTable");
  loseFocus(table);
  EXPECT_EQ(objectCount("D#Event"), 0) << "the event goes once the form is found";
  select(edited);
  expectBox("Error in update_comboBoxTable");
  loseFocus(table);
  select(kind);
  for (int32_t collection : main_test_kit::objectsOf("Collection")) DeleteObjectHard(collection);
  expectBox("Error in update_comboBoxTable");
  loseFocus(table);
  EXPECT_EQ(itemsOf(kind), (Rows{{"one", "", "", ""}}));
  EXPECT_EQ(ui().messages().size(), 4u);
}

// Rows as users leave them: empty and repeated values, and many rows.
TEST_F(ValueItemTable, EveryRowNotDeletedBecomesAnItem) {
  giveEveryTypeAStyle();
  const int32_t table = build();
  appendRow(table, {"", "", "", ""});
  appendRow(table, {"same", "", "", ""});
  appendRow(table, {"same", "", "", ""});
  for (int i = 0; i < 1000; ++i) appendRow(table, {"v" + std::to_string(i), "Bold", "Small", "n"});
  loseFocus(table);
  const Rows items = itemsOf(kind);
  ASSERT_EQ(items.size(), 1003u);
  EXPECT_EQ(items[0], (Texts{"", "", "", ""}));
  EXPECT_EQ(items[1], items[2]);
  EXPECT_EQ(items[1002], (Texts{"v999", "Bold", "Small", "n"}));
  EXPECT_TRUE(ui().messages().empty());
}

// A read-only check-box column, as tables that show a flag per row use it.
TEST_F(ValueItemTable, CheckBoxColumnsAreReadOnlyAndHaveNoDefault) {
  const int32_t tableType = createObject("D#VTableType");
  const auto addColumn = procedure<T7_Var_2 (*)(T7_Var_2, std::string)>("add_ColumnType_CheckBox");
  const int32_t first = addColumn(cursorOn("D#VTableType", tableType), "Shown").getCurrentObjID();
  const int32_t second = addColumn(cursorOn("D#VTableType", tableType), "Hidden").getCurrentObjID();
  EXPECT_EQ(partnersOf(tableType, "column"), (Ids{first, second}));
  Rows columns;
  for (int32_t column : {first, second}) {
    const Ids editors = partnersOf(column, "defaultComponent");
    ASSERT_EQ(editors.size(), 1u);
    columns.push_back({attrOf(column, "caption"), attrOf(column, "editable"), attrOf(column, "defaultValue"),
                       attrOf(column, "horizontalAlignment"), classNameOf(editors[0]), attrOf(editors[0], "editable"),
                       attrOf(column, "id")});
  }
  EXPECT_EQ(columns, (Rows{{"Shown", "false", "", "-1", "D#CheckBox", "false", ""},
                           {"Hidden", "false", "", "-1", "D#CheckBox", "false", ""}}));
  EXPECT_NE(partnersOf(first, "defaultComponent"), partnersOf(second, "defaultComponent"));
}

}  // namespace
