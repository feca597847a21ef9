// Cut through the pop-up item "Cut": the selection is copied, and what the copy took is deleted
// from the diagram the cut was started in.
#include <algorithm>

#include "head/command_chain.h"
#include "main_test_kit/chain_inspector.h"
#include "platform/testing/small_stack.h"
#include "repository/oxu_rep.h"
#include "support/call_log.h"
#include "support/clipboard_tool.h"

using main_test_kit::partnersOf;
using main_test_kit::queuedCommandNames;
using main_test_kit::queuedCommands;

namespace {

using Texts = std::vector<std::string>;

class Cut : public main_testing::ClipboardToolTest {};

TEST_F(Cut, ABoxWithItsLineLeavesTheDiagramForTheClipboard) {
  const int32_t a = node("A");
  const int32_t b = node("B");
  const int32_t c = node("C");
  edge("AB", a, b);
  edge("BC", b, c);
  select({"A", "B", "AB"});
  pick("Cut");
  EXPECT_EQ(queuedCommandNames(), (Texts{"SaveDgrCmd", "ExecTransfCmd finishCopyCollection",
                                         "ExecTransfCmd finishCopyCutCollection"}));
  for (const auto& command : queuedCommands()) EXPECT_EQ(command.graphDiagram, diagram);
  VL_Mavo_Continue();
  EXPECT_EQ(clipboardContents(), (Texts{"Node A", "Node B", "Edge AB A->B"}));
  EXPECT_EQ(contentsOf(diagram), Texts{"Node C"}) << "the line to the box left behind goes with its end";
  EXPECT_EQ(copyLinksLeft(), 0);
  EXPECT_TRUE(main_test_kit::objectsOf("Event").empty());
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(Cut, WhatTheCopySkipsStays) {
  const int32_t a = node("A");
  edge("AB", a, node("B"));
  port("a1", a);
  select({"AB", "a1"});
  pick("Cut");
  VL_Mavo_Continue();
  EXPECT_TRUE(clipboardContents().empty());
  EXPECT_EQ(contentsOf(diagram), (Texts{"Node A", "Node B", "Edge AB A->B", "Port a1 on A"}));
}

TEST_F(Cut, WithoutAGraphClipboardNothingIsDeleted) {
  node("A");
  select({"A"});
  DeleteObjectHard(clipboard);
  pick("Cut");
  VL_Mavo_Continue();
  EXPECT_EQ(contentsOf(diagram), Texts{"Node A"});
  EXPECT_TRUE(ui().messages().empty());
}

// The deferred steps work on the diagram the cut was started in, whatever is current by then.
TEST_F(Cut, TheDeletionKeepsToTheDiagramTheCutStartedIn) {
  node("A");
  node("B");
  select({"A"});
  pick("Cut");
  makeCurrent(other);
  VL_Mavo_Continue();
  EXPECT_EQ(clipboardContents(), Texts{"Node A"});
  EXPECT_EQ(contentsOf(diagram), Texts{"Node B"});
}

TEST_F(Cut, AnEmptySelectionEmptiesTheClipboardAndStillReconciles) {
  node("A");
  select({"A"});
  copySelection();
  clearSelection();
  pick("Cut");
  head::testing::clearRecordedCalls();
  VL_Mavo_Continue();
  EXPECT_TRUE(clipboardContents().empty());
  EXPECT_EQ(contentsOf(diagram), Texts{"Node A"});
  const auto calls = head::testing::recordedCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "VL_Trovi_Continue OkCmd"), calls.end());
}

// A chain far longer than a call for each line could go, each line ending on the one before and
// selected last line first: the copy takes every line, and so does the cut's deletion.
TEST_F(Cut, AChainFarLongerThanTheStackGoesWholeToTheClipboard) {
  platform::testing::runOnSmallStack([&] {
    constexpr size_t kLines = 20000;
    std::vector<int32_t> lines = chainOfLines(kLines);
    std::reverse(lines.begin(), lines.end());
    selectElements(lines);
    select({"S", "E"});
    pick("Cut");
    VL_Mavo_Continue();
    EXPECT_EQ(partnersOf(clipboard, "element").size(), kLines + 2);
    EXPECT_TRUE(contentsOf(diagram).empty());
    EXPECT_EQ(copyLinksLeft(), 0);
  });
}

// The copy already takes the pick's event; the cut must not take the one queued behind it too.
TEST_F(Cut, AnEventQueuedBehindThePickIsLeftForItsTurn) {
  node("A");
  select({"A"});
  ASSERT_NE(pickEvent("Cut"), 0);
  const int32_t waiting = main_test_kit::createObject("ExecTransfEvent");
  callLibMain();
  EXPECT_EQ(main_test_kit::objectsOf("Event"), std::vector<int32_t>{waiting});
}

}  // namespace
