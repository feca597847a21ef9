// The control's events and property notifications as a host's sinks receive them.
#include <QMouseEvent>
#include <QTest>

#include "platform/com/error_info.h"
#include "plano/diagram.h"
#include "plano/editor_window.h"
#include "plano/session.h"
#include "tests/control_fixture.h"

using namespace plano_test;

namespace {

// Drives a control through its COM interface and its session, then checks which events and
// property notifications the connected sinks recorded, and in what order. Reports take one of two
// paths: a test sends one straight into the session through Report, or calls a member such as
// GEDiagramRemoveSymbol that raises its own. Each sink keeps the events it received and may run an
// onCallback handler that changes the symbol id, and that id travels back to the sender as the
// answer. Sinks must be connected before the action whose events they are to record. The later
// tests cover property puts, a widget deleted under a living control, and the destroy event.
constexpr int32_t cbt_StartDelete = 30;
constexpr int32_t cbt_EndDelete = 31;

struct ControlEventsTest : ControlFixture {
  // A report sent by the session, as the control's own workers send them.
  int32_t Report(int32_t code, int32_t symbolId) {
    // The record starts with event type 0, and FireCallback fills in the code. Mouse position 11,
    // 22 is fixed so tests can recognise it. The record is passed by reference, so SymbolId
    // afterwards holds whatever the receivers left there.
    GECallbackRecord record{0, 11, 22, symbolId};
    control->GEGetSession()->FireCallback(code, record);
    return record.SymbolId;
  }
};

TEST_F(ControlEventsTest, FiveSinksHearEveryReportInOrderAndASixthIsRefused) {
  std::vector<int> order;
  // The sixth sink gets a handler too, so a 5 would show up in order if it were ever called.
  for (int i = 0; i < 6; ++i) {
    sinks[i].onCallback = [&order, i](int32_t, int32_t& symbolId) {
      order.push_back(i);
      symbolId = symbolId * 10 + i;
    };
  }
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ConnectSink(i), S_OK);
  EXPECT_EQ(ConnectSink(5), CONNECT_E_ADVISELIMIT);

  // Each sink appends its index as a digit: 9 becomes 90, 901, 9012, 90123 and finally 901234. A
  // different order or a missing sink would give another number.
  EXPECT_EQ(Report(cbt_NewContents, 9), 901234) << "each sink sees what the one before left";
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
  const ReceivedEvent& first = sinks[0].events.back();
  EXPECT_EQ(first.eventType, cbt_NewContents);
  EXPECT_EQ(first.mouseX, 11);
  EXPECT_EQ(first.mouseY, 22);
  // The first sink recorded the id as it arrived, before its own handler turned it into 90.
  EXPECT_EQ(first.symbolId, 9);
  EXPECT_TRUE(sinks[5].events.empty());
}

TEST_F(ControlEventsTest, ReportsBeforeAnyOptionReachTheSinks) {
  EventSink& sink = sinks[0];
  ConnectSink(0);
  const int32_t diagram = NewDiagram();
  const int32_t box = NewBox(diagram);
  int32_t answer = 0;
  control->GEDiagramRemoveSymbol(diagram, box, &answer);
  EXPECT_EQ(answer, 1);
  ASSERT_FALSE(sink.CallbackCodes().empty());
  // Only the first and last codes are fixed; the removal may report other things in between.
  EXPECT_EQ(sink.CallbackCodes().front(), cbt_StartDelete);
  EXPECT_EQ(sink.CallbackCodes().back(), cbt_EndDelete);
}

// RawCallback is a plain function pointer and can capture nothing, so what it saw is kept at
// namespace scope. The record is copied because the one passed in is local to Report. The count
// outlives a test and must be reset before use.
GECallbackRecord rawSeen;
int rawCalls = 0;
void RawCallback(GECallbackRecord* record) {
  rawSeen = *record;
  ++rawCalls;
  record->SymbolId = 0;
}

TEST_F(ControlEventsTest, RawCallbackSilencesTheEventUntilItIsCleared) {
  EventSink& sink = sinks[0];
  ConnectSink(0);
  rawCalls = 0;
  EXPECT_EQ(control->GESetCallbackAddress(&RawCallback), 1);
  EXPECT_EQ(Report(cbt_KeyDown, 5), 0) << "the raw callback's answer counts";
  EXPECT_EQ(rawCalls, 1);
  EXPECT_EQ(rawSeen.EventType, cbt_KeyDown);
  EXPECT_EQ(rawSeen.SymbolId, 5);
  EXPECT_TRUE(sink.events.empty());

  EXPECT_EQ(control->GESetCallbackAddress(nullptr), 1);
  // With the raw callback cleared and no handler set on the sink, the id 5 comes back unchanged.
  EXPECT_EQ(Report(cbt_KeyDown, 5), 5);
  EXPECT_EQ(rawCalls, 1);
  // Exactly one event is expected, so the report taken by the raw callback is not delivered late.
  EXPECT_EQ(sink.CallbackCodes(), (std::vector<int32_t>{cbt_KeyDown}));
}

