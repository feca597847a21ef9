// Deleting a "Diagram Type" box takes its diagram type apart with every diagram and seed of it;
// deleting a seed takes its diagram. Both run in two calls: the first closes the windows, the
// second deletes, on the element the first call carried to it, whatever is selected by then.
#include <algorithm>

#include "diagram_types/default_tool_project.h"
#include "head/command_chain.h"
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"

using head::testing::recordedCalls;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommands;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// A diagram type drawn as a box, its seed type and palette entry, and seeds placed from it.
struct DrawnType {
  int32_t box = 0;
  int32_t diagram = 0;
  int32_t diagramType = 0;
  int32_t seedType = 0;
  int32_t paletteEntry = 0;
  Ids seeds;
  Ids seedDiagrams;
};

class DeleteSpecification : public main_testing::DefaultToolTest {
 protected:
  DrawnType drawType(int32_t seedCount) {
    DrawnType drawn;
    drawn.box = drawDiagramTypeBox();
    walkChain();
    drawn.diagram = firstPartner(drawn.box, "target");
    drawn.diagramType = firstPartner(drawn.diagram, "target_type");
    drawn.seedType = firstPartner(drawn.box, "target_type");
    drawn.paletteEntry = firstPartner(drawn.seedType, "paletteElement");
    for (int32_t index = 0; index < seedCount; ++index) {
      drawn.seeds.push_back(placeSeed(drawn.paletteEntry));
      drawn.seedDiagrams.push_back(firstPartner(drawn.seeds.back(), "target"));
      walkChain();
    }
    ui().clear();
    return drawn;
  }

  // The user deletes the selection of the diagram; the chain is not walked.
  static void deleteSelected(int32_t diagram, const Ids& elements) {
    select(diagram, elements);
    makeCurrent(diagram);
    dispatchEvent("DeleteCollectionEvent", {});
  }

  static std::string closing(int32_t diagram) { return "CloseDgrCmd " + std::to_string(diagram); }

  // "<class> <diagram>" per queued command, with " <element>" for the commands that carry one.
  static Texts queued() {
    Texts names;
    for (const auto& command : queuedCommands()) {
      std::string name = command.className + " " + std::to_string(command.graphDiagram);
      for (int32_t element : command.elements) name += " " + std::to_string(element);
      names.push_back(name);
    }
    return names;
  }

  // A line of the specification diagram's line type from start to end, lying in the diagram.
  int32_t joinLine(int32_t diagram, int32_t start, int32_t end) {
    const int32_t line = createObject("Edge");
    link("Element", "elemType", line, typeById("ElemType", "diagramLine"));
    link("Element", "graphDiagram", line, diagram);
    link("Edge", "start", line, start);
    link("Edge", "end", line, end);
    return line;
  }

