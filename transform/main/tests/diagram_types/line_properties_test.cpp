// The "Line Properties" dialog of a line on a diagram type's diagram: it shows the line type that
// the line defines, and OK writes the name, the procedure names, the compartments and the pop-up
// menu into the tool definition, making the type when the line has none yet.
#include "diagram_types/domain_project.h"
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommandNames;
using main_test_kit::setAttr;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;
using Rows = std::vector<Texts>;

// Keeps one hand-made line that has a line kind but no type of its own. Tests open the dialog on
// it, change the controls in the repository, run OK and then read the type, style and compartments
// that the line is linked to.
class LineProperties : public main_testing::DomainTest {
 protected:
  // The line is created directly as repository objects, not drawn, so no drawing event takes part.
  // It starts with the style of its line kind and without a "target_type", which is why lineType()
  // gives 0 until OK succeeds.
  void SetUp() override {
    DomainTest::SetUp();
    lineKind = typeById("ElemType", "line");
    kindStyle = firstPartner(lineKind, "elemStyle");
    const int32_t box = typeById("ElemType", "box");
    edge = createObject("Edge");
    link("Element", "graphDiagram", edge, typeDiagram);
    link("Element", "elemType", edge, lineKind);
    link("Element", "elemStyle", edge, kindStyle);
    // The loop value is also the role name, so one pass links the start node and the next links
    // the end node.
    for (const char* end : {"start", "end"}) {
      const int32_t node = createObject("Node");
      link("Element", "elemType", node, box);
      link("Edge", end, edge, node);
    }
    // Two steps back along "source": from the diagram to the box that has it as target, and from
    // there to the diagram type, to which OK is expected to add the new line type.
    diagramType = firstPartner(firstPartner(typeDiagram, "source"), "source");
  }

  // The line is made the active element first and is also handed over on the cursor.
  void open() {
    activate(edge);
    runOn("l2Click_LineProperties", edge);
  }
  // Looks at direct components only and keeps their link order. The numbered access in field() and
  // table() depends on that order.
  static Ids componentsOfClass(int32_t container, const std::string& className) {
    Ids found;
    for (int32_t component : partnersOf(container, "component")) {
      if (classNameOf(component) == className) found.push_back(component);
    }
    return found;
  }
  // Rows count from 1 in the order of the dialog: field(3) is the third row, "L2Click Procedure
  // Name". A missing row or input field makes at() throw, which fails the test.
  static int32_t field(int row) {
    return componentsOfClass(componentsOfClass(form(), "D#Row").at(row - 1), "D#InputField").at(0);
  }
  static Texts fieldTexts() {
    Texts texts;
    for (int row = 1; row <= 9; ++row) texts.push_back(attrOf(field(row), "text"));
    return texts;
  }
  // Table 1 holds the compartments and table 2 the pop-up menu.
  static int32_t table(int n) { return componentsOfClass(form(), "D#VTable").at(n - 1); }
  void ok() { handle("newLine_ok_BoxProperies", partnersOf(form(), "defaultButton").at(0), "Click"); }
  // OK, then the dialog gone as the engine closes and deletes it.
  void okAndClose() {
    ok();
    // The old form has to go because form() returns the first one in the repository; left there,
    // it would be read in place of the form that the next open() builds.
    for (int32_t dialog : objectsOf("D#Form")) DeleteObjectHard(dialog);
  }
  int32_t lineType() const { return firstPartner(edge, "target_type"); }
  static Texts attrsOf(const Ids& objects, const std::string& attribute) {
    Texts values;
    for (int32_t object : objects) values.push_back(attrOf(object, attribute));
    return values;
  }
  // The values of an item are listed as id, caption, procedure, number and visibility, and the
  // expected rows in the tests use the same order.
  static Rows menuOf(int32_t type) {
    Rows items;
    for (int32_t item : partnersOf(firstPartner(type, "popUpDiagram"), "popUpElement")) {
      items.push_back({attrOf(item, "id"), attrOf(item, "caption"), attrOf(item, "procedure_name"), attrOf(item, "nr"),
                       attrOf(item, "visibility")});
    }
    return items;
  }

  int32_t lineKind = 0;
  int32_t kindStyle = 0;
  int32_t edge = 0;
  int32_t diagramType = 0;
};

