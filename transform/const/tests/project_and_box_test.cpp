// The project diagram type and the box kind of the diagram-type diagram, as the root procedure
// leaves them in a new tool's repository.
#include <gtest/gtest.h>

#include "const/procedures.h"
#include "platform/testing/recording_ui.h"
#include "support/definition_reader.h"

namespace const_test {
namespace {

using platform::testing::testUi;

// The order of each list fixes the order of the fields in the joined texts below, so a list and
// its expected strings have to change together.
const std::vector<std::string> kDiagramTypeAttrs = {"id",       "caption",    "layoutMode", "layoutAlgorithm",
                                                    "bkgColor", "screenZoom", "printZoom"};
const std::vector<std::string> kNodeStyleAttrs = {
    "id",       "caption",   "shapeCode", "shapeStyle", "lineWidth", "dashLength", "breakLength", "bkgColor",
    "lineColor", "picture",  "picWidth",  "picHeight",  "picPos",    "picStyle",   "width",       "height"};
const std::vector<std::string> kCompartStyleAttrs = {
    "id",      "caption",   "nr",           "alignment",   "adjustment", "picture",  "picWidth",
    "picHeight", "picPos",  "picStyle",     "adornment",   "lineWidth",  "lineColor", "fontTypeFace",
    "fontCharSet", "fontColor", "fontSize", "fontPitch",   "fontStyle",  "isVisible"};

// Runs the root procedure once before each test; a test that calls it again therefore sees the
// result of two runs.
class DefaultDefinitionTest : public DefinitionTest {
 protected:
  void SetUp() override {
    DefinitionTest::SetUp();
    T7_Func_const();
    EXPECT_TRUE(testUi().messages().empty());
  }
};

TEST_F(DefaultDefinitionTest, ProjectDiagramTypeHasEmptyPaletteAndToolbarAndOneItem) {
  T7_Var_2 project = onlyObject("GraphDiagramType", "projectDiagram");
  // Read against kDiagramTypeAttrs, this gives layoutMode 0, layoutAlgorithm 3, bkgColor 16775408
  // and 1000 for both zooms.
  EXPECT_EQ(values(project, kDiagramTypeAttrs), "projectDiagram|Project Diagram|0|3|16775408|1000|1000");

  const std::vector<T7_Var_2> palettes = partners(project, "palette", "Palette");
  ASSERT_EQ(palettes.size(), 1u);
  // The palette and the toolbar exist as objects but hold nothing, which differs from having none
  // at all.
  EXPECT_TRUE(partners(palettes[0], "paletteElement", "PaletteElement").empty());
  const std::vector<T7_Var_2> toolbars = partners(project, "toolbar", "Toolbar");
  ASSERT_EQ(toolbars.size(), 1u);
  EXPECT_TRUE(partners(toolbars[0], "tool", "Tool").empty());
  EXPECT_TRUE(partners(project, "elemType", "ElemType").empty());

  const std::vector<T7_Var_2> popUps = partners(project, "RClickEmpty", "PopUpDiagram");
  ASSERT_EQ(popUps.size(), 1u);
  // This menu has no id, so it is reached through the diagram type's RClickEmpty role and not by a
  // search.
  EXPECT_EQ(value(popUps[0], "id"), "");
  EXPECT_EQ(popUpItems(popUps[0]), "Specification Diagram:show_specificationDgr:1");
  T7_Var_2 item = firstPartner(popUps[0], "popUpElement", "PopUpElement");
  EXPECT_EQ(values(item, {"id", "caption", "visibility", "nr", "procedure_name"}),
            "Specification Diagram|Specification Diagram|true|1|show_specificationDgr");
}

TEST_F(DefaultDefinitionTest, BoxKindOfTheDiagramTypeDiagram) {
  T7_Var_2 diagramType = onlyObject("GraphDiagramType", "diagramTypeDiagram");
  T7_Var_2 box = onlyObject("NodeType", "box");
  // Checks the link from the box back to its diagram type; the id alone would not show which
  // diagram it belongs to.
  EXPECT_TRUE(firstPartner(box, "graphDiagramType", "GraphDiagramType").isEqual(diagramType));
  EXPECT_EQ(values(box, {"id", "caption", "procCreateElementDomain", "procDeleteElementDomain", "l2ClickEvent",
                         "procDeleteElement"}),
            "box|box|add_type|delete_elem|l2Click_BoxProperties|");

  const std::vector<T7_Var_2> compartTypes = partners(box, "compartType", "CompartType");
  ASSERT_EQ(compartTypes.size(), 1u);
  // The closing bar stands for an empty nr: the compartment type stores none, while its style
  // below has nr 1 as its third field.
  EXPECT_EQ(values(compartTypes[0], {"id", "caption", "nr"}), "VQ#Name|VQ#Name|");
  const std::vector<T7_Var_2> nameStyles = partners(compartTypes[0], "compartStyle", "CompartStyle");
  ASSERT_EQ(nameStyles.size(), 1u);
  EXPECT_EQ(values(nameStyles[0], kCompartStyleAttrs), "VQ#Name|VQ#Name|1|1|0||0|0|1|0|0|1|0|Arial|1|0|9|0|0|");
  // The name's style hangs on the compartment type alone. Together with the last check of this
  // test, it shows that neither side links it to the box's element style.
  EXPECT_TRUE(partners(nameStyles[0], "elemStyle", "ElemStyle").empty());

  const std::vector<T7_Var_2> entries = partners(box, "paletteElement", "PaletteElement");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(values(entries[0], {"id", "caption", "picture", "nr"}), "Box|Box|deployment_d.bmp|1");

  const std::vector<T7_Var_2> popUps = partners(box, "popUpDiagram", "PopUpDiagram");
  ASSERT_EQ(popUps.size(), 1u);
  EXPECT_EQ(value(popUps[0], "id"), "box");
  // Cut and Copy have nothing between their colons because these items name no procedure; the
  // numbers still run from 1 to 7 without a gap.
  EXPECT_EQ(popUpItems(popUps[0]),
            "Add ElemStyle:new_ElemStyle1:1, Add CompartStyles:make_compartment_style_form:2, Cut::3, Copy::4, "
            "Delete:delete:5, Properties:l2Click_BoxProperties:6, Kavu Test:kavu_test:7");

  const std::vector<T7_Var_2> styles = partners(box, "elemStyle", "ElemStyle");
  ASSERT_EQ(styles.size(), 1u);
  // The fields follow kNodeStyleAttrs: shapeCode 1, shapeStyle 0, lineWidth 1, and at the end
  // width 110 and height 45. The empty field after lineColor 0 is the picture.
  EXPECT_EQ(values(styles[0], kNodeStyleAttrs), "box|box|1|0|1|0|0|15655141|0||0|0|1|0|110|45");
  EXPECT_TRUE(partners(styles[0], "compartStyle", "CompartStyle").empty());
}

// The root does not look for an earlier result: SetUp makes the first run and the call here the
// second, so each count goes from 1 to 2 and a second projectDiagram appears. It must therefore
// run once per new tool.
TEST_F(DefaultDefinitionTest, RootAddsOneClipboardAndOneCommandPointerPerRun) {
  EXPECT_EQ(countOf("GraphClipboard"), 1);
  EXPECT_EQ(countOf("FirstCmdPtr"), 1);
  T7_Func_const();
  EXPECT_EQ(countOf("GraphClipboard"), 2);
  EXPECT_EQ(countOf("FirstCmdPtr"), 2);
  EXPECT_EQ(objectsWithId("GraphDiagramType", "projectDiagram").size(), 2u);
  EXPECT_TRUE(testUi().messages().empty());
}

}  // namespace
}  // namespace const_test
