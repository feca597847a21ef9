// A "Diagram Type" box drawn on the default tool's specification diagram becomes a diagram type:
// its diagram-type diagram, the diagram type with its palette, and on the project diagram's side
// a palette entry and a seed node type with pop-up menu, name compartment, property form and
// style; the editor host rebuilds its palettes afterwards.
#include <map>

#include "const/main_procedures.h"
#include "diagram_types/default_tool_project.h"
#include "main_test_kit/chain_inspector.h"
#include "platform/loader.h"
#include "repository/oxu_rep.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommands;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;
using Attributes = std::map<std::string, std::string>;

// Each test starts with the specification diagram open and the project palette's id at hand. Both
// are taken in SetUp because the tests either look for what a drawn box adds to that palette, or
// delete the palette or the project diagram before drawing.
class CreateDiagramType : public main_testing::DefaultToolTest {
 protected:
  void SetUp() override {
    DefaultToolTest::SetUp();
    // Sets the inherited specification id, which the test that builds its own box links to
    // directly, without going through drawDiagramTypeBox.
    openSpecificationDiagram();
    projectPalette = firstPartner(typeById("GraphDiagramType", "projectDiagram"), "palette");
  }

  // Compares just the attributes listed in the map, so an attribute left out of the list can
  // change without failing a test. The attribute's name is printed on a mismatch, since several
  // comparisons share this one line.
  static void expectAttributes(int32_t object, const Attributes& expected) {
    for (const auto& [attribute, value] : expected) EXPECT_EQ(attrOf(object, attribute), value) << attribute;
  }

  // The box's creation through the procedure alone, on a box the test made.
  void createFor(int32_t element) {
    // The procedure takes its cursor by non-const reference, so the cursor has to be a named
    // variable; the temporary from cursorOn would not bind. No event is dispatched here, so what
    // is queued afterwards comes from the procedure itself.
    const auto run = procedure<void (*)(t7::T7_Var_2&)>("create_diagramType");
    t7::T7_Var_2 cursor = cursorOn("Element", element);
    run(cursor);
  }

  int32_t projectPalette = 0;
};

