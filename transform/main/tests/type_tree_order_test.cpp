// The element-type dialog's tree written back as the compartment order: the element type's
// compartment types and their sub-compartment types take the tree's order, and the box gets a
// new compartment per top-level type beside its name. A tree that cannot be written is
// reported and changes nothing.
#include "main_test_kit/chain_inspector.h"
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/type_tree_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommandNames;
using main_test_kit::roleId;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// Fetches make_compartType_order and make_subCompartment_order by name and runs them on the tree
// of a dialog opened on the box. A test seeds the types, opens the dialog, rearranges the tree and
// only then runs the procedure, since there is no tree to arrange before the dialog is open. Shape
// texts are both input and expected result: "A(A1 A2) B" is A with the sub-types A1 and A2,
// followed by B. While the dialog is open the box lacks its own name compartment, so results show
// a name only after closing or where a test adds one.
class TypeTreeOrder : public main_testing::TypeTreeTest {
 protected:
  void makeOrder() { procedure<void (*)()>("make_compartType_order")(); }
  void makeSubOrder(int32_t node) {
    procedure<void (*)(t7::T7_Var_2)>("make_subCompartment_order")(cursorOn("D#TreeNode", node));
  }
  // Every compartment of the box with its type's first style.
  void expectStylesOfTypes() const {
    for (int32_t compartment : partnersOf(box, "compartment")) {
      const Ids type = partnersOf(compartment, "compartType");
      // Guards type[0] below. A failed ASSERT leaves only this helper; the calling test goes on.
      ASSERT_EQ(type.size(), 1u);
      // Whole lists are compared, so a second style on the compartment fails too.
      EXPECT_EQ(partnersOf(compartment, "compartStyle"), Ids{partnersOf(type[0], "compartStyle").at(0)});
    }
  }
};

// typesAfter covers all levels, boxAfter the top level alone, since sub-types get no compartment
// on the box: the tree "A(A2) A1 B" gives the box "A A1 B".
struct OrderCase {
  const char* name;
  const char* model;
  const char* tree;
  const char* typesAfter;
  const char* boxAfter;
  // The box's compartments already follow the tree's top level: they stay as they are.
  bool boxKept;
};

class EachOrder : public TypeTreeOrder, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(EachOrder, TheModelTakesTheTreesOrder) {
  const OrderCase order = GetParam();
  addSeedTypes(order.model);
  openDialog(box);
  // Taken after the dialog opened, so the name compartment it holds back is not among the ids
  // checked below.
  const Ids before = partnersOf(box, "compartment");
  arrangeTree(rootNode(), order.tree);
  makeOrder();
  EXPECT_EQ(seedTypes(), order.typesAfter);
  EXPECT_EQ(boxCompartments(), order.boxAfter);
  expectStylesOfTypes();
  if (order.boxKept) {
    // Comparing ids, not names, shows that the very same objects stayed and were not replaced by
    // equal ones.
    EXPECT_EQ(partnersOf(box, "compartment"), before);
  } else {
    for (int32_t compartment : before) EXPECT_EQ(ObjectExists(compartment), 0) << "every compartment is made anew";
  }
  // A1 in SubTypeMovedUp starts as a sub-type of A. Once at the top level it must have lost that
  // parent link, or it would still count as lying below A.
  for (int32_t top : partnersOf(type("Seed"), "compartType")) {
    EXPECT_TRUE(partnersOf(top, "parentCompartType").empty()) << attrOf(top, "id");
  }
  EXPECT_EQ(queuedCommandNames(), (Texts{"D#Command ShowModal", "D#Command Delete"})) << "the form's own only";
  EXPECT_TRUE(ui().messages().empty());
}

