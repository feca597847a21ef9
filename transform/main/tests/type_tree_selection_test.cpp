// The element-type dialog's tabs follow its tree: a new selection offers "DeleteChild" for
// compartment types only and rebuilds the tab shown; a tab switch rebuilds the tab switched to.
#include "main_test_kit/chain_inspector.h"
#include "repository/oxu_rep.h"
#include "support/type_tree_tool.h"

using main_test_kit::attrOf;
using main_test_kit::link;
using main_test_kit::objectCount;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommands;
using main_test_kit::setAttr;

namespace {

using Texts = std::vector<std::string>;

// Drives selected_treeNode_change and refresh_tab the way the engine would: the helpers leave one
// event object behind and call the procedure, which reads it. What the procedures do is judged by
// the refresh commands left in the queue and by the button's enabled attribute. SetUp opens the
// dialog on "A(A1) B" and makes tab1 the active tab, which is the tab a new selection is expected
// to rebuild.
class TypeTreeSelection : public main_testing::TypeTreeTest {
 protected:
  void SetUp() override {
    TypeTreeTest::SetUp();
    addSeedTypes("A(A1) B");
    openDialog(box);
    link("D#TabContainer", "activeTab", tabContainer(), tab("tab1"));
  }
  static int32_t tabContainer() { return component(component(form(), "HorizontalBox"), "TabContainer"); }

  // The engine's event for a click on the node, the node selected before named by previous.
  void selectionMoves(int32_t previous, int32_t node) {
    // The tree's own selection moves before the event is raised, so both name the same node when
    // the handler runs.
    selectNode(node);
    // Clears events left from earlier steps, so the handler finds this one alone and a later count
    // of 0 means it was consumed.
    removeEvents();
    eventOf("D#TreeNodeSelectEvent", {{"treeNode", node}, {"previous", previous}});
    procedure<void (*)()>("selected_treeNode_change")();
  }
  void tabSwitch(int32_t switchedTo) {
    removeEvents();
    eventOf("D#TabChangeEvent", {{"tab", switchedTo}});
    procedure<void (*)()>("refresh_tab")();
  }
  // "Refresh <id of the receiver>" per refresh queued, in order.
  static Texts refreshed() {
    Texts texts;
    for (const main_test_kit::QueuedCommand& command : queuedCommands()) {
      // Opening the form queues commands of its own; they are passed over here.
      if (command.info != "Refresh") continue;
      const std::vector<int32_t> receiver = partnersOf(command.id, "receiver");
      // A refresh without receiver shows as "Refresh -" in the result, where front() on an empty
      // list would be undefined.
      texts.push_back(command.info + " " + (receiver.empty() ? "-" : attrOf(receiver.front(), "id")));
    }
    return texts;
  }
  static std::string deleteChildEnabled() { return attrOf(button("DeleteChild"), "enabled"); }
};

TEST_F(TypeTreeSelection, TheFirstSelectionAndTheSameNodeAgainChangeNothing) {
  const int32_t a = treeNodeOf(compartType("A"));
  // A previous node of 0 stands for no earlier selection. The button stays disabled although A is
  // a compartment type.
  selectionMoves(0, a);
  selectionMoves(a, a);
  EXPECT_EQ(deleteChildEnabled(), "false");
  EXPECT_TRUE(refreshed().empty());
  EXPECT_EQ(objectCount("D#Event"), 0) << "each event is handled";
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeTreeSelection, DeleteChildIsOfferedForCompartmentTypesOnly) {
  const int32_t a1 = treeNodeOf(compartType("A1"));
  selectionMoves(rootNode(), a1);
  EXPECT_EQ(deleteChildEnabled(), "true");
  selectionMoves(a1, rootNode());
  EXPECT_EQ(deleteChildEnabled(), "false");
  // Each move queues the button's refresh before the tab's, so two moves give four.
  EXPECT_EQ(refreshed(), (Texts{"Refresh DeleteChild", "Refresh tab1", "Refresh DeleteChild", "Refresh tab1"}));
  EXPECT_EQ(objectCount("D#Event"), 0);
  EXPECT_TRUE(ui().messages().empty());
}

// The tab named by the switch is rebuilt, whatever tab was active; without a switch the active
// tab is.
TEST_F(TypeTreeSelection, EachTabIsRebuiltWhenSwitchedTo) {
  selectNode(treeNodeOf(compartType("B")));
  Texts expected;
  // tab1 stays the active tab throughout, so a refresh of tab2 can only come from the event.
  for (const char* id : {"tab2", "tab3", "tab4", "tab1"}) {
    tabSwitch(tab(id));
    expected.push_back(std::string("Refresh ") + id);
  }
  link("D#TabContainer", "activeTab", tabContainer(), tab("tab3"));
  DeleteLink(main_test_kit::roleId("D#TabContainer", "activeTab"), tabContainer(), tab("tab1"));
  // With the last switch event gone, refresh_tab has to fall back on the active tab, now tab3.
  removeEvents();
  procedure<void (*)()>("refresh_tab")();
  expected.push_back("Refresh tab3");
  EXPECT_EQ(refreshed(), expected);
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(TypeTreeSelection, AnyOtherTabOrNoSelectionIsRefused) {
  selectNode(rootNode());
  // The tab object stays the same and only its id changes, so the refusal rests on the id.
  setAttr(tab("tab2"), "id", "tab5");
  ui().answerMessage(platform::ButtonOk, u"Error in refresh_tab");
  tabSwitch(tab("tab5"));
  // tab1 was accepted earlier, so this refusal comes from the missing selection.
  selectNode(0);
  ui().answerMessage(platform::ButtonOk, u"Error in refresh_tab");
  tabSwitch(tab("tab1"));
  // The braces hold a count and a value: two equal messages, not a list of two different items.
  EXPECT_EQ(boxTexts(), (Texts{2, "Error in refresh_tab"}));
  EXPECT_TRUE(refreshed().empty());
}

TEST_F(TypeTreeSelection, AnEventWithoutNodeIsRefusedAndStillHandled) {
  ui().answerMessage(platform::ButtonOk, u"Error in selected_treeNode_change");
  // The previous node is set and differs from 0, so neither the first-selection nor the same-node
  // case applies.
  selectionMoves(rootNode(), 0);
  EXPECT_EQ(boxTexts(), Texts{"Error in selected_treeNode_change"});
  EXPECT_EQ(deleteChildEnabled(), "false");
  EXPECT_TRUE(refreshed().empty());
  EXPECT_EQ(objectCount("D#Event"), 0);
}

}  // namespace
