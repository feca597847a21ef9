// The element-type dialog's tree of compartment types: a node per type under its owner's node,
// depth first in link order, each tied to its type; nesting loops in tool data end.
#include <algorithm>

#include "support/main_project.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::setAttr;
using t7::T7_Var_2;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

class CompartmentTypeTree : public main_testing::OpenedProjectTest {
 protected:
  // Nests the tree as form, horizontal box, vertical box, tree. The tree's id is kept in the
  // fixture because the helpers below open their cursors on it.
  void SetUp() override {
    OpenedProjectTest::SetUp();
    const int32_t form = createObject("D#Form");
    const int32_t outer = child(form, "D#HorizontalBox", "HorizontalBox");
    tree = child(child(outer, "D#VerticalBox", "VerticalBox"), "D#Tree", "Tree");
  }

  // Returns the new object so that calls can be nested, the inner one giving the container of the
  // outer. The link is made from the container's side through "component".
  static int32_t child(int32_t container, const char* className, const std::string& id) {
    const int32_t object = createObject(className);
    setAttr(object, "id", id);
    link("D#Container", "component", container, object);
    return object;
  }
  // A parent of 0 means a type of its own, without an owner. Otherwise the type is appended to the
  // parent's sub-types, so the order of the calls is the link order the tree must follow.
  static int32_t compartType(const std::string& caption, int32_t parent = 0) {
    const int32_t type = createObject("CompartType");
    setAttr(type, "id", caption);
    setAttr(type, "caption", caption);
    if (parent != 0) link("CompartType", "subCompartType", parent, type);
    return type;
  }
  // Reads the tree field at the time of the call, which lets a test set it to 0 and ask for a root
  // without a tree.
  int32_t addRootNode() {
    return procedure<T7_Var_2 (*)(T7_Var_2)>("add_rootNode")(cursorOn("D#Tree", tree)).getCurrentObjID();
  }
  void makeCompartTree(int32_t type, int32_t parentNode) {
    procedure<void (*)(T7_Var_2, T7_Var_2)>("make_compart_tree")(cursorOn("CompartType", type),
                                                                 cursorOn("D#TreeNode", parentNode));
  }
  // Node texts in creation order, each with its parent's text.
  static Texts nodesWithParents() {
    Texts nodes;
    for (int32_t node : objectsOf("D#TreeNode")) {
      const Ids parent = partnersOf(node, "parentNode");
      // A node without a parent is written with "-", so the root reads "NewElement < -" and cannot
      // be mistaken for a node under a parent with an empty text.
      nodes.push_back(attrOf(node, "text") + " < " + (parent.empty() ? "-" : attrOf(parent[0], "text")));
    }
    return nodes;
  }
  // Lists the handlers in link order as "event -> procedure", so a second handler for the same
  // event would show as an extra entry.
  Texts treeHandlers() const {
    Texts handlers;
    for (int32_t handler : partnersOf(tree, "eventHandler")) {
      handlers.push_back(attrOf(handler, "eventName") + " -> " + attrOf(handler, "procedureName"));
    }
    return handlers;
  }

  int32_t tree = 0;
};

TEST_F(CompartmentTypeTree, TheRootIsTiedToTheTree) {
  const int32_t root = addRootNode();
  EXPECT_EQ(attrOf(root, "text"), "NewElement");
  EXPECT_EQ(attrOf(root, "expanded"), "true");
  EXPECT_TRUE(partnersOf(root, "parentNode").empty());
  EXPECT_EQ(partnersOf(root, "tree"), Ids{tree});
  EXPECT_EQ(treeHandlers(), (Texts{"TreeNodeSelect -> selected_treeNode_change", "TreeNodeMove -> tree_node_change"}));
}

// Without a tree the root is made and left unlinked, which the trace marks after the step.
TEST_F(CompartmentTypeTree, ARootLinkNotMadeIsMarkedInTheTrace) {
  // The answer is queued before the call, since the box comes up while the root is being made.
  ui().answerMessage(platform::ButtonOk, u"Null in AddLink.");
  tree = 0;
  const int32_t root = addRootNode();
  EXPECT_NE(root, 0);
  EXPECT_EQ(attrOf(root, "text"), "NewElement");
  EXPECT_EQ(boxTexts(), Texts{"Null in AddLink."});
  const Texts call = lastTracedCall("add_rootNode");
  // These lines must stand next to one another in the trace: the search finds them as one unbroken
  // run, while the lines before and after it are free to change.
  const Texts marked{"   3 : link it to the tree", "", "!!! Link was not created", "", "   4 : return the node"};
  EXPECT_NE(std::search(call.begin(), call.end(), marked.begin(), marked.end()), call.end())
      << testing::PrintToString(call);
}

// The selection decides the parent here: with a selected node the new one gets a parentNode, yet
// it is tied to the tree as well.
TEST_F(CompartmentTypeTree, ARootMadeWhileANodeIsSelectedHangsBelowIt) {
  const int32_t selected = createObject("D#TreeNode");
  link("D#Tree", "selected", tree, selected);
  const int32_t root = addRootNode();
  EXPECT_EQ(partnersOf(root, "parentNode"), Ids{selected});
  EXPECT_EQ(partnersOf(root, "tree"), Ids{tree});
}

TEST_F(CompartmentTypeTree, SubTypesFollowDepthFirstInLinkOrder) {
  const int32_t root = addRootNode();
  // Renamed so that the expected parent texts show that the node passed in is used, whatever its
  // text.
  setAttr(root, "text", "Box");
  const int32_t type = compartType("Type");
  const int32_t a = compartType("A", type);
  const int32_t a1 = compartType("A1", a);
  const int32_t b = compartType("B", type);
  // Neither a sub-type nor an owner, and without a caption: it still gets a node, written " <
  // Box". The second call adds it beside Type under the same root.
  const int32_t leaf = compartType("");
  makeCompartTree(type, root);
  makeCompartTree(leaf, root);
  EXPECT_EQ(nodesWithParents(), (Texts{"Box < -", "Type < Box", "A < Type", "A1 < A", "B < Type", " < Box"}));
  // Checks the tie from both ends: the type leads to exactly one node, and that node leads back to
  // the same type.
  for (int32_t each : {type, a, a1, b, leaf}) {
    const Ids node = partnersOf(each, "treeNode");
    ASSERT_EQ(node.size(), 1u);
    EXPECT_EQ(partnersOf(node[0], "typeWithMapping"), Ids{each});
    EXPECT_EQ(attrOf(node[0], "expanded"), "true");
  }
  EXPECT_EQ(treeHandlers().size(), 2u) << "one handler of each kind however many nodes";
  EXPECT_TRUE(boxTexts().empty());
}

TEST_F(CompartmentTypeTree, ATypeNestedInItselfGetsOneNodeAndOneReport) {
  const int32_t root = addRootNode();
  const int32_t outer = compartType("Outer");
  const int32_t inner = compartType("Inner", outer);
  // Closes the loop: Outer owns Inner and Inner owns Outer, so a plain descent would never end.
  link("CompartType", "subCompartType", inner, outer);
  ui().answerMessage(platform::ButtonOk, u"form a cycle");
  makeCompartTree(outer, root);
  // The walk makes Outer and Inner, meets Outer again, reports once and goes no deeper; three
  // nodes remain, counting the root.
  EXPECT_EQ(boxTexts().size(), 1u);
  EXPECT_EQ(nodesWithParents(), (Texts{"NewElement < -", "Outer < NewElement", "Inner < Outer"}));
  EXPECT_EQ(partnersOf(inner, "treeNode").size(), 1u);
}

}  // namespace
