// The project diagram rebuilt from the project's diagrams: a seed per "AssessmentDgrType"
// diagram, a line per reference between them, nothing left of what it held; and the emptying of
// a diagram, which passes over nothing twice.
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/view_switching_tool.h"

using main_test_kit::attrOf;
using main_test_kit::classNameOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommandNames;
using main_test_kit::setAttr;

namespace {

using Texts = std::vector<std::string>;

// Builds small projects out of bare repository objects, runs the restoration or a deletion on
// them, and reads back what the project diagram holds. The source diagrams are made by newDiagram
// and tied together by refer, and restore then works on the diagram the base fixture provides.
// projectContent turns the result into texts in the order of the elements, so one comparison
// covers the number, order, captions and ends of seeds and lines. The tests where nothing may
// change compare object ids instead, since an element made anew would have another id.
class ProjectRestoration : public main_testing::ViewSwitchingToolTest {
 protected:
  void SetUp() override {
    ViewSwitchingToolTest::SetUp();
    assessment = createObject("GraphDiagramType");
    setAttr(assessment, "id", "AssessmentDgrType");
  }
  int32_t newDiagram(int32_t diagramType, const std::string& caption) const {
    const int32_t made = createObject("GraphDiagram");
    setAttr(made, "caption", caption);
    link("GraphDiagram", "graphDiagramType", made, diagramType);
    return made;
  }
  // An element of the diagram that refers to the target diagram.
  static void refer(int32_t from, int32_t to) {
    // The element carries no type; its link to the target diagram is enough for the restoration to
    // draw a line.
    const int32_t element = createObject("Node");
    link("Element", "graphDiagram", element, from);
    link("Element", "target", element, to);
  }
  void restore() { run("restoreDiagrams"); }
  std::vector<int32_t> projectElements() const { return partnersOf(diagram, "element"); }
  // "seed <caption>" or "line <start caption>-><end caption>" per element of the project diagram.
  Texts projectContent() const {
    Texts content;
    for (int32_t element : projectElements()) {
      if (classNameOf(element) == "Edge") {
        content.push_back("line " + seedCaption(partnerOf(element, "start")) + "->" +
                          seedCaption(partnerOf(element, "end")));
      } else {
        content.push_back("seed " + seedCaption(element));
      }
    }
    return content;
  }
  static std::string seedCaption(int32_t seed) {
    const auto compartments = partnersOf(seed, "compartment");
    // A seed must have exactly one compartment; with none or several the "?" makes the comparison
    // of the content fail instead of reading a wrong one.
    if (compartments.size() != 1) return "?";
    // Both attributes are shown because the caption has to reach the value and the input alike, as
    // in "One/One".
    return attrOf(compartments.front(), "value") + "/" + attrOf(compartments.front(), "input");
  }

