/*
 * Checks what selecting, activating, hit testing, navigating, aligning, moving and painting do to
 * a diagram built on the spot. Tests place boxes, lines and forks at fixed coordinates, call the
 * operation and compare the outcome with numbers that follow from that geometry. Those about
 * notifications also compare the callbacks the host recorded, and empty that record after their
 * setup, because setup calls report too. The painting tests read the calls recorded by a back end
 * instead.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "darvik/diagram.h"
#include "platform/testing/small_stack.h"
#include "plano/lines.h"
#include "plano/paint_back_ends.h"
#include "plano/painter.h"
#include "tests/scripted_host.h"

namespace {

using plano_test::Callback;
using platform::testing::runOnSmallStack;

struct SelectionTest : plano_test::HostedDiagramFixture, ::testing::Test {
  // xy holds x and y in turn, so four numbers make a line of two points. A null end leaves that
  // end attached to nothing.
  GELine* Line(GEGraphicalSymbol* from, GEGraphicalSymbol* to, std::vector<int32_t> xy) {
    GELine* line = diagram.CreateLineBetween(nullptr, from, to, 0);
    line->SetPoints(int32_t(xy.size() / 2), xy.data());
    return line;
  }
};

TEST_F(SelectionTest, SelectingWhileABoxIsActiveMakesItInactiveFirst) {
  GEBox* a = PlacedBox(0, 0);
  GEBox* b = PlacedBox(0, 300);
  diagram.SetActiveSymbol(a);
  host.calls.clear();
  diagram.Select(b);
  // The whole list is compared, so order counts: the deactivation, carrying id 0, must come before
  // the selection carrying b's id.
  EXPECT_EQ(host.calls, (std::vector<Callback>{{cbt_SetActiveSymbol, 0, 0, 0}, {cbt_SelectSymbol, 0, 0, b->GetId()}}));
  EXPECT_EQ(diagram.GetActiveSymbol(), nullptr);
  EXPECT_EQ(a->Active, 0);
  EXPECT_EQ(b->Selected, 1);
}

TEST_F(SelectionTest, MakingASymbolActiveEmptiesTheSelectionAndRaisesIt) {
  GEBox* a = PlacedBox(0, 0);
  GEBox* b = PlacedBox(50, 10);
  diagram.Select(b);
  host.calls.clear();
  diagram.SetActiveSymbol(a);
  // Emptying the selection is reported with id 0, not b's id, and before the activation.
  EXPECT_EQ(host.calls, (std::vector<Callback>{{cbt_UnselectSymbol, 0, 0, 0}, {cbt_SetActiveSymbol, 0, 0, a->GetId()}}));
  EXPECT_EQ(diagram.GetSelectionSize(), 0);
  EXPECT_EQ(b->Selected, 0);
  // a was created first and stood at index 0; index 1 of two boxes is the end of the list.
  EXPECT_EQ(diagram.GetBox(1), a);
}

TEST_F(SelectionTest, NoActiveSymbolMadeInactiveReportsNothingButEmptiesTheSelection) {
  GEBox* a = PlacedBox(0, 0);
  host.calls.clear();
  diagram.SetActiveSymbol(nullptr);
  EXPECT_TRUE(host.calls.empty());
  diagram.Select(a);
  host.calls.clear();
  diagram.SetActiveSymbol(nullptr);
  // No symbol was active, so no cbt_SetActiveSymbol accompanies the report of the emptied
  // selection.
  EXPECT_EQ(host.calls, (std::vector<Callback>{{cbt_UnselectSymbol, 0, 0, 0}}));
  EXPECT_EQ(diagram.GetSelectionSize(), 0);
}

TEST_F(SelectionTest, ALassoTogglesAndASingleCatchBecomesActive) {
  GEBox* a = PlacedBox(0, 0, 100, 30);
  GEBox* b = PlacedBox(200, 0, 100, 30);
  diagram.Select(a);
  diagram.Select(b);
  host.calls.clear();
  // Mode 0 toggles what it catches: the rectangle reaches a, which spans 0 to 100, but not b,
  // which starts at 200, so a leaves the selection of two.
  diagram.SelectInRect(-10, -10, 150, 50, 0);
  EXPECT_EQ(host.calls.front(), (Callback{cbt_UnselectSymbol, 0, 0, a->GetId()}));
  // Only b is left: it becomes the active symbol and the selection empties.
  EXPECT_EQ(diagram.GetActiveSymbol(), b);
  EXPECT_EQ(diagram.GetSelectionSize(), 0);
}

TEST_F(SelectionTest, LassoModesTakeBoxesThatMeetAndLinesThatCross) {
  GEBox* a = PlacedBox(0, 0, 100, 30);
  PlacedBox(500, 0, 100, 30);
  GELine* line = Line(nullptr, nullptr, {50, 100, 300, 100});
  // The corner 90, 20 lies inside a, and meeting the box is enough; it need not be enclosed. Mode
  // 1 leaves the line alone: a second catch would have kept a from becoming active.
  diagram.SelectInRect(90, 20, 200, 200, 1);
  EXPECT_EQ(diagram.GetActiveSymbol(), a);
  // Lets the second lasso start with neither an active symbol nor a selection.
  diagram.SetActiveSymbol(nullptr);
  // Mode 2 takes the line too, although both its ends lie outside the rectangle, so crossing is
  // what counts. Two catches stay selected and neither becomes active.
  diagram.SelectInRect(90, 20, 200, 200, 2);
  EXPECT_EQ(diagram.GetSelectedCount(kClassBox), 1);
  EXPECT_EQ(diagram.GetSelectedCount(kClassLine), 1);
  EXPECT_EQ(diagram.GetSelected(kClassLine, 0), line);
  // An index past the last selected symbol of a class gives null.
  EXPECT_EQ(diagram.GetSelected(kClassLine, 1), nullptr);
  EXPECT_EQ(diagram.GetSelected(11, 0), nullptr);
}

TEST_F(SelectionTest, SelectedCountsByClass) {
  PlacedBox(0, 0);
  PlacedBox(0, 300);
  diagram.CreateForkFrom(nullptr);
  diagram.SelectClass(kClassBox);
  // Selecting a second class adds to the selection; the boxes stay in it.
  diagram.SelectClass(kClassFork);
  // Class 0 counts across classes: two boxes and one fork make 3.
  EXPECT_EQ(diagram.GetSelectedCount(0), 3);
  EXPECT_EQ(diagram.GetSelectedCount(kClassBox), 2);
  EXPECT_EQ(diagram.GetSelectedCount(kClassFork), 1);
  diagram.ClearSelection();
  EXPECT_EQ(diagram.GetSelectionSize(), 0);
}

TEST_F(SelectionTest, TogglingARootLineTogglesItsForkFirst) {
  GEBox* a = PlacedBox(0, 0);
  GEFork* fork = diagram.CreateForkFrom(nullptr);
  GELine* root = diagram.CreateRoot(nullptr, a, fork, 0);
  diagram.ToggleSelection(root);
  EXPECT_EQ(fork->Selected, 1);
  EXPECT_EQ(root->Selected, 1);
  diagram.ToggleSelection(root);
  EXPECT_EQ(diagram.GetSelectionSize(), 0);
  // The root's own report comes last, so the fork was toggled before it.
  EXPECT_EQ(host.calls.back(), (Callback{cbt_UnselectSymbol, 0, 0, root->GetId()}));
}

TEST_F(SelectionTest, TheSelectionRectangleCountsLinesWithSelectedOrFreeEnds) {
  GERect rect;
  // With nothing selected there is no rectangle, and the call says so by returning false.
  EXPECT_FALSE(diagram.GetSelectionRect(rect));
  GEBox* a = PlacedBox(0, 0, 100, 30);
  GEBox* b = PlacedBox(0, 300, 100, 30);
  Line(a, b, {50, 30, 50, 300});
  Line(nullptr, nullptr, {400, 400, 500, 500});
  diagram.Select(a);
  ASSERT_TRUE(diagram.GetSelectionRect(rect));
  // a alone would give 0, 0, 100, 30. The line with two free ends counts without being selected
  // and stretches the rectangle to its point 500, 500. The line from a to b lies inside and does
  // not show in the result.
  EXPECT_EQ(rect, (GERect{0, 0, 501, 501}));  // a line's points cover their pixel
}

TEST_F(SelectionTest, BoxesPinsAndLabelsAreHitTopmostFirst) {
  GEBox* outer = PlacedBox(0, 0, 400, 300);
  GEBox* inner = PlacedBox(50, 50, 100, 50, outer);
  GEPin* pin = inner->AddPin(nullptr);
  pin->SetPosition(145, 70);
  GECompartment* label = outer->CreateCompartment(nullptr);
  label->SetAdjustment(8);
  label->X = 0;
  // Below outer, whose bottom is 300, so the point 20, 315 can reach outer only through its label.
  label->Y = 310;
  label->Width = 60;
  label->Height = 14;
  // The point lies in both boxes; the contained one is on top and wins.
  EXPECT_EQ(diagram.SymbolAt(60, 60), inner);
  EXPECT_EQ(diagram.SymbolAt(10, 10), outer);
  EXPECT_EQ(diagram.SymbolAt(500, 10), nullptr);
  // This point is inside inner as well, 2 off the pin's position; the pin goes before the box that
  // carries it.
  EXPECT_EQ(diagram.BoxOrPinAt(147, 72), pin);
  EXPECT_EQ(diagram.SymbolWithLabelsAt(20, 315), outer);
  EXPECT_EQ(diagram.SymbolAt(20, 315), nullptr);
  GEGraphicalSymbol* found = nullptr;
  EXPECT_TRUE(diagram.AnySymbolAt(60, 60, found));
  EXPECT_EQ(found, inner);
  EXPECT_FALSE(diagram.AnySymbolAt(900, 900, found));
}

TEST_F(SelectionTest, LinesForksAndFreeCommentsAreHit) {
  GELine* line = Line(nullptr, nullptr, {0, 100, 300, 100});
  GEFork* fork = diagram.CreateForkFrom(nullptr);
  fork->X = 500;
  fork->Y = 500;
  GEFreeComment* comment = diagram.CreateFreeCommentFrom(nullptr);
  comment->SetPosition(600, 0);
  EXPECT_EQ(diagram.LineAt(150, 101, nullptr), line);
  // The third argument names a line to pass over, here the one that was just hit.
  EXPECT_EQ(diagram.LineAt(150, 101, line), nullptr);
  // Two off the line, one more than LineAt was asked for above.
  EXPECT_EQ(diagram.LineNear(150, 102, nullptr), line);
  EXPECT_EQ(diagram.ForkAt(503, 497), fork);
  EXPECT_EQ(diagram.FreeCommentAt(600, 0), comment);
  EXPECT_EQ(diagram.FreeCommentAt(750, 0), nullptr);
}

TEST_F(SelectionTest, TheFatherOfAMovedBoxIsFoundForTheNarrowedRectangle) {
  // 0, 0 to 100, 40 is tested as 25, 10 to 75, 30.
  GEBox* fits = PlacedBox(24, 9, 52, 22);
  // fits spans 24, 9 to 76, 31, one beyond the narrowed rectangle on each side.
  EXPECT_EQ(diagram.FatherFor(0, 0, 100, 40), fits);
  // The right edge now falls on 75, the narrowed rectangle's own edge, and touching it is not
  // enough to be the father.
  fits->SetSize(51, 22);
  EXPECT_EQ(diagram.FatherFor(0, 0, 100, 40), nullptr);
  GEBox* inner = PlacedBox(20, 5, 60, 30, fits);
  fits->SetSize(200, 200);
  fits->SetPosition(0, 0);
  // Both boxes now surround the narrowed rectangle; the innermost is chosen.
  EXPECT_EQ(diagram.FatherFor(0, 0, 100, 40), inner);
  // A selected box is passed over as a father, which leaves the box around it.
  diagram.Select(inner);
  EXPECT_EQ(diagram.FatherFor(0, 0, 100, 40), fits);
}

TEST_F(SelectionTest, UpNavigationScoresDistancePlusTwiceTheSideways) {
  GEBox* active = PlacedBox(200, 300, 100, 20);
  GEBox* far = PlacedBox(180, 270, 100, 20);   // centre 230, 280: 20 up, 30 aside: 80
  GEBox* near = PlacedBox(160, 250, 100, 20);  // centre 210, 260: 40 up, 10 aside: 60
  diagram.SetActiveSymbol(active);
  diagram.ActivateNearestUp();
  // Distances run from the active box's corner 200, 300. From its centre 250, 310 the other box
  // would win, with 30 + 2 * 20 = 70 against 50 + 2 * 40 = 130, so this result also fixes the
  // reference point.
  EXPECT_EQ(diagram.GetActiveSymbol(), near);
  (void)far;
}

TEST_F(SelectionTest, LeftAndRightFollowTheForkTree) {
  GEBox* root = PlacedBox(0, 0);
  GEBox* leaf = PlacedBox(500, 500);
  GEFork* fork = diagram.CreateForkFrom(nullptr);
  diagram.CreateRoot(nullptr, root, fork, 0);
  diagram.CreateBranch(nullptr, fork, leaf, 0);
  diagram.SetActiveSymbol(root);
  // The step follows root, fork and branch to the branch's end box; going left leads back the same
  // way.
  diagram.ActivateNearestRight();
  EXPECT_EQ(diagram.GetActiveSymbol(), leaf);
  diagram.ActivateNearestLeft();
  EXPECT_EQ(diagram.GetActiveSymbol(), root);
  EXPECT_EQ(diagram.BranchForBox(leaf, root), fork->Branches().front());
  // The second argument is the box at the fork's root, and leaf is the root of none.
  EXPECT_EQ(diagram.BranchForBox(leaf, leaf), nullptr);
  EXPECT_EQ(diagram.ForkOfRoot(root), fork);
}

TEST_F(SelectionTest, ABoxNearAForkJoinsIt) {
  GEBox* root = PlacedBox(0, 0);
  GEBox* leaf = PlacedBox(100, 200, 100, 30);
  GEFork* fork = diagram.CreateForkFrom(nullptr);
  fork->X = 150;
  fork->Y = 150;
  diagram.CreateRoot(nullptr, root, fork, 0);
  diagram.CreateBranch(nullptr, fork, leaf, 0);
  GEBox* other = PlacedBox(400, 500, 100, 30);
  // Horizontal fork: within 40 of its y and between the spans of its point and end boxes.
  EXPECT_EQ(diagram.ForkForPoint(other, -230, -340), fork);
  // At 170, 200 it is 50 away, past the limit of 40.
  EXPECT_EQ(diagram.ForkForPoint(other, -230, -300), nullptr);
  // A branch stays with its fork while it moves little.
  EXPECT_EQ(diagram.ForkForPoint(leaf, 10, 10), fork);
}

TEST_F(SelectionTest, AlignAndSizeFollowsTheFirstSelectedBox) {
  // A manual diagram: the layout library leaves the aligned boxes where they are put.
  diagram.LayoutType = 1;
  diagram.LayoutDiagram()->SetLayoutStyle(layoutMode::manual);
  GEBox* ref = PlacedBox(100, 100, 100, 40);
  GEBox* other = PlacedBox(300, 250, 60, 20);
  GEBox* elsewhere = PlacedBox(0, 500, 400, 200);
  GEBox* inside = PlacedBox(10, 520, 30, 30, elsewhere);
  diagram.Select(ref);
  diagram.Select(other);
  diagram.Select(inside);
  diagram.AlignAndSize(1, 3, 1, 0);
  // Widths become the largest, heights the smallest; centres on 150, tops stay.
  EXPECT_EQ(ref->Height, 20);
  EXPECT_EQ(other->Width, 100);
  EXPECT_EQ(other->Height, 20);
  // The centre 150 less half the new width of 100; half the old width of 60 would give 120, so the
  // new size must be in place before centring.
  EXPECT_EQ(other->X, 100);
  EXPECT_EQ(other->Y, 250);
  // Selected, but held by another container than ref, so it keeps its place.
  EXPECT_EQ(inside->X, 10);
  // cbt_UndoSaved carries the kind of step in mouseY.
  EXPECT_EQ(host.CallsOf(cbt_UndoSaved).back().mouseY, ut_Reposition);
}

TEST_F(SelectionTest, MovingABoxCarriesItsTree) {
  GEBox* root = PlacedBox(0, 0);
  GEBox* leaf = PlacedBox(0, 300);
  GEFork* fork = diagram.CreateForkFrom(nullptr);
  fork->X = 75;
  fork->Y = 150;
  GELine* rootLine = diagram.CreateRoot(nullptr, root, fork, 0);
  diagram.CreateBranch(nullptr, fork, leaf, 0);
  root->Flags = leaf->Flags = 0;
  diagram.MoveBoxWithSubtree(root, 10, 20);
  EXPECT_EQ(fork->X, 85);
  EXPECT_EQ(leaf->Y, 320);
  EXPECT_NE(rootLine->Flags & kChangedPosition, 0);
  // With this layout type the fork is not carried along: it stays at 85 rather than going to 95.
  diagram.LayoutType = 1;
  diagram.MoveBoxWithSubtree(root, 10, 20);
  EXPECT_EQ(fork->X, 85);
}

// A tree one box wide, each box the root of a fork whose one branch ends on the next box: its
// top box moved as a drag's end moves it takes every box along, however deep the tree.
TEST_F(SelectionTest, MovingABoxCarriesItsTreeHoweverDeep) {
  // A walk that called itself once per level would run out of this stack long before 100000
  // levels.
  runOnSmallStack([&] {
    constexpr int32_t kLevels = 100000;
    GEBox* top = PlacedBox(0, 0);
    GEBox* box = top;
    for (int32_t level = 1; level < kLevels; ++level) {
      GEFork* fork = diagram.CreateForkFrom(nullptr);
      ASSERT_TRUE(diagram.CreateRoot(nullptr, box, fork, 0));
      box = PlacedBox(300, 40 * (level % 100));
      ASSERT_TRUE(diagram.CreateBranch(nullptr, fork, box, 0));
      box->Flags = 0;
    }
    top->Flags = 0;
    diagram.MoveBoxWithSubtree(top, 10, 20);
    EXPECT_EQ(top->X, 10);
    EXPECT_EQ(box->X, 310);
    // top has index 0, so a box's index equals its level: box 50000 started at 40 * 0 and ends at
    // 20.
    EXPECT_EQ(diagram.Boxes()[kLevels / 2]->Y, 40 * (kLevels / 2 % 100) + 20);
  });
}

TEST_F(SelectionTest, TheContentsRectangleSpansTheSymbolsWithAMargin) {
  // An empty diagram still has a rectangle with an area.
  EXPECT_EQ(diagram.GetContentsRect(), (GERect{0, 0, 20, 20}));
  EXPECT_EQ(diagram.GetExtent(), (GERect{10, 10, 30, 30}));
  PlacedBox(100, 100, 150, 25);
  // The box ends at 250, 125 and the margin adds 10 to both; the left and top stay at 0 instead of
  // following the box to 90.
  EXPECT_EQ(diagram.GetContentsRect(), (GERect{0, 0, 260, 135}));
  EXPECT_EQ(diagram.GetSymbolsRect(), (GERect{100, 100, 250, 125}));
}

TEST_F(SelectionTest, PaintingWithSelectionDrawsOnlyMirroredSymbolsAndFramesTheSelection) {
  GEBox* a = PlacedBox(0, 0, 100, 30);
  PaintSettings settings;
  RecordingBackEnd record;
  GEPainter painter(record, kPaintScreen, settings);
  painter.SetClipRect(-100, -100, 1000, 1000);
  diagram.PaintWithSelection(painter, false, {-100, -100, 1000, 1000});
  // Before the first Refresh the box exists in the diagram but yields no shape.
  EXPECT_TRUE(record.Shapes().empty());
  diagram.Refresh();
  diagram.Paint(painter, {-100, -100, 1000, 1000});
  const size_t plain = record.Shapes().size();
  EXPECT_GT(plain, 0u);
  // Leaves only the second painting's shapes to be compared with plain.
  record.calls.clear();
  diagram.Select(a);
  diagram.Select(PlacedBox(300, 0, 100, 30));
  diagram.PaintWithSelection(painter, false, {-100, -100, 1000, 1000});
  EXPECT_GT(record.Shapes().size(), plain);
}

// The selection is a dashed frame around the symbols, never a filled rectangle over them; a
// selected container is drawn again with what it holds, which stays on top.
TEST_F(SelectionTest, TheSelectionFrameHidesNothing) {
  GEBox* container = PlacedBox(0, 0, 400, 300);
  PlacedBox(50, 50, 100, 30, container);
  GEBox* other = PlacedBox(500, 0, 100, 30);
  diagram.Refresh();
  PaintSettings settings;
  RecordingBackEnd record;
  GEPainter painter(record, kPaintScreen, settings);
  painter.SetClipRect(-100, -100, 1000, 1000);
  diagram.Paint(painter, {-100, -100, 1000, 1000});
  const std::vector<std::string> plain = record.Shapes();
  record.calls.clear();
  diagram.Select(container);
  diagram.Select(other);
  diagram.PaintWithSelection(painter, false, {-100, -100, 1000, 1000});
  // The frame's area goes out with no pen before its dashes are drawn round it.
  std::string brush, pen;
  int frames = 0;
  // A polygon call does not name its pen and brush, so the loop remembers the latest of each as it
  // replays the record.
  for (const std::string& call : record.calls) {
    if (call.rfind("brush", 0) == 0) brush = call;
    if (call.rfind("pen", 0) == 0) pen = call;
    // Only a polygon drawn without a pen is the frame's area; other calls are skipped.
    if (call.rfind("polygon", 0) != 0 || pen != "pen null") continue;
    ++frames;
    EXPECT_EQ(brush, "brush null") << call;
  }
  // Two selected symbols share one frame.
  EXPECT_EQ(frames, 1);
  // The container's redrawing ends with what it holds, as the plain painting does.
  ASSERT_EQ(plain.size(), 3u) << "container, inner box, other box";
  const std::vector<std::string> shapes = record.Shapes();
  // Drawing the container again without its content would count it twice and the inner box once,
  // leaving the inner box covered.
  EXPECT_EQ(std::count(shapes.begin(), shapes.end(), plain[1]), std::count(shapes.begin(), shapes.end(), plain[0]));
}

}  // namespace
