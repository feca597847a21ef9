/*
 * Drives the editor window through synthetic mouse and key events and compares the outcome with
 * the callbacks the test host recorded, the window's state, cursor and rubber figure, and the
 * diagram itself. A test places its symbols, calls Settle so that they have layout objects and the
 * record starts empty, and then sends events. Entries in host.answers fix what the host replies to
 * a callback, and those in host.actions run code while the callback is still being handled. Calls
 * leaves out the hover and undo reports, so undo states are checked through host.Received instead.
 */
#include <algorithm>
#include <functional>

#include "tests/interaction_fixture.h"

using namespace plano_test;

namespace {

using InteractionTest = InteractionFixture;

// The window reports the new box on the release, and the host makes it during that report. The
// click at 300,200 becomes the centre of the box, not its top left corner.
TEST_F(InteractionTest, NewBoxIsMadeInsideTheCallbackCentredAtTheClick) {
  Settle();
  int32_t made = 0;
  host.actions[cbt_NewBox] = [&](int32_t&) {
    made = session.CreateUserBox(0);
    // Refreshing here runs a layout pass while the window is still in the middle of its release
    // handling, which it must survive and still end idle.
    diagram->Refresh();
  };
  // Option 28 arms the placing of a new box. The window then waits for a press, and the cursor
  // shows the waiting mode even before a button is down.
  session.SetOption(28, 0);
  ASSERT_EQ(window->State(), ws_WaitNewBox);
  MouseTo({250, 150}, Qt::NoButton);
  EXPECT_EQ(window->CursorCode(), cr_HandPoint);
  MouseDown({300, 200});
  EXPECT_EQ(window->State(), ws_PlaceNewBox);
  EXPECT_EQ(window->CursorCode(), cr_NewBox);
  MouseUp({300, 200});
  EXPECT_EQ(Calls(), Strings{Call(cbt_NewBox, 300, 200, 0)}) << "nothing was active, so nothing changed at the press";
  auto* box = dynamic_cast<GEBox*>(session.FindObject(made));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->X + box->Width / 2, 300);
  EXPECT_EQ(box->Y + box->Height / 2, 200);
  EXPECT_EQ(window->State(), ws_Idle);
}

// The press makes the box under the mouse active and the release reports the click with that box's
// number. HitSymbol keeps the number afterwards, which lets the host create a pin without naming
// its owner.
TEST_F(InteractionTest, NewBoxOnASymbolMakesItActiveAndNamesIt) {
  GEBox* box = Box(100, 100, 100, 50);
  Settle();
  session.SetOption(28, 0);
  Click({150, 120});
  EXPECT_EQ(Calls(), (Strings{Call(cbt_SetActiveSymbol, 0, 0, box->GetId()), Call(cbt_NewBox, 150, 120, box->GetId())}));
  EXPECT_EQ(session.HitSymbol, box->GetId());
  // No owner or position is passed: the box comes from HitSymbol and the x of 150 from the click.
  auto* pin = dynamic_cast<GEPin*>(session.FindObject(session.CreateUserPin(0)));
  ASSERT_NE(pin, nullptr);
  EXPECT_EQ(pin->GetOwner(), box);
  EXPECT_EQ(pin->X, 150);
  session.HitSymbol = 0;
  EXPECT_EQ(session.CreateUserPin(0), 0) << "a pin needs the box clicked";
}