  int32_t assessment = 0;
};

TEST_F(ProjectRestoration, GivesEachAssessmentDiagramASeedAndEachReferenceALine) {
  const int32_t one = newDiagram(assessment, "One");
  const int32_t two = newDiagram(assessment, "Two");
  const int32_t nearly = createObject("GraphDiagramType");
  // Differs from the right id only in the case of its first letter, so "Other" gets no seed, and
  // the reference to it from "Two" gets no line.
  setAttr(nearly, "id", "assessmentDgrType");
  const int32_t other = newDiagram(nearly, "Other");
  // A reference of a diagram to itself gives a line too, and the two equal references below give
  // two lines, not one.
  refer(one, one);
  refer(one, two);
  refer(one, two);
  refer(two, other);
  const Texts expected{"seed One/One", "seed Two/Two", "line One/One->One/One", "line One/One->Two/Two",
                       "line One/One->Two/Two"};
  restore();
  EXPECT_EQ(projectContent(), expected);
  // Three lines and the end make 4 commands.
  EXPECT_EQ(queuedCommandNames(), Texts(4, "OkCmd")) << "one per line and one at the end";
  // Seeds come before lines in the content, so the first element is the seed of "One".
  const int32_t seed = projectElements().front();
  EXPECT_EQ(partnerOf(seed, "target"), one);
  EXPECT_EQ(partnerOf(seed, "elemType"), type("box"));
  EXPECT_EQ(partnerOf(seed, "elemStyle"), elemStyleOf(type("box")));
  const std::vector<int32_t> first = projectElements();
  // An element that no restoration made; it has to go with the old seeds and lines.
  const int32_t byHand = nodeOf("class");
  restore();
  EXPECT_EQ(projectContent(), expected) << "restoring again gives the same, made anew";
  for (int32_t gone : first) EXPECT_EQ(ObjectExists(gone), 0) << gone;
  EXPECT_EQ(ObjectExists(byHand), 0);
  EXPECT_TRUE(boxTexts().empty());
}

// The diagram "One" would get a seed, so an unchanged project diagram shows that the restoration
// stopped, not that it had nothing to do. The typed element comes first and must stay as well: the
// check has to cover all elements before the first is deleted.
TEST_F(ProjectRestoration, AnUntypedElementOnTheProjectDiagramStopsItBeforeAnythingGoes) {
  newDiagram(assessment, "One");
  const int32_t typed = nodeOf("box");
  const int32_t untyped = createObject("Node");
  link("Element", "graphDiagram", untyped, diagram);
  restore();
  EXPECT_EQ(projectElements(), (std::vector<int32_t>{typed, untyped}));
  EXPECT_TRUE(queuedCommandNames().empty());
}

TEST_F(ProjectRestoration, WithoutWhatASeedNeedsNothingGoes) {
  newDiagram(assessment, "One");
  const int32_t kept = nodeOf("class");
  // Takes the style away from the compartment type "Caption", without which no seed can be made.
  // The call at(0) throws if there is no style to begin with, so the test can't pass on a wrong
  // setup.
  DeleteLink(main_test_kit::roleId("CompartType", "compartStyle"), compartType("Caption"),
             partnersOf(compartType("Caption"), "compartStyle").at(0));
  restore();
  EXPECT_EQ(projectElements(), std::vector<int32_t>{kept});
  EXPECT_TRUE(queuedCommandNames().empty());
}

// Unlike the restoration, the emptying doesn't stop at an element without a type, nor at one whose
// type is a plain "ElemType". The line is made after the box it starts from, and goes with it when
// the box is deleted, so the walk must cope with elements that vanish before their turn.
TEST_F(ProjectRestoration, EmptyingTakesEachElementOnceAndLeavesNoneBehind) {
  const int32_t plain = createObject("ElemType");
  const int32_t odd = createObject("Node");
  link("Element", "elemType", odd, plain);
  link("Element", "graphDiagram", odd, diagram);
  const int32_t untyped = createObject("Node");
  link("Element", "graphDiagram", untyped, diagram);
  const int32_t start = nodeOf("box");
  const int32_t line = edgeOf("line", start, nodeOf("class"));
  procedure<void (*)(t7::T7_Var_2)>("deleteAllElementsFromDiagram")(cursorOn("GraphDiagram", diagram));
  EXPECT_TRUE(projectElements().empty());
  for (int32_t gone : {odd, untyped, start, line}) EXPECT_EQ(ObjectExists(gone), 0) << gone;
}

TEST_F(ProjectRestoration, AnElementOwningADiagramTakesItAndItsLinesWithIt) {
  const int32_t packageType = createObject("NodeType");
  setAttr(packageType, "id", "PackageDgr");
  const int32_t owned = newDiagram(assessment, "Inside");
  const int32_t inside = createObject("Node");
  link("Element", "graphDiagram", inside, owned);
  const int32_t package = nodeOf("box");
  // The box's own type is unlinked first, so that the element has "PackageDgr" as its one type.
  DeleteLink(main_test_kit::roleId("Element", "elemType"), package, type("box"));
  link("Element", "elemType", package, packageType);
  // Seeds have a target as well, but the diagrams they point to outlive them, as the second
  // restoration shows; here the owned diagram and the element inside it must go.
  link("Element", "target", package, owned);
  const int32_t line = edgeOf("line", package, nodeOf("class"));
  procedure<void (*)(t7::T7_Var_2)>("deleteElement1")(cursorOn("Element", package));
  for (int32_t gone : {package, owned, inside, line}) EXPECT_EQ(ObjectExists(gone), 0) << gone;
}

}  // namespace
