/*
 * Checks how the session passes events to its host and what it makes of the answer. One record
 * travels through the connected sinks in turn, each may change its SymbolId, and the call returns
 * whether that value is non-zero at the end. A raw callback function, while set, replaces the
 * sinks. The last tests let real diagram actions raise the events.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/testing/recording_ui.h"
#include "tests/scripted_sink.h"

using namespace plano_test;

namespace {

// RawHost is a plain function without state of its own, so what it received is kept here for the
// test to read.
GECallbackRecord rawSeen;

void RawHost(GECallbackRecord* record) {
  // The copy is taken before the answer is written, so it shows the record as the session sent it.
  rawSeen = *record;
  record->SymbolId = 5;
}

struct CallbackTest : ::testing::Test {
  GESession session;
  ScriptedSink first, second;
};

TEST_F(CallbackTest, WithoutAHostTheRecordKeepsItsPreset) {
  // The event type is given as 0 and filled in by FireCallback.
  GECallbackRecord record{0, 1, 2, kPresetYes};
  EXPECT_TRUE(session.FireCallback(cbt_KeyDownMessage, record));
  EXPECT_EQ(record.EventType, cbt_KeyDownMessage);
  record.SymbolId = 0;
  EXPECT_FALSE(session.FireCallback(cbt_KeyDown, record));
}

TEST_F(CallbackTest, OneSinkAnswers) {
  session.ConnectSink(&first);
  first.answers[cbt_DeleteSymbol] = 0;
  GECallbackRecord record{0, 10, 20, 3};
  EXPECT_FALSE(session.FireCallback(cbt_DeleteSymbol, record));
  // The sink logs event type, mouse x, mouse y and symbol id, the last as it was before the
  // answer.
  EXPECT_EQ(first.calls, std::vector<std::string>{"4 10 20 3"});
  int32_t symbolId = 3;
  EXPECT_TRUE(session.FireCallback(cbt_SelectSymbol, 0, 0, symbolId)) << "a silent host keeps the answer";
  EXPECT_EQ(symbolId, 3);
}

TEST_F(CallbackTest, EachSinkSeesThePreviousAnswer) {
  session.ConnectSink(&first);
  session.ConnectSink(&second);
  session.ConnectSink(&first);
  first.answers[cbt_KeyDown] = 9;
  GECallbackRecord record{0, 0, 0, 1};
  EXPECT_TRUE(session.FireCallback(cbt_KeyDown, record));
  EXPECT_EQ(first.calls.size(), 1u) << "connected once";
  // The first sink changed the preset 1 to 9, and the second is handed that 9.
  EXPECT_EQ(second.calls, std::vector<std::string>{"8 0 0 9"});
  session.DisconnectSink(&first);
  session.FireCallback(cbt_KeyDown, record);
  EXPECT_EQ(first.calls.size(), 1u);
  EXPECT_EQ(second.calls.size(), 2u);
}

TEST_F(CallbackTest, ARawCallbackTakesThePlaceOfTheSinks) {
  session.ConnectSink(&first);
  session.SetCallbackAddress(&RawHost);
  GECallbackRecord record{0, 7, 8, 0};
  EXPECT_TRUE(session.FireCallback(cbt_NewContents, record));
  EXPECT_EQ(rawSeen.EventType, cbt_NewContents);
  EXPECT_EQ(rawSeen.MouseX, 7);
  EXPECT_EQ(record.SymbolId, 5);
  EXPECT_TRUE(first.calls.empty());
  session.SetCallbackAddress(nullptr);
  session.FireCallback(cbt_NewContents, record);
  EXPECT_EQ(first.calls.size(), 1u) << "address 0 switches back to the sinks";
}

TEST_F(CallbackTest, AThrowingHostIsShownOnceAndAnswersNo) {
  auto& ui = platform::testing::testUi();
  session.ConnectSink(&first);
  session.ConnectSink(&second);
  first.actions[cbt_KeyDown] = [](int32_t&) { throw std::runtime_error("host failed"); };
  ui.answerMessage(platform::ButtonOk, u"host failed");
  GECallbackRecord record{0, 0, 0, kPresetYes};
  EXPECT_FALSE(session.FireCallback(cbt_KeyDown, record));
  // The preset was yes, so the exception must overwrite it with 0 and not merely stop the report.
  EXPECT_EQ(record.SymbolId, 0);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].caption, u"Diagram Editor");
  EXPECT_TRUE(second.calls.empty()) << "the report ends with the exception";
}

TEST_F(CallbackTest, DiagramReportsReachTheHost) {
  session.ConnectSink(&first);
  GEDiagram* diagram = session.CreateDiagram(nullptr);
  GEBox* box = PlaceBox(*diagram, 0, 0, 20, 20);
  diagram->SetActiveSymbol(box);
  EXPECT_TRUE(first.Received(cbt_SetActiveSymbol));
  first.answers[cbt_DeleteSymbol] = 0;
  EXPECT_EQ(diagram->DeleteSymbol(box), 0) << "the host refused";
}

TEST_F(CallbackTest, AHostMayReenterTheSession) {
  session.ConnectSink(&first);
  GEDiagram* diagram = session.CreateDiagram(nullptr);
  session.SetActiveDiagram(diagram);
  // The host creates and removes a diagram while the session is still reporting, so the session
  // must tolerate changes to its list of diagrams during a callback. Only the first diagram is
  // left.
  first.actions[cbt_SetActiveSymbol] = [&](int32_t&) { session.RemoveDiagram(session.CreateDiagram(nullptr)); };
  diagram->SetActiveSymbol(PlaceBox(*diagram, 0, 0, 20, 20));
  EXPECT_EQ(session.Diagrams().size(), 1u);
}

}  // namespace