// Finds the made objects by following links from the box, then checks their order, their
// attributes and the links between them. Ids stand in for creation time: a later object is
// expected to have a greater id.
TEST_F(CreateDiagramType, ABoxMakesTheWholeObjectSetInOrder) {
  const int32_t box = drawDiagramTypeBox();
  ASSERT_NE(box, 0);
  EXPECT_TRUE(ui().messages().empty());

  // The chain of lookups may run through a 0, because firstPartner gives 0 for a missing partner;
  // the loop over the collected ids below reports which one was missing.
  const int32_t diagram = firstPartner(box, "target");
  const int32_t diagramType = firstPartner(diagram, "target_type");
  const int32_t palette = firstPartner(diagramType, "palette");
  // The palette may hold entries of the tool itself, so the new one is taken from the end of the
  // link order.
  const int32_t paletteBox = partnersOf(projectPalette, "paletteElement").back();
  const int32_t seedType = firstPartner(box, "target_type");
  const int32_t popUp = firstPartner(seedType, "popUpDiagram");
  const Ids items = partnersOf(popUp, "popUpElement");
  const int32_t compartType = firstPartner(seedType, "compartType");
  // Also the last in link order: the box can carry compartments of its own type ahead of the one
  // that creation adds.
  const int32_t compartment = partnersOf(box, "compartment").back();
  const int32_t compartStyle = firstPartner(compartType, "compartStyle");
  const int32_t form = firstPartner(seedType, "propertyDiagram");
  const int32_t row = firstPartner(form, "propertyRow");
  const int32_t seedStyle = firstPartner(seedType, "elemStyle");
  // Must stop the test here, as items[0] and items[1] are read next.
  ASSERT_EQ(items.size(), 2u);
  // The list is written in the expected order of creation, so its sequence is part of the test. It
  // holds 14 ids, which gives 13 neighbour comparisons: the first is diagram < diagramType, the
  // last row < seedStyle.
  const Ids made{diagram, diagramType, palette,     paletteBox, seedType, popUp, items[0], items[1],
                 compartType, compartment, compartStyle, form, row, seedStyle};
  for (size_t index = 0; index < made.size(); ++index) {
    // A 0 is reported as a missing object before it can show up as a confusing order failure.
    ASSERT_NE(made[index], 0) << index;
    if (index > 0) {
      EXPECT_LT(made[index - 1], made[index]) << "made in this order: " << index;
    }
  }
  // The roles followed above do not fix the class of the partner: a paletteElement can be a
  // PaletteBox as well as a PaletteLine, and an elemType a NodeType or an EdgeType.
  EXPECT_EQ(classNameOf(paletteBox), "PaletteBox");
  EXPECT_EQ(classNameOf(seedType), "NodeType");
  EXPECT_EQ(classNameOf(seedStyle), "NodeStyle");

  // Two different links to a diagram type meet in this diagram: graphDiagramType is the type it is
  // drawn with, target_type is the new type it defines.
  EXPECT_EQ(firstPartner(diagram, "graphDiagramType"), typeById("GraphDiagramType", "diagramTypeDiagram"));
  expectAttributes(diagramType, {{"id", "NewGraphDiagram"}, {"caption", "NewGraphDiagram"}, {"layoutMode", "0"},
                                 {"layoutAlgorithm", "3"}, {"bkgColor", "16775408"}, {"screenZoom", "1000"},
                                 {"printZoom", "1000"}});
  EXPECT_EQ(partnersOf(diagramType, "representation"), Ids{box});
  // The new type has a palette but no entries in it; the entry made along with it belongs to the
  // project diagram's palette.
  EXPECT_TRUE(partnersOf(palette, "paletteElement").empty());
  expectAttributes(paletteBox, {{"caption", "my new diagram"}, {"id", ""}, {"picture", ""}});

  // Procedures are stored by name, as text. The type's own delete hook is delete_seed, while the
  // Delete item of its pop-up menu, checked below, names delete.
  expectAttributes(seedType, {{"id", "NewDiagram"}, {"caption", "NewDiagram"},
                              {"procCreateElementDomain", "create_test_dgr"}, {"l2ClickEvent", "navigate"},
                              {"procDeleteElement", "delete_seed"}, {"procProperties", "properties_test"},
                              {"openPropertiesOnElementCreate", "true"}});
  // The seed type belongs to the project diagram, where seeds are placed, and reaches the new
  // diagram type through target. Swapping the two links would offer seeds on the wrong diagram.
  EXPECT_EQ(firstPartner(seedType, "graphDiagramType"), typeById("GraphDiagramType", "projectDiagram"));
  EXPECT_EQ(partnersOf(seedType, "paletteElement"), Ids{paletteBox});
  EXPECT_EQ(partnersOf(seedType, "target"), Ids{diagramType});
  EXPECT_EQ(partnersOf(box, "target_paletteElement"), Ids{paletteBox});

  EXPECT_EQ(attrOf(popUp, "id"), "generated_popUp");
  // The nr values follow the link order of the items, 1 for Properties and 2 for Delete.
  expectAttributes(items[0], {{"id", "Properties"}, {"caption", "Properties"}, {"visibility", "true"}, {"nr", "1"},
                              {"procedure_name", "properties_test"}});
  expectAttributes(items[1], {{"id", "Delete"}, {"caption", "Delete"}, {"visibility", "true"}, {"nr", "2"},
                              {"procedure_name", "delete"}});

  // Creating and updating the name run the same procedure, so both hooks have to change together
  // if it is renamed.
  expectAttributes(compartType, {{"id", "Name"}, {"caption", "Name"}, {"procDecompose", "default_decompose"},
                                 {"procCompose", "default_compose"},
                                 {"procCreateCompartmentDomain", "update_diagram_caption"},
                                 {"procUpdateCompartmentDomain", "update_diagram_caption"}});
  // The compartment sits on the drawn box although its type belongs to the seed type. It starts
  // with an empty input and shares the style that the seed's name uses.
  EXPECT_EQ(partnersOf(compartType, "compartment"), Ids{compartment});
  EXPECT_EQ(attrOf(compartment, "input"), "");
  EXPECT_EQ(partnersOf(compartment, "compartStyle"), Ids{compartStyle});
  expectAttributes(compartStyle, {{"id", "Name"}, {"caption", "Name"}, {"fontTypeFace", "Arial"}, {"fontSize", "9"}});

  EXPECT_EQ(attrOf(form, "id"), "Test Property");
  EXPECT_EQ(attrOf(row, "rowType"), "InputRow");
  // The one row is reached from two sides, from the form that shows it and from the compartment
  // type whose value it edits.
  EXPECT_EQ(partnersOf(compartType, "propertyRow"), Ids{row});

  expectAttributes(seedStyle, {{"id", "NewDiagram"}, {"caption", "NewDiagram"}, {"shapeCode", "1"},
                               {"shapeStyle", "0"}, {"lineWidth", "1"}, {"dashLength", "0"}, {"breakLength", "0"},
                               {"bkgColor", "14055946"}, {"lineColor", "0"}, {"picture", ""}, {"picWidth", "0"},
                               {"picHeight", "0"}, {"picPos", "1"}, {"picStyle", "0"}, {"width", "110"},
                               {"height", "45"}});
  EXPECT_EQ(partnersOf(box, "elemStyle"), Ids{seedStyle}) << "the box takes the seeds' style as its own";

  const auto queued = queuedCommands();
  // front() needs a non-empty queue. Nothing has walked the chain since the box was drawn, so the
  // commands are still there to inspect.
  ASSERT_FALSE(queued.empty());
  EXPECT_EQ(queued.front().className, "AfterConfigCmd") << "queued by the creation, before the box's own commands";
  // The command carries the newly made diagram, not the specification diagram that the box was
  // drawn on.
  EXPECT_EQ(queued.front().graphDiagram, diagram);
}

