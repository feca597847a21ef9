// Every element kind of the tool diagram and the diagram-type diagram, one row each:
// its attributes, compartment types with their numbers and compartment styles, palette entry,
// pop-up menu with items (caption:procedure:nr), style with its compartment styles, and pairs,
// as the root procedure leaves them. Empty and absent values read alike.
#include <gtest/gtest.h>

#include <filesystem>

#include "const/procedures.h"
#include "head/lifecycle.h"
#include "head/main_window.h"
#include "platform/testing/recording_ui.h"
#include "support/definition_reader.h"
#include "support/headless_window.h"
#include "support/kind_dump.h"

namespace const_test {
namespace {

using platform::testing::testUi;

// Runs the root procedure before each test, so the tests compare a finished definition and need
// not build one. Tests that make further kinds by name add them on top of what the root left.
class KindsTest : public DefinitionTest {
 protected:
  // The base SetUp comes first because it connects the metamodel and begins the session; the root
  // procedure creates objects of metamodel classes and has nothing to write to before that.
  void SetUp() override {
    DefinitionTest::SetUp();
    // Any box shown here means a step of the root went wrong. The check is an EXPECT, so the test
    // still goes on and its dump shows which kind came out different.
    T7_Func_const();
    EXPECT_TRUE(testUi().messages().empty());
  }
};

// Attributes: caption, l2ClickEvent, procCreateElementDomain, procDeleteElementDomain,
// procDeleteElement, procProperties, openPropertiesOnElementCreate, isContainerMandatory,
// createElement, updateDomain.
const std::vector<KindDump> kToolDiagramKinds = {
      {"diagramType", "NodeType", "Diagram Type|navigate|create_diagramType||delete_specification_diagram_element|||||",
       "VQ#Name: {VQ#Name|VQ#Name|1|1|0||0|0|1|0|0|1|0|Arial|1|0|9|0|0| / Name|Name||1|0||0|0|1|0|1|1|0|Arial|1|0|9|0|0|}",
       "diagramType",
       "project_dgr_diagramType: Delete:delete:1, Properties:l2Click_BoxProperties:2",
       "diagramType|Diagram Type|1|0|1|0|0|15655141|0||0|0|1|0|110|45 {Name|Name||1|0||0|0|1|0|1|1|0|Arial|1|0|9|0|0| / IconPath|IconPath||0|0||0|0|1|0|0|1|0|Arial|1|0|9|0|0|0}",
       ""},
      {"diagramLine", "EdgeType", "diagramLine|newBox_Box_diagramType|add_type|||||||",
       "",
       "diagramLine",
       "diagramLine: Delete::1, Properties:l2Click_BoxProperties:2",
       "diagramLine|diagramLine|1|0|1|0|0|15790320|0|16|1|1|0|0|15790320|0|3|1|0|0|15790320|0|1|1|0|0|15790320|0 {}",
       "diagramType>diagramType:diagramLine"},
};

// Rows are compared by position, so a new kind needs its row at the place where the root creates
// it. In the attribute column, the class row reads add_class_properties as l2ClickEvent,
// diagramType_create_class and delete_class as the domain procedures, two empty fields, then true
// for openPropertiesOnElementCreate and true for isContainerMandatory. In the compartment column,
// "VQ#Name: {" has no number after the colon because the type itself stores no nr, while the style
// inside the braces has nr 1.
const std::vector<KindDump> kDiagramTypeKinds = {
      {"stereotypeBox", "NodeType", "stereotypeBox|stereotype_BoxProperties||||||||",
       "",
       "",
       "box: Cut::1, Copy::2, Delete:delete:3, Properties:l2Click_BoxProperties:4",
       "stereotypeBox|stereotypeBox|1|0|1|0|0|15655141|0||0|0|1|0|110|45 {}",
       ""},
      {"box", "NodeType", "box|l2Click_BoxProperties|add_type|delete_elem||||||",
       "VQ#Name: {VQ#Name|VQ#Name|1|1|0||0|0|1|0|0|1|0|Arial|1|0|9|0|0|}",
       "Box",
       "box: Add ElemStyle:new_ElemStyle1:1, Add CompartStyles:make_compartment_style_form:2, Cut::3, Copy::4, Delete:delete:5, Properties:l2Click_BoxProperties:6, Kavu Test:kavu_test:7",
       "box|box|1|0|1|0|0|15655141|0||0|0|1|0|110|45 {}",
       ""},
      {"elemStyle_type", "NodeType", "elemStyle_type|make_elemStyle_properties||||||||",
       "Name:1 {name|name|1|1|0||0|0|1|0|1|1|0|Arial|1|0|9|0|2|}",
       "",
       "elemStyle_type: Delete:delete:1, Properties:make_elemStyle_properties:2",
       "elemStyle_type|elemStyle_type|1|0|1|0|0|13417286|0||0|0|1|0|50|50 {name|name|1|1|0||0|0|1|0|1|1|0|Arial|1|0|9|0|2|}",
       ""},
      {"domain", "NodeType", "domain|properties_test||||||||",
       "domain_namespace:1 {domain_namespace|Domain Name Space|1|1|0||0|0|1|0|1|1|0|Arial|1|0|9|0|2|}",
       "Domain",
       "domain: Delete:delete:1, Properties:properties_test:2",
       "domain|domain|1|0|1|0|0|13417286|0||0|0|1|0|400|400 {}",
       ""},
      {"class", "NodeType", "class|add_class_properties|diagramType_create_class|delete_class|||true|true||",
       "Name:1 {Name|Name|1|1|0||0|0|1|0|1|1|0|Arial|1|0|9|0|2|}; Attributes:2 {Compartments|Compartments|3|0|0||0|0|1|0|0|1|0|Arial|1|0|9|0|0|}",
       "Class",
       "class: Cut:cut:1, Copy:copy:2, Delete:delete:3, Properties:properties_test:4",
       "class|class|1|0|1|0|0|13417386|0||0|0|1|0|110|45 {Name|Name|1|1|0||0|0|1|0|1|1|0|Arial|1|0|9|0|2| / Compartments|Compartments|3|0|0||0|0|1|0|0|1|0|Arial|1|0|9|0|0|}",
       ""},
      {"line", "EdgeType", "line|l2Click_BoxProperties|add_type|delete_elem||||||",
       "",
       "Line",
       "line: Delete:delete:1, Properties:l2Click_BoxProperties:2, Add Style:add_line_elemStyle:3",
       "line|line|1|0|1|0|0|15790320|0|16|1|1|0|0|15790320|0|3|1|0|0|15790320|0|1|1|0|0|15790320|0 {}",
       "box>box:line-box/box, line>line:line-line/line, box>line:line-box/line, line>box:line-line/box"},
      {"subStyle", "EdgeType", "subStyle|make_elemStyle_properties||||make_elemStyle_properties||||",
       "",
       "",
       "subStyle: Delete:delete:1, Properties:make_elemStyle_properties:2",
       "subStyle|subStyle|1|0|1|0|0|15790320|0|1|1|1|0|0|15790320|0|3|1|0|0|15790320|0|1|1|0|0|15790320|0 {}",
       "box>box:style_line"},
      {"substyle_line", "EdgeType", "substyle_line|||||||||",
       "",
       "",
       "subStyle: ",
       "substyle_line|substyle_line|1|0|1|0|0|15790320|12632256|16|2|1|0|0|15790320|0|1|1|0|0|15790320|0|1|1|0|0|15790320|0 {}",
       "line>subStyle:style_to_line"},
      {"stereotype", "EdgeType", "stereotype||create_subtype|delete_subtype||||||",
       "",
       "Stereotype",
       "stereotype: Delete:delete:1, Properties::2",
       "stereotype|stereotype|1|0|2|0|0|15790320|12632256|16|1|1|0|0|15790320|0|11|2|0|0|15790320|12632256|1|1|0|0|15790320|0 {}",
       "box>box:stereotype1, line>line:stereotype2"},
      {"association", "EdgeType", "association|association_properties||delete_association_domain|||true|||",
       "RoleName1:1 {RoleName1|RoleName1|1|0|9||0|0|1|0|0|1|0|Arial|1|0|9|0|0|}; RoleName2:2 {RoleName2|RoleName2|1|0|6||0|0|1|0|0|1|0|Arial|1|0|9|0|0|}; Cardinality1:3 {Cardinality1|Cardinality1|1|0|10||0|0|1|0|0|1|0|Arial|1|0|9|0|0|}; Cardinality2:4 {Cardinality2|Cardinality2|1|0|5||0|0|1|0|0|1|0|Arial|1|0|9|0|0|}",
       "Association",
       "association: Delete:delete:1, Properties:association_properties:2",
       "association|association|1|0|1|0|0|15790320|0|1|1|1|0|0|15790320|0|1|1|0|0|15790320|0|1|1|0|0|15790320|0 {}",
       "class>class:association"},
      {"composition", "EdgeType", "composition|association_properties||delete_association_domain||||||",
       "RoleName1:1 {RoleName1|RoleName1|1|0|9||0|0|1|0|0|1|0|Arial|1|0|9|0|0|}; RoleName2:2 {RoleName2|RoleName2|1|0|6||0|0|1|0|0|1|0|Arial|1|0|9|0|0|}; Cardinality1:3 {Cardinality1|Cardinality1|1|0|10||0|0|1|0|0|1|0|Arial|1|0|9|0|0|}; Cardinality2:4 {Cardinality2|Cardinality2|1|0|5||0|0|1|0|0|1|0|Arial|1|0|9|0|0|}",
       "Composition",
       "composition: Delete:delete:1, Properties:association_properties:2",
       "composition|composition|1|0|1|0|0|15790320|0|1|1|1|0|0|15790320|0|10|1|0|0|15790320|0|1|1|0|0|15790320|0 {}",
       "class>class:composition"},
      {"generalization", "EdgeType", "generalization||subclassOf_domain|delete_subclassOf_domain||||||",
       "",
       "SubclassOf",
       "subclassOf: Delete:delete:1",
       "generalization|generalization|1|0|1|0|0|15790320|0|1|1|1|0|0|15790320|0|2|1|0|0|15790320|0|1|1|0|0|15790320|0 {}",
       "class>class:generalization"},
      {"subclassOf", "EdgeType", "subclassOf||subclassOf_domain|delete_subclassOf_domain||||||",
       "",
       "SubclassOf",
       "subclassOf: Delete:delete:1",
       "subclassOf|subclassOf|1|0|1|0|0|15790320|0|1|2|1|0|0|15790320|0|1|1|0|0|15790320|0|1|1|0|0|15790320|0 {}",
       "class>class:subclassOf"},
      {"stereotypeLine", "EdgeType", "stereotypeLine|||||||||",
       "",
       "",
       "stereotypeLine: Delete:delete:1",
       "stereotypeLine|stereotypeLine|1|0|1|0|0|15790320|0|1|2|1|0|0|15790320|0|1|1|0|0|15790320|0|1|1|0|0|15790320|0 {}",
       "box>stereotypeBox:stereotypeLine"},
      {"styleLine", "EdgeType", "styleLine|||||||||",
       "",
       "",
       "styleLine: Delete:delete:1, Properties:properties_test:2",
       "styleLine|styleLine|1|0|1|0|0|15790320|0|16|1|1|0|0|15790320|0|3|1|0|0|15790320|0|1|1|0|0|15790320|0 {}",
       "box>elemStyle_type:styleLine"},
};

// The tool diagram is found by the id specificationDgr. Its two kinds must match in number, order
// and every column, since whole vectors are compared.
TEST_F(KindsTest, ToolDiagramKinds) {
  EXPECT_EQ(dumpKinds(onlyObject("GraphDiagramType", "specificationDgr")), kToolDiagramKinds);
}

// The order is part of the expectation: a kind that is created earlier or later than its row fails
// here even when its own values are right.
TEST_F(KindsTest, DiagramTypeDiagramKindsInCreationOrder) {
  EXPECT_EQ(dumpKinds(onlyObject("GraphDiagramType", "diagramTypeDiagram")), kDiagramTypeKinds);
}

// The connector kind is made only by name: a grey dashed polyline of width 2 without end shapes,
// sharing the "Line" entry with the line kind, with no style and no pairs until its caller adds
// them.
TEST_F(KindsTest, ConnectorKindMadeByName) {
  // Works on the diagram type the root has made, because the connector is expected to join the
  // existing "Line" palette entry, which has to be there before the call.
  const T7_Var_2 diagramType = onlyObject("GraphDiagramType", "diagramTypeDiagram");
  const std::vector<T7_Var_2> palettes = partners(diagramType, "palette", "Palette");
  // Stops the test when the palette is missing or doubled, since palettes[0] is used from here on.
  ASSERT_EQ(palettes.size(), 1u);
  const T7_Var_2 connector = T7_Func_create_diagramType_connector_type(T7_Var_2(diagramType), T7_Var_2(palettes[0]));
  // The third and ninth attribute fields, procCreateElementDomain and createElement, name the same
  // procedure. "Properties::2" is a menu item without a procedure. The last two columns are empty
  // because this test links no style and adds no pairs.
  EXPECT_EQ(dumpKind(connector), (KindDump{"connector", "EdgeType",
                                           "connector||diagramType_create_connector||||||diagramType_create_connector|",
                                           "", "Line", "connector: Delete:delete:1, Properties::2", "", ""}));
  // Gathers the element types behind the "Line" entry in link order. The root linked line first
  // and the call above added connector, so the expected list is line, then connector.
  std::vector<std::string> servedByLine;
  for (const T7_Var_2& entry : partners(palettes[0], "paletteElement", "PaletteElement")) {
    if (value(entry, "id") != "Line") continue;
    for (const T7_Var_2& type : partners(entry, "elemType", "ElemType")) servedByLine.push_back(value(type, "id"));
  }
  EXPECT_EQ(servedByLine, (std::vector<std::string>{"line", "connector"}));
  // The style is read from the object the procedure returns. Nothing links it to the connector
  // type, so it could not be reached through the dump above.
  EXPECT_EQ(values(T7_Func_create_diagramType_connector_style(), kEdgeStyleAttrs),
            "connector|connector|1|0|2|3|3|15790320|12632256|16|1|1|0|0|15790320|0|1|1|0|0|15790320|0|1|1|0|0|"
            "15790320|0");
}

// The two palette-entry kinds, made only by name: a type procedure called twice makes two types
// of the same id, each with its own compartment types numbered 1 to 3 and its own pop-up menu;
// the style its caller links to the first reads back whole.
struct PaletteEntryKindCase {
  // Both type procedures take a diagram type and a palette, which lets one loop run the same
  // checks on each kind.
  T7_Var_2 (*type)(T7_Var_2, T7_Var_2);
  // Takes no element type, so the style comes back unlinked and the test itself has to tie it to
  // the first type.
  T7_Var_2 (*style)();
  KindDump linked;  // the first type, its style linked as the caller links it
};

// Each case makes two types of one kind and links a style to the first alone. Comparing the two
// dumps then shows what the type procedure makes by itself and what its caller has to add.
TEST_F(KindsTest, PaletteEntryKindsMadeByName) {
  // The braces are empty because the compartment styles of these kinds hang on the element style,
  // not on the compartment types; they are expected in the styles column instead.
  const std::string compartTypes = "Name:1 {}; Nr:2 {}; IconPath:3 {}";
  // Starts with a space and a brace so that it can be appended directly to the element style's
  // fields in either case.
  const std::string compartStyles =
      " {Name|Name|1|1|0||0|0|1|0|1|1|0|Arial|1|0|9|0|2| / Nr|Nr|2|0|0||0|0|1|0|0|1|0|Arial|1|0|9|0|0| / "
      "IconPath|IconPath|3|0|0||0|0|1|0|0|1|0|Arial|1|0|9|0|0|0}";
  // The two attribute rows differ in more than names: paletteBox also has
  // newBox_paletteBox_diagramType as its third field, procCreateElementDomain, where paletteLine
  // has an empty one. In both, the seventh field, openPropertiesOnElementCreate, is true.
  const PaletteEntryKindCase cases[] = {
      {T7_Func_create_diagramType_paletteLine_type, T7_Func_create_diagramType_paletteLine_style,
       {"paletteLine", "NodeType",
        "paletteLine|properties|||||true||newBox_paletteLine_diagramType|update_paletteElement_diagramType",
        compartTypes, "PaletteLine",
        "paletteLine: Cut:cut:1, Copy:copy:2, Delete:delete:3, Properties:properties:4",
        "paletteLine|;paletteLine|1|0|1|0|0|13417386|0||0|0|1|0|35|25" + compartStyles, ""}},
      {T7_Func_create_diagramType_paletteBox_type, T7_Func_create_diagramType_paletteBox_style,
       {"paletteBox", "NodeType",
        "paletteBox|properties|newBox_paletteBox_diagramType||||true||newBox_paletteBox_diagramType|"
        "update_paletteElement_diagramType",
        compartTypes, "PaletteBox",
        "paletteBox: Cut:cut:1, Copy:copy:2, Delete:delete:3, Properties:properties:4",
        "paletteBox|paletteBox|1|0|1|0|0|13417386|0||0|0|1|0|35|25" + compartStyles, ""}},
  };
  const T7_Var_2 diagramType = onlyObject("GraphDiagramType", "diagramTypeDiagram");
  // A palette made for this test, apart from the one the root gave the diagram type, so the
  // entries added below do not change the root's palette.
  T7_Var_2 palette("Palette");
  palette.addObj("Palette");
  // The dumps expect the types to be served by entries with the ids PaletteLine and PaletteBox, so
  // both entries are made before any type procedure runs. Here the class name doubles as the id.
  for (const char* entryClass : {"PaletteLine", "PaletteBox"}) {
    T7_Var_2 entry(entryClass);
    entry.addObj(entryClass);
    entry.setAttrString("id", entryClass);
    entry.addLink(palette, "palette");
  }
  for (const PaletteEntryKindCase& c : cases) {
    // Adds the kind's id to each failure message in the loop, since both cases run through the
    // same lines.
    SCOPED_TRACE(c.linked.id);
    // Must hold before the calls: the later check expects exactly the two new objects under this
    // id, and a kind left by the root would add a third.
    EXPECT_TRUE(objectsWithId("NodeType", c.linked.id).empty()) << "the root makes no such kind";
    const T7_Var_2 first = c.type(T7_Var_2(diagramType), T7_Var_2(palette));
    const T7_Var_2 second = c.type(T7_Var_2(diagramType), T7_Var_2(palette));
    // Links through a temporary cursor on the same object, since first is const. The dump of first
    // below reads the style back, so the link belongs to the stored object and not to the cursor.
    T7_Var_2(first).addLink(c.style(), "elemStyle");
    // Compares object ids in repository order, so the second call must have made an object of its
    // own, placed after the first, instead of returning the one already there.
    EXPECT_EQ(objectsWithId("NodeType", c.linked.id),
              (std::vector<int32_t>{first.getCurrentObjID(), second.getCurrentObjID()}));
    EXPECT_EQ(dumpKind(first), c.linked);
    // The second type must match the first in every column but the style, which was linked to the
    // first alone. This also shows that the style did not reach the second type.
    KindDump unstyled = c.linked;
    unstyled.styles = "";
    EXPECT_EQ(dumpKind(second), unstyled);
    // Three compartment types on each side give nine comparisons, none of which may find the same
    // object. Equal dumps cannot show this, because a shared compartment type would read the same
    // from both.
    for (const T7_Var_2& type : partners(second, "compartType", "CompartType")) {
      for (const T7_Var_2& own : partners(first, "compartType", "CompartType")) EXPECT_FALSE(type.isEqual(own));
    }
    // Both menus have the same id and items, so their text cannot tell them apart; the objects
    // themselves are compared.
    EXPECT_FALSE(firstPartner(second, "popUpDiagram", "PopUpDiagram")
                     .isEqual(firstPartner(first, "popUpDiagram", "PopUpDiagram")));
  }
  EXPECT_TRUE(testUi().messages().empty());
}

// The default tool folder that the build makes holds the same definition, and holds it once.
TEST(DefaultToolFolderTest, ReconnectsWithTheSameKinds) {
  namespace fs = std::filesystem;
  // The test connects to a copy, so the folder made by the build is not the one being opened.
  const fs::path copy = fs::current_path() / "Default";
  fs::create_directories(copy);
  // copy_file without options throws when the target exists, so the copy folder must not hold
  // these two files yet.
  for (const char* name : {"metamodel.xml", "data.xml"}) fs::copy_file(fs::path(DEFAULT_TOOL_FOLDER) / name, copy / name);
  // An ASSERT, because without a connected repository every check below would fail for the same
  // reason.
  ASSERT_TRUE(toolmm::testing::connectFolder(copy));
  // This is a plain TEST without the DefinitionTest fixture, so it begins the session itself
  // before it uses a cursor.
  T7_Var_2::beginSession();

  // The same tables serve the freshly built and the reconnected definition, so order, links and
  // values must all survive being written to the folder and read again.
  EXPECT_EQ(dumpKinds(onlyObject("GraphDiagramType", "specificationDgr")), kToolDiagramKinds);
  EXPECT_EQ(dumpKinds(onlyObject("GraphDiagramType", "diagramTypeDiagram")), kDiagramTypeKinds);
  EXPECT_EQ(objectsWithId("GraphDiagramType", "projectDiagram").size(), 1u);
  // Each run of the root adds one more clipboard and one more command pointer, so a count of 1 for
  // both shows that the folder comes from a single run.
  EXPECT_EQ(countOf("GraphClipboard"), 1);
  EXPECT_EQ(countOf("FirstCmdPtr"), 1);
  EXPECT_TRUE(testUi().messages().empty());
  // Undone by hand, as no fixture teardown here would close the project that connectFolder opened.
  toolmm::testing::disconnectProject();
}

// "New tool" runs the meta and the const library from the tool folder and gets the same kinds.
using NewToolTest = toolmm::testing::EmptyToolTest;

// Starts from an empty tool and lets the command load both libraries, where the other tests call
// the root procedure directly. The same tables must still match.
TEST_F(NewToolTest, WritesTheSameKinds) {
  namespace fs = std::filesystem;
  const fs::path libraries = fs::current_path() / "Libraries";
  fs::create_directories(libraries);
  // The build's library paths are copied under the plain names meta.so and const.so into the
  // folder that is handed to the window.
  fs::copy_file(META_LIBRARY, libraries / "meta.so");
  fs::copy_file(CONST_LIBRARY, libraries / "const.so");
  toolmm::testing::HeadlessWindow window(libraries);
  // Registers a window that lives on this test's stack, so it must be taken out again before the
  // test returns.
  head::setMainWindow(&window, nullptr, nullptr);

  EXPECT_TRUE(VL_Mavo_CreateTool());

  // Clears the pointer while the window still exists; otherwise the head would keep the address of
  // a destroyed object for later tests.
  head::setMainWindow(nullptr, nullptr, nullptr);
  // The cursors below start in a new session, begun after the command has finished building the
  // definition.
  T7_Var_2::beginSession();
  EXPECT_EQ(dumpKinds(onlyObject("GraphDiagramType", "specificationDgr")), kToolDiagramKinds);
  EXPECT_EQ(dumpKinds(onlyObject("GraphDiagramType", "diagramTypeDiagram")), kDiagramTypeKinds);
  EXPECT_EQ(objectsWithId("GraphDiagramType", "projectDiagram").size(), 1u);
  EXPECT_TRUE(testUi().messages().empty());
}

}  // namespace
}  // namespace const_test
