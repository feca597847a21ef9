// The command builders, called directly in the loaded main: what each queues, in which order,
// and the paste command that collects the elements pasted into one diagram.
#include "head/command_chain.h"
#include "main_test_kit/chain_inspector.h"
#include "support/main_project.h"

using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::queuedCommandNames;
using main_test_kit::queuedCommands;
using t7::T7_Var_2;

namespace {

using OnCursor = void (*)(T7_Var_2);
using OnTwoCursors = void (*)(T7_Var_2, T7_Var_2);
using OnText = void (*)(std::string);
using OnTextAndCursor = void (*)(std::string, T7_Var_2);
using OnCursorAndText = void (*)(T7_Var_2, std::string);

// The builders are looked up by name in the loaded main and called with cursors made from object
// ids. Each test then reads the queue to see the commands and the objects linked to them.
class CommandBuilders : public main_testing::OpenedProjectTest {
 protected:
  void SetUp() override {
    OpenedProjectTest::SetUp();
    diagram = main_test_kit::objectsOf("GraphDiagram").front();
    // A second diagram, so that a command linked to the wrong diagram can be told from one linked
    // to the right one.
    otherDiagram = createObject("GraphDiagram");
  }

  int32_t elementIn(int32_t inDiagram) {
    const int32_t element = createObject("Node");
    // An id of 0 leaves the element without a diagram, which is the case the element commands must
    // refuse.
    if (inDiagram != 0) link("Element", "graphDiagram", element, inDiagram);
    return element;
  }

  T7_Var_2 element(int32_t id) { return cursorOn("Element", id); }
  T7_Var_2 graphDiagram(int32_t id) { return cursorOn("GraphDiagram", id); }

  int32_t diagram = 0;
  int32_t otherDiagram = 0;
};

TEST_F(CommandBuilders, QueueInCallOrderWithTheirMembers) {
  const int32_t node = elementIn(diagram);
  procedure<OnCursor>("okCmd")(element(node));
  procedure<OnCursor>("activeDgrCmd")(graphDiagram(otherDiagram));
  procedure<OnTextAndCursor>("execTransfCmd")("next_step", graphDiagram(diagram));
  procedure<OnText>("execTransfCmd_withoutDiagram")("later");
  // The cursor stands on no form, so this call queues nothing and shows no message: five builders
  // are called and four commands are expected.
  procedure<OnCursorAndText>("d_cmd")(cursorOn("D#Form", 0), "Close");
  EXPECT_EQ(queuedCommandNames(), (std::vector<std::string>{"OkCmd", "ActiveDgrCmd", "ExecTransfCmd next_step",
                                                            "ExecTransfCmd later"}));
  const auto commands = queuedCommands();
  ASSERT_EQ(commands.size(), 4u);
  EXPECT_EQ(commands[0].elements, std::vector<int32_t>{node});
  // okCmd was given the element alone, so the diagram on its command comes from the element's own
  // graphDiagram link.
  EXPECT_EQ(commands[0].graphDiagram, diagram);
  EXPECT_EQ(commands[1].graphDiagram, otherDiagram);
  EXPECT_EQ(commands[2].graphDiagram, diagram);
  EXPECT_EQ(commands[3].graphDiagram, 0);
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(CommandBuilders, ElementCommandsNeedTheElementsDiagram) {
  const int32_t loose = elementIn(0);
  for (const char* builder : {"okCmd", "activeElementCmd", "styleDialogCmd", "defaultStyleCmd"}) {
    // The answer has to be registered before the builder runs, as the message comes up during the
    // call. Its text starts with the builder's name, for example "okCmd on element without
    // diagram".
    ui().answerMessage(platform::ButtonOk, platform::fromUtf8(std::string(builder) + " on element without diagram"));
    procedure<OnCursor>(builder)(element(loose));
  }
  EXPECT_TRUE(queuedCommands().empty());
}

TEST_F(CommandBuilders, PasteCommandCollectsTheElementsOfOneDiagramInARow) {
  const int32_t first = elementIn(diagram);
  const int32_t second = elementIn(diagram);
  const int32_t third = elementIn(otherDiagram);
  // An element joins the last queued command if that is a PasteCmd for the same diagram. So first
  // and second share one command, third opens another for its own diagram, and after UpdateDgrCmd
  // the last call starts a new one, although a PasteCmd for that diagram is already further up the
  // queue.
  const auto paste = procedure<OnTwoCursors>("pasteCmd");
  paste(element(first), graphDiagram(diagram));
  paste(element(second), graphDiagram(diagram));
  paste(element(third), graphDiagram(otherDiagram));
  procedure<OnCursor>("updateDgrCmd")(graphDiagram(diagram));
  paste(element(first), graphDiagram(diagram));
  const auto commands = queuedCommands();
  ASSERT_EQ(queuedCommandNames(), (std::vector<std::string>{"PasteCmd", "PasteCmd", "UpdateDgrCmd", "PasteCmd"}));
  EXPECT_EQ(commands[0].elements, (std::vector<int32_t>{first, second}));
  EXPECT_EQ(commands[1].elements, std::vector<int32_t>{third});
  EXPECT_EQ(commands[3].elements, std::vector<int32_t>{first});
}

TEST_F(CommandBuilders, LastCommandIsTheOneQueuedLastUntilTheWalkDeletesIt) {
  using GetLast = T7_Var_2 (*)();
  procedure<OnCursor>("saveDgrCmd")(graphDiagram(diagram));
  procedure<OnCursor>("closeDgrCmd")(graphDiagram(diagram));
  // The id is read before the walk, since the walk deletes the command it belongs to.
  const int32_t closeCommand = queuedCommands().back().id;
  EXPECT_EQ(procedure<GetLast>("get_last_cmd")().getCurrentObjID(), closeCommand);
  VL_Mavo_Continue();
  EXPECT_TRUE(procedure<GetLast>("get_last_cmd")().isNull());
  // The LastCmdPtr object outlives the walk. What goes is the command it pointed to, so
  // get_last_cmd returns a null cursor.
  EXPECT_EQ(main_test_kit::objectCount("LastCmdPtr"), 1);
}

TEST_F(CommandBuilders, ChildTreeNodeGoesUnderTheTreesSelection) {
  const int32_t tree = createObject("D#Tree");
  const int32_t selected = createObject("D#TreeNode");
  const int32_t added = createObject("D#TreeNode");
  // The tree has no selected node yet, so there is no parent for the new node: the builder reports
  // an error and queues nothing.
  ui().answerMessage(platform::ButtonOk, u"Error in add_child_TreeNodeCmd");
  procedure<OnTwoCursors>("add_child_TreeNodeCmd")(cursorOn("D#Tree", tree), cursorOn("D#TreeNode", added));
  EXPECT_TRUE(queuedCommands().empty());

  // With a node selected the same call succeeds, and the selected node becomes the parent on the
  // command.
  link("D#Tree", "selected", tree, selected);
  procedure<OnTwoCursors>("add_child_TreeNodeCmd")(cursorOn("D#Tree", tree), cursorOn("D#TreeNode", added));
  const auto commands = queuedCommands();
  ASSERT_EQ(queuedCommandNames(), std::vector<std::string>{"D#AddTreeNodeCmd"});
  EXPECT_EQ(main_test_kit::partnersOf(commands[0].id, "receiver"), std::vector<int32_t>{tree});
  EXPECT_EQ(main_test_kit::partnersOf(commands[0].id, "treeNode"), std::vector<int32_t>{added});
  EXPECT_EQ(main_test_kit::partnersOf(commands[0].id, "parent"), std::vector<int32_t>{selected});
}

}  // namespace
