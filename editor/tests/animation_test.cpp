/*
 * Drives the session's animator with a hand-set clock, so no test waits for real time.
 * StartAnimation takes a symbol id, a second value and an interval; for a symbol the second value
 * is the delay before the marker appears, for a plain timer it is the tag reported back. The clock
 * starts at 1000, so every expected time is 1000 plus delay and interval. The tests look at the
 * markers, the remaining entries and the callbacks the host received.
 */
#include "plano/animation.h"
#include "tests/interaction_fixture.h"

using namespace plano_test;

namespace {

struct AnimationTest : InteractionFixture {
  AnimationTest() { animator.SetClock([this] { return now; }); }
  // Calls Tick directly; the clock moves only here, so two ticks at the same time are possible.
  void TickAt(uint32_t ms) {
    now = ms;
    animator.Tick();
  }

  GEAnimator& animator = session.Animator();
  uint32_t now = 1000;
};

TEST_F(AnimationTest, APlainTimerReportsItsTagAtTheFirstTickAtOrAfterItsInterval) {
  EXPECT_EQ(session.StartAnimation(0, 7, 500), 1);
  EXPECT_TRUE(animator.TimerRunning());
  // The timer is due at 1000 + 500 = 1500, so 1490 is still too early.
  TickAt(1490);
  EXPECT_FALSE(host.Received(cbt_IntervalElapsed));
  TickAt(1500);
  EXPECT_EQ(host.calls, Strings{Call(cbt_IntervalElapsed, 0, 0, 7)});
  EXPECT_TRUE(animator.Entries().empty());
  EXPECT_FALSE(animator.TimerRunning());
}

TEST_F(AnimationTest, AnUnknownSymbolMakesAPlainTimer) {
  // No symbol has this id, so 3 is taken as a tag and reported with symbol 0 at 1020.
  session.StartAnimation(4711, 3, 20);
  TickAt(1020);
  EXPECT_EQ(host.calls, Strings{Call(cbt_IntervalElapsed, 0, 0, 3)});
}

TEST_F(AnimationTest, IntervalZeroCancelsEverythingSilently) {
  GEBox* box = Box(50, 50, 60, 40);
  Settle();
  session.StartAnimation(box->GetId(), 0, 1000);
  session.StartAnimation(0, 7, 5);
  // An interval of 0 without a symbol clears all entries, not just one with tag 9. Timer 7 was due
  // at 1005 and would otherwise report at the tick at 1100.
  session.StartAnimation(0, 9, 0);
  TickAt(1100);
  EXPECT_TRUE(animator.Entries().empty());
  EXPECT_TRUE(animator.Markers().empty());
  EXPECT_FALSE(animator.TimerRunning());
  EXPECT_FALSE(host.Received(cbt_IntervalElapsed));
}

// The window shows another diagram: the marker would land on its symbols.
TEST_F(AnimationTest, ASymbolOfADiagramOutOfTheWindowRunsItsTimeWithoutAMarker) {
  GEDiagram* hidden = session.CreateDiagram(nullptr);
  GEBox* box = PlaceBox(*hidden, 50, 100, 60, 40);
  hidden->Refresh();
  Forget();
  // The entry runs from 1000 to 1400 even while its diagram is hidden. At 1200 half the time is
  // gone, so the bar is at half of the height 40: y 120, drawn from 118 to 122.
  session.StartAnimation(box->GetId(), 0, 400);
  TickAt(1200);
  EXPECT_TRUE(animator.Markers().empty());
  EXPECT_EQ(animator.Entries().size(), 1u);
  session.SetActiveDiagram(hidden);
  TickAt(1200);
  EXPECT_EQ(animator.Markers(), (std::vector<GERect>{{50, 118, 110, 122}})) << "shown once its diagram is";
  session.SetActiveDiagram(diagram);
  // No tick lies between the switch and this check, so changing the diagram must itself remove the
  // marker.
  EXPECT_TRUE(animator.Markers().empty()) << "not painted over the diagram shown now";
  TickAt(1400);
  EXPECT_TRUE(animator.Entries().empty());
}

TEST_F(AnimationTest, ABarDrawsNothingBeforeItsStartTimeThenTravelsDownTheBox) {
  GEBox* box = Box(50, 100, 60, 40);
  Settle();
  // The bar waits 200 and travels for 400, from 1200 to 1600. Its middle starts on the top edge, y
  // 100.
  session.StartAnimation(box->GetId(), 200, 400);
  TickAt(1100);
  EXPECT_TRUE(animator.Markers().empty());
  TickAt(1199);
  EXPECT_TRUE(animator.Markers().empty());
  TickAt(1200);
  EXPECT_EQ(animator.Markers(), (std::vector<GERect>{{50, 98, 110, 102}}));
  TickAt(1400);
  EXPECT_EQ(animator.Markers(), (std::vector<GERect>{{50, 118, 110, 122}})) << "half the time, half the height";
  TickAt(1600);
  EXPECT_TRUE(animator.Entries().empty());
}

TEST_F(AnimationTest, ALineMarkerReachesTheLastPointAndIsErased) {
  GEBox* from = Box(0, 0, 40, 40);
  GEBox* to = Box(200, 0, 40, 40);
  GELine* line = Line(from, to, {40, 20, 200, 20});
  Settle();
  // Set after Settle, so the route is surely the straight one the numbers below rely on.
  line->SetPoints(2, std::vector<int32_t>{40, 20, 200, 20}.data());
  // 160 units in 160 ms make one unit per ms: at 1080 the middle is at x 40 + 80 = 120, and the
  // marker reaches 8 to each side. At 1159 it is at 199.
  session.StartAnimation(line->GetId(), 0, 160);
  TickAt(1080);
  EXPECT_EQ(animator.Markers(), (std::vector<GERect>{{112, 12, 128, 28}}));
  TickAt(1159);
  EXPECT_EQ(animator.Markers(), (std::vector<GERect>{{191, 12, 207, 28}}));
  TickAt(1160);
  EXPECT_TRUE(animator.Markers().empty());
  EXPECT_TRUE(animator.Entries().empty());
}

TEST_F(AnimationTest, AnAnimationWithIntervalZeroEndsWithoutDrawing) {
  GEBox* box = Box(50, 100, 60, 40);
  Settle();
  session.StartAnimation(box->GetId(), 100, 0);
  // The start and the end fall on the same tick, 1100, and the end wins.
  TickAt(1100);
  EXPECT_TRUE(animator.Markers().empty());
  EXPECT_TRUE(animator.Entries().empty());
}

TEST_F(AnimationTest, ADeletedSymbolEndsItsEntry) {
  GEBox* box = Box(50, 100, 60, 40);
  Settle();
  session.StartAnimation(box->GetId(), 0, 1000);
  TickAt(1100);
  ASSERT_EQ(animator.Markers().size(), 1u);
  diagram->DeleteBox(box, 0, true);
  // The entry would have run until 2000; the next tick after the deletion ends it and stops the
  // timer.
  TickAt(1110);
  EXPECT_TRUE(animator.Entries().empty());
  EXPECT_FALSE(animator.TimerRunning());
}

TEST_F(AnimationTest, CleaningTheSessionDropsTheEntries) {
  session.StartAnimation(0, 7, 500);
  session.Clean();
  EXPECT_TRUE(animator.Entries().empty());
  // Well past 1500, when the dropped timer would have reported.
  TickAt(2000);
  EXPECT_FALSE(host.Received(cbt_IntervalElapsed));
}

}  // namespace