// A line without a type must still give the complete dialog, with its nine labelled rows and both
// tables, all of them blank.
TEST_F(LineProperties, ALineWithoutTypeOpensEmpty) {
  open();
  ASSERT_NE(form(), 0);
  EXPECT_EQ(attrOf(form(), "caption"), "Line Properties");
  EXPECT_EQ(attrOf(form(), "buttonClickOnClose"), "true");
  Texts captions;
  for (int32_t row : componentsOfClass(form(), "D#Row")) {
    captions.push_back(attrOf(componentsOfClass(row, "D#Label").at(0), "caption"));
  }
  EXPECT_EQ(captions, (Texts{"Name", "Initial Procedure Name", "L2Click Procedure Name", "Update Procedure Name",
                             "Delete Procedure Name", "Copy Procedure Name", "Multiplicity", "Start Multiplicity",
                             "End Multiplicity"}));
  EXPECT_EQ(fieldTexts(), Texts(9, ""));
  EXPECT_TRUE(tableRows(table(1)).empty());
  EXPECT_TRUE(tableRows(table(2)).empty());
  const int32_t okButton = partnersOf(form(), "defaultButton").at(0);
  const int32_t cancel = partnersOf(form(), "cancelButton").at(0);
  EXPECT_EQ(attrOf(partnersOf(okButton, "eventHandler").at(0), "procedureName"), "newLine_ok_BoxProperies");
  EXPECT_EQ(attrOf(partnersOf(cancel, "eventHandler").at(0), "procedureName"), "close_BoxProperties");
  // The commands are only queued, as this test does not walk the chain. The form is therefore
  // still there to be inspected, although its deletion is already waiting.
  EXPECT_EQ(queuedCommandNames(), (Texts{"D#Command ShowModal", "D#Command Delete"}));
  EXPECT_TRUE(ui().messages().empty());
}

// The dialog's own tables are read, whatever other tables the repository holds.
TEST_F(LineProperties, OkMakesTheLineType) {
  // This stray table is older than those of the dialog and has no rows, so code that took the
  // first table of the repository would find no compartments.
  createObject("D#VTable");
  open();
  setAttr(field(1), "text", "Flow");
  setAttr(field(3), "text", "open_flow");
  setAttr(field(5), "text", "drop_flow");
  setAttr(field(7), "text", "1");
  addRow(table(1), {"Label"});
  addRow(table(1), {"Guard"});
  addRow(table(2), {"Delete", "delete"});
  // The deleted row stands between two kept ones, so the test shows both that it is left out and
  // that it uses up no number.
  setAttr(addRow(table(2), {"Gone", "copy"}), "deleted", "true");
  // The typed 7 is not kept: this is the second remaining row, so its menu item is expected with
  // number 2.
  addRow(table(2), {"Open", "open_flow", "7"});
  ok();

  const int32_t type = lineType();
  ASSERT_NE(type, 0);
  EXPECT_EQ(classNameOf(type), "EdgeType");
  EXPECT_EQ(attrOf(type, "id"), "Flow");
  EXPECT_EQ(attrOf(type, "caption"), "Flow");
  EXPECT_EQ(attrOf(type, "l2ClickEvent"), "open_flow");
  EXPECT_EQ(attrOf(type, "procDeleteElementDomain"), "drop_flow");
  EXPECT_EQ(attrOf(type, "multiplicity_constraint"), "1");
  const Ids diagramTypes = partnersOf(diagramType, "elemType");
  EXPECT_NE(std::find(diagramTypes.begin(), diagramTypes.end(), type), diagramTypes.end());
  const int32_t style = firstPartner(type, "elemStyle");
  EXPECT_EQ(classNameOf(style), "EdgeStyle");
  EXPECT_EQ(attrOf(style, "caption"), "Flow");
  // The line has exactly one style afterwards: the new one has replaced the style of its line
  // kind, while the kind lists the new style among its own.
  EXPECT_EQ(partnersOf(edge, "elemStyle"), Ids{style});
  const Ids kindStyles = partnersOf(lineKind, "elemStyle");
  EXPECT_NE(std::find(kindStyles.begin(), kindStyles.end(), style), kindStyles.end());
  // The same two names must arrive in three places and in the same order: as texts on the line, as
  // compartment types and as compartment styles.
  EXPECT_EQ(attrsOf(partnersOf(edge, "compartment"), "input"), (Texts{"Label", "Guard"}));
  EXPECT_EQ(attrsOf(partnersOf(type, "compartType"), "id"), (Texts{"Label", "Guard"}));
  EXPECT_EQ(attrsOf(partnersOf(type, "compartType"), "nr"), (Texts{"1", "2"}));
  EXPECT_EQ(attrsOf(partnersOf(style, "compartStyle"), "caption"), (Texts{"Label", "Guard"}));
  EXPECT_EQ(menuOf(type), (Rows{{"Delete", "Delete", "delete", "1", "true"}, {"Open", "Open", "open_flow", "2", "true"}}));
  const Texts queued = queuedCommandNames();
  // Only the last five commands are compared, since the two queued by opening the dialog are still
  // in front of them.
  EXPECT_EQ(Texts(queued.end() - 5, queued.end()),
            (Texts{"D#Command Close", "AfterConfigCmd", "OkCmd", "DefaultStyleCmd", "StyleDialogCmd"}));
  EXPECT_TRUE(ui().messages().empty());
}