// While the left button holds the new line, a right click fixes a bend at the mouse. Two bends
// plus start and end give the four points expected below.
TEST_F(InteractionTest, NewPolylineWithTwoRightClickBends) {
  GEBox* box = Box(10, 10, 40, 30);
  Settle();
  int32_t made = 0;
  host.actions[cbt_NewLine] = [&](int32_t&) { made = session.CreateUserLine(0); };
  session.SetOption(29, 16);
  MouseDown({30, 25});
  EXPECT_EQ(window->State(), ws_DrawPolyline);
  MouseTo({200, 25});
  Click({200, 25}, Qt::RightButton);
  // This move reports no pressed button, yet drawing has to go on: the state decides, not the
  // button mask of the event.
  MouseTo({200, 120}, Qt::NoButton);
  Click({200, 120}, Qt::RightButton);
  MouseTo({380, 120});
  EXPECT_EQ(window->Rubber().kind, RubberFigure::PolylineTo);
  MouseUp({380, 120});
  // The reported point is the middle between both ends: (30 + 380) / 2 = 205 and (25 + 120) / 2 =
  // 72, rounded down from 72.5. The last number is 0 as the line ends on no symbol.
  EXPECT_EQ(Calls(), Strings{Call(cbt_NewLine, 205, 72, 0)}) << "the start counts at the box's centre";
  EXPECT_EQ(session.HitSymbol, box->GetId());
  EXPECT_EQ(session.NewLineEnd, 0);
  auto* line = dynamic_cast<GELine*>(session.FindObject(made));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Points().ToArray(), (std::vector<GPoint>{{30, 25}, {200, 25}, {200, 120}, {380, 120}}));
  EXPECT_EQ(line->GetStart(), box);
  EXPECT_EQ(line->GetEnd(), nullptr);
  EXPECT_EQ(line->GetLineType(), kLinePolyline);
  EXPECT_EQ(window->Rubber().kind, RubberFigure::None);
}

// No host action makes a line here, so the points are read from the window, which still holds them
// after the release.
TEST_F(InteractionTest, NewRectilinearLineStaysRectilinear) {
  Settle();
  session.SetOption(29, 1);
  MouseDown({20, 20});
  EXPECT_EQ(window->State(), ws_DrawRectilinear);
  MouseTo({100, 30});
  Click({100, 30}, Qt::RightButton);
  MouseTo({150, 90});
  MouseUp({150, 90});
  const std::vector<GPoint> points = window->Points().ToArray();
  // Start and end differ in x and in y, so a path of horizontal and vertical pieces needs at least
  // one corner between them.
  ASSERT_GE(points.size(), 3u);
  EXPECT_EQ(points.front(), (GPoint{20, 20}));
  EXPECT_EQ(points.back(), (GPoint{150, 90}));
  for (size_t i = 1; i < points.size(); ++i) {
    EXPECT_TRUE(points[i].x == points[i - 1].x || points[i].y == points[i - 1].y) << i;
  }
  EXPECT_EQ(session.NewLineType, kLineRectilinear);
}

// Without a move between press and release the host is never asked to start a move; the release is
// reported as a plain click.
TEST_F(InteractionTest, AClickOnABoxIsNoDrag) {
  GEBox* box = Box(100, 100, 100, 50);
  Settle();
  Click({150, 120});
  EXPECT_EQ(Calls(), (Strings{Call(cbt_SetActiveSymbol, 0, 0, box->GetId()), Call(cbt_LeftMouseUp, 150, 120, box->GetId())}));
  EXPECT_EQ(window->State(), ws_Idle);
}

// The first move already asks the host, but the box ends up only 2 units away in x and y. The
// release then drops the move without an end report, a new position or an undo state.
TEST_F(InteractionTest, MoveShorterThanThreeUnitsIsSilent) {
  GEBox* box = Box(100, 100, 100, 50);
  Settle();
  MouseDown({150, 120});
  MouseTo({151, 121});
  MouseTo({152, 122});
  MouseUp({152, 122});
  // For a start report the last number is the preset answer, which the host may overwrite, and not
  // a symbol number.
  EXPECT_EQ(Calls(), (Strings{Call(cbt_SetActiveSymbol, 0, 0, box->GetId()), Call(cbt_StartMoveBox, 151, 121, kPresetYes)}));
  EXPECT_EQ(box->X, 100);
  EXPECT_FALSE(host.Received(cbt_UndoSaved));
}

// The refusal comes at the first move. The later move and the release of the same drag must then
// find nothing left to finish.
TEST_F(InteractionTest, AHostRefusingTheStartOfAMoveEndsTheDrag) {
  GEBox* box = Box(100, 100, 100, 50);
  Settle();
  host.answers[cbt_StartMoveBox] = 0;
  Drag({150, 120}, {250, 220});
  EXPECT_EQ(box->X, 100);
  EXPECT_FALSE(host.Received(cbt_EndMoveBox));
  EXPECT_EQ(window->Rubber().kind, RubberFigure::None);
}

