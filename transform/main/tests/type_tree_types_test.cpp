// The types behind the element-type dialog's tree: the element type of a box or line of a
// diagram-type diagram, the compartment type made for a node added below another, the tree's
// root type and root test.
#include "platform/wide_string.h"
#include "repository/oxu_rep.h"
#include "support/type_tree_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::objectsOf;
using main_test_kit::partnersOf;
using main_test_kit::roleId;
using t7::T7_Var_2;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// Runs the procedures that find or make the types behind tree nodes: add_default_compartType,
// add_compartType, add_elemType, get_root_elemType and is_rootNode. The helpers wrap a node or
// element id in a cursor and hand back the id of the resulting object, where 0 means that there is
// none. Most nodes are made by hand, so a test decides which parent and which type a node has
// before it calls the procedure. Refusals show as message boxes, whose answers are queued before
// the call.
class TypeTreeTypes : public main_testing::TypeTreeTest {
 protected:
  int32_t addCompartType(int32_t node) {
    return procedure<T7_Var_2 (*)(T7_Var_2)>("add_compartType")(cursorOn("D#TreeNode", node)).getCurrentObjID();
  }
  int32_t addElemType(int32_t element) {
    return procedure<T7_Var_2 (*)(T7_Var_2)>("add_elemType")(cursorOn("Element", element)).getCurrentObjID();
  }
  int32_t rootElemType(int32_t node) {
    return procedure<T7_Var_2 (*)(T7_Var_2)>("get_root_elemType")(cursorOn("D#TreeNode", node)).getCurrentObjID();
  }
  bool isRootNode(int32_t node) { return procedure<bool (*)(T7_Var_2)>("is_rootNode")(cursorOn("D#TreeNode", node)); }
  // With a parent of 0 the node stands alone. It is not linked to the tree in either case.
  static int32_t nodeBelow(int32_t parent) {
    const int32_t node = createObject("D#TreeNode");
    if (parent != 0) link("D#TreeNode", "parentNode", node, parent);
    return node;
  }
  static std::string values(int32_t object, const Texts& attributes) {
    std::string text;
    // Each value ends in a bar, so an attribute without text still shows its place: id and caption
    // give "NewCompartment|NewCompartment|".
    for (const std::string& attribute : attributes) text += attrOf(object, attribute) + "|";
    return text;
  }
  // The diagram becomes a diagram type's diagram: it details a specification element.
  int32_t detailDiagram(bool standsForDiagramType) const {
    // Two links lead from the diagram to its type: its source is the specification, and the
    // specification's source is the diagram type. Passing false leaves out the second link, which
    // gives a diagram that details something other than a diagram type.
    const int32_t specification = createObject("Node");
    link("GraphDiagram", "source", diagram, specification);
    if (standsForDiagramType) link("Element", "source", specification, objectsOf("GraphDiagramType").front());
    return specification;
  }
};

TEST_F(TypeTreeTypes, TheDefaultCompartmentTypeIsLinkedToNothing) {
  const int32_t made = procedure<T7_Var_2 (*)()>("add_default_compartType")().getCurrentObjID();
  EXPECT_EQ(values(made, {"id", "caption", "procCompose", "procDecompose"}),
            "NewCompartment|NewCompartment|default_compose|default_decompose|");
  // Owner, style, compartment and node are for the caller to link; the default type brings only
  // its attributes.
  for (const char* role : {"elemType", "parentCompartType", "compartStyle", "compartment", "treeNode"}) {
    EXPECT_TRUE(partnersOf(made, role).empty()) << role;
  }
}

// Below a box or line type the new type has its compartment on the active element and a style
// that compartment and type share.
TEST_F(TypeTreeTypes, BelowABoxOrLineTypeTheTypeGetsACompartmentAndAStyle) {
  for (const int32_t element : {box, line}) {
    const int32_t elemType = partnersOf(element, "target_type").at(0);
    SCOPED_TRACE(attrOf(elemType, "id"));
    // The new compartment goes to the active element, so the element has to be made active before
    // the type is added.
    makeActive(element);
    openDialog(element);
    const int32_t node = nodeBelow(treeNodeOf(elemType));
    // Read after opening, so that the only difference left to measure is the one compartment added
    // by the call.
    const Ids compartmentsBefore = partnersOf(element, "compartment");
    const int32_t made = addCompartType(node);
    ASSERT_NE(made, 0);
    EXPECT_EQ(values(made, {"id", "caption", "procCompose", "procDecompose"}),
              "NewCompartment|NewCompartment|default_compose|default_decompose|");
    EXPECT_EQ(partnersOf(made, "treeNode"), Ids{node});
    // The new type joins at the end of the element type's list, behind those already there.
    EXPECT_EQ(partnersOf(elemType, "compartType").back(), made);
    const Ids compartments = partnersOf(made, "compartment");
    ASSERT_EQ(compartments.size(), 1u);
    EXPECT_EQ(partnersOf(compartments[0], "element"), Ids{element});
    EXPECT_EQ(partnersOf(element, "compartment").size(), compartmentsBefore.size() + 1);
    const Ids styles = partnersOf(made, "compartStyle");
    ASSERT_EQ(styles.size(), 1u);
    EXPECT_EQ(values(styles[0], {"id", "caption", "fontTypeFace"}), "NewCompartment|NewCompartment|Arial|");
    // Type and compartment point to the same style object, not to two with equal values.
    EXPECT_EQ(partnersOf(compartments[0], "compartStyle"), styles);
    EXPECT_TRUE(partnersOf(made, "parentCompartType").empty());
    removeEvents();
    // Drops the first element's form and events, so the second pass looks up nodes in its own
    // dialog only.
    DeleteObjectHard(form());
  }
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeTreeTypes, BelowACompartmentTypeTheTypeIsItsSubType) {
  addSeedTypes("A");
  openDialog(box);
  // Both counts are taken once the dialog is open, so whatever opening creates does not blur the
  // comparison below.
  const int32_t compartmentCount = objectCount("Compartment");
  const int32_t styleCount = objectCount("CompartStyle");
  const int32_t node = nodeBelow(treeNodeOf(compartType("A")));
  const int32_t made = addCompartType(node);
  EXPECT_EQ(partnersOf(made, "parentCompartType"), Ids{compartType("A")});
  EXPECT_EQ(partnersOf(made, "treeNode"), Ids{node});
  EXPECT_EQ(seedTypes(), "A(NewCompartment)");
  // A sub-type gets neither a compartment nor a style, unlike a type directly below an element
  // type.
  EXPECT_EQ(objectCount("Compartment"), compartmentCount);
  EXPECT_EQ(objectCount("CompartStyle"), styleCount);
  EXPECT_TRUE(ui().messages().empty());
}

