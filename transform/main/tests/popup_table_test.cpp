// The "PopUp" table of an element type's properties tab: the menu's items shown as rows, and
// the menu rebuilt from the rows when the focus leaves the table or a row is deleted.
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/type_dialog_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;
using Rows = std::vector<Texts>;

// Two directions are tested: fill() turns the menu of "Seed" into rows, and the
// update_popUpDiagram handler turns rows back into menu items. rows() and menuItems() read the two
// sides. A row holds id, procedure and number; an item also has a caption and a visibility.
class PopUpTable : public main_testing::TypeDialogTest {
 protected:
  // The handlers receive the table alone, so "Seed" must be selected for the update to know whose
  // menu it writes.
  void SetUp() override {
    TypeDialogTest::SetUp();
    openDialog(box);
    table = createObject("D#VTable");
    select(type("Seed"));
  }

  // Returns 0 when the type has no menu yet, which is how the tests see that the update created
  // one.
  int32_t menuOf(const std::string& typeId) const {
    const Ids menus = partnersOf(type(typeId), "popUpDiagram");
    return menus.empty() ? 0 : menus.front();
  }
  void addMenuItem(int32_t menu, const std::string& id, const std::string& nr) const {
    const int32_t item = createObject("PopUpElement");
    setAttr(item, "id", id);
    // The caption differs from the id on purpose: rows have no caption cell, so the rewritten item
    // shows where its caption comes from.
    setAttr(item, "caption", id + " shown");
    setAttr(item, "procedure_name", "copy");
    // With an empty nr the attribute stays unset, so the test can see how a missing number is
    // shown.
    if (!nr.empty()) setAttr(item, "nr", nr);
    link("PopUpDiagram", "popUpElement", menu, item);
  }
  void fill() {
    procedure<void (*)(T7_Var_2, T7_Var_2)>("fill_popUpDiagramTable")(cursorOn("D#VTable", table),
                                                                     cursorOn("ElemType", type("Seed")));
  }
  // A row as the dialog engine adds it for the insert button.
  int32_t addRow(const Texts& cells) const {
    const int32_t row = createObject("D#VTableRow");
    // Marks the row as new, in contrast to the rows that fill() makes from existing items. Cells
    // must be given in the order id, procedure, number.
    setAttr(row, "inserted", "true");
    link("D#VTable", "vTableRow", table, row);
    for (const std::string& value : cells) {
      const int32_t cell = createObject("D#VTableCell");
      setAttr(cell, "value", value);
      link("D#VTableRow", "vTableCell", row, cell);
    }
    return row;
  }
  Rows rows() const {
    Rows shown;
    for (int32_t row : partnersOf(table, "vTableRow")) {
      Texts cells;
      for (int32_t cell : partnersOf(row, "vTableCell")) cells.push_back(attrOf(cell, "value"));
      shown.push_back(cells);
    }
    return shown;
  }
  Rows menuItems() const {
    Rows items;
    for (int32_t item : partnersOf(menuOf("Seed"), "popUpElement")) {
      items.push_back({attrOf(item, "id"), attrOf(item, "caption"), attrOf(item, "procedure_name"), attrOf(item, "nr"),
                       attrOf(item, "visibility")});
    }
    return items;
  }

  int32_t table = 0;
};

TEST_F(PopUpTable, TheColumnOffersTheSixProceduresInAnEditableBox) {
  const int32_t tableType = createObject("D#VTableType");
  procedure<T7_Var_2 (*)(T7_Var_2, std::string)>("add_ColumnType_popUp_ComboBox")(cursorOn("D#VTableType", tableType),
                                                                                 "TransformationName");
  const int32_t column = partnersOf(tableType, "column").at(0);
  EXPECT_EQ(attrOf(column, "caption"), "TransformationName");
  EXPECT_EQ(attrOf(column, "editable"), "true");
  EXPECT_EQ(attrOf(column, "horizontalAlignment"), "-1");
  const int32_t combo = partnersOf(column, "defaultComponent").at(0);
  // The box is editable as well as the column, so a procedure outside the six can be typed, like
  // "my_procedure" in the round trip.
  EXPECT_EQ(attrOf(combo, "editable"), "true");
  Texts offered;
  for (int32_t item : partnersOf(combo, "item")) offered.push_back(attrOf(item, "value"));
  EXPECT_EQ(offered, (Texts{"properties_test", "delete", "delete_definition", "copy", "paste", "rename_all_occurrences"}));
}