TEST_F(ControlEventsTest, SinkDisconnectingAnotherWhileHandlingSkipsIt) {
  EventSink &first = sinks[0], &second = sinks[1], &third = sinks[2];
  uint32_t secondCookie = 0;
  ConnectSink(0);
  ConnectSink(1, &secondCookie);
  ConnectSink(2);
  // The disconnect happens while the report is being passed round, after the first sink was called
  // and before the second one's turn. The cookie is captured by reference and was filled in by the
  // second connect.
  first.onCallback = [&](int32_t, int32_t&) { Disconnect(*control.get(), DIID_IGEWindowEvents, secondCookie); };
  Report(cbt_NewContents, 1);
  EXPECT_TRUE(second.events.empty());
  EXPECT_EQ(third.CallbackCodes(), (std::vector<int32_t>{cbt_NewContents}));
  EXPECT_EQ(second.references, 0u) << "the disconnected sink is released";
}

TEST_F(ControlEventsTest, HostRemovingSymbolsInsideAReportLeavesTheLoopWhole) {
  const int32_t diagram = NewDiagram();
  const int32_t boxes[] = {NewBox(diagram), NewBox(diagram)};
  EventSink &remover = sinks[0], &listener = sinks[1];
  ConnectSink(0);
  ConnectSink(1);
  // Removing a symbol sends reports to this same handler, so the flag keeps the removal from
  // starting again inside itself.
  bool removing = false;
  remover.onCallback = [&](int32_t code, int32_t&) {
    if (code != cbt_NewContents || removing) return;
    removing = true;
    for (int32_t box : boxes) {
      int32_t answer = 0;
      control->GEDiagramRemoveSymbol(diagram, box, &answer);
      EXPECT_EQ(answer, 1);
    }
  };
  Report(cbt_NewContents, 1);
  int32_t count = -1;
  control->GEDiagramGetBoxCount(diagram, &count);
  EXPECT_EQ(count, 0);
  const std::vector<int32_t> heard = listener.CallbackCodes();
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), cbt_NewContents) << "the outer report still reaches the second sink, after the nested ones";
  // One start per removed box, both heard by the listener during the remover's turn.
  EXPECT_EQ(std::count(heard.begin(), heard.end(), cbt_StartDelete), 2);
}

TEST_F(ControlEventsTest, RefusedPropertyPutAnswersFalseAndChangesNothing) {
  ASSERT_EQ(Connect(*control.get(), IID_IPropertyNotifySink, notify), S_OK);
  const platform::BstrHolder caption(platform::allocBstr(u"Editor"));
  EXPECT_EQ(control->put_Caption(caption.get()), S_OK);
  EXPECT_EQ(notify.changed, (std::vector<DISPID>{-518}));

  notify.refuse = true;
  const platform::BstrHolder other(platform::allocBstr(u"Other"));
  // S_FALSE is a success code in COM, so a host testing only for failure will not notice the
  // refusal.
  EXPECT_EQ(control->put_Caption(other.get()), S_FALSE);
  EXPECT_EQ(control->put_Visible(VARIANT_TRUE), S_FALSE);
  // Requests are recorded even when refused: two for the caption and one for visibility, while
  // changed keeps its single entry from the accepted caption.
  EXPECT_EQ(notify.requested, (std::vector<DISPID>{-518, -518, 1}));
  EXPECT_EQ(notify.changed.size(), 1u);
  platform::BstrHolder now;
  control->get_Caption(now.out());
  EXPECT_EQ(now.text(), u"Editor");
  EXPECT_FALSE(Widget()->isVisible());
}

TEST_F(ControlEventsTest, PropertyAccessorsOfAGoneWindowAnswerWithErrorInformation) {
  delete Widget();
  VARIANT_BOOL visible = 1;
  EXPECT_EQ(control->get_Visible(&visible), DISP_E_EXCEPTION);
  const auto info = platform::com::takeErrorInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->source, u"plano.GEWindow");
  EXPECT_EQ(info->description, u"the control's window is gone");
  EXPECT_EQ(control->put_Color(0x123456), DISP_E_EXCEPTION);

  // Starts at 5 so that the 0 below proves the control wrote its failure value.
  int32_t diagram = 5;
  EXPECT_EQ(control->GECreateDiagram(0, &diagram), S_OK) << "other members log and give their failure value";
  EXPECT_EQ(diagram, 0);
  EXPECT_EQ(control->GEDiagramPasteForVL(0, nullptr), DISP_E_EXCEPTION);
}