// Another kind of parent type keeps the type made, unlinked; no parent or no parent type makes
// nothing.
TEST_F(TypeTreeTypes, WithoutAnOwnerTypeTheNodeStaysWithoutType) {
  openDialog(box);
  const int32_t portNode = nodeBelow(0);
  // A port type is neither an element type nor a compartment type, so the node has a typed parent
  // that cannot own the new type.
  link("D#TreeNode", "typeWithMapping", portNode, createObject("PortType"));
  const int32_t parentless = nodeBelow(0);
  // The inner call makes the parent without a type, the outer one the node below it that is passed
  // on.
  const int32_t untypedParent = nodeBelow(nodeBelow(0));
  const int32_t typesBefore = objectCount("CompartType");
  // One answer for each of the three calls below; all three end in the same message.
  for (int i = 0; i < 3; ++i) ui().answerMessage(platform::ButtonOk, u"Error in add_compartType");
  EXPECT_EQ(addCompartType(parentless), 0);
  EXPECT_EQ(addCompartType(untypedParent), 0);
  EXPECT_EQ(objectCount("CompartType"), typesBefore);
  const int32_t unlinked = addCompartType(nodeBelow(portNode));
  EXPECT_EQ(boxTexts(), (Texts{3, "Error in add_compartType"}));
  ASSERT_NE(unlinked, 0);
  // Only the third call adds a type: a parent type exists there, though of the wrong kind. The
  // result has its default id but no links, not even to its node.
  EXPECT_EQ(objectCount("CompartType"), typesBefore + 1);
  EXPECT_EQ(attrOf(unlinked, "id"), "NewCompartment");
  for (const char* role : {"elemType", "parentCompartType", "compartStyle", "compartment", "treeNode"}) {
    EXPECT_TRUE(partnersOf(unlinked, role).empty()) << role;
  }
}

TEST_F(TypeTreeTypes, TheElementTypeOfAnElementInADiagramTypesDiagram) {
  detailDiagram(true);
  EXPECT_EQ(addElemType(box), type("Seed"));
  // This 0 comes without a message, unlike the refusals in the next test, which also return 0.
  EXPECT_EQ(addElemType(nodeOf("diagramType")), 0) << "no type, and none made";
  EXPECT_TRUE(ui().messages().empty());
}

// The box has its type Seed throughout, so what is refused here is the place of the element and
// not a missing type.
TEST_F(TypeTreeTypes, AnElementElsewhereIsReportedEvenWithAType) {
  for (int i = 0; i < 3; ++i) ui().answerMessage(platform::ButtonOk, u"Error in make_type");
  EXPECT_EQ(addElemType(box), 0) << "the diagram details nothing";
  // Adds the first of the two links only: the diagram now details a specification, but that leads
  // to no diagram type.
  detailDiagram(false);
  EXPECT_EQ(addElemType(box), 0) << "what it details stands for no diagram type";
  EXPECT_EQ(addElemType(createObject("Node")), 0) << "no diagram";
  EXPECT_EQ(boxTexts(), (Texts{3, "Error in make_type"}));
}

TEST_F(TypeTreeTypes, TheRootTypeIsTheFirstParentlessNodesWhateverTheArgument) {
  addSeedTypes("A");
  openDialog(box);
  const int32_t child = treeNodeOf(compartType("A"));
  const int32_t root = rootNode();
  EXPECT_EQ(rootElemType(child), type("Seed"));
  // Unlinking the root and linking it again behind the child changes the order in the tree's list.
  // The parent link between the two nodes stays, so the child is still no root.
  DeleteLink(roleId("D#Tree", "treeNode"), tree(), root);
  link("D#Tree", "treeNode", tree(), child);
  link("D#Tree", "treeNode", tree(), root);
  // The argument 0 names no node, so the answer has to come from the tree itself.
  EXPECT_EQ(rootElemType(0), type("Seed")) << "the child listed first is passed over";
  EXPECT_TRUE(isRootNode(root));
  EXPECT_FALSE(isRootNode(child));
  EXPECT_TRUE(ui().messages().empty());

  // Now the tree lists only the child, which has a parent. The search finds no root and reports
  // it, even though the root node itself is passed as the argument.
  DeleteLink(roleId("D#Tree", "treeNode"), tree(), root);
  ui().answerMessage(platform::ButtonOk, u"Error in get_root_elemType");
  EXPECT_EQ(rootElemType(root), 0);
  EXPECT_EQ(boxTexts(), Texts{"Error in get_root_elemType"});
}

}  // namespace