// Names are not made unique: both boxes give a type with the id NewDiagram. A lookup by id yields
// a single object, so the types are reached through the boxes and counted among the partners of
// the project diagram's type.
TEST_F(CreateDiagramType, TwoBoxesMakeTwoTypesOfTheSameNames) {
  const int32_t first = drawDiagramTypeBox();
  // Empties the queue left by the first box before the second is drawn.
  walkChain();
  const int32_t second = drawDiagramTypeBox();
  const int32_t firstSeedType = firstPartner(first, "target_type");
  const int32_t secondSeedType = firstPartner(second, "target_type");
  ASSERT_NE(firstSeedType, 0);
  ASSERT_NE(secondSeedType, 0);
  EXPECT_NE(firstSeedType, secondSeedType);
  Texts seedTypeIds;
  for (int32_t type : partnersOf(typeById("GraphDiagramType", "projectDiagram"), "elemType")) {
    if (attrOf(type, "id") == "NewDiagram") seedTypeIds.push_back(attrOf(type, "id"));
  }
  EXPECT_EQ(seedTypeIds.size(), 2u);
  EXPECT_NE(firstPartner(first, "target"), firstPartner(second, "target"));
  Texts entries;
  // Counts by caption, so that other entries of the palette do not matter; two boxes must give
  // exactly two.
  for (int32_t entry : partnersOf(projectPalette, "paletteElement")) {
    if (attrOf(entry, "caption") == "my new diagram") entries.push_back(attrOf(entry, "caption"));
  }
  EXPECT_EQ(entries.size(), 2u);
}

