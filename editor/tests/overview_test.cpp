// The overview window: opened by F7 and the options, shared by every control, its frame mapped
// from the editor's view, and the drags that scroll and zoom the editor.
#include <QMouseEvent>

#include "dialogs/overview_window.h"
#include "platform/muldiv.h"
#include "tests/window_fixture.h"

namespace plano_test {
namespace {

// Leading number of the call the host records when the overview closes, as in "27 0 0 17" below.
constexpr int32_t kClosedOverview = 27;
constexpr int32_t kKeyDownMessage = 39;

struct OverviewTest : WindowFixture {
  // The overview is a single shared window that would outlive a test, so it is deleted here, while
  // the base fixture's editor and session still exist. Deleting null is harmless when a test
  // opened none. Flushing the deferred deletions then removes a window that was closed but not yet
  // destroyed.
  ~OverviewTest() override {
    delete TSchemeWindow::Instance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // A diagram much larger than the editor's 200 x 100 pixels.
  GEDiagram* ShowLargeDiagram() {
    GEDiagram* diagram = ShowDiagram();
    PlaceBox(*diagram, 1900, 900, 100, 100);
    session.SetActiveDiagram(diagram);
    return diagram;
  }

  // The overview with an inner area of 400 x 200 pixels, painted once.
  TSchemeWindow& Open() {
    // Setting option 59 creates and shows the overview, so Instance() can be dereferenced right
    // after it.
    session.SetOption(59, 0);
    TSchemeWindow& overview = *TSchemeWindow::Instance();
    // A border of 3 pixels on each side leaves 400 x 200 inside, the numbers used by the mapping
    // below.
    overview.resize(406, 206);
    // Rendering into a pixmap makes the widget paint at once, without waiting for the event loop.
    overview.grab();
    return overview;
  }

  static void Mouse(TSchemeWindow& overview, QEvent::Type type, int x, int y) {
    // Qt reports the buttons still down after the event, so a release of the left button carries
    // none.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(x, y), overview.mapToGlobal(QPointF(x, y)), Qt::LeftButton, held,
                      Qt::NoModifier);
    // Delivery is synchronous, so the frame can be checked on the following line.
    QApplication::sendEvent(&overview, &event);
  }
  static void Drag(TSchemeWindow& overview, int x, int y, int toX, int toY) {
    Mouse(overview, QEvent::MouseButtonPress, x, y);
    Mouse(overview, QEvent::MouseMove, toX, toY);
    Mouse(overview, QEvent::MouseButtonRelease, toX, toY);
  }

