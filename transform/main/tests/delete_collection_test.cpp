// Deletion of the selected elements: the cascade over ports, contained boxes, lines and
// compartments, the type's own delete procedure, and the deletion of a diagram an element stands
// for, in two calls through the head library.
#include "head/command_chain.h"
#include "main_test_kit/chain_inspector.h"
#include "platform/testing/small_stack.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"
#include "support/element_tool.h"

using head::testing::recordedCalls;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::queuedCommandNames;
using main_test_kit::queuedCommands;
using platform::testing::runOnSmallStack;
using t7::T7_Var_2;

namespace {

using Calls = std::vector<std::string>;

using main_testing::elemType;

const std::map<std::string, std::string> kDomainHook = {{"procDeleteElementDomain", "record_hook"}};

// Every type of the cascade records its domain hook; Own deletes its elements itself, and its
// subtype Heir leaves that to the default.
class DeleteCollection : public main_testing::ElementToolTest {
 protected:
  void addTypes(main_test_kit::ToolTable& table) const override {
    table.elemTypes = {elemType("NodeType", "Box", {}, kDomainHook), elemType("PortType", "Pin", {}, kDomainHook),
                       elemType("EdgeType", "Line", {}, kDomainHook),
                       elemType("NodeType", "Own", {}, {{"procDeleteElement", "other_hook"}}),
                       elemType("NodeType", "Heir", {"Own"}, kDomainHook),
                       elemType("NodeType", "Drawn", {}, {{"procDeleteElement", "default_delete_element"},
                                                          {"procDeleteElementDomain", "record_hook"}}),
                       elemType("EdgeType", "Relay", {}, {{"procDeleteElement", "cascade_hook"}})};
    table.compartTypes = {{"Box", "Name", {{"procDeleteCompartmentDomain", "third_hook"}}}};
  }

  void SetUp() override {
    ElementToolTest::SetUp();
    collection = createObject("Collection");
    link("GraphDiagram", "collection", diagram, collection);
  }

  void select(const std::vector<int32_t>& elements) const {
    for (int32_t element : elements) link("Collection", "element", collection, element);
  }

  int32_t portOf(int32_t node) const {
    const int32_t port = createObject("Port");
    link("Element", "elemType", port, type("Pin"));
    link("Node", "port", node, port);
    return port;
  }

  int32_t withCompartment(int32_t element) const {
    const int32_t compartment = createObject("Compartment");
    link("Element", "compartment", element, compartment);
    return compartment;
  }

  void deleteSelection() { runEvent("DeleteCollectionEvent", {}); }

  // A line from the start whose end is given later, as a stored model may tie lines into rings.
  int32_t lineFrom(int32_t start) const {
    const int32_t line = createObject("Edge");
    link("Element", "elemType", line, type("Line"));
    link("Element", "graphDiagram", line, diagram);
    link("Edge", "start", line, start);
    return line;
  }

  // Lines each ending on the one before, the first on a box, all starting on one box.
  std::vector<int32_t> chainOfLines(size_t length, const std::vector<std::string>& typesInTurn = {"Line"}) const {
    const int32_t box = nodeOf("Box");
    std::vector<int32_t> chain{edgeOf(typesInTurn[0], box, nodeOf("Box"))};
    while (chain.size() < length) {
      chain.push_back(edgeOf(typesInTurn[chain.size() % typesInTurn.size()], box, chain.back()));
    }
    return chain;
  }

