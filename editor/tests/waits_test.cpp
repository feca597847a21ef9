/*
 * Checks the calls that hold their caller until the user has placed a new box or line or has given
 * up. Events go on being handled during such a wait, so each test queues a zero timer beforehand,
 * which fires inside the wait and plays the user.
 */
#include <QTimer>
#include <functional>

#include "tests/window_fixture.h"

using namespace plano_test;

namespace {

using WaitTest = WindowFixture;

TEST_F(WaitTest, AWaitEndsTrueWhenTheUserIsDone) {
  ShowDiagram();
  QTimer::singleShot(0, window, [&] {
    EXPECT_EQ(window->State(), ws_WaitNewBox);
    // Going on to the placing state does not end the wait; the return to idle does.
    window->SetState(ws_PlaceNewBox);
    QTimer::singleShot(0, window, [&] { window->SetState(ws_Idle); });
  });
  EXPECT_TRUE(window->UserNewBox());
  EXPECT_EQ(window->WaitDepth(), 0);
}

TEST_F(WaitTest, CancelUserNewMakesTheWaitAnswerFalse) {
  ShowDiagram();
  QTimer::singleShot(0, window, [&] { window->CancelUserNew(); });
  EXPECT_FALSE(window->UserNewLine(kRectilinearLine));
  EXPECT_EQ(window->State(), ws_Idle);
  EXPECT_FALSE(host.Received(cbt_CancelNew));
}

TEST_F(WaitTest, EscapeCancelsEveryWait) {
  ShowDiagram();
  const std::pair<std::function<bool()>, uint8_t> waits[] = {
      {[&] { return window->UserNewBox(); }, ws_WaitNewBox},
      {[&] { return window->UserNewLine(kRectilinearLine); }, ws_WaitRectilinear},
      {[&] { return window->UserNewLine(kPolyline); }, ws_WaitPolyline}};
  for (const auto& [wait, state] : waits) {
    host.codes.clear();
    // The copy is needed because a lambda cannot capture a structured binding by reference in
    // C++17.
    QTimer::singleShot(0, window, [&, state = state] {
      EXPECT_EQ(window->State(), state);
      Press(Qt::Key_Escape);
    });
    EXPECT_FALSE(wait()) << int(state);
    EXPECT_TRUE(host.Received(cbt_CancelNew));
    EXPECT_EQ(window->State(), ws_Idle);
  }
}

TEST_F(WaitTest, NestedWaitsAllAnswerFalse) {
  ShowDiagram();
  bool inner = true;
  QTimer::singleShot(0, window, [&] {
    // Fires within the inner wait, while the outer wait still stands below it on the stack.
    QTimer::singleShot(0, window, [&] { window->CancelUserNew(); });
    inner = window->UserNewLine(kRectilinearLine);
  });
  EXPECT_FALSE(window->UserNewBox()) << "a wait started meanwhile ends the first";
  EXPECT_FALSE(inner);
  EXPECT_EQ(window->WaitDepth(), 0);
  QTimer::singleShot(0, window, [&] { window->SetState(ws_Idle); });
  EXPECT_TRUE(window->UserNewBox()) << "the counter starts again";
}

TEST_F(WaitTest, DestroyingTheWindowEndsTheWait) {
  ShowDiagram();
  QTimer::singleShot(0, [&] {
    delete window;
    window = nullptr;
  });
  // The callback sets the member to null, which also keeps the fixture from deleting the window
  // twice, so the call needs its own copy of the pointer.
  TGEWindow* waiting = window;
  EXPECT_FALSE(waiting->UserNewBox());
  EXPECT_EQ(window, nullptr);
}

TEST_F(WaitTest, AHostMayCloseTheWindowFromACallbackDuringAWait) {
  ShowDiagram();
  host.actions[cbt_CancelNew] = [&](int32_t&) {
    session.DisconnectSink(&host);
    window->deleteLater();
  };
  QPointer<TGEWindow> guard(window);
  QTimer::singleShot(0, window, [&] { Press(Qt::Key_Escape); });
  EXPECT_FALSE(window->UserNewBox());
  // Carries out the deferred deletion now, since no event loop runs here to do it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guard.isNull());
  window = nullptr;
}

}  // namespace
