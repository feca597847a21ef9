// The "Blocked Field" table of a compartment type on the transformations tab: the candidates it
// offers, the rows of the existing blocking links, and the links made again from the rows.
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

// Seed's compartment types A (with A1, which holds A11), T1 and C; the table belongs to T1.
class BlockingTable : public main_testing::TypeDialogTest {
 protected:
  // Builds the tree Seed with A, T1 and C, A with A1, and A1 with A11. The order of creation
  // matters: candidates are expected depth first in link order, so moving a line here changes the
  // lists the tests compare.
  void SetUp() override {
    TypeDialogTest::SetUp();
    openDialog(box);
    a = compartType("A", type("Seed"), "compartType");
    a1 = compartType("A1", a, "subCompartType");
    a11 = compartType("A11", a1, "subCompartType");
    t1 = compartType("T1", type("Seed"), "compartType");
    c = compartType("C", type("Seed"), "compartType");
    table = createObject("D#VTable");
  }

  static int32_t compartType(const std::string& caption, int32_t owner, const char* ownerRole) {
    const int32_t made = createObject("CompartType");
    setAttr(made, "caption", caption);
    // The role decides which class the link starts from: "compartType" hangs the type on an
    // element type, and any other role on a compartment type. Converting one side to std::string
    // compares the text and not the pointers.
    link(ownerRole == std::string("compartType") ? "ElemType" : "CompartType", ownerRole, owner, made);
    return made;
  }
  Texts choicesFor(int32_t compartTypeId) {
    // A fresh table type for each call, so that the first column is the one just added. The at()
    // calls throw if the column or its component was not made.
    const int32_t tableType = createObject("D#VTableType");
    procedure<T7_Var_2 (*)(T7_Var_2, std::string, T7_Var_2)>("add_ColumnType_blocking_ComboBox")(
        cursorOn("D#VTableType", tableType), "Blocked Field", cursorOn("CompartType", compartTypeId));
    const int32_t column = partnersOf(tableType, "column").at(0);
    EXPECT_EQ(attrOf(column, "caption"), "Blocked Field");
    Texts values;
    for (int32_t item : partnersOf(partnersOf(column, "defaultComponent").at(0), "item")) {
      values.push_back(attrOf(item, "value"));
    }
    return values;
  }
  // The cell holds a caption, not an object, so it may name a missing type or one that occurs
  // twice. Rows are linked in call order, which is also the order of the blocking links made from
  // them.
  int32_t addRow(const std::string& value) const {
    const int32_t row = createObject("D#VTableRow");
    link("D#VTable", "vTableRow", table, row);
    const int32_t cell = createObject("D#VTableCell");
    setAttr(cell, "value", value);
    link("D#VTableRow", "vTableCell", row, cell);
    return row;
  }
  void writeBack(int32_t edited, const char* handler = "update_blockingTable") {
    // The handler works on the compartment type selected in the dialog, so the selection must come
    // first.
    select(edited);
    handle(handler, table);
  }

  int32_t a = 0, a1 = 0, a11 = 0, t1 = 0, c = 0, table = 0;
};

TEST_F(BlockingTable, TheChoicesFollowTheCandidateOrderWithoutTheTypeItself) {
  // Depth first: A, then A1 and A11 below it, then C, with T1 itself left out.
  EXPECT_EQ(choicesFor(t1), (Texts{"A", "A1", "A11", "C"}));
  // For a sub-compartment type the candidates come from its owner's tree only. A1 is left out of
  // A's tree, but A11 below it is still offered.
  EXPECT_EQ(choicesFor(a1), (Texts{"A11"}));
}

// A sub-compartment link back up is followed once.
TEST_F(BlockingTable, ACircleOfSubCompartmentTypesEnds) {
  // A is listed a second time below A11 but not entered again, so the list goes on to C.
  link("CompartType", "subCompartType", a11, a);
  EXPECT_EQ(choicesFor(t1), (Texts{"A", "A1", "A11", "A", "C"}));
  // A caption that matches nothing forces the search through the whole circle, which must end
  // without a link.
  addRow("Missing");
  writeBack(t1);
  EXPECT_TRUE(partnersOf(t1, "blocking").empty());
}