  // The recorded calls, told apart from the expected ones without printing thousands of them.
  static void expectCalls(const Calls& expected) {
    const Calls recorded = recordedCalls();
    ASSERT_EQ(recorded.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(recorded[i], expected[i]) << "call " << i;
  }

  static Calls hooksOf(const std::vector<int32_t>& elements) {
    Calls calls;
    for (int32_t element : elements) calls.push_back(called("record_hook", element));
    return calls;
  }

  int32_t collection = 0;
};

TEST_F(DeleteCollection, ABoxGoesAfterItsPortsContainedBoxesLinesAndCompartments) {
  const int32_t box = nodeOf("Box");
  const int32_t other = nodeOf("Box");
  const int32_t pin = portOf(box);
  const int32_t pinLine = edgeOf("Line", pin, other);
  const int32_t inner = nodeOf("Box", box);
  const int32_t innerLine = edgeOf("Line", inner, other);
  const int32_t leaving = edgeOf("Line", box, other);
  const int32_t entering = edgeOf("Line", other, box);
  const int32_t loop = edgeOf("Line", box, box);
  const int32_t compartment = withCompartment(box);
  select({box});
  deleteSelection();
  EXPECT_EQ(recordedCalls(), hooksOf({pinLine, pin, innerLine, inner, leaving, loop, entering, box}));
  for (int32_t gone : {box, pin, pinLine, inner, innerLine, leaving, entering, loop, compartment}) {
    EXPECT_EQ(ObjectExists(gone), 0) << gone;
  }
  EXPECT_EQ(ObjectExists(other), 1);
  EXPECT_EQ(queuedCommandNames(), std::vector<std::string>{"OkCmd"});
  EXPECT_EQ(queuedCommands().front().graphDiagram, diagram);
  EXPECT_TRUE(main_test_kit::objectsOf("Event").empty());
}

// Boxes nested by the child role go like those placed by the component role, and the box's own
// domain hook comes only after its compartments' hooks, when they are gone.
TEST_F(DeleteCollection, ChildBoxesGoFirstAndTheDomainHookFollowsTheCompartments) {
  const int32_t box = nodeOf("Box");
  const int32_t other = nodeOf("Box");
  const int32_t child = nodeOf("Box");
  link("Node", "child", box, child);
  const int32_t childLine = edgeOf("Line", child, other);
  const int32_t compartment = withCompartment(box);
  link("Compartment", "compartType", compartment, main_test_kit::objectsById("CompartType").at("Name"));
  select({box});
  deleteSelection();
  EXPECT_EQ(recordedCalls(), (Calls{called("record_hook", childLine), called("record_hook", child),
                                    called("third_hook", compartment), called("record_hook", box)}));
  for (int32_t gone : {box, child, childLine, compartment}) EXPECT_EQ(ObjectExists(gone), 0) << gone;
  EXPECT_EQ(ObjectExists(other), 1);
}

TEST_F(DeleteCollection, ALineAndItsEndBoxAreEachDeletedOnceInEitherOrder) {
  for (bool lineFirst : {true, false}) {
    SCOPED_TRACE(lineFirst ? "line first" : "box first");
    const int32_t box = nodeOf("Box");
    const int32_t line = edgeOf("Line", box, nodeOf("Box"));
    const int32_t onLine = edgeOf("Line", line, nodeOf("Box"));
    select(lineFirst ? std::vector<int32_t>{line, box} : std::vector<int32_t>{box, line});
    deleteSelection();
    EXPECT_EQ(recordedCalls(), hooksOf({onLine, line, box}));
    walkChain();
  }
}

// Lines each ending on the line before, as a project file, an import or a script may hold them:
// deleting the first takes the last first, however long the chain.
TEST_F(DeleteCollection, AChainOfLinesOnLinesGoesFromItsFirstLineHoweverLong) {
  runOnSmallStack([&] {
    const std::vector<int32_t> chain = chainOfLines(20000);
    select({chain.front()});
    deleteSelection();
    expectCalls(hooksOf({chain.rbegin(), chain.rend()}));
    EXPECT_EQ(main_test_kit::objectCount("Edge"), 0);
  });
}

TEST_F(DeleteCollection, NestedBoxesGoInnermostFirstHoweverDeep) {
  runOnSmallStack([&] {
    std::vector<int32_t> nested{nodeOf("Box")};
    while (nested.size() < 20000) nested.push_back(nodeOf("Box", nested.back()));
    select({nested.front()});
    deleteSelection();
    expectCalls(hooksOf({nested.rbegin(), nested.rend()}));
    EXPECT_EQ(main_test_kit::objectCount("Node"), 0);
  });
}

// A box type drawn in a tool definition names the default deletion as its own procedure.
TEST_F(DeleteCollection, BoxesWhoseTypeNamesTheDefaultDeletionGoHoweverDeep) {
  runOnSmallStack([&] {
    const int32_t outer = nodeOf("Drawn");
    std::vector<int32_t> nested{outer};
    while (nested.size() < 20000) nested.push_back(nodeOf("Drawn", nested.back()));
    const int32_t line = edgeOf("Line", nested.back(), nodeOf("Box"));
    select({outer});
    deleteSelection();
    Calls expected = hooksOf({line});
    for (const std::string& call : hooksOf({nested.rbegin(), nested.rend()})) expected.push_back(call);
    expectCalls(expected);
    EXPECT_EQ(ObjectExists(line), 0);
  });
}

// Compartments each inside the one before, as a stored model may nest them: all go with their
// box, however deep.
TEST_F(DeleteCollection, DeeplyNestedCompartmentsGoWithTheirBox) {
  runOnSmallStack([&] {
    const int32_t before = main_test_kit::objectCount("Compartment");
    const int32_t box = nodeOf("Box");
    std::vector<int32_t> nested{withCompartment(box)};
    while (nested.size() < 20000) {
      const int32_t compartment = createObject("Compartment");
      link("Compartment", "subCompartment", nested.back(), compartment);
      nested.push_back(compartment);
    }
    select({box});
    deleteSelection();
    EXPECT_EQ(recordedCalls(), hooksOf({box}));
    EXPECT_EQ(main_test_kit::objectCount("Compartment"), before);
  });
}

// A type's own procedure that deletes the lines on its element through the cascade procedure
// runs once for each of its elements, in the chain's order, and the lines between go by default.
TEST_F(DeleteCollection, OwnProceduresThatCascadeAgainRunOnceEachInAChain) {
  const std::vector<int32_t> chain = chainOfLines(4, {"Line", "Relay"});
  select({chain.front()});
  deleteSelection();
  EXPECT_EQ(recordedCalls(), (Calls{called("cascade_hook", chain[1]), called("cascade_hook", chain[3]),
                                    called("record_hook", chain[2]), called("record_hook", chain[0])}));
  EXPECT_EQ(main_test_kit::objectCount("Edge"), 0);
}

// Rings that a stored model may hold: deleting the box under them ends, each element asked for
// once, a line's dependants before it.
TEST_F(DeleteCollection, RingsOfLinesOnLinesAreDeletedEachOnce) {
  {
    SCOPED_TRACE("two lines ending on each other");
    const int32_t box = nodeOf("Box");
    const int32_t first = lineFrom(box);
    const int32_t second = lineFrom(box);
    link("Edge", "end", first, second);
    link("Edge", "end", second, first);
    select({box});
    deleteSelection();
    EXPECT_EQ(recordedCalls(), hooksOf({second, first, box}));
    walkChain();
  }
  {
    SCOPED_TRACE("a line ending on itself");
    const int32_t box = nodeOf("Box");
    const int32_t line = lineFrom(box);
    link("Edge", "end", line, line);
    select({line});
    deleteSelection();
    EXPECT_EQ(recordedCalls(), hooksOf({line}));
    EXPECT_EQ(ObjectExists(box), 1);
    walkChain();
  }
  {
    SCOPED_TRACE("three lines, each ending on the next");
    const int32_t box = nodeOf("Box");
    const std::vector<int32_t> lines{lineFrom(box), lineFrom(box), lineFrom(box)};
    for (size_t i = 0; i < lines.size(); ++i) link("Edge", "end", lines[i], lines[(i + 1) % lines.size()]);
    select({box});
    deleteSelection();
    EXPECT_EQ(recordedCalls(), hooksOf({lines[1], lines[2], lines[0], box}));
    walkChain();
  }
  {
    SCOPED_TRACE("two boxes, each inside the other");
    const int32_t outer = nodeOf("Box");
    const int32_t inner = nodeOf("Box", outer);
    link("Node", "container", outer, inner);
    select({outer});
    deleteSelection();
    EXPECT_EQ(recordedCalls(), hooksOf({inner, outer}));
  }
  EXPECT_EQ(main_test_kit::objectCount("Edge"), 0);
}

TEST_F(DeleteCollection, OnlyTheOwnTypesDeleteProcedureTakesOver) {
  const int32_t own = nodeOf("Own");
  const int32_t heir = nodeOf("Heir");
  select({own, heir});
  deleteSelection();
  EXPECT_EQ(recordedCalls(), (Calls{called("other_hook", own), called("record_hook", heir)}));
  EXPECT_EQ(ObjectExists(own), 1) << "left to the type's own procedure";
  EXPECT_EQ(ObjectExists(heir), 0);
}

TEST_F(DeleteCollection, WithoutACurrentDiagramNothingIsQueued) {
  for (int32_t pointer : main_test_kit::objectsOf("CurrentDgrPointer")) DeleteObjectHard(pointer);
  const int32_t box = nodeOf("Box");
  select({box});
  deleteSelection();
  EXPECT_EQ(ObjectExists(box), 1);
  EXPECT_TRUE(queuedCommands().empty());
  EXPECT_TRUE(main_test_kit::objectsOf("Event").empty());
  EXPECT_TRUE(ui().messages().empty());
}

// The element whose diagram goes is carried by the deferred command: a selection changed before
// the second call does not redirect the deletion.
TEST_F(DeleteCollection, ADiagramGoesWithItsElementInTwoCalls) {
  const int32_t element = nodeOf("Box");
  const int32_t target = createObject("GraphDiagram");
  link("Element", "target", element, target);
  const int32_t shown = createObject("Node");
  link("Element", "elemType", shown, type("Box"));
  link("Element", "graphDiagram", shown, target);
  const int32_t bystander = nodeOf("Box");
  select({element});
  procedure<void (*)(T7_Var_2)>("delete_diagram")(cursorOn("Element", element));
  const auto queued = queuedCommands();
  ASSERT_EQ(queuedCommandNames(), (std::vector<std::string>{"CloseDgrCmd", "ExecTransfCmd delete_diagram_finish"}));
  EXPECT_EQ(queued[0].graphDiagram, target);
  EXPECT_EQ(queued[1].graphDiagram, diagram);
  EXPECT_EQ(queued[1].elements, std::vector<int32_t>{element});

  DeleteObjectHard(collection);
  collection = createObject("Collection");
  link("GraphDiagram", "collection", diagram, collection);
  select({bystander});
  VL_Mavo_Continue();
  EXPECT_EQ(recordedCalls(),
            (Calls{"VL_Trovi_CloseEditor " + std::to_string(target), called("record_hook", shown),
                   called("record_hook", element), "VL_Trovi_Continue OkCmd", "VL_Tree_Continue OkCmd"}))
      << "the target's window closes first, the element's diagram is reconciled last";
  for (int32_t gone : {element, target, shown}) EXPECT_EQ(ObjectExists(gone), 0) << gone;
  EXPECT_EQ(ObjectExists(bystander), 1);
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(DeleteCollection, AnElementWithoutTargetQueuesNoDiagramDeletion) {
  const int32_t element = nodeOf("Box");
  select({element});
  procedure<void (*)(T7_Var_2)>("delete_diagram")(cursorOn("Element", element));
  EXPECT_TRUE(queuedCommands().empty());
}

}  // namespace
