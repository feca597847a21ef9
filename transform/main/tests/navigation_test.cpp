// The way from an element to the diagram behind it, through main's entry: a double click runs
// navigate or navigate_with_constructing, which opens the target or makes a diagram with its seed
// and navigation line on the project diagram; the name of an element; the specification
// diagram opened from a pop-up item.
#include "head/command_chain.h"
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/navigation_tool.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;

namespace {

using Ids = std::vector<int32_t>;
using Names = std::vector<std::string>;

class Navigation : public main_testing::NavigationTest {};

TEST_F(Navigation, BothProceduresOpenAnExistingTarget) {
  for (const char* procedure : {"navigate", "navigate_with_constructing"}) {
    SCOPED_TRACE(procedure);
    // The double click runs whatever procedure the element's type names, so changing the type is
    // enough to switch between the two.
    setAttr(types.at("Task"), "l2ClickEvent", procedure);
    const int32_t task = taskNamed("Sub");
    link("Element", "target", task, demo);
    doubleClick(task);
    EXPECT_EQ(queued(), Names{opened(demo)});
    // Empties the queue, so that the second round sees only the command of its own double click.
    walkChain();
  }
  // Still just the two diagrams of the set-up: with a target present, the constructing procedure
  // makes nothing either.
  EXPECT_EQ(objectsOf("GraphDiagram").size(), 2u);
}

TEST_F(Navigation, NavigateWithoutTargetOpensNothing) {
  // Has to be named here. The tests that leave the type's procedure alone get a diagram made by
  // the double click.
  setAttr(types.at("Task"), "l2ClickEvent", "navigate");
  doubleClick(taskNamed("Sub"));
  EXPECT_TRUE(queued().empty());
  EXPECT_EQ(objectsOf("GraphDiagram").size(), 2u);
}

TEST_F(Navigation, ADiagramOfTheNameBecomesTheTargetWithoutSeed) {
  // Same caption but the wrong type, and made first, so a search by caption alone could come upon
  // this one before the right one.
  const int32_t other = createObject("GraphDiagram");
  setAttr(other, "caption", "Sub");
  link("GraphDiagram", "graphDiagramType", other, diagramTypes.at("projectDiagram"));
  const int32_t sub = createObject("GraphDiagram");
  setAttr(sub, "caption", "Sub");
  link("GraphDiagram", "graphDiagramType", sub, diagramTypes.at("Process"));
  const int32_t task = taskNamed("Sub");
  const Ids demoElements = partnersOf(demo, "element");
  doubleClick(task);
  EXPECT_EQ(partnersOf(task, "target"), Ids{sub}) << "only diagrams of the navigation type count";
  EXPECT_EQ(queued(), Names{opened(sub)});
  // Reusing a diagram adds neither a seed nor a line to the project diagram.
  EXPECT_EQ(partnersOf(demo, "element"), demoElements);
}

TEST_F(Navigation, ANewDiagramGetsASeedAndALineFromTheClickedDiagramsSeed) {
  const int32_t task = taskNamed("Sub");
  doubleClick(task);
  const int32_t sub = firstPartner(task, "target");
  ASSERT_NE(sub, 0);
  // The order matters as well as the content: first the refresh of the project diagram, then the
  // opening.
  EXPECT_EQ(queued(), (Names{"OkCmd " + std::to_string(demo), opened(sub)}))
      << "the project diagram shows the seed before the new diagram opens";
  EXPECT_EQ(firstPartner(sub, "graphDiagramType"), diagramTypes.at("Process"));
  for (const auto& [attribute, value] : std::map<std::string, std::string>{{"caption", "Sub"},
                                                                          {"layoutMode", "0"},
                                                                          {"layoutAlgorithm", "3"},
                                                                          {"bkgColor", "16775408"},
                                                                          {"screenZoom", "1000"},
                                                                          {"printZoom", "1000"}}) {
    EXPECT_EQ(attrOf(sub, attribute), value) << attribute;
  }

  const Ids demoElements = partnersOf(demo, "element");
  // In link order: the seed of "Main process" from the set-up, then the new seed, then the line.
  // The line comes last because it needs the seed as its end.
  ASSERT_EQ(demoElements.size(), 3u);
  const int32_t seed = demoElements[1];
  const int32_t line = demoElements[2];
  EXPECT_EQ(classNameOf(seed), "Node");
  EXPECT_EQ(partnersOf(seed, "target"), Ids{sub});
  EXPECT_EQ(firstPartner(seed, "elemType"), types.at("ProcessSeed"));
  EXPECT_EQ(firstPartner(seed, "elemStyle"), main_test_kit::objectsById("ElemStyle").at("SeedStyle"));
  // The seed carries one compartment, its caption, and the name of the task goes into both input
  // and value.
  const Ids compartments = partnersOf(seed, "compartment");
  ASSERT_EQ(compartments.size(), 1u);
  EXPECT_EQ(firstPartner(compartments[0], "compartType"), compartTypes.at("Caption"));
  EXPECT_EQ(firstPartner(compartments[0], "compartStyle"), captionStyle);
  EXPECT_EQ(attrOf(compartments[0], "input"), "Sub");
  EXPECT_EQ(attrOf(compartments[0], "value"), "Sub");

  EXPECT_EQ(classNameOf(line), "Edge");
  EXPECT_EQ(firstPartner(line, "start"), mainSeed);
  EXPECT_EQ(firstPartner(line, "end"), seed);
  EXPECT_EQ(firstPartner(line, "elemType"), types.at("Navigation"));
  EXPECT_EQ(firstPartner(line, "elemStyle"), main_test_kit::objectsById("ElemStyle").at("LineStyle"));
  EXPECT_EQ(attrOf(line, "id"), "theNewEdge") << "the line a set navigation target draws";

  // Clears the commands of the first double click, so the check below sees only those of the
  // second.
  walkChain();
  doubleClick(task);
  EXPECT_EQ(queued(), Names{opened(sub)}) << "the second click only opens the diagram";
  EXPECT_EQ(partnersOf(demo, "element"), demoElements);
  // The two diagrams of the set-up and the one made by the first click.
  EXPECT_EQ(objectsOf("GraphDiagram").size(), 3u);
}

TEST_F(Navigation, WithoutTheClickedDiagramsSeedNoLineIsDrawn) {
  DeleteObjectHard(mainSeed);
  const int32_t task = taskNamed("Sub");
  doubleClick(task);
  const int32_t sub = firstPartner(task, "target");
  const Ids demoElements = partnersOf(demo, "element");
  // The only element is the new seed. The clicked diagram's seed was deleted above, and a drawn
  // line would be a second element.
  ASSERT_EQ(demoElements.size(), 1u);
  EXPECT_EQ(partnersOf(demoElements[0], "target"), Ids{sub});
  EXPECT_EQ(queued(), (Names{"OkCmd " + std::to_string(demo), opened(sub)}));
}

TEST_F(Navigation, WithoutAProjectDiagramNoSeedIsMade) {
  DeleteObjectHard(demo);
  const int32_t task = taskNamed("Sub");
  doubleClick(task);
  const int32_t sub = firstPartner(task, "target");
  ASSERT_NE(sub, 0);
  EXPECT_EQ(attrOf(sub, "caption"), "Sub");
  // The diagram is still made and opened, but with no project diagram there is nothing to refresh,
  // so the "OkCmd" is absent.
  EXPECT_EQ(queued(), Names{opened(sub)});
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(Navigation, WithoutANameOrANavigationTypeNothingIsMade) {
  const int32_t unnamed = taskNamed("");
  // Differs from the element above: that one has a name that is empty, this one has no compartment
  // that counts as a name at all.
  const int32_t withoutName = elementWithCompartments({"Other"});
  doubleClick(unnamed);
  doubleClick(withoutName);
  // Has a name, but its type leads to no diagram type, so there is nothing to make a diagram of.
  doubleClick(taskNamed("Sub", "Loose"));
  EXPECT_TRUE(queued().empty());
  EXPECT_EQ(objectsOf("GraphDiagram").size(), 2u);
  EXPECT_TRUE(ui().messages().empty());
}

// The navigation target outranks the target of the element type.
TEST_F(Navigation, TheNavigationTargetComesBeforeTheTarget) {
  // Gives the type both links at once. If this one were followed, the new diagram would be a
  // project diagram and not a "Process".
  link("ElemType", "target", types.at("Task"), diagramTypes.at("projectDiagram"));
  const int32_t task = taskNamed("Sub");
  doubleClick(task);
  EXPECT_EQ(firstPartner(firstPartner(task, "target"), "graphDiagramType"), diagramTypes.at("Process"));
}

// The types of an element's compartments in order, and the name expected from them. "input 1"
// means the name came from the second compartment, as the count starts at 0.
struct NameCase {
  std::vector<std::string> compartTypes;
  std::string name;
};

TEST_F(Navigation, TheNameIsTheFirstNameCompartmentsInput) {
  const NameCase cases[] = {
      {{}, ""},
      {{"Name"}, "input 0"},
      {{"V\u0101rds"}, "input 0"},
      {{"Other", "Name"}, "input 1"},
      {{"V\u0101rds", "Name"}, "input 0"},
      {{"Name", "V\u0101rds"}, "input 0"},
      {{"Other"}, ""},
      // A compartment without type ends the search.
      {{"", "Name"}, ""},
  };
  for (const NameCase& c : cases) {
    const int32_t element = elementWithCompartments(c.compartTypes);
    const auto getNameValue = procedure<std::string (*)(t7::T7_Var_2)>("getNameValue");
    EXPECT_EQ(getNameValue(cursorOn("Element", element)), c.name) << ::testing::PrintToString(c.compartTypes);
  }
}

TEST_F(Navigation, TheSeedOfADiagramIsTheFirstProjectElementTargetingIt) {
  const auto seedOf = [this](int32_t diagram) {
    return procedure<t7::T7_Var_2 (*)(t7::T7_Var_2)>("getDiagramSeedFromProjectDiagram")(
               cursorOn("GraphDiagram", diagram))
        .getCurrentObjID();
  };
  // Linked to the diagram after mainSeed, so it must not be the answer while mainSeed exists.
  const int32_t secondSeed = elementIn(demo, "ProcessSeed");
  link("Element", "target", secondSeed, mainProcess);
  const int32_t twoTargets = elementIn(demo, "ProcessSeed");
  link("Element", "target", twoTargets, demo);
  // This element's first target is "Demo" and its second is "Main process". It is the only seed of
  // "Demo", but stands behind the two others for "Main process".
  link("Element", "target", twoTargets, mainProcess);
  EXPECT_EQ(seedOf(mainProcess), mainSeed) << "the first in link order";
  EXPECT_EQ(seedOf(demo), twoTargets);
  const int32_t unseen = createObject("GraphDiagram");
  link("Element", "target", taskNamed("Unseen"), unseen);
  EXPECT_EQ(seedOf(unseen), 0) << "an element of another diagram is no seed";
  // Seeds are looked for among the elements of the project diagram, so without that diagram the
  // answer is a null cursor.
  DeleteObjectHard(demo);
  EXPECT_EQ(seedOf(mainProcess), 0);
}

// The specification diagram is opened from a pop-up item, made on the first call.
class SpecificationDiagram : public Navigation {
 protected:
  // Adds to the base table instead of replacing it, because the tests here also use the project
  // diagram's type.
  main_test_kit::ToolTable toolTable() const override {
    main_test_kit::ToolTable table = Navigation::toolTable();
    table.diagramTypes.push_back({"specificationDgr", ""});
    return table;
  }

  // Makes a new item for each pick and sends it through the event dispatch, so the procedure is
  // found by its name, as it is for a user's pick.
  static void pickShowItem() {
    const int32_t item = createObject("PopUpElement");
    setAttr(item, "procedure_name", "show_specificationDgr");
    dispatchEvent("PopUpElemSelectEvent", {{"popUpElement", item}});
  }
};

TEST_F(SpecificationDiagram, IsMadeOnceAndOpened) {
  pickShowItem();
  const Ids diagrams = partnersOf(diagramTypes.at("specificationDgr"), "graphDiagram");
  ASSERT_EQ(diagrams.size(), 1u);
  EXPECT_EQ(partnersOf(diagrams[0], "target_type"), Ids{diagramTypes.at("projectDiagram")});
  EXPECT_EQ(queued(), Names{opened(diagrams[0])});
  walkChain();
  pickShowItem();
  // The same list of ids as after the first pick: the diagram was found through its type and not
  // made again.
  EXPECT_EQ(partnersOf(diagramTypes.at("specificationDgr"), "graphDiagram"), diagrams);
  EXPECT_EQ(queued(), Names{opened(diagrams[0])});
  EXPECT_TRUE(ui().messages().empty());
}

// A diagram without type would be stored otherwise.
TEST_F(SpecificationDiagram, WithoutItsTypeNothingIsMade) {
  DeleteObjectHard(diagramTypes.at("specificationDgr"));
  // Counted after the type is gone, so that only what the pick itself does can change the number.
  const size_t diagrams = objectsOf("GraphDiagram").size();
  pickShowItem();
  EXPECT_EQ(objectsOf("GraphDiagram").size(), diagrams);
  EXPECT_TRUE(queued().empty());
  EXPECT_TRUE(ui().messages().empty());
}

}  // namespace
