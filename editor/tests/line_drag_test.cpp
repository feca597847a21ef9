/*
 * Drags the ends and segments of lines and rewires them through the session, then checks the ends,
 * pins, supports and layout paths along with the reports to the host. The fixtures build a fixed
 * scene in SetUp, and LineDragTest also makes its main line active there, because the following
 * press has to grip that line. Beeps count the refusals, while the presence of the connection
 * report tells whether the host was asked at all. Tests with a table of cases clear the diagram
 * and run SetUp again for each case, so pointers from an earlier round must not be kept.
 */
#include <algorithm>
#include <functional>

#include "darvik/objects.h"
#include "tests/interaction_fixture.h"

using namespace plano_test;

namespace {

// Boxes a and b joined by a horizontal line; c below them, a pin on b's lower border, a fork
// and a free line further down.
struct LineDragTest : InteractionFixture {
  // The line runs from a's right border at 100,130 to b's left border at 300,130. The pin covers
  // 330,150 to 350,170 and so sticks out below b, whose lower border is at 160.
  void SetUp() override {
    a = Box(20, 100, 80, 60);
    b = Box(300, 100, 80, 60);
    c = Box(150, 200, 80, 60);
    pin = b->AddPin(nullptr);
    pin->X = 330;
    pin->Y = 150;
    pin->SetSize(20, 20);
    pin->SetFlag(kChangedPosition);
    fork = diagram->CreateForkFrom(nullptr);
    fork->X = 60;
    fork->Y = 330;
    fork->SetFlag(kChangedPosition);
    line = Line(a, b, {100, 130, 300, 130});
    other = Line(nullptr, nullptr, {150, 380, 450, 380});
    Settle();
    // Makes the line active, so that the drags in the tests grip its ends and segments at once.
    Click({200, 130});
    Forget();
  }
  // Works as long as the line is still active and ends at 300,130, as SetUp leaves it.
  void DragEndTo(QPoint to) { Drag({300, 130}, to); }

  GEBox *a = nullptr, *b = nullptr, *c = nullptr;
  GEPin* pin = nullptr;
  GEFork* fork = nullptr;
  GELine *line = nullptr, *other = nullptr;
};

// Covers each kind of target for the end of a line. A fork is refused by the editor without a
// question; in the last case the host refuses after it has been asked, and the old end has to come
// back.
TEST_F(LineDragTest, DroppedEnds) {
  struct Case {
    const char* name;
    QPoint at;
    int32_t changeEndAnswer;  // -1: the host writes nothing
    // The expected ends are functions because SetUp replaces the objects in each round; a pointer
    // stored in the table would still name those of the first.
    std::function<GEGraphicalSymbol*()> end;
    std::function<GEPin*()> endPin;
    int expectedBeeps;
  };
  const Case cases[] = {
      {"empty space", {450, 250}, -1, [] { return nullptr; }, [] { return nullptr; }, 0},
      {"another box", {190, 230}, -1, [&] { return c; }, [] { return nullptr; }, 0},
      {"a pin of the same box", {340, 165}, -1, [&] { return b; }, [&] { return pin; }, 0},
      {"a fork", {60, 330}, -1, [&] { return b; }, [] { return nullptr; }, 1},
      {"a line", {300, 380}, -1, [&] { return other; }, [] { return nullptr; }, 0},
      {"host refusal", {190, 230}, 0, [&] { return b; }, [] { return nullptr; }, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The framework has already run SetUp before the body, so even the first round has to clear
    // the diagram before the scene is built again.
    TearDown();
    diagram->Clean();
    beeps = 0;
    host.answers.clear();
    if (test.changeEndAnswer >= 0) host.answers[cbt_ChangeEnd] = test.changeEndAnswer;
    SetUp();
    const int32_t before = b->GetId();
    DragEndTo(test.at);
    EXPECT_EQ(line->GetEnd(), test.end());
    EXPECT_EQ(line->GetEndPin(), test.endPin());
    EXPECT_EQ(line->GetStart(), a);
    EXPECT_EQ(beeps, test.expectedBeeps);
    // A beep alone does not tell who refused. Only the fork case beeps without the host having
    // been asked.
    const bool asked = test.expectedBeeps == 0 || test.changeEndAnswer == 0;
    EXPECT_EQ(host.Received(cbt_ChangeConnection), asked);
    if (!asked) continue;
    // The report names the pin rather than its box if there is one. After a refusal the line is
    // back on b, but the report still named c, the symbol it was dropped on.
    const GEGraphicalSymbol* newEnd = test.endPin() ? test.endPin() : test.changeEndAnswer == 0 ? c : test.end();
    const Strings calls = Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0].substr(0, 3), "14 ");
    EXPECT_EQ(calls[1], Call(cbt_ChangeConnection, test.at.x(), test.at.y(), line->GetId()));
    EXPECT_EQ(calls[2], Call(cbt_ChangeEnd, before, newEnd ? newEnd->GetId() : 0, line->GetId()));
    // An end in empty space or on another line needs a support to hold it, while one on a box or
    // pin is held by that symbol.
    EXPECT_EQ(line->EndSupport != nullptr, test.end() == nullptr || test.end()->IsLine());
    if (test.changeEndAnswer == 0) continue;
    EXPECT_TRUE(host.Received(cbt_UndoSaved));
    auto* path = static_cast<GPath*>(line->LayoutObject);
    ASSERT_NE(path, nullptr);
    // The layout path must agree with the model: it has a connector at its end exactly when the
    // line ends on a pin.
    EXPECT_EQ(path->getEndConnector() != nullptr, test.endPin() != nullptr);
  }
}