// The drags below grip the moved box at its centre 330,60 and go to 130,110, an offset of -200,50.
// The box lands at 100,90 to 160,130, wholly within the container's 20,20 to 260,220.
struct DropIntoBox : InteractionFixture {
  void SetUp() override {
    container = Box(20, 20, 240, 200);
    moved = Box(300, 40, 60, 40);
    Settle();
  }
  GEBox* container = nullptr;
  GEBox* moved = nullptr;
};

// The start is reported at the halfway point of the drag, 230,85, and the end as the offset
// -200,50 rather than a position. The question about the father follows the end of the move, and
// its answer decides about the new owner.
TEST_F(DropIntoBox, AnswerFiveReparentsAndSavesAnUndoState) {
  host.answers[cbt_ChangeParent] = 5;
  Drag({330, 60}, {130, 110});
  const int32_t id = moved->GetId();
  EXPECT_EQ(Calls(), (Strings{Call(cbt_SetActiveSymbol, 0, 0, id), Call(cbt_StartMoveBox, 230, 85, kPresetYes),
                              Call(cbt_EndMoveBox, -200, 50, id), Call(cbt_ChangeParent, 0, container->GetId(), id)}));
  EXPECT_EQ(moved->GetOwner(), container);
  EXPECT_EQ(moved->X, 100);
  EXPECT_TRUE(host.Received(cbt_UndoSaved));
}

// Same drop, other answer: the host is asked but the owner stays the diagram, and no undo state is
// saved.
TEST_F(DropIntoBox, AnswerOneKeepsTheFatherAndSkipsRefreshAndUndo) {
  host.answers[cbt_ChangeParent] = 1;
  Drag({330, 60}, {130, 110});
  EXPECT_EQ(moved->GetOwner(), diagram);
  EXPECT_TRUE(host.Received(cbt_ChangeParent));
  EXPECT_FALSE(host.Received(cbt_UndoSaved));
}

// Option 4 takes away the change of father but not the move itself, so the box still goes from x
// 300 to 300 - 200 = 100.
TEST_F(DropIntoBox, RestrictedViewModeMovesWithoutANewFather) {
  session.SetOption(4, 1);
  Drag({330, 60}, {130, 110});
  EXPECT_TRUE(host.Received(cbt_EndMoveBox));
  EXPECT_FALSE(host.Received(cbt_ChangeParent));
  EXPECT_EQ(moved->GetOwner(), diagram);
  EXPECT_EQ(moved->X, 100);
}

// A refused end leaves the box at its old place, and the question about the father, which comes
// after it, is not asked.
TEST_F(DropIntoBox, AnswerZeroToTheEndOfTheMoveMovesNothing) {
  host.answers[cbt_EndMoveBox] = 0;
  Drag({330, 60}, {130, 110});
  EXPECT_EQ(moved->X, 300);
  EXPECT_FALSE(host.Received(cbt_ChangeParent));
}

// After the host's answer the window has to notice that the dragged box is gone before it goes on
// to the father. The test itself does not use the pointer to the box again either.
TEST_F(DropIntoBox, TheHostMayDeleteTheBoxWhileItAnswers) {
  host.actions[cbt_EndMoveBox] = [&](int32_t&) { diagram->DeleteSymbol(moved); };
  Drag({330, 60}, {130, 110});
  EXPECT_EQ(diagram->GetBoxCount(), 1);
  EXPECT_FALSE(host.Received(cbt_ChangeParent));
}

