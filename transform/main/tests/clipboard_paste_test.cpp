// Paste of the graph clipboard through the pop-up item "Paste": what a diagram accepts, how the
// pasted elements are joined, and the PasteCmds that hand them to the editor.
#include <algorithm>

#include "main_test_kit/chain_inspector.h"
#include "platform/testing/small_stack.h"
#include "repository/oxu_rep.h"
#include "support/clipboard_tool.h"

using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommandNames;
using main_test_kit::queuedCommands;

namespace {

using Texts = std::vector<std::string>;
using Ids = std::vector<int32_t>;

class Paste : public main_testing::ClipboardToolTest {
 protected:
  // What the paste added to the diagram, in the order the diagram holds it.
  Ids pasteInto(int32_t graphDiagram) {
    makeCurrent(graphDiagram);
    const Ids before = partnersOf(graphDiagram, "element");
    pick("Paste");
    Ids added;
    for (int32_t element : partnersOf(graphDiagram, "element")) {
      if (std::find(before.begin(), before.end(), element) == before.end()) added.push_back(element);
    }
    return added;
  }

  static Texts described(const Ids& elements) {
    Texts texts;
    for (int32_t element : elements) texts.push_back(describe(element));
    return texts;
  }

  // A copy put into the clipboard directly, as saved project data may hold it.
  int32_t onClipboard(const char* className, const std::string& typeId) const {
    const int32_t copy = createObject(className);
    if (!typeId.empty()) {
      link("Element", "elemType", copy, type(typeId));
      link("Element", "elemStyle", copy, main_test_kit::objectsById("ElemStyle").at(typeId + "Style"));
    }
    link("GraphClipboard", "element", clipboard, copy);
    return copy;
  }
};

TEST_F(Paste, TwoBoxesAndTheirLineArriveJoinedInOnePasteCmd) {
  const int32_t a = node("A");
  const int32_t b = node("B");
  port("a1", a);
  edge("AB", a, b);
  select({"A", "B", "AB"});
  copySelection();
  const Ids copies = partnersOf(clipboard, "element");
  const Texts held = clipboardContents();

  const Ids pasted = pasteInto(diagram);
  EXPECT_EQ(described(pasted), (Texts{"Node A", "Port a1 on A", "Node B", "Edge AB A->B"}));
  for (int32_t element : pasted) {
    EXPECT_EQ(std::find(copies.begin(), copies.end(), element), copies.end());
    for (const char* role : {"start", "end", "node"}) {
      const int32_t partner = partnerOf(element, role);
      if (partner != 0) {
        EXPECT_EQ(partnerOf(partner, "graphDiagram"), diagram) << role;
      }
    }
  }
  ASSERT_EQ(queuedCommandNames(), Texts{"PasteCmd"});
  EXPECT_EQ(queuedCommands().front().graphDiagram, diagram);
  EXPECT_EQ(queuedCommands().front().elements, pasted);
  EXPECT_EQ(partnersOf(clipboard, "element"), copies);
  EXPECT_EQ(clipboardContents(), held);
  EXPECT_EQ(copyLinksLeft(), 0);
  EXPECT_TRUE(main_test_kit::objectsOf("Event").empty());
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(Paste, PastedTwiceGivesTwoIndependentSets) {
  edge("AB", node("A"), node("B"));
  select({"A", "B", "AB"});
  copySelection();
  const Ids first = pasteInto(diagram);
  walkChain();
  const Ids second = pasteInto(diagram);
  EXPECT_EQ(described(second), described(first));
  for (int32_t element : second) EXPECT_EQ(std::find(first.begin(), first.end(), element), first.end());
  EXPECT_EQ(clipboardContents(), (Texts{"Node A", "Node B", "Edge AB A->B"}));
}

TEST_F(Paste, AFrameIsPastedWithItsContent) {
  const int32_t f = node("F");
  node("I1", "Box", f);
  node("I2", "Box", f);
  select({"F"});
  copySelection();
  const Ids pasted = pasteInto(diagram);
  EXPECT_EQ(described(pasted), (Texts{"Node F", "Node I1 in F", "Node I2 in F"}));
  EXPECT_EQ(partnersOf(pasted[0], "component"), (Ids{pasted[1], pasted[2]}));
  EXPECT_EQ(partnersOf(partnersOf(clipboard, "element").front(), "component").size(), 2u);
}

// Boxes each inside the one before, far deeper than a call for each level could go, with a line
// from the innermost to a box outside, the line selected first so that its start brings the
// outermost box with all it holds: copied and pasted whole, each box in the one before it.
TEST_F(Paste, ANestingFarDeeperThanTheStackIsCopiedAndPastedWhole) {
  platform::testing::runOnSmallStack([&] {
    constexpr size_t kLevels = 20000;
    int32_t innermost = node("F");
    for (size_t level = 1; level < kLevels; ++level) innermost = nodeOf("Box", innermost);
    edge("Inner", innermost, node("B"));
    select({"Inner", "F", "B"});
    copySelection();
    ASSERT_EQ(partnersOf(clipboard, "element").size(), kLevels + 2);
    const Ids pasted = pasteInto(diagram);
    ASSERT_EQ(pasted.size(), kLevels + 2);
    EXPECT_EQ(partnerOf(pasted[0], "container"), 0);
    for (size_t level = 1; level < kLevels; ++level) ASSERT_EQ(partnerOf(pasted[level], "container"), pasted[level - 1]);
    EXPECT_EQ(described({pasted[kLevels], pasted[kLevels + 1]}), (Texts{"Node B", "Edge Inner ->B"}));
    EXPECT_EQ(partnerOf(pasted[kLevels + 1], "start"), pasted[kLevels - 1]);
    EXPECT_EQ(copyLinksLeft(), 0);
  });
}

// A clipboard holding a chain far longer than a call for each line could go, its last line
// first, as saved project data may hold it: each line waits on the paste of the line it ends on,
// and the chain is pasted whole from its first line, each line on the line before.
TEST_F(Paste, AChainFarLongerThanTheStackHeldLastLineFirstIsPastedWhole) {
  platform::testing::runOnSmallStack([&] {
    constexpr size_t kLines = 20000;
    Ids lines(kLines);
    for (int32_t& line : lines) line = onClipboard("Edge", "Line");
    const int32_t start = onClipboard("Node", "Box");
    int32_t before = onClipboard("Node", "Box");
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
      link("Edge", "start", *line, start);
      link("Edge", "end", *line, before);
      before = *line;
    }
    const Ids pasted = pasteInto(diagram);
    ASSERT_EQ(pasted.size(), kLines + 2);
    std::vector<int32_t> pastedLines;
    for (const int32_t element : pasted) {
      if (main_test_kit::classNameOf(element) == "Edge") pastedLines.push_back(element);
    }
    ASSERT_EQ(pastedLines.size(), kLines);
    EXPECT_EQ(described({pasted[0], pasted[1], pastedLines.front()}), (Texts{"Node ", "Node ", "Edge  ->"}));
    EXPECT_EQ(partnerOf(pastedLines.front(), "end"), pasted[1]);
    for (size_t line = 1; line < kLines; ++line) ASSERT_EQ(partnerOf(pastedLines[line], "end"), pastedLines[line - 1]);
    EXPECT_EQ(copyLinksLeft(), 0);
  });
}

TEST_F(Paste, TypesOfAnotherDiagramTypeAreSkipped) {
  node("A");
  node("X", "Foreign");
  select({"A", "X"});
  copySelection();
  EXPECT_EQ(described(pasteInto(diagram)), Texts{"Node A"});
  walkChain();
  EXPECT_EQ(described(pasteInto(other)), Texts{"Node X"});
}

TEST_F(Paste, ADiagramThatAcceptsNoneOfTheCopiesGetsNothing) {
  node("A");
  select({"A"});
  copySelection();
  EXPECT_TRUE(pasteInto(other).empty());
  EXPECT_TRUE(queuedCommands().empty());
  EXPECT_TRUE(main_test_kit::objectsOf("Event").empty());
}

TEST_F(Paste, AnEmptyClipboardQueuesNothing) {
  EXPECT_TRUE(pasteInto(diagram).empty());
  EXPECT_TRUE(queuedCommands().empty());
  EXPECT_TRUE(main_test_kit::objectsOf("Event").empty());
}

TEST_F(Paste, TheMultiplicityCountsWhatThisPasteAdded) {
  node("L1", "Limited");
  node("L2", "Limited");
  select({"L1", "L2"});
  copySelection();
  for (int32_t element : partnersOf(diagram, "element")) DeleteObjectHard(element);
  EXPECT_EQ(described(pasteInto(diagram)), Texts{"Node L1"});
}

// A limit that is no whole number, as a tool written before the type dialog refused it may hold,
// keeps every copy of the type out of the paste with one message for the paste.
TEST_F(Paste, ALimitThatIsNoWholeNumberIsNamedOnceForThePaste) {
  node("L1", "Limited");
  node("L2", "Limited");
  node("B1");
  select({"L1", "L2", "B1"});
  copySelection();
  main_test_kit::setAttr(type("Limited"), "multiplicityConstraint", "0..5");
  ui().answerMessage(platform::ButtonOk, u"The element type \"Limited\" has the Multiplicity \"0..5\", "
                                         u"which is not a whole number of 0 or more");
  EXPECT_EQ(described(pasteInto(diagram)), Texts{"Node B1"});
  EXPECT_EQ(ui().messages().size(), 1u);
}

// The limit is checked at a copy's own turn only: a line brings its end along regardless.
TEST_F(Paste, ALineBringsAlongAnEndThatTheLimitSkipped) {
  const int32_t limited = node("L", "Limited");
  edge("BL", node("B"), limited);
  select({"L", "B", "BL"});
  copySelection();
  EXPECT_EQ(described(pasteInto(diagram)), (Texts{"Node B", "Node L", "Edge BL B->L"}));
  EXPECT_EQ(elementsOf("Limited").size(), 2u);
}

TEST_F(Paste, APortsTurnPastesItsSkippedNodeWithAllPortsOnce) {
  const int32_t limited = node("L", "Limited");
  port("p1", limited);
  port("p2", limited);
  select({"L"});
  copySelection();
  EXPECT_EQ(described(pasteInto(diagram)), (Texts{"Node L", "Port p1 on L", "Port p2 on L"}));
}

TEST_F(Paste, DamagedClipboardCopiesAreSkipped) {
  const int32_t box = onClipboard("Node", "Box");
  link("Node", "component", box, box);
  const int32_t endless = onClipboard("Edge", "Line");
  link("Edge", "start", endless, box);
  const int32_t loop = onClipboard("Edge", "Line");
  link("Edge", "start", loop, loop);
  link("Edge", "end", loop, box);
  onClipboard("Node", "");
  const Ids pasted = pasteInto(diagram);
  ASSERT_EQ(pasted.size(), 1u);
  EXPECT_EQ(main_test_kit::classNameOf(pasted.front()), "Node");
  EXPECT_EQ(partnersOf(clipboard, "element").size(), 4u);
  EXPECT_EQ(copyLinksLeft(), 0);
}

TEST_F(Paste, WithoutACurrentDiagramNothingIsPasted) {
  node("A");
  select({"A"});
  copySelection();
  for (int32_t pointer : main_test_kit::objectsOf("CurrentDgrPointer")) DeleteObjectHard(pointer);
  const size_t before = partnersOf(diagram, "element").size();
  pick("Paste");
  EXPECT_EQ(partnersOf(diagram, "element").size(), before);
  EXPECT_TRUE(queuedCommands().empty());
  EXPECT_TRUE(main_test_kit::objectsOf("Event").empty());
}

}  // namespace