// The support is tied to the path of the other line, which is what lets the end stay on that line.
TEST_F(LineDragTest, AnEndOnALineRidesOnItsPath) {
  DragEndTo({300, 380});
  ASSERT_NE(line->EndSupport, nullptr);
  EXPECT_EQ(line->EndSupport->associatedPath, other->GetPath());
}

// Both values are taken while the callbacks run. The first report can already read the new end
// from the session, and by the second the line itself is wired to it, so a refusal there has to
// undo the wiring.
TEST_F(LineDragTest, TheNewEndsAreVisibleDuringTheReports) {
  int32_t seenEnd = -1;
  host.actions[cbt_ChangeConnection] = [&](int32_t&) { seenEnd = session.NewLineEnd; };
  GEGraphicalSymbol* endDuringChange = nullptr;
  host.actions[cbt_ChangeEnd] = [&](int32_t&) { endDuringChange = line->GetEnd(); };
  DragEndTo({190, 230});
  EXPECT_EQ(seenEnd, c->GetId());
  EXPECT_EQ(endDuringChange, c);
  EXPECT_EQ(session.HitSymbol, a->GetId());
}

// Unlike an end, a start is accepted by a fork: the line becomes one of its branches and needs no
// support.
TEST_F(LineDragTest, TheStartMayGoOntoAFork) {
  Drag({100, 130}, {60, 330});
  EXPECT_EQ(beeps, 0);
  EXPECT_EQ(line->GetStart(), fork);
  EXPECT_EQ(fork->Branches(), std::vector<GELine*>{line});
  EXPECT_EQ(line->StartSupport, nullptr);
}

// The start of a fork's root dropped onto that fork would make a line from the fork to itself.
TEST_F(LineDragTest, TheStartOfAForksRootMayNotGoOntoItsFork) {
  // The root goes down from c and then left to the fork. Clicking at 190,300 picks it on its
  // vertical part, away from both ends.
  GELine* root = Line(c, fork, {190, 260, 190, 330, 60, 330});
  fork->Root = root;
  Settle();
  Click({190, 300});
  Forget();
  Drag({190, 260}, {60, 330});
  EXPECT_EQ(beeps, 1);
  EXPECT_FALSE(host.Received(cbt_ChangeConnection));
  EXPECT_EQ(root->GetStart(), c);
  EXPECT_TRUE(fork->Branches().empty());
  // Another layout pass must still find a path for the root, which shows that the refused drop
  // left its wiring usable.
  diagram->Refresh();
  EXPECT_NE(root->GetPath(), nullptr);
}

