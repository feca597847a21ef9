// The test kit's tool folder: every kind of row of its table arrives in the project made from
// the folder, linked as the tool metamodel says.
#include "support/main_project.h"

using main_test_kit::attrOf;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;

namespace {

class ToolFolder : public main_testing::MainProjectTest {
 protected:
  // Every row added here has its counterpart in the checks of the test below, so a changed row
  // needs a changed check.
  main_test_kit::ToolTable toolTable() const override {
    main_test_kit::ToolTable table = main_test_kit::projectDiagramTool("");
    table.diagramTypes.push_back({"classes", "Classes"});
    // Class names Named as its supertype although Named comes in a later row, so the link has to
    // be made whatever the order of the rows.
    table.elemTypes = {{"NodeType", "Class", "classes", {"Named"}, {{"caption", "Class"}}},
                       {"NodeType", "Named", "", {}, {}},
                       {"EdgeType", "Association", "classes", {}, {}}};
    table.pairs = {{"Association", "Class", "Class"}};
    // The rows do not say which kind of palette element they want. It follows from the element
    // type: Class is a NodeType and gives a PaletteBox, Association is an EdgeType and gives a
    // PaletteLine.
    table.palette = {{"classes", "Class", "Class"}, {"classes", "Association", "Association"}};
    table.styles = {{"Class", "ClassStyle"}, {"Association", "AssociationStyle"}};
    table.compartTypes = {{"Class", "Name", {{"procCompose", "record_text_hook"}}}};
    table.popUps = {{"Class", "Delete", "delete"}};
    // Both rows name the same diagram type and role, so they must end up as two items of one menu
    // and not as two menus.
    table.diagramMenus = {{"classes", "RClickEmpty", "Paste", "paste"}, {"classes", "RClickEmpty", "Zoom", "zoom"}};
    table.compartStyles = {{"Name", "NameStyle"}};
    table.navigations = {{"Class", "classes"}};
    // The rows carry no number. The tools are numbered by their place in the table, check as 1 and
    // views as 2.
    table.tools = {{"classes", "check", "Check", "check_all"}, {"classes", "views", "Views", "defineViews"}};
    return table;
  }
};

// Objects are fetched by id once and then compared through their links, so a row that arrived but
// was linked to the wrong partner fails too. The at() lookups throw when a type is missing
// altogether.
TEST_F(ToolFolder, HoldsEveryRowOfTheTable) {
  const std::map<std::string, int32_t> types = main_test_kit::objectsById("ElemType");
  const int32_t classes = main_test_kit::objectsById("GraphDiagramType").at("classes");
  const int32_t type = types.at("Class");
  const int32_t association = types.at("Association");
  EXPECT_EQ(main_test_kit::classNameOf(association), "EdgeType");
  EXPECT_EQ(attrOf(partnersOf(classes, "graphDiagram").front(), "caption"), "Classes");
  EXPECT_EQ(partnersOf(type, "graphDiagramType"), std::vector<int32_t>{classes});
  EXPECT_EQ(partnersOf(type, "supertype"), std::vector<int32_t>{types.at("Named")});
  EXPECT_EQ(attrOf(type, "caption"), "Class");

  const std::vector<int32_t> pairs = partnersOf(association, "pair");
  ASSERT_EQ(pairs.size(), 1u);
  // The pair joins Class to itself, so both ends must lead to the same object.
  EXPECT_EQ(partnersOf(pairs.front(), "start"), std::vector<int32_t>{type});
  EXPECT_EQ(partnersOf(pairs.front(), "end"), std::vector<int32_t>{type});

  const std::vector<int32_t> palettes = partnersOf(classes, "palette");
  ASSERT_EQ(palettes.size(), 1u);
  const std::vector<int32_t> items = partnersOf(palettes.front(), "paletteElement");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(main_test_kit::classNameOf(items[0]), "PaletteBox");
  EXPECT_EQ(main_test_kit::classNameOf(items[1]), "PaletteLine");
  EXPECT_EQ(partnersOf(items[1], "elemType"), std::vector<int32_t>{association});

  // The class of a style follows its element type as the palette elements do: the style of an
  // EdgeType is an EdgeStyle.
  EXPECT_EQ(main_test_kit::classNameOf(partnersOf(association, "elemStyle").front()), "EdgeStyle");
  EXPECT_EQ(attrOf(partnersOf(type, "elemStyle").front(), "id"), "ClassStyle");
  const std::vector<int32_t> compartTypes = partnersOf(type, "compartType");
  ASSERT_EQ(compartTypes.size(), 1u);
  EXPECT_EQ(attrOf(compartTypes.front(), "procCompose"), "record_text_hook");
  // The style row names its compartment type by id, Name, so the style is looked for on the
  // compartment type and not on the element type.
  const std::vector<int32_t> compartStyles = partnersOf(compartTypes.front(), "compartStyle");
  ASSERT_EQ(compartStyles.size(), 1u);
  EXPECT_EQ(attrOf(compartStyles.front(), "id"), "NameStyle");
  EXPECT_EQ(partnersOf(type, "navigation_target"), std::vector<int32_t>{classes});
  const std::vector<int32_t> menus = partnersOf(type, "popUpDiagram");
  ASSERT_EQ(menus.size(), 1u);
  const int32_t item = partnersOf(menus.front(), "popUpElement").front();
  EXPECT_EQ(attrOf(item, "procedure_name"), "delete");
  // The table row gives no visibility, so this value is filled in when the item is made.
  EXPECT_EQ(attrOf(item, "visibility"), "true");
  const std::vector<int32_t> emptyMenus = partnersOf(classes, "RClickEmpty");
  ASSERT_EQ(emptyMenus.size(), 1u);
  std::vector<std::string> captions;
  for (const int32_t shown : partnersOf(emptyMenus.front(), "popUpElement")) captions.push_back(attrOf(shown, "caption"));
  EXPECT_EQ(captions, (std::vector<std::string>{"Paste", "Zoom"}));
  const std::vector<int32_t> toolbars = partnersOf(classes, "toolbar");
  ASSERT_EQ(toolbars.size(), 1u);
  std::vector<std::string> tools;
  // Joining four attributes into one text lets a single comparison check the values, the number of
  // tools and their order.
  for (const int32_t tool : partnersOf(toolbars.front(), "tool")) {
    tools.push_back(attrOf(tool, "nr") + " " + attrOf(tool, "id") + " " + attrOf(tool, "caption") + " " +
                    attrOf(tool, "procedure_name"));
  }
  EXPECT_EQ(tools, (std::vector<std::string>{"1 check Check check_all", "2 views Views defineViews"}));
}

}  // namespace
