// The element-type dialog's tree filled for its type, and a dragged node carried over into the
// tool definition.
#include "main_test_kit/chain_inspector.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/type_tree_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommands;
using main_test_kit::roleId;
using main_test_kit::setAttr;

namespace {

using Texts = std::vector<std::string>;

class TypeTreeFilling : public main_testing::TypeTreeTest {
 protected:
  static void expectBox(const char* text) { ui().answerMessage(platform::ButtonOk, platform::fromUtf8(text)); }
};

class TypeTreeShapes : public TypeTreeFilling, public testing::WithParamInterface<const char*> {};

TEST_P(TypeTreeShapes, TheTreeFollowsTheNestingOfTheTypes) {
  addSeedTypes(GetParam());
  openDialog(box);
  EXPECT_EQ(treeShape(rootNode()), GetParam());
  EXPECT_EQ(attrOf(rootNode(), "text"), "Seed");
  EXPECT_EQ(attrOf(rootNode(), "expanded"), "true");
  EXPECT_EQ(attrOf(treeNodeOf(compartType("A")), "text"), "A");
  EXPECT_EQ(partnersOf(rootNode(), "typeWithMapping"), std::vector<int32_t>{type("Seed")});
  EXPECT_TRUE(ui().messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, TypeTreeShapes, testing::Values("A", "A(A1(A1a) A2) B", "A B C"));

TEST_F(TypeTreeFilling, AnElementTypeWithoutCompartmentTypesHasTheRootAlone) {
  openDialog(box);
  EXPECT_EQ(treeShape(rootNode()), "");
  EXPECT_EQ(partnersOf(tree(), "treeNode"), std::vector<int32_t>{rootNode()});
}

TEST_F(TypeTreeFilling, NodesShowTheCaptionsAndATypeUnderTwoOwnersTwice) {
  addSeedTypes("A(S) B");
  setAttr(compartType("B"), "caption", "");
  link("ElemType", "compartType", type("Seed"), compartType("S"));
  openDialog(box);
  EXPECT_EQ(treeShape(rootNode()), "A(S) B S");
  EXPECT_EQ(attrOf(treeNodeOf(compartType("B")), "text"), "");
  EXPECT_EQ(partnersOf(compartType("S"), "treeNode").size(), 2u);
  EXPECT_TRUE(ui().messages().empty());
}

// A type met again on its own path gets no node, and the filling ends.
TEST_F(TypeTreeFilling, ACycleOfSubCompartmentTypesEnds) {
  addSeedTypes("A(A1) B");
  link("CompartType", "subCompartType", compartType("A1"), compartType("A"));
  expectBox("form a cycle");
  openDialog(box);
  EXPECT_EQ(treeShape(rootNode()), "A(A1) B");
}

// Added to a tree already shown, the node waits for the engine, which shows it when its command
// runs; it binds no handler and stands for no type.
TEST_F(TypeTreeFilling, ARootNodeForAShownTreeComesWithItsCommand) {
  openDialog(box);
  const std::vector<int32_t> handlers = partnersOf(tree(), "eventHandler");
  procedure<void (*)(t7::T7_Var_2, std::string)>("add_rootNode2")(cursorOn("D#Tree", tree()), "Extra");
  const std::vector<main_test_kit::QueuedCommand> commands = queuedCommands();
  ASSERT_FALSE(commands.empty());
  const main_test_kit::QueuedCommand& added = commands.back();
  EXPECT_EQ(added.className, "D#AddTreeNodeCmd");
  EXPECT_EQ(partnersOf(added.id, "receiver"), std::vector<int32_t>{tree()});
  const std::vector<int32_t> nodes = partnersOf(added.id, "treeNode");
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_EQ(attrOf(nodes[0], "text"), "Extra");
  EXPECT_EQ(attrOf(nodes[0], "expanded"), "true");
  EXPECT_TRUE(partnersOf(nodes[0], "typeWithMapping").empty());
  EXPECT_TRUE(partnersOf(nodes[0], "tree").empty());
  EXPECT_EQ(partnersOf(tree(), "eventHandler"), handlers);
  EXPECT_TRUE(ui().messages().empty());
}

class TypeTreeMove : public main_testing::TypeTreeTest {
 protected:
  void SetUp() override {
    TypeTreeTest::SetUp();
    addSeedTypes("A(A1 A2 A3) B");
    openDialog(box);
  }
  static int32_t node(const std::string& typeId) { return treeNodeOf(compartType(typeId)); }

  // The engine's event for the drop, the tree as the engine left it.
  void dropped(const std::string& typeId, int32_t previousParent, int32_t wasBefore = 0, int32_t wasAfter = 0) {
    removeEvents();
    eventOf("D#TreeNodeMoveEvent", {{"treeNode", node(typeId)},
                                    {"previousParent", previousParent},
                                    {"wasBefore", wasBefore},
                                    {"wasAfter", wasAfter}});
    procedure<void (*)()>("tree_node_change")();
  }
  // The node taken from its parent and put at the top level of the tree, last.
  void toTopLevel(const std::string& typeId) {
    const int32_t moved = node(typeId);
    for (int32_t parent : partnersOf(moved, "parentNode")) DeleteLink(roleId("D#TreeNode", "parentNode"), moved, parent);
    link("D#Tree", "treeNode", tree(), moved);
  }
  static void expectBox(const char* text) { ui().answerMessage(platform::ButtonOk, platform::fromUtf8(text)); }
  static Texts refreshes() {
    Texts texts;
    for (const main_test_kit::QueuedCommand& command : queuedCommands()) {
      if (command.info == "Refresh") texts.push_back(main_test_kit::classNameOf(partnersOf(command.id, "receiver").at(0)));
    }
    return texts;
  }
};

TEST_F(TypeTreeMove, DroppedOnTheElementsNodeATypeJoinsTheElementTypeWithAStyle) {
  const int32_t a2 = compartType("A2");
  setAttr(a2, "caption", "Second");
  for (int32_t style : partnersOf(a2, "compartStyle")) DeleteLink(roleId("CompartType", "compartStyle"), a2, style);
  arrangeTree(rootNode(), "A(A1 A3) B A2");
  dropped("A2", node("A"), node("A1"), node("A3"));
  EXPECT_EQ(seedTypes(), "A(A1 A3) B A2");
  EXPECT_EQ(boxCompartments(), "A B A2");
  const std::vector<int32_t> styles = partnersOf(a2, "compartStyle");
  ASSERT_EQ(styles.size(), 1u);
  EXPECT_EQ(attrOf(styles[0], "id"), "A2");
  EXPECT_EQ(attrOf(styles[0], "caption"), "A2");
  EXPECT_EQ(attrOf(styles[0], "fontTypeFace"), "Arial");
  EXPECT_EQ(attrOf(styles[0], "fontSize"), "9");
  EXPECT_EQ(attrOf(styles[0], "picPos"), "1");
  EXPECT_EQ(objectCount("D#Event"), 0);
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeTreeMove, DroppedOnACompartmentTypeATypeBecomesItsSubType) {
  const int32_t style = partnersOf(compartType("B"), "compartStyle").at(0);
  arrangeTree(rootNode(), "A(A1(B) A2 A3)");
  dropped("B", rootNode(), node("A"));
  EXPECT_EQ(seedTypes(), "A(A1(B) A2 A3)");
  EXPECT_EQ(boxCompartments(), "A");
  EXPECT_EQ(partnersOf(compartType("B"), "compartStyle"), std::vector<int32_t>{style});
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeTreeMove, DroppedBesideASiblingOnlyTheOrderChanges) {
  arrangeTree(rootNode(), "B A(A3 A1 A2)");
  dropped("A3", node("A"), node("A2"));
  EXPECT_EQ(seedTypes(), "B A(A3 A1 A2)");
  EXPECT_TRUE(ui().messages().empty());
}

// Undone before anything changes: the node goes back between the siblings it stood between.
TEST_F(TypeTreeMove, DroppedAtTheTopLevelTheNodeGoesBack) {
  const struct {
    const char* moved;
    const char* before;
    const char* after;
  } cases[] = {{"A2", "A1", "A3"}, {"A1", nullptr, "A2"}, {"A3", "A2", nullptr}};
  Texts expectedRefreshes;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moved);
    toTopLevel(c.moved);
    dropped(c.moved, node("A"), c.before ? node(c.before) : 0, c.after ? node(c.after) : 0);
    EXPECT_EQ(treeShape(rootNode()), "A(A1 A2 A3) B");
    EXPECT_EQ(partnersOf(tree(), "treeNode"), std::vector<int32_t>{rootNode()});
    EXPECT_EQ(seedTypes(), "A(A1 A2 A3) B");
    EXPECT_EQ(boxCompartments(), "A B");
    expectedRefreshes.push_back("D#Tree");
    EXPECT_EQ(refreshes(), expectedRefreshes);
  }
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeTreeMove, WithoutPreviousParentNothingIsCarriedOver) {
  arrangeTree(rootNode(), "A(A1 A2) B A3");
  expectBox("Error in tree_node_change");
  dropped("A3", 0);
  EXPECT_EQ(boxTexts(), Texts{"Error in tree_node_change"});
  EXPECT_EQ(objectCount("D#Event"), 0);
}

TEST_F(TypeTreeMove, WithoutMoveEventNothingHappens) {
  removeEvents();
  eventOf("D#Event", {});
  const std::string before = seedTypes();
  procedure<void (*)()>("tree_node_change")();
  EXPECT_EQ(seedTypes(), before);
  EXPECT_EQ(objectCount("D#Event"), 1);
  EXPECT_TRUE(ui().messages().empty());
}

}  // namespace
