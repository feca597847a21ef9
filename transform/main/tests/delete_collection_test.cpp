// Deletion of the selected elements: the cascade over ports, contained boxes, lines and
// compartments, the type's own delete procedure, and the deletion of a diagram an element stands
// for, in two calls through the head library.
#include "head/command_chain.h"
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"
#include "support/element_tool.h"

using head::testing::recordedCalls;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::queuedCommandNames;
using main_test_kit::queuedCommands;
using t7::T7_Var_2;

namespace {

using Calls = std::vector<std::string>;

main_test_kit::ElemTypeRow elemType(const char* className, const char* id, std::vector<std::string> supertypes = {},
                                    std::map<std::string, std::string> attributes = {}) {
  return {className, id, "", std::move(supertypes), std::move(attributes)};
}

const std::map<std::string, std::string> kDomainHook = {{"procDeleteElementDomain", "record_hook"}};

// Every type of the cascade records its domain hook; Own deletes its elements itself, and its
// subtype Heir leaves that to the default.
class DeleteCollection : public main_testing::ElementToolTest {
 protected:
  void addTypes(main_test_kit::ToolTable& table) const override {
    table.elemTypes = {elemType("NodeType", "Box", {}, kDomainHook), elemType("PortType", "Pin", {}, kDomainHook),
                       elemType("EdgeType", "Line", {}, kDomainHook),
                       elemType("NodeType", "Own", {}, {{"procDeleteElement", "other_hook"}}),
                       elemType("NodeType", "Heir", {"Own"}, kDomainHook)};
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