// Both a box and its child are selected and dragged by -250. The child goes along with its father,
// so it must be neither offered a new father nor shifted twice: its x is 320 - 250 = 70.
TEST_F(InteractionTest, MovingASelectionReparentsOnlyTheTopBox) {
  GEBox* target = Box(20, 20, 200, 200);
  GEBox* outer = Box(300, 20, 150, 150);
  GEBox* inner = Box(320, 40, 40, 30);
  inner->ChangeFather(outer);
  Settle();
  // This point lies in the outer box but beside the inner one, so the two clicks select one box
  // each.
  Click({400, 150}, Qt::LeftButton, Qt::ShiftModifier);
  Click({330, 50}, Qt::LeftButton, Qt::ShiftModifier);
  ASSERT_EQ(diagram->GetSelectionSize(), 2);
  Forget();
  Drag({400, 150}, {150, 150});
  EXPECT_EQ(std::count(host.codes.begin(), host.codes.end(), cbt_ChangeParent), 1);
  EXPECT_EQ(outer->GetOwner(), target);
  EXPECT_EQ(inner->GetOwner(), outer);
  EXPECT_EQ(inner->X, 70);
}

// The box spans x 300 to 360. With its left border gripped the right one stays at 360, so the
// width of 10 stops the left border at 350 although the mouse runs on to 420.
TEST_F(InteractionTest, ResizingStopsAtTheTenUnitMinimum) {
  GEBox* box = Box(300, 40, 60, 40);
  Settle();
  // The box has to be active before a press on its border starts a resize.
  Click({330, 60});
  Forget();
  MouseDown({300, 60});
  EXPECT_EQ(window->State(), ws_Resize);
  EXPECT_EQ(window->CursorCode(), cr_SizeWE);
  MouseTo({350, 60});
  MouseTo({420, 60});
  EXPECT_EQ(window->Rubber().rect, (GERect{350, 40, 360, 80}));
  MouseUp({420, 60});
  // The end report carries the raw mouse position 420, not the limited border at 350.
  EXPECT_EQ(Calls(), (Strings{Call(cbt_StartResizeBox, 350, 60, kPresetYes), Call(cbt_EndResizeBox, 420, 60, box->GetId())}));
  EXPECT_EQ(box->X, 350);
  EXPECT_EQ(box->Width, 10);
  EXPECT_TRUE(host.Received(cbt_UndoSaved));
}

// The lasso spans 20,20 to 200,200. Mode 0 takes what lies wholly inside, mode 1 also boxes that
// are merely touched, such as the one from x 180 to 240, and mode 2 also lines that cross the
// border.
TEST_F(InteractionTest, LassoModes) {
  struct Case {
    int32_t mode;
    bool inside, overlapping, lineInside, lineCrossing;
  };
  const Case cases[] = {{0, true, false, true, false}, {1, true, true, true, false}, {2, true, true, true, true}};
  for (const Case& c : cases) {
    // The scene is built anew for each mode, so no selection from the previous round can pass for
    // a result of this one.
    diagram->Clean();
    GEBox* inside = Box(40, 40, 40, 30);
    GEBox* overlapping = Box(180, 40, 60, 30);
    GELine* lineInside = Line(nullptr, nullptr, {40, 150, 150, 150});
    GELine* lineCrossing = Line(nullptr, nullptr, {100, 180, 300, 180});
    Settle();
    session.SetOption(5, c.mode);
    Drag({20, 20}, {200, 200});
    EXPECT_EQ(bool(inside->Selected), c.inside) << c.mode;
    EXPECT_EQ(bool(overlapping->Selected), c.overlapping) << c.mode;
    EXPECT_EQ(bool(lineInside->Selected), c.lineInside) << c.mode;
    EXPECT_EQ(bool(lineCrossing->Selected), c.lineCrossing) << c.mode;
    EXPECT_FALSE(host.Received(cbt_StartMoveBox)) << "a lasso asks nothing";
  }
}