// A start dropped onto a line that ends on its line, directly or through another line, or onto
// a fork whose root starts on its line, would make a ring of lines: the drop beeps before the
// host is asked, and nothing changes.
TEST_F(LineDragTest, NoStartGoesWhereItsLineWouldCloseARing) {
  struct Case {
    const char* name;
    std::function<void()> make;
    QPoint to;
  };
  // In the first case the added line ends on the dragged one. Starting the dragged line on it
  // would make each depend on the other; the other two cases close the same ring over one more
  // line or over a fork.
  const Case cases[] = {
      {"a line ending on it", [&] { Line(c, line, {190, 200, 190, 130}); }, {190, 170}},
      {"a line ending on a line that ends on it",
       [&] { Line(nullptr, Line(c, line, {190, 200, 190, 130}), {450, 170, 190, 170}); }, {420, 176}},  // where it lies once routed
      {"the fork whose root starts on it",
       [&] { fork->Root = Line(line, fork, {200, 130, 200, 330, 60, 330}); }, {60, 330}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    TearDown();
    diagram->Clean();
    beeps = 0;
    SetUp();
    test.make();
    Settle();
    // The added lines join this one at x 190 or 200, so 250 is clear of them and picks the right
    // line.
    Click({250, 130});
    Forget();
    // The lines and their ends are recorded just before the drag, so the comparison afterwards
    // also covers lines that were not dragged.
    const std::vector<GELine*> lines = [&] {
      std::vector<GELine*> all;
      for (const auto& each : diagram->Lines()) all.push_back(each.get());
      return all;
    }();
    std::vector<std::pair<GEGraphicalSymbol*, GEGraphicalSymbol*>> ends;
    for (GELine* each : lines) ends.emplace_back(each->GetStart(), each->GetEnd());
    Drag({100, 130}, test.to);
    EXPECT_EQ(beeps, 1);
    EXPECT_FALSE(host.Received(cbt_ChangeConnection));
    ASSERT_EQ(diagram->GetLineCount(), int32_t(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(std::make_pair(lines[i]->GetStart(), lines[i]->GetEnd()), ends[i]) << "line " << i;
    }
    EXPECT_TRUE(fork->Branches().empty());
    // Deleting the line takes along those that hang on it, directly or through another line. This
    // has to come to an end, as it would not need to in a ring.
    EXPECT_EQ(diagram->DeleteSymbol(line), 1);
    EXPECT_EQ(diagram->GetLineCount(), 1) << "only the free line is left";
  }
}

// A ring of lines made by hand, as no road makes one any more: the Delete key on one of its
// lines deletes the ring once round and ends.
TEST_F(LineDragTest, TheDeleteKeyOnALineOfARingDeletesTheRing) {
  // The new line ends on the old one, and SetStart then puts the old one's start on the new one,
  // without the check a drop goes through. Each of the two is deleted once, and the boxes and the
  // free line stay.
  GELine* onLine = Line(c, line, {190, 200, 190, 130});
  line->SetStart(onLine);
  Settle();
  Click({250, 130});
  ASSERT_EQ(diagram->GetActiveSymbol(), line);
  Forget();
  Press(Qt::Key_Delete);
  EXPECT_EQ(std::count(host.codes.begin(), host.codes.end(), cbt_DeleteSymbol), 2);
  EXPECT_EQ(diagram->Lines().size(), 1u);
  EXPECT_EQ(diagram->Lines().front().get(), other);
  EXPECT_EQ(diagram->GetBoxCount(), 3);
}

// One drag is several events, but the refusal must sound once and not at each of them.
TEST_F(LineDragTest, RestrictedViewModeBeepsOnceAndAsksNothing) {
  session.SetOption(4, 1);
  DragEndTo({190, 230});
  EXPECT_EQ(beeps, 1);
  EXPECT_FALSE(host.Received(cbt_ChangeConnection));
  EXPECT_EQ(line->GetEnd(), b);
}

TEST_F(LineDragTest, HostDeletingTheLineWhileAskedLeavesNothingHalfWired) {
  // The line vanishes between the question and the rewiring. The drop must not go on with it, so
  // no remaining line may end on c, while c itself stays registered.
  host.actions[cbt_ChangeConnection] = [&](int32_t&) { diagram->DeleteSymbol(line); };
  DragEndTo({190, 230});
  EXPECT_EQ(session.FindObject(c->GetId()), c);
  for (auto& remaining : diagram->Lines()) EXPECT_NE(remaining->GetEnd(), c);
}

// The ends stay on their boxes, so moving the single segment from y 130 to 200 adds two corners:
// the path goes down at x 100, across at 200 and back up at 300.
TEST_F(LineDragTest, SegmentDragOnAnAttachedLineInsertsPoints) {
  MouseDown({200, 130});
  EXPECT_EQ(window->State(), ws_MoveSegment);
  EXPECT_EQ(window->CursorCode(), cr_SizeNS);
  MouseTo({200, 160});
  MouseTo({200, 200});
  const std::vector<GPoint> expected{{100, 130}, {100, 200}, {300, 200}, {300, 130}};
  EXPECT_EQ(window->Points().ToArray(), expected);
  MouseUp({200, 200});
  EXPECT_EQ(Calls(), Strings{Call(cbt_StartMoveLine, 200, 160, kPresetYes)});
  // The layout library puts the attached ends onto the boxes' outlines.
  ASSERT_EQ(line->Points().Count(), 4);
  EXPECT_EQ(line->Points().At(1).y, 200);
  EXPECT_EQ(line->Points().At(2).y, 200);
  EXPECT_EQ(line->GetStart(), a);
  EXPECT_EQ(line->GetEnd(), b);
  EXPECT_TRUE(host.Received(cbt_UndoSaved));
}

// The first move shifts the segment by 10,20, which takes its free end from 200,300 to 210,320.
// The right click then turns the drag into one of a new bend, which follows the mouse to 120,360
// while the end stays.
TEST_F(LineDragTest, RightClickOnAPolylineSegmentAddsABendThatFollowsTheMouse) {
  GELine* free = Line(nullptr, nullptr, {20, 300, 200, 300}, kLinePolyline);
  Settle();
  Click({100, 300});
  ASSERT_EQ(diagram->GetActiveSymbol(), free);
  MouseDown({100, 300});
  EXPECT_EQ(window->State(), ws_MoveFreeSegment);
  MouseTo({110, 320});
  Click({110, 320}, Qt::RightButton);
  EXPECT_EQ(window->State(), ws_MovePoint);
  MouseTo({120, 360});
  MouseUp({120, 360});
  // The free start keeps its support where it was: only a drag of the first segment moves it.
  EXPECT_EQ(free->Points().ToArray(), (std::vector<GPoint>{{20, 300}, {120, 360}, {210, 320}}));
  EXPECT_EQ(beeps, 0);
}

// The new start c would be acceptable on its own. Both ends have to be checked before either is
// changed, or a refused end would leave the line half rewired.
TEST_F(LineDragTest, HostRewiringRefusesAForkEndWithoutChangingTheStart) {
  EXPECT_EQ(session.ChangeLineEnds(line->GetId(), c->GetId(), fork->GetId()), 0);
  EXPECT_EQ(line->GetStart(), a);
  EXPECT_EQ(line->GetEnd(), b);
  EXPECT_EQ(session.ChangeLineEnds(line->GetId(), c->GetId(), 4242), 0) << "an unknown end";
  EXPECT_EQ(line->GetStart(), a);
}

// A pin's number stands for both the pin and its box: the line ends on b and remembers the pin.
// The same path object is looked at after the reversal, so it is rewired in place.
TEST_F(LineDragTest, HostRewiringMovesAndReversesEnds) {
  EXPECT_EQ(session.ChangeLineEnds(line->GetId(), c->GetId(), pin->GetId()), 1);
  EXPECT_EQ(line->GetStart(), c);
  EXPECT_EQ(line->GetEnd(), b);
  EXPECT_EQ(line->GetEndPin(), pin);
  auto* path = static_cast<GPath*>(line->LayoutObject);
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->getBeginNode(), c->LayoutObject);
  EXPECT_EQ(path->getEndConnector(), pin->LayoutObject);
  EXPECT_EQ(session.ChangeLineEnds(line->GetId(), pin->GetId(), c->GetId()), 1);
  EXPECT_EQ(line->GetStart(), b);
  EXPECT_EQ(line->GetStartPin(), pin);
  EXPECT_EQ(line->GetEnd(), c);
  EXPECT_EQ(path->getBeginConnector(), pin->LayoutObject);
  EXPECT_TRUE(host.calls.empty()) << "no callbacks";
  // A 0 is no unknown symbol but a loose end, which is accepted and gets a support.
  EXPECT_EQ(session.ChangeLineEnds(line->GetId(), c->GetId(), 0), 1);
  EXPECT_EQ(line->GetEnd(), nullptr);
  EXPECT_NE(line->EndSupport, nullptr);
}

// The boxes start at x 20, 170 and 320 and are 80 wide, so their centres, where the messages are
// attached, are 60, 210 and 360. The layout style has to be set before Settle lays the diagram
// out.
struct SequenceDragTest : InteractionFixture {
  void SetUp() override {
    diagram->Layout = kSequenceLayout;
    for (int i = 0; i < 3; ++i) lifelines.push_back(Box(20 + 150 * i, 20, 80, 40));
    message = Line(lifelines[0], lifelines[1], {60, 150, 210, 150});
    later = Line(lifelines[1], lifelines[2], {210, 200, 360, 200});
    Settle();
  }
  QPoint Centre(const GEBox* box, int32_t y) const { return {box->X + box->Width / 2, y}; }
  std::vector<GEBox*> lifelines;
  GELine* message = nullptr;
  GELine* later = nullptr;
};

// The points are read after the layout pass, which decides where the message lies, and the drop
// aims at the centre of the third lifeline.
TEST_F(SequenceDragTest, AnEndGoesOntoAnotherLifeline) {
  const GPoint end = message->Points().At(message->Points().Count() - 1);
  const GPoint start = message->Points().At(0);
  Click({(start.x + end.x) / 2, start.y});
  ASSERT_EQ(diagram->GetActiveSymbol(), message);
  Drag({end.x, end.y}, Centre(lifelines[2], end.y + 5));
  EXPECT_EQ(message->GetEnd(), lifelines[2]);
  EXPECT_EQ(beeps, 0);
}

// A drop 30 units beside a centre does not count as a hit on that lifeline. The editor refuses by
// itself, so the end stays and no connection report is sent.
TEST_F(SequenceDragTest, AnEndDroppedBesideEveryLifelineBeeps) {
  const GPoint end = message->Points().At(message->Points().Count() - 1);
  const GPoint start = message->Points().At(0);
  Click({(start.x + end.x) / 2, start.y});
  Drag({end.x, end.y}, {end.x + 30, end.y + 5});
  EXPECT_EQ(message->GetEnd(), lifelines[1]);
  EXPECT_EQ(beeps, 1);
  EXPECT_FALSE(host.Received(cbt_ChangeConnection));
}


// Dragging the middle moves both ends down together, 30 below the later message. The order of the
// diagram's lines follows the height, so the two messages change places, while the lifelines they
// connect stay the same.
TEST_F(SequenceDragTest, AMessageMovedDownTakesItsPlaceAmongTheOthers) {
  const GPoint start = message->Points().At(0);
  const GPoint end = message->Points().At(1);
  const QPoint middle((start.x + end.x) / 2, start.y);
  Click(middle);
  ASSERT_EQ(diagram->GetActiveSymbol(), message);
  const int32_t below = later->Points().At(0).y + 30;
  Forget();
  Drag(middle, {middle.x(), below});
  EXPECT_EQ(message->Points().At(0).y, below);
  EXPECT_EQ(message->Points().At(1).y, below);
  EXPECT_EQ(diagram->GetLine(0), later);
  EXPECT_EQ(diagram->GetLine(1), message);
  EXPECT_TRUE(host.Received(cbt_UndoSaved));
  EXPECT_TRUE(host.Received(cbt_EndMoveLine));
  EXPECT_FALSE(host.Received(cbt_ChangeConnection));
}

}  // namespace
