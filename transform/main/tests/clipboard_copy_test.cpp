// Copy of a diagram's selection into the graph clipboard through the pop-up item "Copy": which
// elements the copy takes, in which order, and what a copy carries of its original.
#include <algorithm>

#include "head/command_chain.h"
#include "main_test_kit/chain_inspector.h"
#include "platform/testing/small_stack.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"
#include "support/clipboard_tool.h"

using head::testing::recordedCalls;
using main_test_kit::attrOf;
using main_test_kit::createObject;
using main_test_kit::link;
using main_test_kit::partnersOf;
using main_test_kit::queuedCommandNames;
using main_test_kit::setAttr;

namespace {

using Texts = std::vector<std::string>;

// Boxes A (pins a1, a2), B (pin b1) and C; frame F holding I1 and I2, and I2 holding I3. Lines:
// AB from A to B, Pins from a1 to b1, Inner from I1 to B, OnLine from C to the line AB, and Loop
// from A to itself, as damaged data might hold it.
class CopyWorld : public main_testing::ClipboardToolTest {
 protected:
  void SetUp() override {
    ClipboardToolTest::SetUp();
    const int32_t a = node("A");
    const int32_t b = node("B");
    const int32_t c = node("C");
    const int32_t f = node("F");
    node("I1", "Box", f);
    node("I3", "Box", node("I2", "Box", f));
    port("a1", a);
    port("a2", a);
    port("b1", b);
    edge("AB", a, b);
    edge("Pins", id("a1"), id("b1"));
    edge("Inner", id("I1"), b);
    edge("OnLine", c, id("AB"));
    const int32_t loop = edge("Loop", a, a);
    DeleteLink(main_test_kit::roleId("Edge", "end"), loop, a);
    link("Edge", "end", loop, loop);
  }
};

struct ClipboardCopyCase {
  const char* name;
  Texts selection;
  Texts clipboard;
};

class CopyRules : public CopyWorld, public testing::WithParamInterface<ClipboardCopyCase> {};

const Texts kA = {"Node A", "Port a1 on A", "Port a2 on A"};
const Texts kB = {"Node B", "Port b1 on B"};
const Texts kF = {"Node F", "Node I1 in F", "Node I2 in F", "Node I3 in I2"};

Texts joined(std::initializer_list<Texts> parts) {
  Texts all;
  for (const Texts& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST_P(CopyRules, TheSelectionGivesTheseCopiesInThisOrder) {
  select(GetParam().selection);
  const Texts selected = [this] {
    Texts texts;
    for (int32_t element : partnersOf(collection, "element")) texts.push_back(describe(element));
    return texts;
  }();
  const Texts onDiagram = contentsOf(diagram);
  pick("Copy");
  EXPECT_EQ(queuedCommandNames(), (Texts{"SaveDgrCmd", "ExecTransfCmd finishCopyCollection"}));
  EXPECT_EQ(main_test_kit::queuedCommands().back().graphDiagram, diagram);
  EXPECT_TRUE(clipboardContents().empty()) << "nothing is copied before the editor has saved";
  walkChain();
  EXPECT_EQ(clipboardContents(), GetParam().clipboard);
  EXPECT_EQ(copyLinksLeft(), 0);
  for (int32_t copy : partnersOf(clipboard, "element")) EXPECT_EQ(partnerOf(copy, "graphDiagram"), 0);
  EXPECT_EQ(contentsOf(diagram), onDiagram);
  for (int32_t element : partnersOf(collection, "element")) EXPECT_EQ(partnerOf(element, "graphDiagram"), diagram);
  EXPECT_EQ(partnersOf(collection, "element").size(), selected.size());
  EXPECT_TRUE(main_test_kit::objectsOf("Event").empty());
  EXPECT_TRUE(ui().messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Selections, CopyRules,
    testing::Values(ClipboardCopyCase{"TwoNodesAndTheirLine", {"A", "B", "AB"}, joined({kA, kB, {"Edge AB A->B"}})},
                    ClipboardCopyCase{"TwoNodesWithoutTheirLine", {"A", "B"}, joined({kA, kB})},
                    ClipboardCopyCase{"ALoneLine", {"AB"}, {}},
                    ClipboardCopyCase{"ALinesEndMissing", {"AB", "A"}, kA},
                    ClipboardCopyCase{"APinAlone", {"a1"}, {}},
                    ClipboardCopyCase{"APlainNode", {"C"}, {"Node C"}},
                    ClipboardCopyCase{"AFrameWithItsWholeContent", {"F"}, kF},
                    ClipboardCopyCase{"ASelectedInnerNodeIsTopLevel",
                             {"F", "I1"},
                             {"Node F", "Node I1", "Node I2 in F", "Node I3 in I2"}},
                    ClipboardCopyCase{"ALineFirstCopiesItsEndsOnce", {"AB", "A", "B"}, joined({kA, kB, {"Edge AB A->B"}})},
                    ClipboardCopyCase{"ALineBetweenPins", {"Pins", "A", "B"}, joined({kA, kB, {"Edge Pins a1->b1"}})},
                    ClipboardCopyCase{"ALineFromAnUnselectedInnerNode",
                             {"Inner", "F", "B"},
                             joined({kF, kB, {"Edge Inner I1->B"}})},
                    ClipboardCopyCase{"ALineAtALineBringsThatLine",
                             {"A", "B", "C", "OnLine"},
                             joined({kA, kB, {"Node C", "Edge AB A->B", "Edge OnLine C->AB"}})},
                    ClipboardCopyCase{"ALineThatEndsAtItself", {"A", "Loop"}, kA},
                    ClipboardCopyCase{"NothingSelected", {}, {}}),
    [](const testing::TestParamInfo<ClipboardCopyCase>& info) { return std::string(info.param.name); });

// A chain of lines each ending on the one before, as a file, an import or a script makes them:
// boxes S and E, L1 from S to E, and L2, L3 and L4 from S each to the line made before it; beside
// it the lines R1 and R2 from S, each ending on the other.
class ChainWorld : public main_testing::ClipboardToolTest {
 protected:
  void SetUp() override {
    ClipboardToolTest::SetUp();
    const int32_t s = node("S");
    int32_t before = node("E");
    for (const char* line : {"L1", "L2", "L3", "L4"}) before = edge(line, s, before);
    const int32_t r1 = edge("R1", s, s);
    const int32_t r2 = edge("R2", s, r1);
    DeleteLink(main_test_kit::roleId("Edge", "end"), r1, s);
    link("Edge", "end", r1, r2);
  }
};

class ChainCopy : public ChainWorld, public testing::WithParamInterface<ClipboardCopyCase> {};

TEST_P(ChainCopy, TheSelectionGivesTheseCopiesInThisOrder) {
  select(GetParam().selection);
  copySelection();
  EXPECT_EQ(clipboardContents(), GetParam().clipboard);
  EXPECT_EQ(copyLinksLeft(), 0);
  EXPECT_TRUE(ui().messages().empty());
}

const Texts kChain = {"Edge L1 S->E", "Edge L2 S->L1", "Edge L3 S->L2", "Edge L4 S->L3"};

INSTANTIATE_TEST_SUITE_P(
    Chains, ChainCopy,
    testing::Values(ClipboardCopyCase{"InTheOrderMade", {"S", "E", "L1", "L2", "L3", "L4"}, joined({{"Node S", "Node E"}, kChain})},
                    ClipboardCopyCase{"LastLineFirst", {"L4", "L3", "L2", "L1", "S", "E"}, joined({{"Node S", "Node E"}, kChain})},
                    ClipboardCopyCase{"TheLastLineBringsTheLinesItEndsOn", {"L4", "S", "E"}, joined({{"Node S", "Node E"}, kChain})},
                    ClipboardCopyCase{"ALineWhoseEndLineIsNotSelected",
                                      {"S", "E", "L1", "L3", "L4"},
                                      joined({{"Node S", "Node E"}, kChain})},
                    ClipboardCopyCase{"AMiddleLineBeforeTheBoxes", {"L2", "S", "E"}, joined({{"Node S", "Node E"}, {kChain[0], kChain[1]}})},
                    ClipboardCopyCase{"TheFirstLinesEndNotSelected", {"L4", "L3", "L2", "L1", "S"}, {"Node S"}},
                    ClipboardCopyCase{"LinesEndingOnEachOther", {"R2", "R1", "S", "E"}, {"Node S", "Node E"}}),
    [](const testing::TestParamInfo<ClipboardCopyCase>& info) { return std::string(info.param.name); });

class LongChainCopy : public main_testing::ClipboardToolTest {};

// A chain far longer than a call for each line could go, selected last line first, so that each
// line's end waits on the copy of the line before: copied whole, each copy ending on the copy of
// the line before, and pasted whole in the same way.
TEST_F(LongChainCopy, AChainFarLongerThanTheStackSelectedLastLineFirstIsCopiedAndPastedWhole) {
  platform::testing::runOnSmallStack([&] {
    constexpr size_t kLines = 20000;
    std::vector<int32_t> lines = chainOfLines(kLines);
    std::reverse(lines.begin(), lines.end());
    selectElements(lines);
    select({"S", "E"});
    copySelection();
    const std::vector<int32_t> copies = partnersOf(clipboard, "element");
    ASSERT_EQ(copies.size(), kLines + 2);
    EXPECT_EQ(describe(copies[0]), "Node S");
    EXPECT_EQ(describe(copies[1]), "Node E");
    for (size_t line = 2; line < copies.size(); ++line) {
      ASSERT_EQ(partnerOf(copies[line], "start"), copies[0]);
      ASSERT_EQ(partnerOf(copies[line], "end"), copies[line - 1]);
    }
    EXPECT_EQ(copyLinksLeft(), 0);

    const std::vector<int32_t> before = partnersOf(diagram, "element");
    pick("Paste");
    const std::vector<int32_t> after = partnersOf(diagram, "element");
    const std::vector<int32_t> pasted(after.begin() + static_cast<ptrdiff_t>(before.size()), after.end());
    ASSERT_EQ(pasted.size(), kLines + 2);
    for (size_t line = 2; line < pasted.size(); ++line) ASSERT_EQ(partnerOf(pasted[line], "end"), pasted[line - 1]);
    EXPECT_EQ(copyLinksLeft(), 0);
  });
}

class CopyFeatures : public main_testing::ClipboardToolTest {
 protected:
  int32_t compartment(int32_t owner, const char* role, const std::string& compartType, const std::string& text) const {
    const int32_t compartment = createObject("Compartment");
    link("Compartment", "compartType", compartment, main_test_kit::objectsById("CompartType").at(compartType));
    setAttr(compartment, "input", text);
    setAttr(compartment, "style", text + " style");
    setAttr(compartment, "value", text + " value");
    if (owner != 0) link(main_test_kit::classNameOf(owner), role, owner, compartment);
    return compartment;
  }

  // The compartment tree as text: "type:input/style/value[style][item]" per compartment, children
  // in braces.
  static std::string treeOf(int32_t owner, const char* role) {
    std::string text;
    for (int32_t compartment : partnersOf(owner, role)) {
      text += attrOf(partnerOf(compartment, "compartType"), "id") + ":" + attrOf(compartment, "input") + "/" +
              attrOf(compartment, "style") + "/" + attrOf(compartment, "value") + "[" +
              std::to_string(partnerOf(compartment, "compartStyle")) + "][" +
              std::to_string(partnerOf(compartment, "selectedItem")) + "]{" + treeOf(compartment, "subCompartment") +
              "}";
    }
    return text;
  }
};

TEST_F(CopyFeatures, ACopyCarriesAttributesTypeStyleAndTheWholeCompartmentTree) {
  const int32_t box = node("A");
  setAttr(box, "style", "box style text");
  const int32_t name = compartment(box, "compartment", "Name", "first");
  const int32_t kind = compartment(box, "compartment", "Kind", "second");
  const int32_t inner = compartment(kind, "subCompartment", "Name", "inner");
  compartment(kind, "subCompartment", "Kind", "last");
  compartment(inner, "subCompartment", "Kind", "deepest");
  const int32_t item = createObject("ChoiceItem");
  link("Compartment", "selectedItem", inner, item);
  const int32_t style = createObject("CompartStyle");
  link("Compartment", "compartStyle", name, style);
  select({"A"});
  copySelection();

  const auto copies = partnersOf(clipboard, "element");
  ASSERT_EQ(copies.size(), 1u);
  const int32_t copy = copies.front();
  EXPECT_NE(copy, box);
  EXPECT_EQ(attrOf(copy, "location"), "A");
  EXPECT_EQ(attrOf(copy, "style"), "box style text");
  EXPECT_EQ(partnerOf(copy, "elemType"), type("Box"));
  EXPECT_EQ(partnerOf(copy, "elemStyle"), main_test_kit::objectsById("ElemStyle").at("BoxStyle"));
  EXPECT_FALSE(treeOf(box, "compartment").empty());
  EXPECT_EQ(treeOf(copy, "compartment"), treeOf(box, "compartment"));
  for (int32_t copied : partnersOf(copy, "compartment")) {
    EXPECT_NE(copied, name);
    EXPECT_NE(copied, kind);
  }
  EXPECT_EQ(partnersOf(name, "compartStyle"), std::vector<int32_t>{style}) << "the source keeps its style";
}

// The features carried onto a compartment that has some already: texts and item follow the
// source, a style only when the source has one.
TEST_F(CopyFeatures, CarriedOverFeaturesReplaceTheTargetsItemButKeepItsStyleWhenTheSourceHasNone) {
  const int32_t source = compartment(0, "", "Name", "source");
  const int32_t target = createObject("Compartment");
  const int32_t targetStyle = createObject("CompartStyle");
  link("Compartment", "compartStyle", target, targetStyle);
  link("Compartment", "selectedItem", target, createObject("ChoiceItem"));
  setAttr(target, "value", "old");
  setAttr(source, "value", "");
  procedure<void (*)(t7::T7_Var_2, t7::T7_Var_2)>("copy_compartment_features_from_to")(
      cursorOn("Compartment", source), cursorOn("Compartment", target));
  EXPECT_EQ(attrOf(target, "input"), "source");
  EXPECT_EQ(attrOf(target, "value"), "") << "an empty source value overwrites";
  EXPECT_EQ(partnersOf(target, "compartStyle"), std::vector<int32_t>{targetStyle});
  EXPECT_TRUE(partnersOf(target, "selectedItem").empty());

  const int32_t sourceStyle = createObject("CompartStyle");
  link("Compartment", "compartStyle", source, sourceStyle);
  procedure<void (*)(t7::T7_Var_2, t7::T7_Var_2)>("copy_compartment_features_from_to")(
      cursorOn("Compartment", source), cursorOn("Compartment", target));
  EXPECT_EQ(partnersOf(target, "compartStyle"), std::vector<int32_t>{sourceStyle});
}

// The next copy clears the clipboard: the first copy's compartments, down to the deepest, go with
// it, and every compartment left belongs to an element or to a compartment.
TEST_F(CopyFeatures, ASecondCopyLeavesNoCompartmentOfTheFirstBehind) {
  const int32_t box = node("A");
  const int32_t kind = compartment(box, "compartment", "Kind", "outer");
  compartment(compartment(kind, "subCompartment", "Name", "inner"), "subCompartment", "Kind", "deepest");
  select({"A"});
  copySelection();
  std::vector<int32_t> firstCompartments;
  for (std::vector<int32_t> level = partnersOf(partnersOf(clipboard, "element").front(), "compartment"); !level.empty();) {
    firstCompartments.insert(firstCompartments.end(), level.begin(), level.end());
    std::vector<int32_t> below;
    for (const int32_t each : level) {
      for (const int32_t sub : partnersOf(each, "subCompartment")) below.push_back(sub);
    }
    level = below;
  }
  ASSERT_EQ(firstCompartments.size(), 3u);
  copySelection();
  for (const int32_t gone : firstCompartments) EXPECT_EQ(ObjectExists(gone), 0) << gone;
  const int32_t compartmentType = GetObjectTypeIdByName(u"Compartment");
  for (int32_t i = 0; i < GetObjectNum(compartmentType); ++i) {
    const int32_t each = GetObjectIdByIndex(compartmentType, i);
    EXPECT_FALSE(partnersOf(each, "element").empty() && partnersOf(each, "parentCompartment").empty()) << each;
  }
}

TEST_F(CopyFeatures, ACopiedCompartmentBelongsToNoOwner) {
  const int32_t source = compartment(0, "", "Name", "alone");
  compartment(source, "subCompartment", "Kind", "below");
  const int32_t copy = procedure<t7::T7_Var_2 (*)(t7::T7_Var_2)>("copy_compartment")(
                           cursorOn("Compartment", source))
                           .getCurrentObjID();
  EXPECT_EQ(treeOf(copy, "subCompartment"), treeOf(source, "subCompartment"));
  EXPECT_EQ(partnerOf(copy, "element"), 0);
  EXPECT_EQ(partnerOf(copy, "parentCompartment"), 0);
}

// A missing type is the runtime's to report; a missing style is no fault and is not linked.
TEST_F(CopyFeatures, AnElementWithoutTypeOrStyleIsCopiedWithTheRuntimesMessageForTheType) {
  const int32_t plain = createObject("Node");
  link("Element", "graphDiagram", plain, diagram);
  link("Collection", "element", collection, plain);
  ui().answerMessage(platform::ButtonOk, u"Null in AddLink.");
  copySelection();
  ASSERT_EQ(partnersOf(clipboard, "element").size(), 1u);
  EXPECT_EQ(boxTexts(), Texts{"Null in AddLink."}) << "no type to link";
  EXPECT_TRUE(partnersOf(partnersOf(clipboard, "element").front(), "elemStyle").empty());
}

class SecondCopy : public main_testing::ClipboardToolTest {};

// The first copy goes without its type's delete procedure: a copy is no element of a diagram,
// and the procedure would act on the tool as for the original.
TEST_F(SecondCopy, ReplacesTheFirstWithoutTheCopysOwnDeleteProcedure) {
  const int32_t own = node("O", "Own");
  const int32_t box = node("A");
  select({"O"});
  copySelection();
  const int32_t firstCopy = partnersOf(clipboard, "element").front();
  head::testing::clearRecordedCalls();
  clearSelection();
  select({"A"});
  pick("Copy");
  VL_Mavo_Continue();
  EXPECT_EQ(clipboardContents(), Texts{"Node A"});
  EXPECT_EQ(recordedCalls(), (Texts{"VL_Trovi_Continue SaveDgrCmd", "VL_Tree_Continue SaveDgrCmd"}));
  EXPECT_EQ(ObjectExists(firstCopy), 0);
  EXPECT_EQ(ObjectExists(own), 1) << "the selection is not what the clipboard clears";
  EXPECT_EQ(ObjectExists(box), 1);
  EXPECT_EQ(contentsOf(diagram), (Texts{"Node O", "Node A"}));
}

}  // namespace