// The key itself is reported first, then the question, then one report per symbol, and the end
// comes last. The shift clicks leave no active symbol, so the selection alone decides what goes.
TEST_F(InteractionTest, DeleteWithTwoSelected) {
  Box(20, 20, 60, 40);
  Box(200, 20, 60, 40);
  Settle();
  Click({50, 40}, Qt::LeftButton, Qt::ShiftModifier);
  Click({230, 40}, Qt::LeftButton, Qt::ShiftModifier);
  ASSERT_EQ(diagram->GetSelectionSize(), 2);
  ASSERT_EQ(diagram->GetActiveSymbol(), nullptr);
  Forget();
  Press(Qt::Key_Delete);
  ASSERT_GE(host.codes.size(), 3u);
  EXPECT_EQ(host.codes[0], cbt_KeyDownMessage);
  EXPECT_EQ(host.codes[1], cbt_StartDelete);
  // A recorded call starts with its code, so the first five characters are code 30 and the first
  // number, 1.
  EXPECT_EQ(host.calls[1].substr(0, 5), "30 1 ") << "more than one symbol goes";
  EXPECT_EQ(host.codes.back(), cbt_EndDelete);
  EXPECT_EQ(host.calls.back().substr(0, 5), "31 1 ");
  EXPECT_EQ(std::count(host.codes.begin(), host.codes.end(), cbt_DeleteSymbol), 2);
  EXPECT_EQ(diagram->GetBoxCount(), 0);
}

// A 0 to the opening question stops the deletion before a symbol is touched, and without a
// beginning there is no end report.
TEST_F(InteractionTest, DeleteRefusedByTheHostKeepsEverything) {
  Box(20, 20, 60, 40);
  Settle();
  Click({50, 40});
  host.answers[cbt_StartDelete] = 0;
  Press(Qt::Key_Delete);
  EXPECT_EQ(diagram->GetBoxCount(), 1);
  EXPECT_FALSE(host.Received(cbt_EndDelete));
}

// An unknown number is refused in either argument. Two zeros name no symbol, which leaves the
// active symbol or the selection to work on, and here there is neither.
TEST_F(InteractionTest, RemoveSymbolAnswersTwoForAnUnknownSymbolAndFiresNothing) {
  Settle();
  EXPECT_EQ(session.RemoveSymbol(0, 4242), 2);
  EXPECT_EQ(session.RemoveSymbol(4242, 0), 2);
  EXPECT_EQ(session.RemoveSymbol(0, 0), 2) << "nothing active or selected";
  EXPECT_TRUE(host.calls.empty());
}

// Option 1 still lets the press make a symbol active but blocks the move and the deletion before
// the host is asked about them.
TEST_F(InteractionTest, ViewModeSelectsButNeverDragsAndDeletesNothing) {
  GEBox* box = Box(100, 100, 100, 50);
  Settle();
  session.SetOption(1, 1);
  Drag({150, 120}, {250, 220});
  EXPECT_EQ(diagram->GetActiveSymbol(), box);
  EXPECT_EQ(box->X, 100);
  EXPECT_FALSE(host.Received(cbt_StartMoveBox));
  Press(Qt::Key_Delete);
  EXPECT_FALSE(host.Received(cbt_StartDelete));
  Press(Qt::Key_Escape);
  // The rectangle encloses the box at 100,100 to 200,150, the one symbol in the diagram.
  Drag({20, 20}, {300, 300});
  EXPECT_EQ(diagram->GetActiveSymbol(), box) << "the lasso still works, and its single catch becomes active";
}

// The Delete key is stopped before the host's question, just as in the plain view mode.
TEST_F(InteractionTest, RestrictedViewModeDeletesNothing) {
  Box(100, 100, 100, 50);
  Settle();
  session.SetOption(4, 1);
  Click({150, 120});
  Press(Qt::Key_Delete);
  EXPECT_FALSE(host.Received(cbt_StartDelete));
  EXPECT_EQ(diagram->GetBoxCount(), 1);
}

// A pin's move fires no callback of its own: a 1 left in the record from the press on a symbol
// numbered 1 must not skip the refresh and the undo state.
TEST_F(InteractionTest, PinMoveAfterPressingSymbolOneStillRefreshesAndSavesUndo) {
  GEBox* box = Box(100, 100, 100, 50);
  GEPin* pin = box->AddPin(nullptr);
  pin->X = 190;
  pin->Y = 140;
  pin->SetSize(20, 20);
  pin->SetFlag(kChangedPosition);
  // The case needs a pin numbered 1. The diagram gives up its registration first, the pin is
  // registered under that number, and the diagram then gets another one.
  session.Objects().Forget(*diagram);
  session.RegisterObjectAs(*pin, 1);
  session.RegisterObject(*diagram);
  ASSERT_EQ(pin->GetId(), 1);
  Settle();
  // Taken after Settle, since the layout pass may have shifted the pin from the values set above.
  const QPoint centre(pin->X + pin->Width / 2, pin->Y + pin->Height / 2);
  Click(centre);
  ASSERT_EQ(diagram->GetActiveSymbol(), pin);
  Forget();
  // Straight up by 20, so the pin slides along the box's right border. The first move, halfway,
  // gives the 10 in the expected report.
  Drag(centre, centre + QPoint(0, -20));
  EXPECT_EQ(Calls(), Strings{Call(cbt_StartMoveBox, centre.x(), centre.y() - 10, kPresetYes)});
  EXPECT_TRUE(host.Received(cbt_UndoSaved));
}