// A compartment type of the element type that also stands below another one is offered with
// its sub-compartment types at both places.
TEST_F(BlockingTable, ATypeUnderTwoOwnersIsOfferedWithItsSubTypesBelowEach) {
  const int32_t shared = compartType("S", a, "subCompartType");
  compartType("S1", shared, "subCompartType");
  // This link is made last, so S comes after C in Seed's order. It was already listed below A, and
  // S1 follows it at both places.
  link("ElemType", "compartType", type("Seed"), shared);
  EXPECT_EQ(choicesFor(t1), (Texts{"A", "A1", "A11", "S", "S1", "C", "S", "S1"}));
}

TEST_F(BlockingTable, AnOwnerlessTypeOffersNothing) {
  const int32_t loose = createObject("CompartType");
  ui().answerMessage(platform::ButtonOk, u"Error in add_ColumnType_blocking_ComboBox");
  // The column and its component are still made, as choicesFor reads both; only the items are
  // absent.
  EXPECT_TRUE(choicesFor(loose).empty());
  EXPECT_EQ(ui().messages().size(), 1u);
}

// The first of a caption in candidate order wins; rows naming nothing are skipped silently.
TEST_F(BlockingTable, RowsLinkTheFirstCandidateOfTheirCaption) {
  // The twin hangs below C, the last candidate at the top, so the A11 below A1 is met first. The
  // links follow the order of the rows, C, A11, A1, and not that of the candidates.
  const int32_t twin = compartType("A11", c, "subCompartType");
  addRow("C");
  addRow("A11");
  addRow("");
  addRow("Nothing");
  addRow("A1");
  writeBack(t1);
  EXPECT_EQ(partnersOf(t1, "blocking"), (Ids{c, a11, a1}));
  EXPECT_NE(twin, a11);
  EXPECT_TRUE(ui().messages().empty());
  EXPECT_TRUE(objectsOf("D#Event").empty());
}

TEST_F(BlockingTable, ASubCompartmentTypeBlocksAmongItsSiblingsTree) {
  compartType("A12", a1, "subCompartType");
  addRow("A12");
  addRow("C");
  // A11 belongs to A1, so its candidates are A1's other sub-compartment types. A12 is among them,
  // while C lies outside and its row is skipped.
  writeBack(a11);
  ASSERT_EQ(partnersOf(a11, "blocking").size(), 1u);
  EXPECT_EQ(attrOf(partnersOf(a11, "blocking").at(0), "caption"), "A12");
  // The same rows written for A1 search the tree of A, which also holds A12 but not C.
  writeBack(a1);
  EXPECT_EQ(attrOf(partnersOf(a1, "blocking").at(0), "caption"), "A12");
  EXPECT_EQ(partnersOf(a1, "blocking").size(), 1u);
}

TEST_F(BlockingTable, TheTableShowsTheLinksAndDeletingARowDropsItsLink) {
  link("CompartType", "blocking", t1, c);
  link("CompartType", "blocking", t1, a11);
  // The rows follow the order of the links, so the first row stands for C and the second for A11.
  procedure<void (*)(T7_Var_2, T7_Var_2)>("fill_blockingTable")(cursorOn("D#VTable", table), cursorOn("CompartType", t1));
  const Ids rows = partnersOf(table, "vTableRow");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(attrOf(partnersOf(rows[1], "vTableCell").at(0), "value"), "A11");
  EXPECT_EQ(attrOf(rows[0], "deleted"), "false");
  link("D#VTable", "selectedRow", table, rows[0]);
  // The selected row is only marked as deleted and stays in the table. The links are then made
  // from the remaining row, which leaves A11.
  writeBack(t1, "delete_blockingTable");
  EXPECT_EQ(partnersOf(t1, "blocking"), (Ids{a11}));
  EXPECT_EQ(attrOf(rows[0], "deleted"), "true");
}

}  // namespace
