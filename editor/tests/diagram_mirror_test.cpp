/*
 * Pins down how an editor's diagram model is pushed into a layout library and how the resulting
 * geometry is read back. A typical test builds boxes, pins, forks and lines, raises change flags,
 * calls Refresh and then compares fields of the model with the layout objects that now stand
 * behind them. The scripted host records callbacks, window requests and extents, so side effects
 * can be checked along with geometry. The sequence-diagram tests reuse the same fixture with
 * another layout setting, and a small parameter table checks the stretch arithmetic without a
 * diagram.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "darvik/diagram.h"
#include "darvik/objects.h"
#include "diagram/stretch.h"
#include "plano/lines.h"
#include "tests/capture.h"
#include "tests/scripted_host.h"

namespace {

// GoogleTest constructs the fixture anew for each test, so flags, layout modes and recorded host
// calls never carry over from one test to the next.
struct MirrorTest : plano_test::HostedDiagramFixture, ::testing::Test {
  // Assigning Flags replaces whatever creation set, leaving contents as the one change. With no
  // position flag, finding a place for the box is left to the refresh.
  GEBox* UnplacedBox() {
    GEBox* box = diagram.CreateBoxFrom(nullptr);
    box->Flags = kChangedContents;
    return box;
  }
  // xy holds x and y alternately, so half its size is the number of points and an empty list gives
  // a line with none. The buffer lives only until this helper returns.
  GELine* Line(GEGraphicalSymbol* from, GEGraphicalSymbol* to, std::vector<int32_t> xy) {
    GELine* line = diagram.CreateLineBetween(nullptr, from, to, 0);
    line->SetPoints(int32_t(xy.size() / 2), xy.data());
    return line;
  }
  // The cast is unchecked and holds for boxes only. Call it after a refresh, since before that
  // there may be no layout object to read.
  GNode* NodeOf(const GEBox* box) { return static_cast<GNode*>(box->LayoutObject); }
};

TEST_F(MirrorTest, EveryObjectGetsItsLayoutObjectAndTheReadBackClearsTheFlags) {
  GEBox* a = PlacedBox(20, 20);
  GEBox* b = PlacedBox(20, 300);
  GEPin* pin = b->AddPin(nullptr);
  pin->SetProportional(0, -1);
  GELine* line = Line(a, pin, {95, 45, 95, 300});
  GEFork* fork = diagram.CreateForkFrom(nullptr);
  fork->X = 400;
  fork->Y = 100;
  // X and Y are written straight to the fields here, so the change is announced by hand.
  fork->SetFlag(kChangedPosition);
  diagram.Refresh();
  EXPECT_NE(a->LayoutObject, nullptr);
  EXPECT_NE(pin->LayoutObject, nullptr);
  EXPECT_NE(line->GetPath(), nullptr);
  EXPECT_NE(fork->LayoutObject, nullptr);
  // Both sides must agree after the read-back: the node's rectangle is compared with the box's
  // fields as they are now, not with the numbers given at creation.
  EXPECT_EQ(NodeOf(a)->GetRect(), (GRectangle{a->X, a->Y, a->Width, a->Height}));
  for (GEGraphicalObject* o : std::initializer_list<GEGraphicalObject*>{a, b, pin, line, fork}) EXPECT_EQ(o->Flags, 0);
  EXPECT_TRUE(diagram.IsModified());
  // An assertion rather than an expectation, because back() on an empty vector is undefined.
  ASSERT_FALSE(host.extents.empty());
  EXPECT_EQ(host.extents.back().first, 0);
}

// The model's setters can end a line on one fork at both ends; the layout library makes no path
// for it, and the push goes on without one.
TEST_F(MirrorTest, ALineFromAForkToItselfGetsNoPath) {
  GEBox* a = PlacedBox(20, 20);
  GEFork* fork = diagram.CreateForkFrom(nullptr);
  fork->X = 400;
  fork->Y = 100;
  fork->SetFlag(kChangedPosition);
  GELine* root = Line(a, fork, {95, 45, 400, 100});
  GELine* loop = Line(a, fork, {400, 100, 400, 200, 400, 100});
  // The line is created from the box and then moved over, which leaves the fork at both ends. The
  // ordinary line beside it shows that the rest of the push still completes.
  loop->SetStart(fork);
  diagram.Refresh();
  EXPECT_EQ(loop->GetPath(), nullptr);
  EXPECT_NE(root->GetPath(), nullptr);
  EXPECT_NE(fork->LayoutObject, nullptr);
}

TEST_F(MirrorTest, ThreeUnplacedBoxesInAnEmptyDiagramAreLaidOutWhole) {
  // 3 / 2 < 3: the whole diagram is laid out instead of placing the new boxes one by one.
  diagram.LayoutType = 1;
  diagram.LayoutDiagram()->SetLayoutStyle(layoutMode::manual);
  for (int i = 0; i < 3; ++i) UnplacedBox();
  diagram.Refresh();
  for (auto& box : diagram.Boxes()) EXPECT_NE(box->LayoutObject, nullptr);
  // Laying out the whole diagram must leave the manual mode set above in force.
  EXPECT_EQ(diagram.LayoutDiagram()->GetLayoutMode(), layoutMode::manual);
}

TEST_F(MirrorTest, TwoUnplacedBoxesAmongFourPlacedOnesArePlacedNearTheirNeighbours) {
  GEBox* placed[4];
  for (int i = 0; i < 4; ++i) placed[i] = PlacedBox(20 + 300 * i, 20);
  // This refresh gives the four placed boxes their layout objects, so the next one finds two new
  // boxes among six. By the measure of the test above, 6 / 2 = 3 is not below 2, and they are
  // placed singly.
  diagram.Refresh();
  GEBox* a = UnplacedBox();
  GEBox* b = UnplacedBox();
  Line(placed[0], a, {});
  Line(placed[3], b, {});
  diagram.Refresh();
  // Placed by PositionNew near their neighbours, not left at the unplaced corner.
  EXPECT_LT(std::abs(a->X - placed[0]->X), 300);
  // The placed boxes stand 300 apart, so a distance below 300 puts the new box closer to its
  // neighbour than the next placed box is.
  EXPECT_LT(std::abs(b->X - placed[3]->X), 300);
  EXPECT_LT(std::abs(a->Y - placed[0]->Y), 100);
}

// Between the move and the next refresh the box is painted and hit where it now is: its pins
// and outside labels must be there with it, and the refresh must leave them there.
TEST_F(MirrorTest, AMovedBoxTakesItsPinsAndOutsideLabelsAlong) {
  GEBox* box = PlacedBox(100, 100, 150, 60);
  GEPin* pin = box->AddPin(nullptr);
  pin->SetProportional(1, 0.5f);
  GECompartment* label = box->CreateCompartment(nullptr);
  label->SetText(u"label");
  // The adjustment puts this label outside the box; the other compartment keeps the default and
  // lies inside. The two use different coordinates: the outside label has to be shifted with the
  // box, while the inside one must keep its numbers.
  label->SetAdjustment(1);
  GECompartment* inside = box->CreateCompartment(nullptr);
  inside->SetText(u"inside");
  diagram.Refresh();
  const GPoint pinAt{pin->X, pin->Y}, labelAt{label->X, label->Y}, insideAt{inside->X, inside->Y};
  box->MoveBy(40, 30);
  EXPECT_EQ((GPoint{pin->X, pin->Y}), (GPoint{pinAt.x + 40, pinAt.y + 30}));
  EXPECT_EQ((GPoint{label->X, label->Y}), (GPoint{labelAt.x + 40, labelAt.y + 30}));
  EXPECT_EQ((GPoint{inside->X, inside->Y}), insideAt) << "inside compartments lie relative to the box";
  // Guards against a second shift: if the refresh applied the move again, the pin would end 80 and
  // 60 away from where it began instead of 40 and 30.
  diagram.Refresh();
  EXPECT_EQ((GPoint{box->X, box->Y}), (GPoint{140, 130}));
  EXPECT_EQ((GPoint{pin->X, pin->Y}), (GPoint{pinAt.x + 40, pinAt.y + 30}));
  EXPECT_EQ((GPoint{label->X, label->Y}), (GPoint{labelAt.x + 40, labelAt.y + 30}));
}

TEST_F(MirrorTest, ATwoPointRectilinearLineIsRoutedOnlyWhenItsEndsLieFarApartBothWays) {
  GEBox* a = PlacedBox(0, 0, 100, 40);
  GEBox* b = PlacedBox(150, 150, 100, 40);
  GEBox* c = PlacedBox(600, 0, 100, 40);
  GEBox* d = PlacedBox(700, 150, 100, 40);
  // These ends lie 150 apart in both directions, which is enough for routing. On the next line
  // they are 100 and 110 apart, and the given points are kept and only made rectilinear.
  GELine* routed = Line(a, b, {50, 20, 200, 170});
  GELine* kept = Line(c, d, {650, 40, 750, 150});
  diagram.Refresh();
  // The routed line runs along the axes.
  const PointCollection& p = routed->Points();
  // Ends that differ in both x and y need at least one corner, hence three points or more.
  ASSERT_GE(p.Count(), 3);
  for (int32_t i = 1; i < p.Count(); ++i) {
    EXPECT_TRUE(p.At(i).x == p.At(i - 1).x || p.At(i).y == p.At(i - 1).y);
  }
  // The router picks the sides it leaves and enters by; given points made rectilinear keep
  // both ends where they were given.
  EXPECT_FALSE(p.At(0).x == 50 && p.At(p.Count() - 1).x == 200);
  ASSERT_GE(kept->Points().Count(), 2);
  EXPECT_EQ(kept->Points().At(0).x, 650);
  // The second point still has x = 650, so the first leg runs straight down from the given start
  // at (650, 40).
  EXPECT_EQ(kept->Points().At(1).x, 650);
}

TEST_F(MirrorTest, ABoxMadeAtAClickedPointIsCentredOnItUnlessItIsASwimlane) {
  for (const int32_t alignment : {0, 1}) {
    GEBox* box = diagram.CreateBoxFrom(nullptr);
    box->SetAlignment(alignment);
    box->SetPosition(400 + 1000 * alignment, 200);
    // Marks the position as a centre. For the plain box the refresh turns it into a top left
    // corner, taking half the width of 150 off x: 400 - 75 = 325. For the swimlane it is taken as
    // the corner already.
    box->SetFlag(kChangedCentrePosition);
    diagram.Refresh();
    if (alignment == 0) {
      EXPECT_EQ(box->X, 400 - 75);
      EXPECT_EQ(box->Y, 200 - 12);
      EXPECT_EQ(NodeOf(box)->swimlane, 0);
    } else {
      EXPECT_EQ(box->X, 1400);
      EXPECT_EQ(box->Y, 200);
      EXPECT_EQ(NodeOf(box)->swimlane, 1);
    }
  }
}

// A free end without points of its own stands beside the symbol at the line's other end, where
// the line costs the router least, and not at the diagram's origin; with points it stands at
// the line's own end point.
TEST_F(MirrorTest, AFreeEndStandsASpacingBesideTheOtherEndUnlessTheLineHasPoints) {
  GEBox* box = PlacedBox(400, 300, 100, 40);
  const int32_t spacing = diagram.LayoutDiagram()->GetDelta();
  GELine* noStart = diagram.CreateLineBetween(nullptr, nullptr, box, kLineRectilinear);
  GELine* noEnd = diagram.CreateLineBetween(nullptr, box, nullptr, kLineRectilinear);
  GELine* drawn = Line(nullptr, box, {420, 100, 420, 300});
  diagram.Refresh();
  // A missing support yields (-1, -1), which matches none of the expected points, so the test
  // fails with a readable difference instead of dereferencing null.
  auto at = [](const GSupport* support) {
    return support ? GPoint{support->rect.x, support->rect.y} : GPoint{-1, -1};
  };
  // The box spans x 400 to 500 and y 300 to 340. A free start stands above the middle of the top
  // edge and a free end below the middle of the bottom edge, both at x = 450.
  EXPECT_EQ(at(noStart->StartSupport), (GPoint{450, 300 - spacing}));
  EXPECT_EQ(at(noEnd->EndSupport), (GPoint{450, 340 + spacing}));
  EXPECT_EQ(at(drawn->StartSupport), (GPoint{420, 100}));
}

TEST_F(MirrorTest, LineEndsAreClippedToAnEllipse) {
  GEBox* a = PlacedBox(0, 0, 100, 60);
  a->GetShape().SetShapeCode(2);
  GEBox* b = PlacedBox(400, 0, 100, 60);
  GELine* line = Line(a, b, {50, 30, 450, 30});
  diagram.Refresh();
  const GPoint start = line->Points().At(0);
  // On the ellipse through the box's edges: ((x - 50) / 50)^2 + ((y - 30) / 30)^2 = 1.
  const double u = (start.x - 50) / 50.0, v = (start.y - 30) / 30.0;
  // On y = 30 the ellipse ends at x = 100, giving u = 1 and v = 0. The tolerance leaves room for
  // whole-number coordinates: x = 98 gives 0.92 and passes, x = 97 gives 0.88 and fails.
  EXPECT_NEAR(u * u + v * v, 1.0, 0.1);
}

TEST_F(MirrorTest, ADiagramThatIsNotShownIsPushedQuietly) {
  // Hiding the diagram must silence window requests and extents, yet the box still has to get its
  // layout object.
  host.shown = false;
  GEBox* box = UnplacedBox();
  box->X = 30;
  box->Y = 40;
  PlacedBox(300, 300);
  diagram.Refresh();
  EXPECT_NE(box->LayoutObject, nullptr);
  EXPECT_TRUE(host.window.requests.empty());
  EXPECT_TRUE(host.extents.empty());
}

TEST_F(MirrorTest, ALayoutLibraryFailureIsLoggedOnceAndTheMirrorRebuiltAtTheNextRefresh) {
  plano_test::LogCapture log;
  GEBox* a = PlacedBox(0, 0);
  GEBox* far = PlacedBox(0, 0);
  far->X = 400000000;  // beyond the coordinate range, where no setter leaves a box
  GELine* line = Line(a, far, {75, 25, 1000, 12});
  diagram.Refresh();
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("coordinates out of range"), std::string::npos);
  // The editor keeps its geometry.
  EXPECT_EQ(far->X, 400000000);
  far->SetPosition(400, 300);
  // The temporary vector lives to the end of this statement, so the pointer is valid during the
  // call. (475, 312) is the box's new corner at (400, 300) plus the same (75, 12) offset to its
  // middle.
  line->SetPoints(2, std::vector<int32_t>{75, 25, 475, 312}.data());
  line->SetFlag(kChangedPosition);
  diagram.Refresh();
  EXPECT_EQ(log.lines.size(), 1u);
  // Exact counts show that the rebuild starts afresh: anything left over from the failed push
  // would appear as extra nodes or paths.
  EXPECT_EQ(diagram.LayoutDiagram()->nodes->Count(), 2);
  EXPECT_EQ(diagram.LayoutDiagram()->pathList->Count(), 1);
  EXPECT_EQ(far->X, 400);
  EXPECT_EQ(line->Flags, 0);
}

// One row of the table: the quotient is the input, kind and factor are the expected step.
struct StretchCase {
  float quotient;
  int32_t kind;
  float factor;
};

class StretchTable : public ::testing::TestWithParam<StretchCase> {};

TEST_P(StretchTable, TheQuotientGivesKindAndFactor) {
  const StretchStep step = StretchStepFor(GetParam().quotient);
  EXPECT_EQ(step.kind, GetParam().kind);
  EXPECT_FLOAT_EQ(step.factor, GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(Quotients, StretchTable,
                         ::testing::Values(StretchCase{1.5f, 1, 0.5f}, StretchCase{0.5f, 3, 0.5f},
                                           StretchCase{-0.2f, 1, -0.2f}, StretchCase{1.0f, 1, 0.0f},
                                           StretchCase{0.0f, 3, 0.0f}));

TEST_F(MirrorTest, StretchingReadsBackWithoutLosingNewObjects) {
  GEBox* a = PlacedBox(0, 0);
  diagram.Refresh();
  // Added after the refresh, so it is still without a layout object when the stretch begins. The
  // stretch has to push it before reading back.
  GEBox* late = PlacedBox(0, 300);
  diagram.Stretch(1.5f);
  EXPECT_NE(late->LayoutObject, nullptr);
  EXPECT_NE(a->LayoutObject, nullptr);
  EXPECT_EQ(host.CallsOf(cbt_UndoSaved).size(), 1u);
}

TEST_F(MirrorTest, RepositioningWithTheMatrixSwitchesTheLayoutModeThereAndBack) {
  PlacedBox(0, 0);
  PlacedBox(300, 0);
  diagram.Refresh();
  // Starting from 3 makes both calls below real changes of layout, and each of them saves an undo
  // state.
  ASSERT_EQ(diagram.Layout, 3);
  diagram.Reposition(8);
  EXPECT_EQ(diagram.LayoutDiagram()->GetLayoutMode(), layoutMode::matrix);
  EXPECT_EQ(diagram.Layout, 8);
  diagram.Reposition(5);
  EXPECT_EQ(diagram.LayoutDiagram()->GetLayoutMode(), layoutMode::automatic);
  EXPECT_EQ(diagram.Layout, 5);
  const auto saved = host.CallsOf(cbt_UndoSaved);
  ASSERT_EQ(saved.size(), 2u);
  // The callback record carries the kind of undo state in mouseY.
  EXPECT_EQ(saved[0].mouseY, ut_Reposition);
}

TEST_F(MirrorTest, AManualDiagramChangesStyleWithoutAnUndoState) {
  diagram.LayoutType = 1;
  // Leaving the manual style records nothing, while going back to it below saves one state. The
  // later count covers both calls.
  diagram.SetLayoutStyle(0);
  EXPECT_EQ(diagram.LayoutType, 0);
  EXPECT_TRUE(host.CallsOf(cbt_UndoSaved).empty());
  diagram.SetLayoutStyle(1);
  EXPECT_EQ(diagram.LayoutDiagram()->GetLayoutMode(), layoutMode::manual);
  EXPECT_EQ(host.CallsOf(cbt_UndoSaved).size(), 1u);
}

struct SequenceTest : MirrorTest {
  SequenceTest() { diagram.Layout = kSequenceLayout; }
  // The line gets no points, since the sequence layout works them out. The label's leading number
  // decides the message's place, and its size is fixed by hand so that the expected coordinates
  // can be exact.
  GELine* Message(GEBox* from, GEBox* to, const char16_t* text) {
    GELine* line = Line(from, to, {});
    GECompartment* c = line->CreateCompartment(nullptr);
    c->SetText(text);
    c->Width = 21;
    c->Height = 14;
    return line;
  }
};

// Creation order is deliberately not the expected order. One box takes part in both messages, one
// in a single message and one in neither; from x = 10 the columns advance by the width of 150 plus
// a gap of 200, giving 10, 360 and 710.
TEST_F(SequenceTest, NewLifelinesStandByTheirMessageCountsTheBusiestLeftmost) {
  GEBox* none = UnplacedBox();
  GEBox* two = UnplacedBox();
  GEBox* one = UnplacedBox();
  Message(two, one, u"1");
  Message(two, two, u"2");
  diagram.Refresh();
  EXPECT_EQ(two->X, 10);
  EXPECT_EQ(one->X, 10 + 150 + 200);
  EXPECT_EQ(none->X, 10 + 2 * (150 + 200));
  EXPECT_EQ(none->Y, 0);
  EXPECT_EQ(host.wholeRepaints, 1);
}

TEST_F(SequenceTest, MessagesGoDownInTheOrderOfTheirNumbersWithTheirLabelsAbove) {
  GEBox* a = PlacedBox(10, 0, 100, 30);
  GEBox* b = PlacedBox(310, 0, 100, 30);
  GELine* ten = Message(a, b, u"10: x");
  GELine* two = Message(b, a, u"2");
  GELine* one = Message(a, a, u"1 self");
  diagram.Refresh();
  // The refresh reorders the diagram's own list of lines. Numbers are compared as numbers, for as
  // text "10" would come before "2", and whatever follows the number is ignored.
  ASSERT_EQ(diagram.GetLine(0), one);
  ASSERT_EQ(diagram.GetLine(1), two);
  ASSERT_EQ(diagram.GetLine(2), ten);
  // top = 30, y = 40; each message first goes down by its labels' height.
  EXPECT_EQ(one->Points().Count(), 4);
  // 40 + 14 = 54 for the first message, then 68 and 82. The self message drops 20 units to y = 74
  // on its way back, but this does not push the next one further down. The x values are the box
  // centres, 10 + 50 = 60 and 310 + 50 = 360.
  EXPECT_EQ(one->Points().At(0), (GPoint{60, 54}));
  EXPECT_EQ(one->Points().At(1), (GPoint{100, 54}));
  EXPECT_EQ(one->Points().At(3), (GPoint{60, 74}));
  EXPECT_EQ(two->Points().At(0), (GPoint{360, 68}));
  EXPECT_EQ(two->Points().At(1), (GPoint{60, 68}));
  // Right to left: the label starts at the right edge of the end box.
  EXPECT_EQ(two->GetCompartment(0)->X, 110);
  EXPECT_EQ(two->GetCompartment(0)->Y, 68 - 14);
  EXPECT_EQ(ten->Points().At(0).y, 82);
}

TEST_F(SequenceTest, LifelinesAndMessagesBeyondTheCoordinateRangeStandAtItsEdge) {
  std::vector<GEBox*> boxes;
  for (int i = 0; i < 10; ++i) {
    boxes.push_back(UnplacedBox());
    // Two such widths plus the margin and gap already exceed the limit, so from the second
    // lifeline on the positions have to be clamped.
    boxes.back()->SetSize(kCoordinateLimit / 2, kCoordinateLimit / 2);
  }
  for (int i = 0; i < 10; ++i) {
    // Replaces the height of 14 set by the helper. Ten labels of half the range would carry the
    // running y far past the limit if it were not held there.
    Message(boxes[0], boxes[1], u"1")->GetCompartment(0)->Height = kCoordinateLimit / 2;
  }
  diagram.Refresh();
  for (GEBox* box : boxes) {
    // Summed in 64 bits so that a misplaced box shows as too large rather than overflowing.
    EXPECT_LE(int64_t{box->X} + box->Width, kCoordinateLimit);
    EXPECT_GE(box->X, 10);
  }
  // Clamping keeps the right edge on the limit, so x is the limit less the box's width. Writing it
  // this way also holds when the limit is odd.
  EXPECT_EQ(boxes.back()->X, kCoordinateLimit - kCoordinateLimit / 2);
  for (const auto& line : diagram.Lines()) {
    for (int32_t k = 0; k < line->Points().Count(); ++k) EXPECT_LE(line->Points().At(k).y, kCoordinateLimit);
  }
  EXPECT_EQ(diagram.Lines().back()->Points().At(0).y, kCoordinateLimit);
}

TEST_F(SequenceTest, ALineWithoutBothEndBoxesKeepsItsPoints) {
  GEBox* a = PlacedBox(10, 0, 100, 30);
  GELine* loose = Message(a, nullptr, u"1");
  loose->SetPoints(2, std::vector<int32_t>{5, 6, 7, 8}.data());
  // Both ends have a box here, but without a label there is no message number, and the points stay
  // as given.
  GELine* silent = Line(a, a, {1, 2, 3, 4});
  diagram.Refresh();
  EXPECT_EQ(loose->Points().At(0), (GPoint{5, 6}));
  EXPECT_EQ(silent->Points().At(0), (GPoint{1, 2}));
}

TEST_F(SequenceTest, ALifelineIsHitWithinFiveUnitsOfItsCentreAtAnyHeight) {
  GEBox* a = PlacedBox(100, 0, 100, 30);
  // The centre is at 100 + 50 = 150, so 147 is 3 away and hits, while 145 is exactly 5 away and
  // misses: the bound is strict. At y = 900 the point is far below the box's bottom edge at 30, so
  // the hit comes from the lifeline.
  EXPECT_EQ(diagram.SymbolAt(147, 900), a);
  EXPECT_EQ(diagram.SymbolAt(145, 900), nullptr);
}

}  // namespace