// The palette decides whether the seed's side is made at all. Without it the box still gets its
// diagram, diagram type and that type's own palette, but no seed type, no name compartment and no
// reconfiguration.
TEST_F(CreateDiagramType, WithoutAProjectPaletteOnlyTheDiagramTypeIsMade) {
  DeleteObjectHard(projectPalette);
  const int32_t box = drawDiagramTypeBox();
  EXPECT_TRUE(ui().messages().empty());
  const int32_t diagramType = firstPartner(firstPartner(box, "target"), "target_type");
  ASSERT_NE(diagramType, 0);
  EXPECT_NE(firstPartner(diagramType, "palette"), 0);
  EXPECT_EQ(firstPartner(box, "target_type"), 0);
  // The box may still have compartments of its own type, so the check is that none of them carries
  // a creation hook, not that there are none.
  for (int32_t compartment : partnersOf(box, "compartment")) {
    EXPECT_EQ(attrOf(firstPartner(compartment, "compartType"), "procCreateCompartmentDomain"), "")
        << "no compartment of a seed's name";
  }
  for (const auto& command : queuedCommands()) EXPECT_NE(command.className, "AfterConfigCmd");
}

// A bare node with no style is passed to the procedure directly, since a box drawn from the
// palette would bring a style. The error comes late: the seed type with its style and form already
// exists, but the box has not taken the style and nothing is queued.
TEST_F(CreateDiagramType, AnElementWithoutStyleIsReportedAfterTheTypesAreMade) {
  const int32_t box = main_test_kit::createObject("Node");
  main_test_kit::link("Element", "graphDiagram", box, specification);
  // The answer is set up first because the message is shown while the procedure runs.
  ui().answerMessage(platform::ButtonOk);
  createFor(box);
  EXPECT_EQ(boxTexts(), Texts{"Error in create_diagram!"});
  const int32_t seedType = firstPartner(box, "target_type");
  ASSERT_NE(seedType, 0);
  EXPECT_NE(firstPartner(seedType, "elemStyle"), 0);
  EXPECT_NE(firstPartner(seedType, "propertyDiagram"), 0);
  EXPECT_TRUE(partnersOf(box, "elemStyle").empty());
  EXPECT_TRUE(queuedCommands().empty());
}

// Removes the diagram but leaves its type and palette, so the seed type is still made. This
// separates the two conditions: the palette governs the seed's side, the diagram governs the
// AfterConfigCmd.
TEST_F(CreateDiagramType, WithoutAProjectDiagramNoReconfigurationIsQueued) {
  DeleteObjectHard(project);
  const int32_t box = drawDiagramTypeBox();
  EXPECT_TRUE(ui().messages().empty());
  EXPECT_NE(firstPartner(box, "target_type"), 0);
  for (const auto& command : queuedCommands()) EXPECT_NE(command.className, "AfterConfigCmd");
}

// Tool data without the diagram-type diagram type: the runtime reports the link it cannot make,
// and the rest is made all the same.
TEST_F(CreateDiagramType, AMissingDiagramTypeDiagramTypeIsReportedAndPassedOver) {
  // Renaming the id hides the type from a lookup by id without deleting it or disturbing its
  // links.
  main_test_kit::setAttr(typeById("GraphDiagramType", "diagramTypeDiagram"), "id", "renamed");
  ui().answerMessage(platform::ButtonOk);
  const int32_t box = drawDiagramTypeBox();
  EXPECT_EQ(boxTexts(), Texts{"Null in AddLink."});
  const int32_t diagram = firstPartner(box, "target");
  ASSERT_NE(diagram, 0);
  // The diagram stays untyped, yet the steps after the failed link run through to the seed type.
  EXPECT_EQ(firstPartner(diagram, "graphDiagramType"), 0);
  EXPECT_NE(firstPartner(box, "target_type"), 0);
}

// The default tool definition names these for its diagram-type and element-type boxes.
TEST_F(CreateDiagramType, TheDefaultToolsNamesAreMainsProcedures) {
  namespace proc = t7const::proc;
  for (const char* name : {proc::create_diagramType, proc::delete_elem, proc::delete_specification_diagram_element,
                           proc::delete_class}) {
    // Procedures are exported under a prefix, so a name X in the tool definition must resolve to
    // T7_Func_X in the module. A null entry means the tool names a procedure that main does not
    // export.
    EXPECT_NE(platform::moduleEntry(platform::loadedModule("main.so"), ("T7_Func_" + std::string(name)).c_str()),
              nullptr)
        << name;
  }
}

}  // namespace
