// Right clicks through main's entry: the menu of the clicked element's type, the diagram type's
// menus for empty space with and without a selection, no menu, and the handler's own errors.
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/element_tool.h"

using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::queuedCommands;

namespace {

using Texts = std::vector<std::string>;

// Box has a menu, Plain none. The current diagram has an empty selection.
class RightClick : public main_testing::ElementToolTest {
 protected:
  void addTypes(main_test_kit::ToolTable& table) const override {
    table.elemTypes = {{"NodeType", "Box", "", {}, {}}, {"NodeType", "Plain", "", {}, {}}};
    table.popUps = {{"Box", "Delete", "delete"}, {"Box", "Record", "record_hook"}};
  }

  void SetUp() override {
    ElementToolTest::SetUp();
    diagramType = main_test_kit::objectsById("GraphDiagramType").at("projectDiagram");
    collection = createObject("Collection");
    link("GraphDiagram", "collection", diagram, collection);
  }

  int32_t diagramMenu(const std::string& role) const {
    const int32_t menu = createObject("PopUpDiagram");
    link("GraphDiagramType", role, diagramType, menu);
    return menu;
  }

  void select(const std::vector<int32_t>& elements) const {
    for (int32_t element : elements) link("Collection", "element", collection, element);
  }

  static int32_t rightClick(int32_t element = 0) { return dispatchEvent("RClickEvent", {{"element", element}}); }

  // The menu of the one PopUpCmd queued; 0 when the chain holds anything else.
  int32_t queuedMenu() const {
    const auto queued = queuedCommands();
    if (queued.size() != 1 || queued[0].className != "PopUpCmd" || queued[0].graphDiagram != diagram) return 0;
    return partnerOf(queued[0].id, "popUpDiagram");
  }

  int32_t diagramType = 0;
  int32_t collection = 0;
};

TEST_F(RightClick, OnABoxQueuesItsTypesMenu) {
  const int32_t event = rightClick(nodeOf("Box"));
  EXPECT_EQ(queuedMenu(), partnerOf(type("Box"), "popUpDiagram"));
  EXPECT_EQ(ObjectExists(event), 0);
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(RightClick, OnEmptySpaceTheSelectionChoosesTheDiagramTypesMenu) {
  const int32_t forSelection = diagramMenu("RClickCollection");
  const int32_t forNone = diagramMenu("RClickEmpty");
  rightClick();
  EXPECT_EQ(queuedMenu(), forNone);
  walkChain();
  select({nodeOf("Box"), nodeOf("Plain")});
  rightClick();
  EXPECT_EQ(queuedMenu(), forSelection);
  EXPECT_TRUE(objectsOf("RClickEvent").empty());
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(RightClick, WithoutAMenuNothingIsQueuedOrShown) {
  diagramMenu("RClickEmpty");
  const int32_t plain = nodeOf("Plain");
  rightClick(plain);
  select({plain});
  rightClick();  // a selection, but the diagram type has no menu for one
  EXPECT_TRUE(queuedCommands().empty());
  EXPECT_TRUE(objectsOf("RClickEvent").empty());
  EXPECT_TRUE(ui().messages().empty());
}

class RightClickError;

struct ErrorCase {
  const char* name;
  const char* message;
  void (RightClickError::*click)();
};

void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.name; }

// Each case spoils one thing the handler needs and clicks; the handler shows the message and
// queues nothing.
class RightClickError : public RightClick, public testing::WithParamInterface<ErrorCase> {
 public:
  // Without an event the entry dispatches nothing, so the handler is called directly.
  void withoutEvent() { procedure<void (*)()>("RClick")(); }

  void onUntypedElement() {
    const int32_t node = createObject("Node");
    link("Element", "graphDiagram", node, diagram);
    rightClick(node);
  }

  void withoutPointer() {
    removePointers();
    rightClick();
  }

  void withPointerToNoDiagram() {
    removePointers();
    createObject("CurrentDgrPointer");
    rightClick();
  }

  void onDiagramWithoutType() {
    removePointers();
    link("CurrentDgrPointer", "graphDiagram", createObject("CurrentDgrPointer"), createObject("GraphDiagram"));
    rightClick();
  }

  void onDiagramWithoutCollection() {
    DeleteObjectHard(collection);
    rightClick();
  }

 private:
  static void removePointers() {
    for (int32_t pointer : objectsOf("CurrentDgrPointer")) DeleteObjectHard(pointer);
  }
};

TEST_P(RightClickError, IsShownAndTheEventDeleted) {
  ui().answerMessage(platform::ButtonOk);
  (this->*GetParam().click)();
  EXPECT_EQ(boxTexts(), Texts{GetParam().message});
  EXPECT_TRUE(queuedCommands().empty());
  EXPECT_TRUE(objectsOf("RClickEvent").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Errors, RightClickError,
    testing::Values(
        ErrorCase{"NoEvent", "RClick Error, NoEventError.", &RightClickError::withoutEvent},
        ErrorCase{"NoElemType", "RClick Error, NoSuchElemTypeError.", &RightClickError::onUntypedElement},
        ErrorCase{"NoPointer", "RClick Error, NoCurrentDgrPointerError.", &RightClickError::withoutPointer},
        ErrorCase{"NoDiagram", "RClick Error, NoActiveGraphDiagramError.", &RightClickError::withPointerToNoDiagram},
        ErrorCase{"NoDiagramType", "RClick Error, NoSuchGraphDiagramTypeError.",
                  &RightClickError::onDiagramWithoutType},
        ErrorCase{"NoCollection", "RClick Error, NoCollectionError.", &RightClickError::onDiagramWithoutCollection}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

}  // namespace