  static bool wasCalled(const std::string& call) {
    const auto calls = recordedCalls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
};

TEST_F(DeleteSpecification, ABoxGoesWithItsDiagramTypeDiagramsAndSeedsInTwoCalls) {
  DrawnType drawn = drawType(3);
  const int32_t emptyMenu = createObject("PopUpDiagram");
  link("GraphDiagramType", "RClickEmpty", drawn.diagramType, emptyMenu);
  const int32_t selectionMenu = createObject("PopUpDiagram");
  link("GraphDiagramType", "RClickCollection", drawn.diagramType, selectionMenu);
  const std::string box = std::to_string(drawn.box);
  const std::string specificationId = std::to_string(specification);

  deleteSelected(specification, {drawn.box});
  EXPECT_EQ(queued(), (Texts{closing(drawn.diagram), closing(drawn.seedDiagrams[0]), closing(drawn.seedDiagrams[1]),
                             closing(drawn.seedDiagrams[2]), "ExecTransfCmd " + specificationId + " " + box,
                             "ActiveElementCmd " + specificationId + " " + box, "OkCmd " + specificationId}))
      << "the box's own diagram closes first";
  EXPECT_EQ(queuedCommands()[4].info, "delete_diagrams");
  expectKept({drawn.box, drawn.diagram, drawn.diagramType});

  select(specification, {});
  VL_Mavo_Continue();
  EXPECT_TRUE(ui().messages().empty());
  EXPECT_TRUE(wasCalled("VL_Trovi_CloseEditor " + std::to_string(drawn.seedDiagrams[2])));
  EXPECT_TRUE(wasCalled("VL_Trovi_AfterConfiguration " + specificationId)) << "the palette entry is gone from the palettes";
  expectGone({drawn.box, drawn.diagram, drawn.diagramType, drawn.paletteEntry, emptyMenu, selectionMenu});
  expectGone(drawn.seeds);
  expectGone(drawn.seedDiagrams);
  expectKept({project, specification});
  EXPECT_TRUE(partnersOf(project, "element").empty());
}

// Nothing of the deleted type is left for the project diagram's palette: no seed node type in
// the project diagram type, and no palette of the diagram type with the entries of its own types.
TEST_F(DeleteSpecification, TheSeedNodeTypeAndTheDiagramTypesPaletteGoWithTheBox) {
  const DrawnType drawn = drawType(1);
  const int32_t projectType = typeById("GraphDiagramType", "projectDiagram");
  const std::vector<int32_t> projectTypesBefore = partnersOf(projectType, "elemType");
  const int32_t palette = firstPartner(drawn.diagramType, "palette");
  ASSERT_NE(palette, 0);
  const int32_t ownEntry = createObject("PaletteBox");
  link("PaletteElement", "palette", ownEntry, palette);
  deleteSelected(specification, {drawn.box});
  VL_Mavo_Continue();
  EXPECT_TRUE(ui().messages().empty());
  expectGone({drawn.seedType, drawn.paletteEntry, palette, ownEntry});
  std::vector<int32_t> expected = projectTypesBefore;
  std::erase(expected, drawn.seedType);
  EXPECT_EQ(partnersOf(projectType, "elemType"), expected);
}

// A line joined to a deleted box, seed or seed of a deleted type is deleted with it; a line with
// one end would be left otherwise.
TEST_F(DeleteSpecification, TheLinesJoinedToADeletedElementGoWithIt) {
  DrawnType deleted = drawType(2);
  const DrawnType kept = drawType(1);
  const int32_t boxLine = joinLine(specification, kept.box, deleted.box);
  const int32_t seedLine = joinLine(project, deleted.seeds[0], kept.seeds[0]);
  deleteSelected(specification, {deleted.box});
  VL_Mavo_Continue();
  EXPECT_TRUE(ui().messages().empty());
  expectGone({deleted.box, boxLine, seedLine});
  expectKept({kept.box, kept.seeds[0]});

  const int32_t keptSeed = placeSeed(kept.paletteEntry);
  walkChain();
  const int32_t betweenSeeds = joinLine(project, kept.seeds[0], keptSeed);
  ui().clear();
  deleteSelected(project, {keptSeed});
  VL_Mavo_Continue();
  EXPECT_TRUE(ui().messages().empty());
  expectGone({keptSeed, betweenSeeds});
  expectKept({kept.seeds[0]});
  for (int32_t line : main_test_kit::objectsOf("Edge")) {
    EXPECT_NE(firstPartner(line, "start"), 0) << line;
    EXPECT_NE(firstPartner(line, "end"), 0) << line;
  }
}

TEST_F(DeleteSpecification, EachSelectedBoxIsDeletedWhateverIsSelectedLater) {
  const DrawnType first = drawType(1);
  const DrawnType second = drawType(1);
  const DrawnType bystander = drawType(1);
  deleteSelected(specification, {first.box, second.box});
  select(specification, {bystander.box});
  VL_Mavo_Continue();
  EXPECT_TRUE(ui().messages().empty());
  for (const DrawnType* gone : {&first, &second}) {
    expectGone({gone->box, gone->diagramType, gone->seeds[0], gone->seedDiagrams[0]});
  }
  expectKept({bystander.box, bystander.diagram, bystander.diagramType, bystander.seeds[0],
              bystander.seedDiagrams[0], bystander.paletteEntry});
}

// Without seeds there is no project diagram to reconcile, and no command without a diagram.
TEST_F(DeleteSpecification, ATypeWithoutSeedsQueuesNoEmptyOkCommand) {
  const DrawnType drawn = drawType(0);
  deleteSelected(specification, {drawn.box});
  VL_Mavo_Continue();
  EXPECT_TRUE(ui().messages().empty());
  expectGone({drawn.box, drawn.diagram, drawn.diagramType});
}

TEST_F(DeleteSpecification, ABoxWithoutDiagramIsReportedAndStays) {
  const DrawnType drawn = drawType(0);
  DeleteObjectHard(drawn.diagram);
  ui().answerMessage(platform::ButtonOk);
  deleteSelected(specification, {drawn.box});
  EXPECT_EQ(boxTexts(), Texts{"Error in delete_specification_diagram_element"});
  EXPECT_EQ(queued(), Texts{"OkCmd " + std::to_string(specification)});
  VL_Mavo_Continue();
  expectKept({drawn.box, drawn.diagramType, drawn.seedType});
}

// A link lost between the two calls is reported before anything is deleted: the type stays whole.
TEST_F(DeleteSpecification, ALinkLostBeforeTheSecondCallLeavesTheTypeWhole) {
  struct Lost {
    const char* name;
    const char* className;
    const char* role;
    int32_t DrawnType::*from;
    int32_t DrawnType::*to;
  };
  const Lost cases[] = {{"the box's diagram", "Element", "target", &DrawnType::box, &DrawnType::diagram},
                        {"the box's seed type", "Element", "target_type", &DrawnType::box, &DrawnType::seedType}};
  for (const Lost& lost : cases) {
    SCOPED_TRACE(lost.name);
    const DrawnType drawn = drawType(1);
    deleteSelected(specification, {drawn.box});
    DeleteLink(main_test_kit::roleId(lost.className, lost.role), drawn.*lost.from, drawn.*lost.to);
    ui().answerMessage(platform::ButtonOk);
    VL_Mavo_Continue();
    EXPECT_EQ(boxTexts(), Texts{"Error in delete_diagrams"});
    expectKept({drawn.box, drawn.diagram, drawn.diagramType, drawn.seeds[0], drawn.seedDiagrams[0],
                drawn.paletteEntry});
    ui().clear();
  }
}

TEST_F(DeleteSpecification, ASeedOutsideAnyDiagramLeavesTheTypeWhole) {
  const DrawnType drawn = drawType(2);
  DeleteLink(main_test_kit::roleId("Element", "graphDiagram"), drawn.seeds[1], project);
  deleteSelected(specification, {drawn.box});
  ui().answerMessage(platform::ButtonOk);
  VL_Mavo_Continue();
  EXPECT_EQ(boxTexts(), Texts{"Error in delete_diagrams"});
  expectKept({drawn.box, drawn.diagram, drawn.diagramType, drawn.seeds[0], drawn.seeds[1], drawn.seedDiagrams[0],
              drawn.seedDiagrams[1], drawn.paletteEntry});
}

TEST_F(DeleteSpecification, ASeedGoesWithItsDiagramInTwoCalls) {
  const DrawnType drawn = drawType(2);
  const std::string projectId = std::to_string(project);
  const std::string seed = std::to_string(drawn.seeds[0]);
  deleteSelected(project, {drawn.seeds[0]});
  EXPECT_EQ(queued(), (Texts{closing(drawn.seedDiagrams[0]), "ExecTransfCmd " + projectId + " " + seed,
                             "ActiveElementCmd " + projectId + " " + seed, "OkCmd " + projectId}));
  EXPECT_EQ(queuedCommands()[1].info, "delete_seed_diagram");
  select(project, {drawn.seeds[1]});
  VL_Mavo_Continue();
  EXPECT_TRUE(ui().messages().empty());
  expectGone({drawn.seeds[0], drawn.seedDiagrams[0]});
  expectKept({drawn.seeds[1], drawn.seedDiagrams[1], project, drawn.diagramType, drawn.box, drawn.seedType});
}

TEST_F(DeleteSpecification, ASeedWithoutDiagramIsReportedAndStays) {
  const DrawnType drawn = drawType(1);
  DeleteObjectHard(drawn.seedDiagrams[0]);
  ui().answerMessage(platform::ButtonOk);
  deleteSelected(project, {drawn.seeds[0]});
  EXPECT_EQ(boxTexts(), Texts{"Error in delete_seed"});
  VL_Mavo_Continue();
  expectKept({drawn.seeds[0]});
}

// Both links are checked before anything goes: a seed moved out of the project diagram between
// the calls keeps its diagram.
TEST_F(DeleteSpecification, ASeedThatLeftItsDiagramBeforeTheSecondCallKeepsItsOwnDiagram) {
  const DrawnType drawn = drawType(1);
  deleteSelected(project, {drawn.seeds[0]});
  DeleteLink(main_test_kit::roleId("Element", "graphDiagram"), drawn.seeds[0], project);
  ui().answerMessage(platform::ButtonOk);
  VL_Mavo_Continue();
  EXPECT_EQ(boxTexts(), Texts{"Error in delete_seed_diagram"});
  expectKept({drawn.seeds[0], drawn.seedDiagrams[0]});
}

}  // namespace