TEST_F(ControlEventsTest, KeptPropertiesAnswerWhatWasPut) {
  EXPECT_EQ(control->put_AutoScroll(0), S_OK);
  EXPECT_EQ(control->put_PixelsPerInch(120), S_OK);
  EXPECT_EQ(control->put_WindowState(2), S_OK);
  EXPECT_EQ(control->put_KeyPreview(7), S_OK) << "any non-zero value is true";
  const platform::BstrHolder help(platform::allocBstr(u"editor.hlp"));
  EXPECT_EQ(control->put_HelpFile(help.get()), S_OK);
  // Each variable starts with a value other than the expected one, so a getter that writes nothing
  // fails the checks.
  VARIANT_BOOL autoScroll = 1, keyPreview = 0;
  int32_t pixels = 0, state = 0;
  platform::BstrHolder helpFile;
  control->get_AutoScroll(&autoScroll);
  control->get_KeyPreview(&keyPreview);
  control->get_PixelsPerInch(&pixels);
  control->get_WindowState(&state);
  control->get_HelpFile(helpFile.out());
  EXPECT_EQ(autoScroll, VARIANT_FALSE);
  EXPECT_EQ(keyPreview, VARIANT_TRUE);
  EXPECT_EQ(pixels, 120);
  EXPECT_EQ(state, 2);
  EXPECT_EQ(helpFile.text(), u"editor.hlp");
}

TEST_F(ControlEventsTest, WidgetPropertiesActOnTheWidget) {
  EXPECT_EQ(control->put_Enabled(0), S_OK);
  EXPECT_FALSE(Widget()->isEnabled());
  // Pure green reads the same in red-first and blue-first byte order, so one constant serves for
  // both the property and the widget's colour.
  EXPECT_EQ(control->put_Color(0x00FF00), S_OK);
  OLE_COLOR color = 0;
  control->get_Color(&color);
  EXPECT_EQ(color, 0x00FF00u);
  EXPECT_EQ(static_cast<TGEWindow*>(Widget())->GetBackgroundColor(), 0x00FF00) << "no diagram is active";

  platform::com::ComPtr<IFontObject> font = platform::com::ComPtr<IFontObject>::adopt(
      platform::com::createFontObject({.name = u"Liberation Serif", .pointSize = 14, .bold = true}));
  EXPECT_EQ(control->put_Font(font.get()), S_OK);
  // QFont::family gives the requested name, so the font need not be installed.
  EXPECT_EQ(Widget()->font().family(), "Liberation Serif");
  platform::com::ComPtr<IFontObject> read;
  ASSERT_EQ(control->get_Font(read.out()), S_OK);
  FontDescription description;
  read->GetDescription(&description);
  EXPECT_EQ(description.pointSize, 14);
  EXPECT_TRUE(description.bold);
}

TEST_F(ControlEventsTest, FormEventsFollowTheFormsOwnWork) {
  EventSink& sink = sinks[0];
  ConnectSink(0);
  QWidget* widget = Widget();
  widget->resize(200, 100);
  widget->show();
  // Grabbing renders the widget at once, which causes a paint without waiting for the event loop.
  widget->grab();
  // A scroll area receives its mouse input through the viewport, so the clicks are sent there.
  auto* viewport = static_cast<QAbstractScrollArea*>(widget)->viewport();
  QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(10, 10));
  std::vector<DISPID> heard;
  for (const ReceivedEvent& e : sink.events) heard.push_back(e.dispid);
  // Only presence is checked, since painting may repeat and a simulated double click brings
  // presses of its own.
  EXPECT_NE(std::find(heard.begin(), heard.end(), ev_OnPaint), heard.end());
  EXPECT_NE(std::find(heard.begin(), heard.end(), ev_OnClick), heard.end());
  EXPECT_NE(std::find(heard.begin(), heard.end(), ev_OnDblClick), heard.end());
}

TEST_F(ControlEventsTest, HostDestroyingTheWidgetFiresOnDestroy) {
  EventSink& sink = sinks[0];
  ConnectSink(0);
  delete Widget();
  ASSERT_FALSE(sink.events.empty());
  EXPECT_EQ(sink.events.back().dispid, ev_OnDestroy);
  // Releasing the control after its widget is gone must not announce the destruction a second
  // time.
  control.reset();
  EXPECT_EQ(std::count_if(sink.events.begin(), sink.events.end(),
                          [](const ReceivedEvent& e) { return e.dispid == ev_OnDestroy; }),
            1)
      << "once";
}

TEST_F(ControlEventsTest, ReleasingTheControlFiresOnDestroyAndFreesTheSinks) {
  EventSink& sink = sinks[0];
  ConnectSink(0);
  EXPECT_EQ(sink.references, 1u);
  control.reset();
  ASSERT_FALSE(sink.events.empty());
  EXPECT_EQ(sink.events.back().dispid, ev_OnDestroy);
  // The sink belongs to the fixture and outlives the control, so its events and reference count
  // can still be read here.
  EXPECT_EQ(sink.references, 0u);
}

}  // namespace