// Every state is entered by real events, cancelled with Escape and then given the release that
// still follows in practice. The cancel report belongs to the modes that create something, not to
// drags of existing symbols.
TEST_F(InteractionTest, EscapeCancelsEachState) {
  GEBox* box = Box(100, 100, 100, 50);
  GELine* line = Line(nullptr, nullptr, {20, 300, 200, 300, 200, 360});
  Settle();
  struct Case {
    const char* name;
    std::function<void()> arm;
    uint8_t state;
    bool cancelNew;
  };
  // Moves, resizes and line drags first click the symbol to make it active; the second press then
  // grips it. Pressing at 200,120 hits the box's right border, 20,300 the free start of the line
  // and 100,300 its first segment.
  const Case cases[] = {
      {"new box", [&] { session.SetOption(28, 0); }, ws_WaitNewBox, true},
      {"new box pressed", [&] { session.SetOption(28, 0), MouseDown({400, 50}); }, ws_PlaceNewBox, true},
      {"new line", [&] { session.SetOption(29, 1), MouseDown({400, 50}), MouseTo({450, 60}); }, ws_DrawRectilinear, true},
      {"move", [&] { Click({150, 120}), MouseDown({150, 120}), MouseTo({170, 140}); }, ws_Move, false},
      {"resize", [&] { Click({150, 120}), MouseDown({200, 120}), MouseTo({220, 120}); }, ws_Resize, false},
      {"lasso", [&] { MouseDown({400, 20}), MouseTo({450, 60}); }, ws_Lasso, false},
      {"segment", [&] { Click({100, 300}), MouseDown({100, 300}), MouseTo({100, 320}); }, ws_MoveSegment, false},
      {"end", [&] { Click({100, 300}), MouseDown({20, 300}), MouseTo({40, 320}); }, ws_MoveLineEnd, false},
  };
  for (const Case& c : cases) {
    // Without this a symbol left active by the case before would change what the next press grips.
    diagram->SetActiveSymbol(nullptr);
    Forget();
    c.arm();
    ASSERT_EQ(window->State(), c.state) << c.name;
    Press(Qt::Key_Escape);
    EXPECT_EQ(window->State(), ws_Idle) << c.name;
    EXPECT_EQ(window->Rubber().kind, RubberFigure::None) << c.name;
    EXPECT_EQ(host.Received(cbt_CancelNew), c.cancelNew) << c.name;
    // The button comes up after the cancel. This release must not complete the action that was
    // dropped.
    MouseUp({450, 60});
    EXPECT_FALSE(host.Received(cbt_EndMoveBox) || host.Received(cbt_EndResizeBox) || host.Received(cbt_NewLine) ||
                 host.Received(cbt_NewBox) || host.Received(cbt_UndoSaved))
        << c.name;
  }
  EXPECT_EQ(box->X, 100);
  EXPECT_EQ(line->Points().Count(), 3);
}

// The box far below makes the diagram taller than the window, as otherwise there would be nothing
// to scroll.
TEST_F(InteractionTest, DraggingAtTheBottomEdgeScrolls) {
  Box(100, 1500, 100, 50);
  Settle();
  ASSERT_GT(window->VerticalRange(), 400);
  MouseDown({20, 20});
  MouseTo({20, 200});
  EXPECT_EQ(window->Vpos(), 0);
  // At 398 the mouse is next to the lower edge of the 400 high window, so the view scrolls by 20.
  // The same pixel now shows 398 + 20 = 418, and the lasso grows to it without a further event.
  MouseTo({20, 398});
  EXPECT_EQ(window->Vpos(), 20);
  EXPECT_EQ(window->MouseY(), 418) << "the mouse point follows the scrolled view";
  EXPECT_EQ(window->Rubber().rect.bottom, 418);
  MouseUp({20, 418});
}