// The rows show the ids and numbers; leaving the table writes the edited and added rows.
TEST_F(PopUpTable, ARoundTripRewritesTheMenuInRowOrder) {
  const int32_t menu = createObject("PopUpDiagram");
  link("ElemType", "popUpDiagram", type("Seed"), menu);
  addMenuItem(menu, "Open", "2");
  addMenuItem(menu, "Close", "");
  fill();
  // "Close" was given no number and is shown with "0".
  EXPECT_EQ(rows(), (Rows{{"Open", "copy", "2"}, {"Close", "copy", "0"}}));
  const Ids filled = partnersOf(table, "vTableRow");
  // The fill itself sets both flags, before any cell of the row is changed.
  EXPECT_EQ(attrOf(filled.at(0), "edited"), "true");
  EXPECT_EQ(attrOf(filled.at(0), "deleted"), "false");
  // The number cell is emptied after the fill. The update takes the empty text as 0 instead of
  // reporting it, unlike the texts in the test of bad numbers.
  setAttr(partnersOf(filled.at(1), "vTableCell").at(2), "value", "");
  addRow({"Own", "my_procedure", "7"});
  handle("update_popUpDiagram", table);
  // Items are written anew from the rows: the caption "Open shown" becomes the id "Open", and
  // visibility is "true" although the old items had none. The added row comes last.
  EXPECT_EQ(menuItems(), (Rows{{"Open", "Open", "copy", "2", "true"},
                               {"Close", "Close", "copy", "0", "true"},
                               {"Own", "Own", "my_procedure", "7", "true"}}));
  // The menu object stays the same one; its items alone are replaced, so links to the menu keep
  // their target.
  EXPECT_EQ(menuOf("Seed"), menu);
  EXPECT_TRUE(objectsOf("D#Event").empty());
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(PopUpTable, LeavingAnEmptyTableCreatesTheMenu) {
  fill();
  EXPECT_TRUE(rows().empty());
  handle("update_popUpDiagram", table);
  // Even with no rows the update creates a menu, and menuItems() below needs it to read from.
  ASSERT_NE(menuOf("Seed"), 0);
  EXPECT_EQ(attrOf(menuOf("Seed"), "id"), "PopUpDiagram");
  EXPECT_TRUE(menuItems().empty());
}

TEST_F(PopUpTable, DeletingTheOnlyRowEmptiesTheMenu) {
  // delete_table finds the row to delete through the selectedRow link, so the link must stand
  // before the handler runs.
  link("D#VTable", "selectedRow", table, addRow({"Only", "copy", "1"}));
  handle("update_popUpDiagram", table);
  // Proves that the item was written first; without it the empty menu afterwards would show
  // nothing about the deletion.
  ASSERT_EQ(menuItems().size(), 1u);
  handle("delete_table", table);
  EXPECT_TRUE(menuItems().empty());
  EXPECT_TRUE(objectsOf("D#Event").empty());
}

// A number the menu cannot take is reported, and the menu keeps the items it had.
TEST_F(PopUpTable, ABadNumberKeepsTheOldItems) {
  addRow({"Kept", "copy", "1"});
  handle("update_popUpDiagram", table);
  // The three texts fail in different ways: a letter, twenty digits that exceed even 64 bits, and
  // a fraction. None may be cut down to a leading number such as 1.
  for (const std::string bad : {"x1", "99999999999999999999", "1.5"}) {
    addRow({"Bad", "copy", bad});
    ui().answerMessage(platform::ButtonOk, platform::fromUtf8("Nr takes whole numbers only: \"" + bad + "\" is not taken."));
    handle("update_popUpDiagram", table);
    EXPECT_EQ(menuItems(), (Rows{{"Kept", "Kept", "copy", "1", "true"}})) << bad;
    // The bad row stays in the table but is marked deleted, so the next update passes it over.
    // Otherwise "x1" would be reported again in place of the next bad text.
    setAttr(partnersOf(table, "vTableRow").back(), "deleted", "true");
  }
  EXPECT_EQ(ui().messages().size(), 3u);
}

TEST_F(PopUpTable, AThousandRowsAreWritten) {
  for (int i = 0; i < 1000; ++i) addRow({"Item" + std::to_string(i), "paste", std::to_string(i)});
  handle("update_popUpDiagram", table);
  const Rows items = menuItems();
  ASSERT_EQ(items.size(), 1000u);
  // The last row must also be the last item, so a large table keeps its order as well as its
  // count.
  EXPECT_EQ(items.back(), (Texts{"Item999", "Item999", "paste", "999", "true"}));
}

}  // namespace