// In TypeMovedDown the box goes from three compartments to "A", and even A's old compartment is
// replaced because the list as a whole differs. ThirdLevel reorders only below A, so the top level
// matches and the box is left alone.
INSTANTIATE_TEST_SUITE_P(
    Trees, EachOrder,
    ::testing::Values(OrderCase{"LastMovedFirst", "A B C", "C A B", "C A B", "C A B", false},
                      OrderCase{"SubTypeMovedUp", "A(A1 A2) B", "A(A2) A1 B", "A(A2) A1 B", "A A1 B", false},
                      OrderCase{"TypeMovedDown", "A B C", "A(C B)", "A(C B)", "A", false},
                      OrderCase{"NoChildren", "A(A1) B", "", "", "", false},
                      OrderCase{"ThirdLevel", "A(A1(A1a A1b) A2)", "A(A2 A1(A1b A1a))", "A(A2 A1(A1b A1a))", "A", true}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// A second run over the order the first wrote changes nothing: the box keeps its compartments.
TEST_F(TypeTreeOrder, TwoRunsGiveTheSameOrderAndTheSecondKeepsTheCompartments) {
  addSeedTypes("A(A1) B");
  openDialog(box);
  arrangeTree(rootNode(), "B A(A1)");
  makeOrder();
  // Read after the first run, which replaces the compartments because "A B" became "B A"; only the
  // second run may be measured against these ids.
  const Ids first = partnersOf(box, "compartment");
  makeOrder();
  EXPECT_EQ(seedTypes(), "B A(A1)");
  EXPECT_EQ(boxCompartments(), "B A");
  EXPECT_EQ(partnersOf(box, "compartment"), first);
  expectStylesOfTypes();
  EXPECT_TRUE(ui().messages().empty());
}

// The name compartments stay first, whatever their number; a type id in other letter case is
// no name.
TEST_F(TypeTreeOrder, OnlyNameCompartmentsStay) {
  addSeedTypes("A");
  const int32_t lowerCaseType = createObject("CompartType");
  main_test_kit::setAttr(lowerCaseType, "id", "vq#name");
  Ids names;
  // The lower-case type sits between the two names, so the run has to keep two compartments that
  // are not neighbours and drop the one between them.
  for (int32_t type : {nameType, lowerCaseType, nameType}) {
    const int32_t compartment = createObject("Compartment");
    link("Element", "compartment", box, compartment);
    link("Compartment", "compartType", compartment, type);
    if (type == nameType) names.push_back(compartment);
  }
  openDialog(box);
  makeOrder();
  const Ids after = partnersOf(box, "compartment");
  // Two names and A: the compartment of the lower-case type is gone. The check also keeps begin()
  // + 2 within the list.
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(Ids(after.begin(), after.begin() + 2), names);
  EXPECT_EQ(boxCompartments(), "VQ#Name VQ#Name A");
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeTreeOrder, WithoutActiveElementOnlyTheLinksAreWritten) {
  addSeedTypes("A B");
  openDialog(box);
  const Ids before = partnersOf(box, "compartment");
  // The active element is the one linked to the collection; with that link cut there is no box to
  // give new compartments to.
  for (int32_t active : partnersOf(collection, "element")) {
    DeleteLink(roleId("Collection", "element"), collection, active);
  }
  arrangeTree(rootNode(), "B A");
  makeOrder();
  EXPECT_EQ(seedTypes(), "B A");
  EXPECT_EQ(partnersOf(box, "compartment"), before);
  EXPECT_EQ(main_test_kit::objectCount("Compartment"), static_cast<int32_t>(before.size()) + 1) << "and the held name";
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeTreeOrder, TheSubOrderWritesOneNodesLevelsAlone) {
  addSeedTypes("A(A1 A2(A2a A2b)) B");
  openDialog(box);
  arrangeTree(rootNode(), "B A(A2(A2b A2a) A1)");
  // Only what lies below A's node is written, down to A2b and A2a. The tree has B first, yet A
  // stays ahead of B in the result.
  makeSubOrder(treeNodeOf(compartType("A")));
  EXPECT_EQ(seedTypes(), "A(A2(A2b A2a) A1) B") << "the element type's own order is not touched";
  EXPECT_TRUE(ui().messages().empty());
}

// Each spoils the tree or the box after the dialog opened on "A(A1(A1a)) B" with the tree
// "B A(A1(A1a))".
class EachSpoiledTree;

// The spoiling step is a plain function pointer taking the fixture, which is why the fixture class
// is declared ahead of this struct. The message serves as the awaited box text and as the expected
// result.
struct Spoiled {
  const char* name;
  void (*spoil)(EachSpoiledTree& test);
  const char* message;
};

// Lets GoogleTest print the case by name instead of dumping the struct's bytes.
void PrintTo(const Spoiled& spoiled, std::ostream* out) { *out << spoiled.name; }

class EachSpoiledTree : public TypeTreeOrder, public ::testing::WithParamInterface<Spoiled> {
 public:
  // A type of 0 leaves the new node without a type link.
  static int32_t nodeBelow(int32_t parent, int32_t type) {
    const int32_t node = createObject("D#TreeNode");
    link("D#TreeNode", "parentNode", node, parent);
    if (type != 0) link("D#TreeNode", "typeWithMapping", node, type);
    return node;
  }
  static void topNodeWithoutType(EachSpoiledTree& test) { nodeBelow(test.rootNode(), 0); }
  // A1a lies on the third level, so the fault is met in the sub-order and carries that procedure's
  // message.
  static void deepNodeWithoutType(EachSpoiledTree&) { nodeBelow(treeNodeOf(compartType("A1a")), 0); }
  static void topNodeOfABoxType(EachSpoiledTree& test) { nodeBelow(test.rootNode(), test.type("Flow")); }
  // A new compartment takes its type's first style, and B now has none to give.
  static void typeWithoutStyle(EachSpoiledTree&) {
    for (int32_t style : partnersOf(compartType("B"), "compartStyle")) DeleteObjectHard(style);
  }
  // Closes a ring: A, A1, A1a and then A again. Following it without a check would not end.
  static void typeBelowItself(EachSpoiledTree&) { nodeBelow(treeNodeOf(compartType("A1a")), compartType("A")); }
  static void compartmentWithoutType(EachSpoiledTree& test) {
    link("Element", "compartment", test.box, createObject("Compartment"));
  }
  static void rootWithoutType(EachSpoiledTree& test) {
    DeleteLink(roleId("D#TreeNode", "typeWithMapping"), test.rootNode(), test.type("Seed"));
  }
  static void rootOfACompartmentType(EachSpoiledTree& test) {
    const int32_t root = test.rootNode();
    // The old link goes first, so that the root has exactly one type, and that one of the wrong
    // kind.
    DeleteLink(roleId("D#TreeNode", "typeWithMapping"), root, test.type("Seed"));
    link("D#TreeNode", "typeWithMapping", root, compartType("A"));
  }
  static void noTree(EachSpoiledTree&) { DeleteObjectHard(tree()); }
};

TEST_P(EachSpoiledTree, IsReportedAndChangesNothing) {
  addSeedTypes("A(A1(A1a)) B");
  openDialog(box);
  arrangeTree(rootNode(), "B A(A1(A1a))");
  GetParam().spoil(*this);
  // Read after the spoiling, because compartmentWithoutType itself adds a compartment to the box.
  const Ids compartments = partnersOf(box, "compartment");
  // The answer has to be waiting before the run, which shows the message box.
  ui().answerMessage(platform::ButtonOk, platform::fromUtf8(GetParam().message));
  makeOrder();
  EXPECT_EQ(boxTexts(), Texts{GetParam().message});
  // The tree asks for "B A", so the seeded order shows that nothing was written, even where the
  // fault lies deep below a sound top level.
  EXPECT_EQ(seedTypes(), "A(A1(A1a)) B");
  EXPECT_EQ(partnersOf(box, "compartment"), compartments);
}

// Faults in the tree's root, its top level or the box are reported by make_compartType_order,
// those further down by make_subCompartment_order.
INSTANTIATE_TEST_SUITE_P(
    Spoils, EachSpoiledTree,
    ::testing::Values(
        Spoiled{"TopNodeWithoutType", &EachSpoiledTree::topNodeWithoutType, "Error make_compartType_order"},
        Spoiled{"TopNodeOfALineType", &EachSpoiledTree::topNodeOfABoxType, "Error make_compartType_order"},
        Spoiled{"TypeWithoutStyle", &EachSpoiledTree::typeWithoutStyle, "Error make_compartType_order"},
        Spoiled{"CompartmentWithoutType", &EachSpoiledTree::compartmentWithoutType, "Error make_compartType_order"},
        Spoiled{"RootWithoutType", &EachSpoiledTree::rootWithoutType, "Error make_compartType_order"},
        Spoiled{"RootOfACompartmentType", &EachSpoiledTree::rootOfACompartmentType, "Error make_compartType_order"},
        Spoiled{"NoTree", &EachSpoiledTree::noTree, "Error make_compartType_order"},
        Spoiled{"DeepNodeWithoutType", &EachSpoiledTree::deepNodeWithoutType, "Error in make_subCompartment_order"},
        Spoiled{"TypeBelowItself", &EachSpoiledTree::typeBelowItself,
                "Error in make_subCompartment_order, compartment type \"A\" lies below itself."}),
    [](const ::testing::TestParamInfo<Spoiled>& info) { return std::string(info.param.name); });

// Closing the dialog writes the order once the box has its name back.
TEST_F(TypeTreeOrder, ClosingWritesTheOrderBesideTheName) {
  addSeedTypes("A B");
  openDialog(box);
  arrangeTree(rootNode(), "B A");
  handle("close_property", component(partnersOf(form(), "component").back(), "Close"));
  EXPECT_EQ(seedTypes(), "B A");
  EXPECT_EQ(boxCompartments(), "VQ#Name B A");
  // The name must be the same object as before the dialog, not a new compartment of the same type.
  EXPECT_EQ(partnersOf(box, "compartment").front(), nameCompartment);
  EXPECT_TRUE(ui().messages().empty());
}

}  // namespace