// The compartments are listed where they are: renamed in place, one added after them, a deleted
// row keeping its compartment.
TEST_F(LineProperties, TheCompartmentsAreListedAndRenamedInPlace) {
  open();
  setAttr(field(1), "text", "Flow");
  for (const char* name : {"Label", "Guard", "Note"}) addRow(table(1), {name});
  okAndClose();
  open();
  EXPECT_EQ(tableRows(table(1)), (Rows{{"Label"}, {"Guard"}, {"Note"}}));
  const Ids rows = partnersOf(table(1), "vTableRow");
  // One row is renamed, the next is marked deleted and a fourth is added. Label, Guard, Note must
  // become Text, Guard, Note, Hint, numbered 1 to 4 without a gap.
  main_test_kit::setAttr(partnersOf(rows[0], "vTableCell").at(0), "value", "Text");
  setAttr(rows[1], "deleted", "true");
  addRow(table(1), {"Hint"});
  okAndClose();
  EXPECT_EQ(attrsOf(partnersOf(edge, "compartment"), "input"), (Texts{"Text", "Guard", "Note", "Hint"}));
  EXPECT_EQ(attrsOf(partnersOf(lineType(), "compartType"), "id"), (Texts{"Text", "Guard", "Note", "Hint"}));
  EXPECT_EQ(attrsOf(partnersOf(lineType(), "compartType"), "nr"), (Texts{"1", "2", "3", "4"}));
  // Equal lists do not prove the pairing, so each compartment is also followed to its own type.
  for (int32_t compartment : partnersOf(edge, "compartment")) {
    EXPECT_EQ(attrOf(firstPartner(compartment, "compartType"), "id"), attrOf(compartment, "input"));
  }
  EXPECT_TRUE(ui().messages().empty());
}

// Rows 2 and 4 show the same procedure: row 4 counts when the user changed it.
TEST_F(LineProperties, TheUpdateProcedureRowWinsWhenChanged) {
  open();
  setAttr(field(1), "text", "Flow");
  setAttr(field(2), "text", "first");
  okAndClose();
  EXPECT_EQ(attrOf(lineType(), "procCreateElementDomain"), "first");
  open();
  EXPECT_EQ(attrOf(field(2), "text"), "first");
  EXPECT_EQ(attrOf(field(4), "text"), "first");
  // Row 4 still holds the stored "first" and so counts as unchanged, which lets the "second" of
  // row 2 through. In the next round both rows differ from the stored value and row 4 decides.
  setAttr(field(2), "text", "second");
  okAndClose();
  EXPECT_EQ(attrOf(lineType(), "procCreateElementDomain"), "second");
  open();
  setAttr(field(2), "text", "third");
  setAttr(field(4), "text", "fourth");
  okAndClose();
  EXPECT_EQ(attrOf(lineType(), "procCreateElementDomain"), "fourth");
}

TEST_F(LineProperties, TheMenuIsShownAndRemovedWithItsRows) {
  open();
  setAttr(field(1), "text", "Flow");
  addRow(table(2), {"Delete", "delete"});
  addRow(table(2), {"Open", "open_flow"});
  okAndClose();
  open();
  // The rows were typed with two cells and come back with three, because the number given on
  // writing is shown as well.
  EXPECT_EQ(tableRows(table(2)), (Rows{{"Delete", "delete", "1"}, {"Open", "open_flow", "2"}}));
  for (int32_t row : partnersOf(table(2), "vTableRow")) setAttr(row, "deleted", "true");
  okAndClose();
  // Once all rows are deleted, the menu object itself is gone, not merely emptied.
  EXPECT_TRUE(partnersOf(lineType(), "popUpDiagram").empty());
  EXPECT_TRUE(ui().messages().empty());
}

// The whole dialog is read first: a row that does not read changes nothing and keeps it open.
TEST_F(LineProperties, ADialogThatDoesNotReadChangesNothing) {
  open();
  setAttr(field(1), "text", "Flow");
  addRow(table(1), {"Label"});
  // A menu row with a caption but no procedure cell cannot be read. The compartment row before it
  // is good, so its absence afterwards shows that nothing was written early.
  addRow(table(2), {"Delete"});
  const Texts queued = queuedCommandNames();
  ui().answerMessage(platform::ButtonOk, u"Error in update_copmartments_from_propertyBoxDiagram");
  ok();
  EXPECT_EQ(lineType(), 0);
  EXPECT_TRUE(partnersOf(edge, "compartment").empty());
  EXPECT_EQ(partnersOf(edge, "elemStyle"), Ids{kindStyle});
  // An unchanged queue means that no close command was added, so the dialog stays open for
  // correction.
  EXPECT_EQ(queuedCommandNames(), queued);
  EXPECT_EQ(ui().messages().size(), 1u);
}

TEST_F(LineProperties, ALineOutsideADiagramTypesDiagramOpensNothing) {
  // Without this link the line belongs to no diagram, and its diagram type cannot be reached.
  DeleteLink(main_test_kit::roleId("Element", "graphDiagram"), edge, typeDiagram);
  ui().answerMessage(platform::ButtonOk, u"Error in l2Click_LineProperties!");
  // The dialog is entered through another procedure than in open(), yet the expected message names
  // l2Click_LineProperties.
  runOn("newLine_Box_diagramType", edge);
  EXPECT_EQ(form(), 0);
  EXPECT_TRUE(queuedCommandNames().empty());
  EXPECT_EQ(ui().messages().size(), 1u);
}

}  // namespace
