// "AddChild" and "DeleteChild" of the element-type dialog: the model changes at once, the tree
// commands are queued for the dialog engine, and the tab is rebuilt for the selected node.
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/type_tree_tool.h"

using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommands;

namespace {

using Ids = std::vector<int32_t>;
using Texts = std::vector<std::string>;

class TypeTreeButtons : public main_testing::TypeTreeTest {
 protected:
  void SetUp() override {
    TypeTreeTest::SetUp();
    addSeedTypes("A(A1(A1a)) B");
    openDialog(box);
    link("D#TabContainer", "activeTab", component(component(form(), "HorizontalBox"), "TabContainer"), tab("tab1"));
  }
  void addChild() { handle("add_Node_Dinamic", button("AddChild")); }
  void deleteChild() { handle("delete_treeNode", button("DeleteChild")); }

  // The commands queued after the form's own, each with its receiver and the nodes it names:
  // "<class> <info> > <receiver> [<treeNode>] [<parent>]".
  static Texts queued() {
    Texts texts;
    for (const main_test_kit::QueuedCommand& command : queuedCommands()) {
      if (command.className == "D#Command" && (command.info == "ShowModal" || command.info == "Delete")) continue;
      std::string text = command.className + (command.info.empty() ? "" : " " + command.info);
      for (const char* role : {"receiver", "treeNode", "parent"}) {
        for (int32_t partner : partnersOf(command.id, role)) text += " " + std::string(role) + "=" + named(partner);
      }
      texts.push_back(text);
    }
    return texts;
  }
  // Dialog objects by their ids, nodes by the ids of their types.
  static std::string named(int32_t object) {
    if (main_test_kit::classNameOf(object) != "D#TreeNode") return attrOf(object, "id");
    const Ids type = partnersOf(object, "typeWithMapping");
    return type.empty() ? "?" : attrOf(type.front(), "id");
  }
  static int32_t handlerCount(const std::string& eventName) {
    int32_t count = 0;
    for (int32_t handler : partnersOf(tree(), "eventHandler")) count += attrOf(handler, "eventName") == eventName;
    return count;
  }
};

TEST_F(TypeTreeButtons, AddChildBelowTheRootMakesACompartmentTypeOfTheElementType) {
  selectNode(rootNode());
  addChild();
  const int32_t made = partnersOf(type("Seed"), "compartType").back();
  EXPECT_EQ(attrOf(made, "id"), "NewCompartment");
  EXPECT_EQ(queued(), (Texts{"D#AddTreeNodeCmd receiver=Tree treeNode=NewCompartment parent=Seed",
                             "D#SelectTreeNodeCmd receiver=Tree treeNode=NewCompartment",
                             "D#Command Refresh receiver=tab1"}))
      << "the tab is the parent's, rebuilt before the new node is selected";
  EXPECT_EQ(partnersOf(treeNodeOf(made), "parentNode"), Ids{rootNode()});
  EXPECT_EQ(attrOf(treeNodeOf(made), "text"), "NewCompartment");
  EXPECT_EQ(partnersOf(made, "compartment").size(), 1u);
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeTreeButtons, AddChildBelowACompartmentTypeMakesItsSubType) {
  selectNode(treeNodeOf(compartType("A1a")));
  addChild();
  addChild();
  EXPECT_EQ(seedTypes(), "A(A1(A1a(NewCompartment NewCompartment))) B");
  EXPECT_EQ(queued().size(), 6u);
  EXPECT_EQ(queued()[3], "D#AddTreeNodeCmd receiver=Tree treeNode=NewCompartment parent=A1a");
  EXPECT_EQ(handlerCount("TreeNodeSelect"), 1);
  EXPECT_EQ(handlerCount("TreeNodeMove"), 1);
  EXPECT_TRUE(ui().messages().empty());
}

// Nothing can be added where nothing is selected: the three refusals, and the node goes again.
TEST_F(TypeTreeButtons, AddChildWithNothingSelectedOnlyRefuses) {
  selectNode(0);
  const int32_t nodes = objectCount("D#TreeNode");
  const int32_t types = objectCount("CompartType");
  for (const char16_t* text : {u"Error in add_child_TreeNodeCmd", u"Error in add_compartType", u"Error in refresh_tab"}) {
    ui().answerMessage(platform::ButtonOk, text);
  }
  addChild();
  EXPECT_EQ(boxTexts(), (Texts{"Error in add_child_TreeNodeCmd", "Error in add_compartType", "Error in refresh_tab"}));
  EXPECT_TRUE(queued().empty());
  EXPECT_EQ(objectCount("D#TreeNode"), nodes);
  EXPECT_EQ(objectCount("CompartType"), types);
}

// The subtree goes deepest first, then the type with every compartment of it, on any element.
TEST_F(TypeTreeButtons, DeleteChildTakesTheTypeWithEverythingBelowIt) {
  const int32_t a = compartType("A");
  const Ids gone{a, compartType("A1"), compartType("A1a"), partnersOf(a, "compartStyle").at(0)};
  const int32_t otherElement = nodeOf("Seed");
  const int32_t elsewhere = createObject("Compartment");
  link("Element", "compartment", otherElement, elsewhere);
  link("Compartment", "compartType", elsewhere, a);
  const Ids compartments = partnersOf(a, "compartment");
  const int32_t node = treeNodeOf(a);
  selectNode(node);
  StartObjectDeletionRegistration();
  deleteChild();
  Ids typesInDeletionOrder;
  for (int32_t deleted : GetDeletedObjectIDList()->items()) {
    if (deleted == gone[0] || deleted == gone[1] || deleted == gone[2]) typesInDeletionOrder.push_back(deleted);
  }
  StopObjectDeletionRegistration();
  EXPECT_EQ(typesInDeletionOrder, (Ids{gone[2], gone[1], gone[0]})) << "the deepest first";
  for (int32_t object : gone) EXPECT_EQ(ObjectExists(object), 0) << object;
  for (int32_t compartment : compartments) EXPECT_EQ(ObjectExists(compartment), 0) << compartment;
  EXPECT_EQ(seedTypes(), "B");
  EXPECT_EQ(boxCompartments(), "B");
  ASSERT_EQ(queuedCommands().size(), 3u);
  EXPECT_EQ(queuedCommands().back().className, "D#DeleteTreeNodeCmd");
  EXPECT_EQ(queuedCommands().back().info, "DeleteTreeNode");
  EXPECT_EQ(partnersOf(queuedCommands().back().id, "treeNode"), Ids{node}) << "the selected node only";
  EXPECT_EQ(partnersOf(queuedCommands().back().id, "receiver"), Ids{tree()});
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeTreeButtons, DeleteChildOnANestedTypeLeavesTheTypesAboveIt) {
  selectNode(treeNodeOf(compartType("A1")));
  deleteChild();
  EXPECT_EQ(seedTypes(), "A B");
  EXPECT_EQ(boxCompartments(), "A B");
  EXPECT_EQ(queued(), Texts{"D#DeleteTreeNodeCmd DeleteTreeNode receiver=Tree treeNode=?"}) << "its type is gone";
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeTreeButtons, DeleteChildOnTheRootDoesNothing) {
  selectNode(rootNode());
  deleteChild();
  deleteChild();
  EXPECT_EQ(seedTypes(), "A(A1(A1a)) B");
  EXPECT_TRUE(queued().empty());
  EXPECT_TRUE(ui().messages().empty());
}

// No selection, a node whose type went already, a node of another kind of type: refused.
TEST_F(TypeTreeButtons, DeleteChildWithoutACompartmentTypeIsRefused) {
  const int32_t stale = createObject("D#TreeNode");
  link("D#TreeNode", "parentNode", stale, rootNode());
  const int32_t ofABoxType = createObject("D#TreeNode");
  link("D#TreeNode", "parentNode", ofABoxType, rootNode());
  link("D#TreeNode", "typeWithMapping", ofABoxType, type("Flow"));
  for (int i = 0; i < 3; ++i) ui().answerMessage(platform::ButtonOk, u"Error in delete_treeNode");
  for (int32_t node : {0, stale, ofABoxType}) {
    selectNode(node);
    deleteChild();
  }
  EXPECT_EQ(boxTexts(), (Texts{3, "Error in delete_treeNode"}));
  EXPECT_EQ(ObjectExists(type("Flow")), 1);
  EXPECT_EQ(seedTypes(), "A(A1(A1a)) B");
  EXPECT_TRUE(queued().empty());
}

}  // namespace
