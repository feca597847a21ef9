// The three diagram types with their menus, palettes and toolbars, the box kind of the
// diagram-type diagram, and the ties the root procedure adds, as it leaves them in a new tool's
// repository.
#include <gtest/gtest.h>

#include "const/procedures.h"
#include "platform/testing/recording_ui.h"
#include "support/definition_reader.h"
#include "support/kind_dump.h"

namespace const_test {
namespace {

using platform::testing::testUi;

// The order is that of the fields in the expected strings, which are compared as one text joined
// by bars; reordering names here breaks those comparisons.
const std::vector<std::string> kDiagramTypeAttrs = {"id",       "caption",    "layoutMode", "layoutAlgorithm",
                                                    "bkgColor", "screenZoom", "printZoom"};

// Each entry as "box" or "line", its id, caption, picture and nr, and the ids of its element
// types; every entry is checked to be linked back to the palette.
std::vector<std::string> paletteEntries(const T7_Var_2& palette) {
  std::vector<std::string> entries;
  for (const T7_Var_2& entry : partners(palette, "paletteElement", "PaletteElement")) {
    // The palette was reached from one side of the link and is checked here from the other. A
    // failure is recorded without ending the walk.
    EXPECT_TRUE(firstPartner(entry, "palette", "Palette").isEqual(palette));
    std::string types;
    // Each id brings its own leading space, so an entry with two types ends in "-> generalization
    // subclassOf" and one without types ends in "->".
    for (const T7_Var_2& type : partners(entry, "elemType", "ElemType")) types += " " + value(type, "id");
    // Whatever is not a PaletteBox is reported as a line, without a check of its class.
    entries.push_back(std::string(entry.isTypeOf("PaletteBox") ? "box " : "line ") +
                      values(entry, {"id", "caption", "picture", "nr"}) + " ->" + types);
  }
  return entries;
}

// Runs the whole root procedure before each test, so a test body begins with one complete default
// definition.
class DefaultDefinitionTest : public DefinitionTest {
 protected:
  void SetUp() override {
    DefinitionTest::SetUp();
    T7_Func_const();
    // Lookups by id report a miss as a message, so an empty list shows that the definition was
    // built without one. The check does not abort the set-up, and the test body still runs after a
    // failure.
    EXPECT_TRUE(testUi().messages().empty());
  }
};

TEST_F(DefaultDefinitionTest, ProjectDiagramTypeHasEmptyPaletteAndToolbarAndOneItem) {
  T7_Var_2 project = onlyObject("GraphDiagramType", "projectDiagram");
  EXPECT_EQ(values(project, kDiagramTypeAttrs), "projectDiagram|Project Diagram|0|3|16775408|1000|1000");

  const std::vector<T7_Var_2> palettes = partners(project, "palette", "Palette");
  // ASSERT rather than EXPECT, because the next line indexes the first element and must not run on
  // an empty list.
  ASSERT_EQ(palettes.size(), 1u);
  EXPECT_TRUE(partners(palettes[0], "paletteElement", "PaletteElement").empty());
  const std::vector<T7_Var_2> toolbars = partners(project, "toolbar", "Toolbar");
  ASSERT_EQ(toolbars.size(), 1u);
  EXPECT_TRUE(partners(toolbars[0], "tool", "Tool").empty());
  EXPECT_TRUE(partners(project, "elemType", "ElemType").empty());

  // The creator links the menu to the diagram type from the menu's side, through eType; reading it
  // here through RClickEmpty checks the opposite end of the same link.
  const std::vector<T7_Var_2> popUps = partners(project, "RClickEmpty", "PopUpDiagram");
  ASSERT_EQ(popUps.size(), 1u);
  EXPECT_EQ(value(popUps[0], "id"), "");
  // An item reads as caption, procedure and nr. The nr is 1 because the menu had no items, so the
  // largest was 0.
  EXPECT_EQ(popUpItems(popUps[0]), "Specification Diagram:show_specificationDgr:1");
  T7_Var_2 item = firstPartner(popUps[0], "popUpElement", "PopUpElement");
  EXPECT_EQ(values(item, {"id", "caption", "visibility", "nr", "procedure_name"}),
            "Specification Diagram|Specification Diagram|true|1|show_specificationDgr");
}

TEST_F(DefaultDefinitionTest, BoxKindOfTheDiagramTypeDiagram) {
  T7_Var_2 diagramType = onlyObject("GraphDiagramType", "diagramTypeDiagram");
  T7_Var_2 box = onlyObject("NodeType", "box");
  EXPECT_TRUE(firstPartner(box, "graphDiagramType", "GraphDiagramType").isEqual(diagramType));
  EXPECT_EQ(values(box, {"id", "caption", "procCreateElementDomain", "procDeleteElementDomain", "l2ClickEvent",
                         "procDeleteElement"}),
            "box|box|add_type|delete_elem|l2Click_BoxProperties|");

  const std::vector<T7_Var_2> compartTypes = partners(box, "compartType", "CompartType");
  ASSERT_EQ(compartTypes.size(), 1u);
  // The text ends in a bar because addNameCompartType writes no nr on the type, unlike the
  // numbered compartment types.
  EXPECT_EQ(values(compartTypes[0], {"id", "caption", "nr"}), "VQ#Name|VQ#Name|");
  const std::vector<T7_Var_2> nameStyles = partners(compartTypes[0], "compartStyle", "CompartStyle");
  ASSERT_EQ(nameStyles.size(), 1u);
  // The caption repeats the id as none was given; nr 1 and alignment 1 are the two values passed,
  // and the rest are the defaults, such as Arial in size 9. The last field is blank because
  // isVisible was absent and so not written.
  EXPECT_EQ(values(nameStyles[0], kCompartStyleAttrs), "VQ#Name|VQ#Name|1|1|0||0|0|1|0|0|1|0|Arial|1|0|9|0|0|");
  // Being outside any element style keeps this style out of the root procedure's pairing; its tie
  // to the type comes from addNameCompartType alone.
  EXPECT_TRUE(partners(nameStyles[0], "elemStyle", "ElemStyle").empty());

  const std::vector<T7_Var_2> entries = partners(box, "paletteElement", "PaletteElement");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(values(entries[0], {"id", "caption", "picture", "nr"}), "Box|Box|deployment_d.bmp|1");

  const std::vector<T7_Var_2> popUps = partners(box, "popUpDiagram", "PopUpDiagram");
  ASSERT_EQ(popUps.size(), 1u);
  EXPECT_EQ(value(popUps[0], "id"), "box");
  // Two colons in a row, as in "Cut::3", mark an item without a procedure name. Such items still
  // take a number, so the sequence runs from 1 to 7 without a gap.
  EXPECT_EQ(popUpItems(popUps[0]),
            "Add ElemStyle:new_ElemStyle1:1, Add CompartStyles:make_compartment_style_form:2, Cut::3, Copy::4, "
            "Delete:delete:5, Properties:l2Click_BoxProperties:6, Kavu Test:kavu_test:7");

  const std::vector<T7_Var_2> styles = partners(box, "elemStyle", "ElemStyle");
  ASSERT_EQ(styles.size(), 1u);
  // After id and caption come the shared values up to line colour 0, then the picture values, and
  // last the width 110 and height 45.
  EXPECT_EQ(values(styles[0], kNodeStyleAttrs), "box|box|1|0|1|0|0|15655141|0||0|0|1|0|110|45");
  // With no compartment styles here, the pairing step returns early for this kind, which is why
  // its name type has exactly one style above.
  EXPECT_TRUE(partners(styles[0], "compartStyle", "CompartStyle").empty());
}

TEST_F(DefaultDefinitionTest, DiagramTypesInCreationOrder) {
  std::vector<std::string> ids;
  // Walks the diagram types from the root of the class, as the pairing step does, rather than
  // looking them up by id.
  T7_Var_2 diagramType("GraphDiagramType");
  ASSERT_TRUE(diagramType.setFirstToRoot("GraphDiagramType"));
  do {
    ids.push_back(values(diagramType, kDiagramTypeAttrs));
  } while (diagramType.next());
  // The order follows the calls in T7_Func_const: the tool diagram, the project diagram, then the
  // diagram-type diagram. Moving a call there changes this list.
  EXPECT_EQ(ids, (std::vector<std::string>{"specificationDgr|Specification Diagram|0|3|16775408|1000|1000",
                                           "projectDiagram|Project Diagram|0|3|16775408|1000|1000",
                                           "diagramTypeDiagram|diagramTypeDiagram|0|3|16775408|1000|1000"}));
}

TEST_F(DefaultDefinitionTest, ToolDiagramMenuToolbarAndPalette) {
  T7_Var_2 toolDiagram = onlyObject("GraphDiagramType", "specificationDgr");
  const std::vector<T7_Var_2> popUps = partners(toolDiagram, "RClickEmpty", "PopUpDiagram");
  ASSERT_EQ(popUps.size(), 1u);
  EXPECT_EQ(value(popUps[0], "id"), "popUpDgr");
  // The numbers skip 3, so the five items end at 6; a nr gives the order in the menu and not a
  // count of items.
  EXPECT_EQ(popUpItems(popUps[0]),
            "Export:specific_export:1, Import:import:2, Import Setara:setara_import:4, Add ToolBar:add_toolbar:5, "
            "Add PopUp:add_popUp:6");
  EXPECT_TRUE(partners(toolDiagram, "RClickCollection", "PopUpDiagram").empty());
  const std::vector<T7_Var_2> toolbars = partners(toolDiagram, "toolbar", "Toolbar");
  ASSERT_EQ(toolbars.size(), 1u);
  EXPECT_TRUE(partners(toolbars[0], "tool", "Tool").empty());

  const std::vector<T7_Var_2> palettes = partners(toolDiagram, "palette", "Palette");
  ASSERT_EQ(palettes.size(), 1u);
  // Id and caption differ here, and the id after the arrow is that of the element type tied to the
  // entry.
  EXPECT_EQ(paletteEntries(palettes[0]),
            (std::vector<std::string>{"box diagramType|Diagram Type|YOTscriptNew.bmp|1 -> diagramType",
                                      "line diagramLine|Diagram Line|P_link.BMP|2 -> diagramLine"}));
}

TEST_F(DefaultDefinitionTest, DiagramTypeDiagramMenusPaletteAndParentType) {
  T7_Var_2 diagramType = onlyObject("GraphDiagramType", "diagramTypeDiagram");
  const std::vector<T7_Var_2> empty = partners(diagramType, "RClickEmpty", "PopUpDiagram");
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(value(empty[0], "id"), "diagramType_void");
  EXPECT_EQ(popUpItems(empty[0]),
            "Paste::1, Add ToolBar:add_toolbar:2, Add PopUp:add_popUp:3, Diagram Style:diagram_style:4");
  const std::vector<T7_Var_2> selection = partners(diagramType, "RClickCollection", "PopUpDiagram");
  ASSERT_EQ(selection.size(), 1u);
  EXPECT_EQ(value(selection[0], "id"), "diagramType_collection");
  // This menu is numbered from 1 again, since numbers are counted within one menu and not over the
  // diagram type.
  EXPECT_EQ(popUpItems(selection[0]), "Delete:delete:1, Cut::2, Copy::3");
  EXPECT_TRUE(partners(diagramType, "toolbar", "Toolbar").empty());

  const std::vector<T7_Var_2> palettes = partners(diagramType, "palette", "Palette");
  ASSERT_EQ(palettes.size(), 1u);
  // One entry can serve several element types: SubclassOf leads to both generalization and
  // subclassOf. The numbers run on across boxes and lines, from 1 to 8.
  EXPECT_EQ(paletteEntries(palettes[0]), (std::vector<std::string>{
                         "box Box|Box|deployment_d.bmp|1 -> box",
                         "line Line|Line|AssocDelete.bmp|2 -> line",
                         "line Stereotype|SubType|0instanceOf.bmp|3 -> stereotype",
                         "box Domain|Domain|yotScriptStep.bmp|4 -> domain",
                         "box Class|Domain Class|CLASS.BMP|5 -> class",
                         "line Association|Domain Association|P_link.BMP|6 -> association",
                         "line SubclassOf|Domain SubclassOf|0subclassOf.bmp|7 -> generalization subclassOf",
                         "line Composition|Domain Composition|aggregation.bmp|8 -> composition",
                     }));

  T7_Var_2 classType = onlyObject("NodeType", "class");
  T7_Var_2 domainType = onlyObject("NodeType", "domain");
  // The class kind is tied to the domain kind over two separate roles, containerType and
  // parentType, so both are read and compared with the same object.
  const std::vector<T7_Var_2> containers = partners(classType, "containerType", "NodeType");
  ASSERT_EQ(containers.size(), 1u);
  EXPECT_TRUE(containers[0].isEqual(domainType));
  const std::vector<T7_Var_2> parents = partners(classType, "parentType", "NodeType");
  ASSERT_EQ(parents.size(), 1u);
  EXPECT_TRUE(parents[0].isEqual(domainType));
  EXPECT_EQ(countOf("Pair"), 15);  // 14 of the diagram-type diagram, 1 of the toolDiagram diagram
}

TEST_F(DefaultDefinitionTest, RootAddsOneClipboardAndOneCommandPointerPerRun) {
  EXPECT_EQ(countOf("GraphClipboard"), 1);
  EXPECT_EQ(countOf("FirstCmdPtr"), 1);
  // The set-up has already run the procedure once, so this second run in the same repository must
  // double the counts.
  T7_Func_const();
  EXPECT_EQ(countOf("GraphClipboard"), 2);
  EXPECT_EQ(countOf("FirstCmdPtr"), 2);
  EXPECT_EQ(objectsWithId("GraphDiagramType", "projectDiagram").size(), 2u);
  // The second run finds its element types too, although their ids now occur twice, because the
  // lookups start from a given diagram type and not from the whole repository.
  EXPECT_TRUE(testUi().messages().empty());
}

// The older form of the tool diagram type, called by name beside the one the root made: a second
// diagram type of the same id, whose one menu, named through "name", serves the empty diagram and
// a selection, with nothing else.
TEST_F(DefaultDefinitionTest, TheOlderToolDiagramTypeIsASecondOneOfTheSameId) {
  // Taken before the older form is created, while the id still belongs to a single object.
  const T7_Var_2 current = onlyObject("GraphDiagramType", "specificationDgr");
  const T7_Var_2 older = T7_Func_specificationDgr_graphDiagramType();
  const std::vector<int32_t> both = objectsWithId("GraphDiagramType", "specificationDgr");
  ASSERT_EQ(both.size(), 2u);
  // Compares object ids, so it shows that the call added a new object after the existing one and
  // did not return that one.
  EXPECT_EQ(both, (std::vector<int32_t>{current.getCurrentObjID(), older.getCurrentObjID()}));
  // Differs from the root's diagram type in its caption, which equals the id, and in layoutMode 1
  // in place of 0.
  EXPECT_EQ(values(older, kDiagramTypeAttrs), "specificationDgr|specificationDgr|1|3|16775408|1000|1000");
  // Read after the older form was made, to show that the first object kept its own values.
  EXPECT_EQ(values(current, kDiagramTypeAttrs), "specificationDgr|Specification Diagram|0|3|16775408|1000|1000");

  const std::vector<T7_Var_2> empty = partners(older, "RClickEmpty", "PopUpDiagram");
  const std::vector<T7_Var_2> selection = partners(older, "RClickCollection", "PopUpDiagram");
  ASSERT_EQ(empty.size(), 1u);
  ASSERT_EQ(selection.size(), 1u);
  // Size 1 on both roles would also hold for two separate menus; this comparison proves that one
  // object is linked twice.
  EXPECT_TRUE(empty[0].isEqual(selection[0]));
  EXPECT_EQ(value(empty[0], "name"), "popUpDgr");
  EXPECT_EQ(value(empty[0], "id"), "");
  // Both items carry nr 1, so the numbers in this menu are not unique, unlike those counted up by
  // add_PopUpElement.
  EXPECT_EQ(popUpItems(empty[0]), "Export:specific_export:1, Delete::1");
  EXPECT_TRUE(partners(older, "palette", "Palette").empty());
  EXPECT_TRUE(partners(older, "toolbar", "Toolbar").empty());
  EXPECT_TRUE(partners(older, "elemType", "ElemType").empty());
  EXPECT_TRUE(testUi().messages().empty());
}

}  // namespace
}  // namespace const_test