  // The frame that the mapping gives for the editor's view.
  GERect ExpectedFrame() const {
    const GERect& e = session.GetExtent();
    const GERect v = window->VisibleRect();
    // Scales a diagram coordinate to the inner area and then adds the border. With an extent from
    // 0 to 2000, the point 1000 lands at 200 + 3 = 203.
    auto x = [&](int32_t d) { return platform::MulDiv(d - e.left, 400, e.right - e.left) + 3; };
    auto y = [&](int32_t d) { return platform::MulDiv(d - e.top, 200, e.bottom - e.top) + 3; };
    return {x(v.left), y(v.top), x(v.right), y(v.bottom)};
  }
  // The diagram point the editor shows at its top left after the frame was dragged.
  int32_t ScrolledX(const GERect& frame) const {
    const GERect& e = session.GetExtent();
    // The inverse of the mapping above: with an extent from 0 to 2000, a frame whose left is 53
    // gives 2000 * 50 / 400 = 250. The division truncates, so callers allow a difference of 1.
    return (e.right - e.left) * (frame.left - 3) / 400 + e.left;
  }
};

TEST_F(OverviewTest, F7OpensTheOverviewForTheSession) {
  ShowLargeDiagram();
  EXPECT_EQ(session.GetOption(59), 0);
  Press(Qt::Key_F7);
  TSchemeWindow* overview = TSchemeWindow::Instance();
  ASSERT_NE(overview, nullptr);
  EXPECT_TRUE(overview->isVisible());
  EXPECT_EQ(overview->Session(), &session);
  EXPECT_EQ(session.GetOption(59), 1);
  EXPECT_TRUE(overview->windowFlags().testFlag(Qt::Tool));
  // The key with Shift held must not create a second window either.
  Press(Qt::Key_F7, Qt::ShiftModifier);
  EXPECT_EQ(TSchemeWindow::Instance(), overview) << "one window";
}

TEST_F(OverviewTest, TheFrameShowsTheEditorsView) {
  ShowLargeDiagram();
  TSchemeWindow& overview = Open();
  EXPECT_EQ(overview.Frame(), ExpectedFrame());
  window->ScrollToDiagramPoint(800, 400);
  // Scrolling only posts an event to the overview, so it has to be delivered before the frame is
  // read.
  QCoreApplication::sendPostedEvents(&overview, TSchemeWindow::ViewportChanged);
  EXPECT_EQ(overview.Frame(), ExpectedFrame()) << "the posted message moves the frame";
  // ExpectedFrame() reads the editor, so the comparison would also hold if nothing had scrolled.
  // This check rules that out.
  EXPECT_GT(overview.Frame().left, 100);
}

TEST_F(OverviewTest, DraggingTheFrameScrollsTheEditor) {
  ShowLargeDiagram();
  TSchemeWindow& overview = Open();
  const GERect start = overview.Frame();
  // The centre lies away from the edges, so the drag moves the frame instead of resizing it.
  const int x = (start.left + start.right) / 2, y = (start.top + start.bottom) / 2;
  Drag(overview, x, y, x + 50, y + 30);
  const GERect moved{start.left + 50, start.top + 30, start.right + 50, start.bottom + 30};
  EXPECT_NEAR(window->VisibleRect().left, ScrolledX(moved), 1);
  EXPECT_EQ(session.GetActiveDiagram()->GetScreenZoom(), 1000) << "a move zooms nothing";
  EXPECT_EQ(overview.Frame(), ExpectedFrame()) << "after the release the frame follows the view";
}

TEST_F(OverviewTest, APressBesideTheFrameDragsItFromItsCentre) {
  ShowLargeDiagram();
  TSchemeWindow& overview = Open();
  const GERect start = overview.Frame();
  const int cx = (start.left + start.right) / 2, cy = (start.top + start.bottom) / 2;
  Mouse(overview, QEvent::MouseButtonPress, 300, 150);
  Mouse(overview, QEvent::MouseMove, 300, 150);
  // The frame keeps its size and its centre jumps to the pointer. A frame from 3 to 43 has its
  // centre at 23, so a press at 300 shifts it by 277, to 280 and 320.
  EXPECT_EQ(overview.Frame(), (GERect{start.left + 300 - cx, start.top + 150 - cy, start.right + 300 - cx,
                                      start.bottom + 150 - cy}));
  Mouse(overview, QEvent::MouseButtonRelease, 300, 150);
}

TEST_F(OverviewTest, DraggingAnEdgeZoomsTheEditor) {
  ShowLargeDiagram();
  TSchemeWindow& overview = Open();
  const GERect start = overview.Frame();
  const int w = start.right - start.left, h = start.bottom - start.top;
  const int y = (start.top + start.bottom) / 2;
  // Pressing exactly on the right edge starts a resize rather than a move.
  Mouse(overview, QEvent::MouseButtonPress, start.right, y);
  Mouse(overview, QEvent::MouseMove, start.right + 20, y);
  EXPECT_EQ(overview.Frame().right, start.right + 20);
  // With a width of 40 and a height of 20, 20 more pixels of width give a height of 20 * 60 / 40 =
  // 30.
  EXPECT_EQ(overview.Frame().bottom, start.top + h * (w + 20) / w) << "the height follows in proportion";
  Mouse(overview, QEvent::MouseButtonRelease, start.right + 20, y);
  // A wider frame means more diagram in the same window, so the zoom falls in proportion: from
  // 1000, widths of 40 and then 60 give 1000 * 40 / 60 = 666.
  EXPECT_EQ(session.GetActiveDiagram()->GetScreenZoom(), 1000 * w / (w + 20));
  EXPECT_EQ(window->GetZoom(), 1000 * w / (w + 20));
}

TEST_F(OverviewTest, AFrameOfTenPixelsOrLessZoomsNothing) {
  ShowLargeDiagram();
  TSchemeWindow& overview = Open();
  const GERect start = overview.Frame();
  const int y = (start.top + start.bottom) / 2;
  // Pulling the right edge to x = 0 carries it past the left edge, so the width ends well below
  // the limit and the release leaves the zoom at 1000.
  Drag(overview, start.right, y, 0, y);
  EXPECT_LE(overview.Frame().right - overview.Frame().left, 10);
  EXPECT_EQ(session.GetActiveDiagram()->GetScreenZoom(), 1000);
}

TEST_F(OverviewTest, OneWindowServesEveryControlAndCloses) {
  ShowLargeDiagram();
  TSchemeWindow& overview = Open();
  TGEWindow other;
  ScriptedSink otherHost;
  other.Session().ConnectSink(&otherHost);
  other.Session().SetOption(59, 0);
  EXPECT_EQ(TSchemeWindow::Instance(), &overview);
  EXPECT_EQ(overview.Session(), &other.Session()) << "it follows the session that showed it last";
  // The overview follows the other session at this point, yet the first one can hide it, and
  // option 57 then both shows it and takes it over.
  session.SetOption(58, 0);
  EXPECT_TRUE(overview.isHidden());
  session.SetOption(57, 0);
  EXPECT_TRUE(overview.isVisible());
  EXPECT_EQ(overview.Session(), &session);
  overview.setGeometry(50, 60, 300, 200);
  // Closing clears Instance() at once and reports to the host of the session that the overview was
  // following. The other host hears nothing.
  session.SetOption(60, 0);
  EXPECT_EQ(TSchemeWindow::Instance(), nullptr);
  EXPECT_EQ(session.GetOption(59), 0);
  EXPECT_EQ(host.calls.back(), "27 0 0 17");
  EXPECT_FALSE(otherHost.Received(kClosedOverview));
  // Finishes off the closed window before reopening, so the geometry that comes back can't be that
  // of a surviving widget.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  other.Session().SetOption(59, 0);
  EXPECT_EQ(TSchemeWindow::Instance()->geometry(), QRect(50, 60, 300, 200)) << "it reopens where it was";
}

TEST_F(OverviewTest, ASessionWithoutDiagramShowsAnEmptyOverview) {
  session.SetOption(59, 0);
  TSchemeWindow& overview = *TSchemeWindow::Instance();
  const QImage picture = overview.grab().toImage();
  EXPECT_EQ(overview.windowTitle(), QString());
  EXPECT_EQ(overview.Frame(), GERect{});
  // No check follows the drag: with no diagram there is no extent to divide by, and the mouse
  // handling just has to get through it.
  Drag(overview, 20, 20, 40, 40);
  EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2),
            overview.palette().color(QPalette::Base));
}

TEST_F(OverviewTest, TheEditorGoingAwayLeavesTheOverviewEmpty) {
  ShowLargeDiagram();
  // Created on the heap so that it can be destroyed while the overview still follows its session.
  auto* other = new TGEWindow;
  other->Session().SetOption(59, 0);
  delete other;
  TSchemeWindow& overview = *TSchemeWindow::Instance();
  // The overview lets go of the dead session and doesn't fall back to the first one, although that
  // still has a diagram. Painting and dragging must then work without a session.
  EXPECT_EQ(overview.Session(), nullptr);
  overview.grab();
  Drag(overview, 20, 20, 40, 40);
}

TEST_F(OverviewTest, KeysTypedInTheOverviewReachTheEditor) {
  ShowLargeDiagram();
  TSchemeWindow& overview = Open();
  // The key goes to the overview widget, but the editor's host is the one that records it, so the
  // overview passes keys on to its session.
  QTest::keyClick(&overview, Qt::Key_A);
  EXPECT_TRUE(host.Received(kKeyDownMessage));
}

}  // namespace
}  // namespace plano_test
