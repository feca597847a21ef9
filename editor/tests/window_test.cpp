/*
 * Checks the editor window together with its session and a scripted host: pixel and diagram
 * coordinates, scroll ranges, zoom, repaints, wheel, keys and painting. The tests drive the window
 * by its own calls, by session options or by synthetic Qt events, then read back the window's
 * state or the callbacks that the host recorded, each as its code and three numbers. Many expected
 * values rest on the fixture's client area of 200 by 100 pixels and its one box, whose contents
 * end at (210, 160). Zoom counts in thousandths, so 2000 shows a diagram at twice its size.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <string>

#include "plano/coordinate_range.h"
#include "plano/diagram_host.h"
#include "tests/capture.h"
#include "tests/window_fixture.h"

using namespace plano_test;
using plano_test::LogCapture;

namespace {

using WindowTest = WindowFixture;

TEST_F(WindowTest, PixelsAndDiagramUnits) {
  struct Case {
    int32_t zoom, origin, hpos, client, diagram;
  };
  // A diagram coordinate is the origin plus (client + scroll position) x 1000 / zoom. The third
  // row gives 100 + (10 + 20) x 1000 / 1500 = 120, the fourth -50 + 30 x 1000 / 500 = 10.
  const Case cases[] = {{1000, 0, 0, 10, 10}, {2000, 0, 0, 10, 5}, {1500, 100, 20, 10, 120}, {500, -50, 0, 30, 10}};
  ShowDiagram();
  for (const Case& c : cases) {
    window->SetZoom(c.zoom);
    // The wide extent leaves room to scroll, so the position set next is not cut back to the
    // range.
    window->ShowExtent({c.origin, 0, 100000, 1000});
    window->SetHpos(c.hpos);
    ASSERT_EQ(window->Hpos(), c.hpos);
    EXPECT_EQ(window->ClientToDiagramX(c.client), c.diagram) << "zoom " << c.zoom;
    EXPECT_EQ(window->DiagramToClientX(c.diagram), c.client) << "zoom " << c.zoom;
  }
}

TEST_F(WindowTest, PositionsOfPixelsAndSymbols) {
  EXPECT_EQ(session.SymbolPositionX(0), 0) << "no active diagram";
  ShowDiagram();
  window->SetZoom(2000);
  // An argument of zero or below is a pixel with its sign turned, one above zero the id of a
  // symbol. Pixel 10 at twice the size is unit 5, and the result is also left in the session's
  // record.
  EXPECT_EQ(session.SymbolPositionX(-10), 5);
  EXPECT_EQ(session.Record().MouseX, 5);
  EXPECT_EQ(session.SymbolPositionY(-30), 15);
  EXPECT_EQ(session.Record().MouseY, 15);
  // INT32_MIN has no positive counterpart, so it counts as pixel 2147483647, which halves to
  // 1073741823.
  EXPECT_EQ(session.SymbolPositionY(INT32_MIN), 1073741823) << "the largest pixel";
  EXPECT_EQ(session.SymbolPositionX(0), 0) << "the extent's left";
  EXPECT_EQ(session.SymbolPositionX(box->GetId()), 100);
  EXPECT_EQ(session.SymbolPositionY(box->GetId()), 100);
  // An id that belongs to no symbol gives 0.
  EXPECT_EQ(session.SymbolPositionY(4242), 0);
}

TEST_F(WindowTest, HighZoomDoesNotOverflow) {
  ShowDiagram();
  window->SetZoom(9998);
  // The product 300000 x 9998 is 2999400000, more than an int32_t holds, although the result after
  // dividing by 1000 fits. The multiplication therefore needs a wider type.
  EXPECT_EQ(window->DiagramToClientX(300000), 2999400);
  EXPECT_EQ(window->LengthToPixels(300000), 2999400);
  EXPECT_EQ(window->ClientToDiagramX(2999400), 300000);
}

// The parts of the viewport that its paint events cover.
class PaintedParts final : public QObject {
 public:
  // Watches the viewport from outside; Qt takes the filter off again when this object is
  // destroyed.
  explicit PaintedParts(QWidget& viewport) { viewport.installEventFilter(this); }
  QRegion region;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // One repaint may arrive as several paint events, so their regions are added up.
    if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
    // False passes the event on, so the viewport still paints itself.
    return false;
  }
};

// Repaints whose ends lie so far out at a high zoom that they stand at the end of the int range
// repaint the part of the window they reach into, and nothing for one that lies wholly beyond.
TEST_F(WindowTest, FarRepaintsReachIntoTheWindowAsNearOnesDo) {
  ShowDiagram();
  window->SetZoom(9998);
  PaintedParts painted(*window->viewport());
  // The diagram point at about pixel (100, 50), the middle of the client area, from which the
  // cases reach outwards.
  const int32_t x = window->ClientToDiagramX(100);
  const int32_t y = window->ClientToDiagramY(50);
  constexpr int32_t kFar = kCoordinateLimit;
  const QRect whole = window->viewport()->rect();
  struct Case {
    const char* name;
    std::function<void()> repaint;
    QRect reached;  // widened by the pen's 50 pixels
  };
  // The first segment starts at pixel 100 less 50 for the pen and runs to the last column 199, so
  // it covers 150 columns from 50. The second ends at 100 + 50 = 150, so it covers 151 columns
  // from 0. Vertically the pen reaches from 50 - 50 = 0 past the last row, hence the full height
  // of 100.
  const Case cases[] = {
      {"a segment to the far right", [&] { window->RepaintSegment(x, y, kFar, y, 1); }, QRect(50, 0, 150, 100)},
      {"a segment to the far left", [&] { window->RepaintSegment(x, y, -kFar, y, 1); }, QRect(0, 0, 151, 100)},
      {"a segment from far above to far below", [&] { window->RepaintSegment(x, -kFar, x, kFar, 1); },
       QRect(50, 0, 101, 100)},
      {"a segment of a pen as wide as the range", [&] { window->RepaintSegment(x, y, x, y, kFar); }, whole},
      {"a rectangle to the far bottom right", [&] { window->RepaintRect({x, y, kFar, kFar}, 5, true); },
       QRect(QPoint(100 - 50, 50 - 50), whole.bottomRight())},
      {"a ring about the whole range", [&] { window->RepaintRing({-kFar, -kFar, kFar, kFar}, 5); }, whole},
      {"a ring of a width as wide as the range", [&] { window->RepaintRing({x, y, x + 1, y + 1}, kFar); }, whole},
      {"a rectangle wholly beyond the left edge", [&] { window->RepaintRect({-kFar, y, -kFar + 10, y + 10}, 5, true); },
       QRect()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Paints still pending from the setup or the case before are delivered first and then
    // forgotten, so that only this case's repaint is counted.
    QApplication::processEvents();
    painted.region = QRegion();
    c.repaint();
    QApplication::processEvents();
    // Parts outside the viewport do not matter, so the painted region is cut to it before
    // comparing.
    EXPECT_EQ(painted.region.intersected(whole), QRegion(c.reached));
  }
}

// What a host throws that is no standard exception, which no catch on the host's side takes.
struct HostFailure {};

// The session as the diagrams' host, whose answer to an option fails while `failing` is set.
class HostFailingAtOptions final : public GEDiagramHost {
 public:
  // Passes each call on to the session, so the window works as usual until a test sets the switch.
  explicit HostFailingAtOptions(GESession& session) : session_(session) {}
  bool FireCallback(int32_t code, int32_t mouseX, int32_t mouseY, int32_t& symbolId) override {
    return session_.FireCallback(code, mouseX, mouseY, symbolId);
  }
  bool IsShown(const GEDiagram& diagram) const override { return session_.IsShown(diagram); }
  RepaintSink& Window() override { return session_.Window(); }
  void RepaintWindow() override { session_.RepaintWindow(); }
  bool OverviewOpen() const override { return session_.OverviewOpen(); }
  void RepaintOverview() override { session_.RepaintOverview(); }
  void SetDiagramExtent(int32_t flag, const GERect& rect) override { session_.SetDiagramExtent(flag, rect); }
  void ScrollIntoView(const GERect& rect, int32_t margin) override { session_.ScrollIntoView(rect, margin); }
  int32_t GetOption(int32_t code) const override {
    // The thrown type derives from nothing, so a handler for std::exception lets it pass and only
    // a catch-all stops it.
    if (failing) throw HostFailure{};
    return session_.GetOption(code);
  }
  bool failing = false;

 private:
  GESession& session_;
};

// A user event or a paint in which the host fails is logged and ends there: nothing of it reaches
// the message loop, and the window is idle after it and paints again.
TEST_F(WindowTest, AUserEventOrAPaintInWhichTheHostFailsIsLoggedAndEndsThere) {
  // Makes the client area large enough for the whole box, which ends at (200, 150), so that its
  // centre can be clicked and its side looked at.
  window->resize(300, 200);
  GEDiagram* diagram = ShowDiagram();
  diagram->Refresh();
  HostFailingAtOptions options(session);
  // The host is a local object, so the session must let go of it before the test returns; the last
  // line sees to that.
  session.SetHost(&options);
  QWidget* viewport = window->viewport();
  const QPoint onBox(window->DiagramToClientX(150), window->DiagramToClientY(125));
  // Makes the host throw in place of answering the given callback.
  auto throwAt = [&](int32_t code) { host.actions[code] = [](int32_t&) { throw HostFailure{}; }; };
  struct Case {
    const char* event;
    std::function<void()> fail;
  };
  const Case cases[] = {
      {"mouse press", [&] {
         throwAt(cbt_SetActiveSymbol);
         QTest::mouseClick(viewport, Qt::LeftButton, {}, onBox);
       }},
      {"mouse move", [&] {
         // Starts beside the box and sets the failure afterwards, so that it strikes on the move
         // that brings the mouse onto the box.
         QTest::mouseMove(viewport, QPoint(5, 5));
         throwAt(cbt_MouseOverSymbol);
         QTest::mouseMove(viewport, onBox);
       }},
      {"mouse release", [&] {
         // The failure waits for the end of the drag, so the press and the move have to go through
         // normally before the release meets it.
         throwAt(cbt_EndMoveBox);
         QTest::mousePress(viewport, Qt::LeftButton, {}, onBox);
         QTest::mouseMove(viewport, onBox + QPoint(30, 20));
         QTest::mouseRelease(viewport, Qt::LeftButton, {}, onBox + QPoint(30, 20));
       }},
      {"double click", [&] {
         throwAt(cbt_MouseDblClick);
         QTest::mouseDClick(viewport, Qt::LeftButton, {}, onBox);
       }},
      {"key", [&] {
         throwAt(cbt_KeyDownMessage);
         Press(Qt::Key_A);
       }},
      {"wheel", [&] {
         throwAt(cbt_MouseOverSymbol);
         const QPointF at(onBox);
         // Built by hand for one notch downwards. The scroll shifts the diagram under a resting
         // mouse, which is how a wheel event comes to report the symbol under it.
         QWheelEvent event(at, at, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
         QApplication::sendEvent(viewport, &event);
       }},
      {"paint", [&] {
         options.failing = true;
         // Paints at once and not by a queued event, so the paint happens while the switch is
         // still set.
         viewport->repaint();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    // Cases may leave a symbol active or the window scrolled, and the points on the box hold for
    // an unscrolled window only.
    diagram->SetActiveSymbol(nullptr);
    window->SetVpos(0);
    LogCapture log;
    c.fail();
    // The failures have to be off before the picture is taken below, because taking it paints the
    // viewport again.
    host.actions.clear();
    options.failing = false;
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(),
                        std::string("editor window: ") + c.event + " failed: unknown exception"),
              log.lines.end());
    EXPECT_EQ(window->State(), ws_Idle);
    const QImage painted = viewport->grab().toImage();
    const int32_t middle = window->DiagramToClientY(125);
    // Compares two pixels of one row, on the box's left side and at its centre; in a window left
    // blank they would be equal.
    EXPECT_NE(painted.pixelColor(window->DiagramToClientX(100), middle),
              painted.pixelColor(window->DiagramToClientX(150), middle))
        << "the box's left side is painted";
  }
  session.SetHost(nullptr);
}

TEST_F(WindowTest, ShowingADiagramSetsZoomOriginAndRanges) {
  GEDiagram* diagram = session.CreateDiagram(nullptr);
  PlaceBox(*diagram, 100, 100, 100, 50);
  // Set before the diagram is shown, so the window has to take zoom and colour over from the
  // diagram.
  diagram->SetScreenZoom(2000);
  diagram->SetBkgColor(0x00FF00);
  session.SetActiveDiagram(diagram);
  EXPECT_EQ(window->GetZoom(), 2000);
  EXPECT_EQ(session.GetExtent(), (GERect{0, 0, 210, 160}));
  EXPECT_EQ(window->ExtentWidth(), 210);
  EXPECT_EQ(window->HorizontalRange(), 620) << "(210 + 100) x 2";
  EXPECT_EQ(window->VerticalRange(), 520);
  EXPECT_EQ(window->horizontalScrollBar()->maximum(), 420) << "the range less the client width";
  EXPECT_EQ(window->GetBackgroundColor(), 0x00FF00);
  // Without a diagram the window falls back to the control colour and an empty extent.
  session.SetActiveDiagram(nullptr);
  EXPECT_EQ(window->GetBackgroundColor(), window->ControlColor());
  EXPECT_EQ(session.GetExtent(), GERect{});
}

TEST_F(WindowTest, GrowingLeftwardsKeepsTheDrawingStill) {
  ShowDiagram();
  window->SetHpos(20);
  const int32_t before = window->DiagramToClientX(100);
  // The origin moves by -50, so the scroll position has to grow by 50: before, the box's left side
  // lies at pixel 100 - 20 = 80, afterwards at 100 + 50 - 70 = 80.
  EXPECT_TRUE(window->SetExtent({-50, 0, 210, 160}));
  EXPECT_EQ(window->OriginX(), -50);
  EXPECT_EQ(window->Hpos(), 70);
  EXPECT_EQ(window->DiagramToClientX(100), before);
  EXPECT_EQ(window->ExtentWidth(), 260);
  EXPECT_TRUE(window->SetExtent({0, 0, 210, 160})) << "shrinking back from a negative origin";
  EXPECT_EQ(window->OriginX(), 0);
  // The way back does not restore the earlier position of 20 but goes to 0.
  EXPECT_EQ(window->Hpos(), 0);
  // A left side to the right of the origin is not taken as the new origin. The range of 400 is 300
  // + 100, so the width is counted from 0 and not from 5.
  EXPECT_FALSE(window->SetExtent({5, 0, 300, 160}));
  EXPECT_EQ(window->HorizontalRange(), 400) << "the range follows the extent";
}

TEST_F(WindowTest, RangesFollowTheExtentTheDiagramReports) {
  ShowDiagram();
  session.SetDiagramExtent(0, {0, 0, 900, 500});
  EXPECT_EQ(session.GetExtent(), (GERect{0, 0, 900, 500}));
  // The range is the extent plus a scroll margin of 100, at zoom 1000 with one pixel to the unit.
  EXPECT_EQ(window->HorizontalRange(), 1000);
  EXPECT_EQ(window->VerticalRange(), 600);
  session.SetOption(1, 1);
  EXPECT_EQ(window->HorizontalRange(), 900) << "no scroll margin in view mode";
}

TEST_F(WindowTest, ZoomScalesTheScrollPositions) {
  ShowDiagram();
  window->SetHpos(20);
  window->SetZoom(2000);
  EXPECT_EQ(window->Hpos(), 40);
  EXPECT_EQ(window->HorizontalRange(), 620);
}

TEST_F(WindowTest, ZoomToFitAnEmptyWindowKeepsTheZoom) {
  GEDiagram* diagram = ShowDiagram();
  // The value -2 asks for the zoom at which the whole contents fit the window: 952 would do for
  // the width, but the height allows only 625.
  session.SetDiagramZoom(diagram, -2);
  EXPECT_EQ(diagram->GetScreenZoom(), 625) << "min(200000 / 210, 100000 / 160)";
  EXPECT_EQ(window->GetZoom(), 625);
  // With no client area the quotients would be 0, which is no usable zoom, so the fit has to leave
  // the zoom as it was.
  window->resize(0, 0);
  session.SetDiagramZoom(diagram, 0);
  session.SetDiagramZoom(diagram, -2);
  EXPECT_EQ(diagram->GetScreenZoom(), 1000);
}

TEST_F(WindowTest, ZoomKeepsTheActiveSymbolInPlace) {
  GEDiagram* diagram = ShowDiagram();
  // Leaves room to scroll on both sides, as the window can hold the symbol in place only while the
  // range allows it.
  session.SetDiagramExtent(0, {0, 0, 2000, 2000});
  diagram->SetActiveSymbol(box);
  window->SetHpos(50);
  const int32_t x = window->DiagramToClientX(box->X);
  session.SetDiagramZoom(diagram, 1);
  EXPECT_EQ(window->GetZoom(), 1200);
  // Before, the box's left side lies at pixel 100 - 50 = 50. At zoom 1200 it is 120 pixels from
  // the origin, so the scroll position must become 70 to keep it there.
  EXPECT_EQ(window->DiagramToClientX(box->X), x);
}

TEST_F(WindowTest, ZoomFromTheOverviewIsReportedWithItsPreset) {
  GEDiagram* diagram = ShowDiagram();
  session.SetDiagramZoom(diagram, 1500, true);
  EXPECT_EQ(window->GetZoom(), 1500);
  // The whole list is compared, so the change must be reported exactly once.
  EXPECT_EQ(host.calls, std::vector<std::string>{"26 1500 0 17"});
}

TEST_F(WindowTest, OneWheelNotchScrollsThirtyPixelsAndSmallDeltasAddUp) {
  ShowDiagram();
  auto wheel = [&](int delta) {
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->viewport(), &event);
  };
  // A notch of 120 units gives 30 pixels, so 4 units make one pixel.
  wheel(-120);
  EXPECT_EQ(window->Vpos(), 30);
  // Together 42 units, which is 10 whole pixels and 2 units left over; the last event alone is too
  // small to scroll.
  wheel(-20);
  wheel(-20);
  wheel(-2);
  EXPECT_EQ(window->Vpos(), 40);
  // The opposite direction first uses up the 2 units left, so 118 remain: 29 pixels and again 2
  // units, and 40 - 29 = 11.
  wheel(120);
  EXPECT_EQ(window->Vpos(), 11) << "the remainder of 2 units is kept";
  QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(window->viewport(), &move);
  // The mouse point counts from the top of the scrolled contents, so it is 10 + 11.
  ASSERT_EQ(window->MouseY(), 21);
  wheel(-120);
  EXPECT_EQ(window->Vpos(), 40) << "the 2 units kept count against the notch";
  EXPECT_EQ(window->MouseY(), 50) << "the mouse point follows the scroll";
}

TEST_F(WindowTest, PageKeysScrollThreeQuartersOfTheWindow) {
  ShowDiagram();
  Press(Qt::Key_PageDown);
  // Three quarters of the client height of 100.
  EXPECT_EQ(window->Vpos(), 75);
  Press(Qt::Key_PageUp);
  EXPECT_EQ(window->Vpos(), 0);
  Press(Qt::Key_PageDown, Qt::ControlModifier);
  // Three quarters of the width would be 150, but the range of 310 less the client width of 200
  // ends at 110.
  EXPECT_EQ(window->Hpos(), 110) << "150, within the range";
  EXPECT_EQ(window->Vpos(), 0);
  // Keys that the window uses for itself are not passed on as key presses.
  EXPECT_FALSE(host.Received(cbt_KeyDown));
}

TEST_F(WindowTest, ArrowKeysActivateTheNeighbourAndScrollItIntoView) {
  GEDiagram* diagram = ShowDiagram();
  GEBox* right = PlaceBox(*diagram, 600, 100, 100, 50);
  // The extent must take in the second box before the key scrolls to it. The contents then end at
  // 710, so scrolling can go up to 710 + 100 - 200 = 610, enough for the 550 expected below.
  session.SetDiagramExtent(0, diagram->GetContentsRect());
  diagram->SetActiveSymbol(box);
  Press(Qt::Key_Right);
  EXPECT_EQ(diagram->GetActiveSymbol(), right);
  EXPECT_TRUE(window->IsRectVisible(0, {600, 100, 700, 150}));
  EXPECT_EQ(window->Hpos(), 550) << "the right side plus the margin of 50 at the window's right";
  Press(Qt::Key_Left);
  EXPECT_EQ(diagram->GetActiveSymbol(), box);
}

TEST_F(WindowTest, KeysTheControlDoesNotUseGoToTheHost) {
  GEDiagram* diagram = ShowDiagram();
  diagram->SetActiveSymbol(box);
  host.calls.clear();
  Press(Qt::Key_A, Qt::ShiftModifier);
  // A key is reported twice: first as a raw message, which the host may consume, then as a key
  // press carrying the Shift state.
  ASSERT_EQ(host.calls.size(), 2u);
  EXPECT_EQ(host.calls[0].substr(0, 6), "39 65 ");
  EXPECT_EQ(host.calls[1], "8 65 1 65");
  // The active symbol is made known to the host through the session along with the key.
  EXPECT_EQ(session.HitSymbol, box->GetId());
  host.calls.clear();
  Press(Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(host.calls.back(), "8 46 1 46") << "Shift+Delete deletes nothing";
  host.calls.clear();
  Press(Qt::Key_Shift);
  // A modifier pressed alone is no key for the host.
  EXPECT_TRUE(host.calls.empty());
}

// A key as Qt delivers it and the code that the host must get for it. Rows without a scan code
// have to be settled by the Qt key and the modifiers alone.
struct KeyCodeCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int32_t virtualKey;
  quint32 scanCode = 0;  // as X numbers the key; 0 unknown
};

// Each key reaches the host by the code of the key it is typed on: the main keyboard's
// punctuation by its own codes, the keypad's operators and digits by theirs, shifted characters
// by their key, the lock, print, Windows, help, browser and media keys, and the characters of
// other layouts by the key at their place on a US keyboard.
TEST_F(WindowTest, KeysReachTheHostByTheirVirtualKeyCodes) {
  // The same Qt key may need different codes: plus is 187 on the main keyboard, where it shares
  // the key of the equals sign, but 107 on the keypad. In the last rows the scan code decides: the
  // German sharp s has 20, the place of the minus key on a US keyboard, so it arrives as 189.
  const KeyCodeCase cases[] = {
      {"full stop", Qt::Key_Period, Qt::NoModifier, 190},       {"comma", Qt::Key_Comma, Qt::NoModifier, 188},
      {"backquote", Qt::Key_QuoteLeft, Qt::NoModifier, 192},    {"equals", Qt::Key_Equal, Qt::NoModifier, 187},
      {"minus", Qt::Key_Minus, Qt::NoModifier, 189},            {"semicolon", Qt::Key_Semicolon, Qt::NoModifier, 186},
      {"slash", Qt::Key_Slash, Qt::NoModifier, 191},            {"left bracket", Qt::Key_BracketLeft, Qt::NoModifier, 219},
      {"backslash", Qt::Key_Backslash, Qt::NoModifier, 220},    {"right bracket", Qt::Key_BracketRight, Qt::NoModifier, 221},
      {"apostrophe", Qt::Key_Apostrophe, Qt::NoModifier, 222},  {"plus", Qt::Key_Plus, Qt::ShiftModifier, 187},
      {"underscore", Qt::Key_Underscore, Qt::ShiftModifier, 189}, {"exclamation", Qt::Key_Exclam, Qt::ShiftModifier, '1'},
      {"keypad plus", Qt::Key_Plus, Qt::KeypadModifier, 107},   {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, 109},
      {"keypad times", Qt::Key_Asterisk, Qt::KeypadModifier, 106}, {"keypad divide", Qt::Key_Slash, Qt::KeypadModifier, 111},
      {"keypad point", Qt::Key_Period, Qt::KeypadModifier, 110}, {"keypad 5", Qt::Key_5, Qt::KeypadModifier, 101},
      {"Caps Lock", Qt::Key_CapsLock, Qt::NoModifier, 20},      {"Num Lock", Qt::Key_NumLock, Qt::NoModifier, 144},
      {"Scroll Lock", Qt::Key_ScrollLock, Qt::NoModifier, 145}, {"Print Screen", Qt::Key_Print, Qt::NoModifier, 44},
      {"keypad separator", Qt::Key_Comma, Qt::KeypadModifier, 108}, {"Clear", Qt::Key_Clear, Qt::NoModifier, 12},
      {"Help", Qt::Key_Help, Qt::NoModifier, 47},               {"left Windows", Qt::Key_Super_L, Qt::NoModifier, 91},
      {"right Windows", Qt::Key_Super_R, Qt::NoModifier, 92},   {"Menu", Qt::Key_Menu, Qt::NoModifier, 93},
      {"Sleep", Qt::Key_Sleep, Qt::NoModifier, 95},             {"Browser Back", Qt::Key_Back, Qt::NoModifier, 166},
      {"Volume Up", Qt::Key_VolumeUp, Qt::NoModifier, 175},     {"Play", Qt::Key_MediaPlay, Qt::NoModifier, 179},
      {"Mail", Qt::Key_LaunchMail, Qt::NoModifier, 180},        {"Calculator", Qt::Key_Calculator, Qt::NoModifier, 183},
      {"German sharp s", Qt::Key_ssharp, Qt::NoModifier, 189, 20},
      {"German u umlaut", Qt::Key_Udiaeresis, Qt::NoModifier, 219, 34},
      {"French e acute", Qt::Key_Eacute, Qt::NoModifier, '2', 11},
      {"dead circumflex", Qt::Key_Dead_Circumflex, Qt::NoModifier, 192, 49},
      {"a character Qt does not name beside the left Shift", Qt::Key_unknown, Qt::NoModifier, 226, 94},
  };
  ShowDiagram();
  for (const KeyCodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    host.calls.clear();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      // Built by hand because QTest's key functions take no scan code.
      QKeyEvent event(type, c.key, c.modifiers, c.scanCode, 0, 0);
      QApplication::sendEvent(window, &event);
    }
    // Press and release together must give exactly these two calls.
    ASSERT_EQ(host.calls.size(), 2u);
    const std::string code = std::to_string(c.virtualKey);
    // Compares up to the blank behind the code, three characters before it and one after, so that
    // 18 would not pass for 189. The rest of the call is left open.
    EXPECT_EQ(host.calls[0].substr(0, code.size() + 4), "39 " + code + " ");
    const int32_t shift = c.modifiers & Qt::ShiftModifier ? 1 : 0;
    EXPECT_EQ(host.calls[1], "8 " + code + " " + std::to_string(shift) + " " + code);
  }
}

TEST_F(WindowTest, AHostThatConsumesTheKeyMessageStopsTheControlsKeys) {
  ShowDiagram();
  // An answer of 0 to the raw message means that the host has taken the key: the page is not
  // scrolled and no second callback follows.
  host.answers[cbt_KeyDownMessage] = 0;
  Press(Qt::Key_PageDown);
  EXPECT_EQ(window->Vpos(), 0);
  EXPECT_EQ(host.codes, std::vector<int32_t>{cbt_KeyDownMessage});
}

TEST_F(WindowTest, KeysWithoutADiagramOnlyReportTheMessage) {
  Press(Qt::Key_Escape);
  EXPECT_EQ(host.codes, std::vector<int32_t>{cbt_KeyDownMessage});
}

TEST_F(WindowTest, EnterReportsNewContentsOfTheActiveSymbol) {
  GEDiagram* diagram = ShowDiagram();
  diagram->SetActiveSymbol(box);
  host.calls.clear();
  Press(Qt::Key_Return);
  EXPECT_EQ(host.codes.back(), cbt_NewContents);
  EXPECT_EQ(host.calls.back(), "3 0 0 " + std::to_string(box->GetId()));
}

// Each press gives up the first of these that there is: a pending new symbol, the active symbol,
// the selection. Once none is left, the key goes to the host like one the window has no use for.
TEST_F(WindowTest, EscapeGivesUpOneThingAtATime) {
  GEDiagram* diagram = ShowDiagram();
  GEBox* other = PlaceBox(*diagram, 300, 100, 50, 50);
  diagram->SetActiveSymbol(box);
  // Arms the window for a new box, so that there is something to cancel while a symbol is active
  // too.
  session.SetOption(28, 0);
  EXPECT_EQ(window->State(), ws_WaitNewBox);
  host.codes.clear();
  Press(Qt::Key_Escape);
  EXPECT_EQ(window->State(), ws_Idle);
  EXPECT_TRUE(host.Received(cbt_CancelNew));
  EXPECT_EQ(diagram->GetActiveSymbol(), box);
  Press(Qt::Key_Escape);
  EXPECT_EQ(diagram->GetActiveSymbol(), nullptr);
  diagram->Select(other);
  Press(Qt::Key_Escape);
  EXPECT_EQ(diagram->GetSelectionSize(), 0);
  host.calls.clear();
  Press(Qt::Key_Escape);
  EXPECT_EQ(host.calls.back(), "8 27 0 27") << "nothing left to give up: the host gets the key";
}

// The host closes the diagram while it answers a report that a key made the diagram fire; the
// diagram finishes its work before it goes.
struct KeyThatClosesTheDiagram {
  const char* name;
  Qt::Key key;
  int32_t report;
};

// Combines the window fixture with a parameter, so each key gets a window and a session of its
// own.
class WindowKeyClosingTheDiagram : public WindowFixture, public ::testing::WithParamInterface<KeyThatClosesTheDiagram> {};

TEST_P(WindowKeyClosingTheDiagram, TheDiagramGoesAfterTheKey) {
  GEDiagram* diagram = ShowDiagram();
  // One neighbour to the right and one above, so that the Right and Up keys have a symbol to
  // activate and thus a report to fire.
  PlaceBox(*diagram, 600, 100, 100, 50);
  PlaceBox(*diagram, 100, 0, 100, 50);
  diagram->Refresh();
  diagram->SetActiveSymbol(box);
  // Taken now because the diagram is gone after the key, and its pointer may not be followed then.
  const int32_t id = diagram->GetId();
  bool closed = false;
  bool keptWhileTheKeyRuns = false;
  host.actions[GetParam().report] = [&](int32_t&) {
    // The report may come more than once during one key, but the diagram is to be removed a single
    // time.
    if (closed) return;
    closed = session.RemoveDiagram(diagram) == 1;
    // Removal is accepted at once, yet the object has to stay alive, since the code that fired
    // this report still runs in the diagram.
    keptWhileTheKeyRuns = session.FindObject(id) == diagram;
  };
  Press(GetParam().key);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(keptWhileTheKeyRuns);
  EXPECT_EQ(session.FindObject(id), nullptr) << "gone once the key is done";
  EXPECT_TRUE(session.Diagrams().empty());
  EXPECT_EQ(session.GetActiveDiagram(), nullptr);
  // Without the action, the same key is pressed once more to show that the window no longer
  // reaches for the diagram that has gone.
  host.actions.clear();
  Press(GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowKeyClosingTheDiagram,
                         ::testing::Values(KeyThatClosesTheDiagram{"Right", Qt::Key_Right, cbt_SetActiveSymbol},
                                           KeyThatClosesTheDiagram{"Up", Qt::Key_Up, cbt_SetActiveSymbol},
                                           KeyThatClosesTheDiagram{"Escape", Qt::Key_Escape, cbt_SetActiveSymbol},
                                           KeyThatClosesTheDiagram{"Delete", Qt::Key_Delete, cbt_DeleteSymbol}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, NewSymbolOptionsArmTheWindow) {
  ShowDiagram();
  // The values 1 and 129 have their lowest bit set and arm the window for a rectilinear line; 0
  // and 16 do not and arm it for a polyline.
  const std::pair<int32_t, uint8_t> cases[] = {{1, ws_WaitRectilinear}, {129, ws_WaitRectilinear}, {0, ws_WaitPolyline},
                                               {16, ws_WaitPolyline}};
  for (const auto& [value, state] : cases) {
    session.SetOption(29, value);
    EXPECT_EQ(window->State(), state) << value;
  }
  window->Points().AddPoint(1, 2);
  window->Points().AddPoint(3, 4);
  session.HitSymbol = 5;
  session.NewLineEnd = 6;
  // Turns the pending line round: its two end symbols change places and its points run backwards,
  // so the last point (3, 4) comes first.
  session.SetOption(63, 0);
  EXPECT_EQ(session.HitSymbol, 6);
  EXPECT_EQ(session.NewLineEnd, 5);
  EXPECT_EQ(window->Points().At(0).x, 3);
}

TEST_F(WindowTest, ScrollingASymbolIntoViewAndCentringIt) {
  GEDiagram* diagram = ShowDiagram();
  session.SetDiagramExtent(0, {0, 0, 2000, 2000});
  // With the margin the rectangle is 20 + 2 x 50 = 120 high and cannot fit into 100 pixels. The
  // window then stops at the nearer of the two possible positions: from 0 that is 350 and not 370,
  // and in the next call, from 350, it is 70 and not 50.
  window->ScrollRectIntoView(50, {500, 400, 550, 420});
  EXPECT_EQ(window->Hpos(), 400) << "right + 50 at the window's right";
  EXPECT_EQ(window->Vpos(), 350) << "too high to fit: top - 50 at the window's top";
  window->ScrollRectIntoView(50, {100, 100, 150, 120});
  EXPECT_EQ(window->Hpos(), 50) << "left - 50 at the window's left";
  EXPECT_EQ(window->Vpos(), 70) << "bottom + 50 at the window's bottom";
  // With the margin this spans 70 to 180 across, within the visible 50 to 250.
  window->ScrollRectIntoView(50, {120, 120, 130, 130});
  EXPECT_EQ(window->Hpos(), 50) << "already in view";
  GEBox* far = PlaceBox(*diagram, 1000, 1000, 40, 20);
  // This option puts the middle of a symbol at the middle of the window: 1020 - 100 = 920 across
  // and 1010 - 50 = 960 down.
  session.SetOption(66, far->GetId());
  EXPECT_EQ(window->Hpos(), 920) << "centre 1020 at the window's centre";
  EXPECT_EQ(window->Vpos(), 960);
  // An unknown id leaves the window where it is.
  session.SetOption(66, 99999);
  EXPECT_EQ(window->Hpos(), 920);
}

// The pixels only show that the pass drew something where it should.
TEST_F(WindowTest, PaintsTheDiagramAndThePageBorders) {
  GEDiagram* diagram = ShowDiagram();
  box->GetShape().SetShapeCode(1);
  diagram->Refresh();
  session.SetPrinter(std::make_unique<FixedPagePrinter>());
  session.SetOption(2, 1);
  // A tenth of the size brings a page border at 800 units to pixel 80, inside the window.
  window->SetZoom(100);
  const QImage image = window->viewport()->grab().toImage();
  // Taken at diagram point (1500, 900), well away from the box, as the colour to compare with.
  const QColor background = image.pixelColor(150, 90);
  // Looks down one column from top up to but not including bottom. One matching pixel is enough,
  // so the test does not depend on which rows a line happens to fill.
  auto columnHas = [&](int x, int top, int bottom, const std::function<bool(QColor)>& test) {
    for (int y = top; y < bottom; ++y) {
      if (test(image.pixelColor(x, y))) return true;
    }
    return false;
  };
  EXPECT_TRUE(columnHas(80, 0, 100, [](QColor c) { return c == QColor(0, 0x80, 0); })) << "page border at x = 800";
  EXPECT_EQ((GERect{box->X, box->Y, box->X + box->Width, box->Y + box->Height}), (GERect{100, 100, 200, 150}));
  const int left = window->DiagramToClientX(100);
  const int top = window->DiagramToClientY(100);
  // The box reaches from pixel 10 to 15 downwards, so rows 11 to 13 lie on its left side and clear
  // of both corners.
  EXPECT_TRUE(columnHas(left, top + 1, top + 4, [&](QColor c) { return c != background; })) << "the box's left side";
}

}  // namespace