// The border is gripped near x 800 and drawn to 400. Half the width on the same paper means twice
// the size, hence a print zoom of 2000.
TEST_F(InteractionTest, DraggingThePageBorderFitsThePrintZoom) {
  session.SetPrinter(std::make_unique<FixedPagePrinter>());
  Settle();
  session.SetOption(2, 1);
  MouseTo({801, 50}, Qt::NoButton);
  EXPECT_EQ(window->CursorCode(), cr_SizeWE);
  MouseDown({801, 50});
  EXPECT_EQ(window->State(), ws_PageBorder);
  MouseTo({400, 50});
  EXPECT_EQ(window->Rubber().rect, (GERect{0, 0, 400, 550})) << "the page keeps its proportions";
  MouseUp({400, 50});
  EXPECT_EQ(diagram->GetPrintZoom(), 2000);
}

// The second move stays within the box and is silent; leaving it reports 0. The number reported is
// the box's ExtId1, not its own number. The raw record is compared because Calls filters out this
// callback.
TEST_F(InteractionTest, HoveringReportsEachSymbolOnce) {
  GEBox* box = Box(100, 100, 100, 50);
  box->ExtId1 = 77;
  Settle();
  MouseTo({120, 120}, Qt::NoButton);
  MouseTo({130, 125}, Qt::NoButton);
  MouseTo({400, 300}, Qt::NoButton);
  EXPECT_EQ(host.calls, (Strings{Call(cbt_MouseOverSymbol, 0, 0, 77), Call(cbt_MouseOverSymbol, 0, 0, 0)}));
}

// The click makes the box active first. Its borders lie at x 100 and 200 and y 100 and 150, so the
// points hit the inside, the left and lower border, two corners and empty space.
TEST_F(InteractionTest, CursorsFollowTheActiveBoxBorders) {
  Box(100, 100, 100, 50);
  Settle();
  Click({150, 120});
  const std::pair<QPoint, int32_t> cases[] = {{{150, 120}, cr_Move},   {{100, 120}, cr_SizeWE}, {{150, 150}, cr_SizeNS},
                                             {{100, 100}, cr_SizeNWSE}, {{200, 100}, cr_SizeNESW}, {{400, 300}, cr_Default}};
  for (const auto& [at, cursor] : cases) {
    MouseTo(at, Qt::NoButton);
    EXPECT_EQ(window->CursorCode(), cursor) << at.x() << "," << at.y();
  }
}

// The earlier click has set the active symbol, which is the one whose action is called. The double
// click report itself carries 0 in place of a symbol number.
TEST_F(InteractionTest, DoubleClickReportsAndCallsTheActiveSymbolsAction) {
  GEBox* box = Box(100, 100, 100, 50);
  Settle();
  Click({150, 120});
  Forget();
  Send(QEvent::MouseButtonDblClick, {150, 120}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(Calls(), (Strings{Call(cbt_MouseDblClick, 150, 120, 0), Call(cbt_CallAction, -1, -1, box->GetId())}));
}

// During the move of a box a right click has no use, unlike when a line is drawn, so it beeps. On
// the idle window the same click goes to the host.
TEST_F(InteractionTest, RightClickInADragBeepsAndOnTheIdleWindowIsReported) {
  Box(100, 100, 100, 50);
  Settle();
  Click({150, 120});
  MouseDown({150, 120});
  MouseTo({170, 130});
  Click({170, 130}, Qt::RightButton);
  EXPECT_EQ(beeps, 1);
  MouseUp({170, 130});
  Forget();
  Click({400, 300}, Qt::RightButton);
  EXPECT_EQ(host.codes.back(), cbt_RightMouseUp);
}

}  // namespace
