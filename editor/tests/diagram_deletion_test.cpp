/*
 * Checks what goes and what stays when symbols are deleted from a diagram, and what the host is
 * asked on the way. A test builds boxes, lines, forks and pins through the fixture, scripts the
 * host's answers, deletes something and compares the recorded callbacks with what the diagram, the
 * session and the layout diagram still hold. Answers are used in order for each callback code, and
 * once they run out the host accepts. Deletion frees symbols, so identifiers needed afterwards are
 * read beforehand. Many tests refresh after deleting, because stale layout data would come to
 * light there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "darvik/diagram.h"
#include "darvik/objects.h"
#include "platform/testing/small_stack.h"
#include "plano/lines.h"
#include "tests/scripted_host.h"

namespace {

using plano_test::Callback;
using platform::testing::runOnSmallStack;

struct DeletionTest : plano_test::HostedDiagramFixture, ::testing::Test {
  // Most tests run with the diagram not shown; the one about repainting turns this on itself.
  DeletionTest() { host.shown = false; }
  // Compares addresses and never reads through the pointer, so it may be called with a symbol that
  // has already been deleted. It looks at boxes, lines and forks; a pin, a compartment or a free
  // comment is not found here.
  bool Has(GEGraphicalSymbol* symbol) const {
    for (auto* list : {&diagram.Boxes()}) {
      for (auto& s : *list) {
        if (s.get() == symbol) return true;
      }
    }
    for (auto& s : diagram.Lines()) {
      if (s.get() == symbol) return true;
    }
    for (auto& s : diagram.Forks()) {
      if (s.get() == symbol) return true;
    }
    return false;
  }
  // A fork with a root line from `root` and one branch to each box.
  GEFork* Tree(GEBox* root, std::vector<GEBox*> ends) {
    // The fork comes first because the root and the branches are attached to it. Branches keep the
    // order of the given boxes, so the first branch leads to the first box.
    GEFork* fork = diagram.CreateForkFrom(nullptr);
    diagram.CreateRoot(nullptr, root, fork, 0);
    for (GEBox* end : ends) diagram.CreateBranch(nullptr, fork, end, 0);
    return fork;
  }
  // Whether every fork names as its root and branches only lines the diagram holds.
  bool ForksNameHeldLines() const {
    // A root may be missing, but one that is named must be held. Comparing addresses finds a
    // dangling pointer without touching the freed line.
    for (const auto& fork : diagram.Forks()) {
      if (fork->Root && !Has(fork->Root)) return false;
      for (GELine* branch : fork->Branches()) {
        if (!Has(branch)) return false;
      }
    }
    return true;
  }
  // The host's deletion callbacks in order, each with the symbol's name.
  std::vector<std::string> Asked(const std::map<int32_t, std::string>& names) const {
    std::vector<std::string> asked;
    // Takes in all recorded calls, whatever their code, so the host's calls must be cleared after
    // the diagram is built. An entry reads like "4 a": the code, then the name, or a question mark
    // for a symbol that is not in the map.
    for (const Callback& call : host.calls) {
      const auto name = names.find(call.symbolId);
      asked.push_back(std::to_string(call.code) + " " + (name == names.end() ? "?" : name->second));
    }
    return asked;
  }
};

TEST_F(DeletionTest, ContainedBoxesMoveToTheFatherWhenAcceptedAndAreDeletedWhenRefused) {
  GEBox* outer = PlacedBox(0, 0, 500, 400);
  GEBox* box = PlacedBox(10, 10, 300, 300, outer);
  GEBox* first = PlacedBox(20, 40, 100, 30, box);
  GEBox* second = PlacedBox(20, 100, 100, 30, box);
  diagram.Refresh();
  // Last to first: the second is refused and so deleted, the first accepted.
  host.Answer(cbt_ChangeParent, {0, first->GetId()});
  // Two of these boxes are freed by the deletion, so their identifiers are read now.
  const int32_t boxId = box->GetId(), secondId = second->GetId(), firstId = first->GetId(), outerId = outer->GetId();
  EXPECT_EQ(diagram.DeleteBox(box, 0, false), 1);
  // The contained boxes are settled before their container goes. The second is offered to outer,
  // refused, and then deleted completely before the first is asked about. The first is accepted
  // and moves, and only then does box leave outer and go itself. Of the four boxes, outer and
  // first remain.
  EXPECT_EQ(host.calls, (std::vector<Callback>{{cbt_DeleteSymbol, 0, 0, boxId},
                                               {cbt_ChangeParent, boxId, outerId, secondId},
                                               {cbt_DeleteSymbol, 1, 0, secondId},
                                               {cbt_DeleteInclusionWithChild, secondId, boxId, secondId},
                                               {cbt_DeleteSymbolJust, 1, 1, secondId},
                                               {cbt_ChangeParent, boxId, outerId, firstId},
                                               {cbt_DeleteInclusionWithChild, boxId, outerId, boxId},
                                               {cbt_DeleteSymbolJust, 1, 1, boxId}}));
  EXPECT_EQ(diagram.GetBoxCount(), 2);
  EXPECT_EQ(first->GetOwner(), outer);
  EXPECT_EQ(outer->ContainedBoxes(), (std::vector<GEBox*>{first}));
  // The layout node must move along with the box, or it would keep the deleted box's node as its
  // father.
  EXPECT_EQ(static_cast<GNode*>(first->LayoutObject)->father, outer->LayoutObject);
  EXPECT_EQ(session.FindObject(boxId), nullptr);
  EXPECT_EQ(session.FindObject(secondId), nullptr);
}

TEST_F(DeletionTest, ARefusalKeepsWhatWasDoneBefore) {
  GEBox* a = PlacedBox(0, 0);
  GEBox* b = PlacedBox(0, 300);
  GELine* line = Line(a, b);
  diagram.Refresh();
  // Refuses the last question, which comes after the lines on the box have gone. The box therefore
  // stays, but its line is not brought back.
  host.Answer(cbt_DeleteSymbolJust, {0});
  EXPECT_EQ(diagram.DeleteBox(a, 0, false), 0);
  EXPECT_FALSE(Has(line));
  EXPECT_TRUE(Has(a));
  host.Answer(cbt_DeleteSymbol, {0});
  EXPECT_EQ(diagram.DeleteSymbol(b), 0);
  EXPECT_TRUE(Has(b));
}

TEST_F(DeletionTest, LinesOnPinsGoFirstAndPinsDetachTheirLines) {
  GEBox* a = PlacedBox(0, 0);
  GEBox* b = PlacedBox(0, 300);
  GEPin* pin = a->AddPin(nullptr);
  GEPin* other = b->AddPin(nullptr);
  GELine* onPin = Line(pin, b);
  GELine* toPin = Line(b, other);
  diagram.Refresh();
  const int32_t lineId = onPin->GetId();
  EXPECT_EQ(diagram.DeleteSymbol(a), 1);
  // The first call asks about the box itself and the second about the line on its pin, so the line
  // goes before the pin it starts on.
  EXPECT_EQ(host.calls[1], (Callback{cbt_DeleteSymbol, 1, 1, lineId}));
  EXPECT_FALSE(Has(onPin));
  // Deleting a pin alone is milder than deleting its box: the line stays and still ends on the
  // box, and just the pin and the path's connector to it are dropped.
  EXPECT_EQ(diagram.DeleteSymbol(other), 1);
  EXPECT_TRUE(Has(toPin));
  EXPECT_EQ(toPin->EPin, nullptr);
  EXPECT_EQ(toPin->EndBox, b);
  EXPECT_EQ(toPin->GetPath()->getEndConnector(), nullptr);
  EXPECT_EQ(b->GetPinCount(), 0);
}

TEST_F(DeletionTest, DeletingTheOnlyBranchDeletesTheForkAndItsRoot) {
  GEBox* root = PlacedBox(0, 0);
  GEBox* end = PlacedBox(0, 300);
  GEFork* fork = Tree(root, {end});
  GELine* branch = fork->Branches().front();
  // A fork without branches cannot stay, so the last branch takes the fork along, and the fork
  // takes its root.
  EXPECT_EQ(diagram.DeleteSymbol(branch), 1);
  EXPECT_EQ(diagram.GetForkCount(), 0);
  EXPECT_EQ(diagram.GetLineCount(), 0);
}

TEST_F(DeletionTest, DeletingOneOfTwoBranchesKeepsTheForkAndTheRoot) {
  GEBox* root = PlacedBox(0, 0);
  GEFork* fork = Tree(root, {PlacedBox(0, 300), PlacedBox(300, 300)});
  EXPECT_EQ(diagram.DeleteSymbol(fork->Branches().back()), 1);
  EXPECT_EQ(diagram.GetForkCount(), 1);
  // Three lines less the deleted branch leave the root and the other branch.
  EXPECT_EQ(diagram.GetLineCount(), 2);
  EXPECT_EQ(fork->Branches().size(), 1u);
}

TEST_F(DeletionTest, TheRootOfATwoBranchForkIsRefusedSilently) {
  GEFork* fork = Tree(PlacedBox(0, 0), {PlacedBox(0, 300), PlacedBox(300, 300)});
  // While more than one branch depends on it, the root cannot be deleted. The answer is 0 before
  // the host is asked anything, and all three lines stay.
  EXPECT_EQ(diagram.DeleteSymbol(fork->Root), 0);
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(diagram.GetLineCount(), 3);
}

TEST_F(DeletionTest, TheRootOfAOneBranchForkDeletesTheBranchInstead) {
  GEFork* fork = Tree(PlacedBox(0, 0), {PlacedBox(0, 300)});
  const int32_t branchId = fork->Branches().front()->GetId();
  EXPECT_EQ(diagram.DeleteSymbol(fork->Root), 1);
  // The request is passed on to the branch, whose identifier is the first one the host sees. The 0
  // after the code is what a symbol deleted directly gets; a line taken along by a box gets 1. The
  // emptied fork and its root then follow.
  EXPECT_EQ(host.calls.front(), (Callback{cbt_DeleteSymbol, 0, 1, branchId}));
  EXPECT_EQ(diagram.GetLineCount(), 0);
  EXPECT_EQ(diagram.GetForkCount(), 0);
}

TEST_F(DeletionTest, OnlyCompartmentsAreDeletedAsSuch) {
  GEFork* fork = diagram.CreateForkFrom(nullptr);
  // DeleteSymbol answers 0 for a fork, for the diagram itself and for null, and changes nothing. A
  // fork is deleted through DeleteFork or along with its last branch.
  EXPECT_EQ(diagram.DeleteSymbol(fork), 0);
  EXPECT_EQ(diagram.DeleteSymbol(&diagram), 0);
  EXPECT_EQ(diagram.GetForkCount(), 1);
  GEBox* box = PlacedBox(0, 0);
  GECompartment* c = box->CreateCompartment(nullptr);
  EXPECT_EQ(diagram.DeleteSymbol(c), 1);
  EXPECT_EQ(box->GetCompartmentCount(), 0);
  EXPECT_EQ(diagram.DeleteSymbol(nullptr), 0);
}

TEST_F(DeletionTest, ALineOnALineGoesBeforeIt) {
  GEBox* a = PlacedBox(0, 0);
  GEBox* b = PlacedBox(0, 300);
  GELine* base = Line(a, b);
  // This line starts on the other line, so it has to go first, or it would be left starting on a
  // freed symbol.
  GELine* onLine = Line(base, PlacedBox(300, 150));
  EXPECT_EQ(diagram.DeleteSymbol(base), 1);
  EXPECT_FALSE(Has(onLine));
  EXPECT_FALSE(Has(base));
}

TEST_F(DeletionTest, AForkTakesTheLinesOnItsBranchesWithIt) {
  GEFork* fork = Tree(PlacedBox(0, 0), {PlacedBox(0, 300)});
  GELine* onBranch = Line(fork->Branches().front(), PlacedBox(300, 300));
  // Root, branch and the line hanging on the branch all go, although that last line does not touch
  // the fork itself.
  EXPECT_EQ(diagram.DeleteFork(fork, false), 1);
  EXPECT_FALSE(Has(onBranch));
  EXPECT_EQ(diagram.GetLineCount(), 0);
}

TEST_F(DeletionTest, AForkInsideADeletedBoxKeepsItsSupport) {
  GEBox* box = PlacedBox(0, 0, 400, 300);
  GEFork* fork = diagram.CreateForkFrom(nullptr);
  fork->X = 200;
  fork->Y = 150;
  // The position was written directly, so the flags tell the refresh to place the fork and to find
  // its father again. The point 200,150 lies inside the box of 400 by 300, so the support comes to
  // hang on the box's node.
  fork->SetFlag(kChangedPosition | kChangedFather);
  diagram.Refresh();
  ASSERT_EQ(static_cast<GSupport*>(fork->LayoutObject)->father, box->LayoutObject);
  EXPECT_EQ(diagram.DeleteBox(box, 0, false), 1);
  EXPECT_EQ(diagram.LayoutDiagram()->supports->Count(), 1);
  // The support outlives the node it hung on and must let go of it. The move and refresh that
  // follow would otherwise work with a freed father; flags of 0 show that the refresh has dealt
  // with the change.
  EXPECT_EQ(static_cast<GSupport*>(fork->LayoutObject)->father, nullptr);
  fork->MoveBy(10, 10);
  diagram.Refresh();
  EXPECT_EQ(fork->Flags, 0);
}

TEST_F(DeletionTest, AFreeCommentAsksEvenWhenOthersWouldBeQuiet) {
  GEFreeComment* comment = diagram.CreateFreeCommentFrom(nullptr);
  // The single refusal is used up by the first attempt, so the second is accepted.
  host.Answer(cbt_DeleteSymbol, {0});
  EXPECT_EQ(diagram.DeleteFreeComment(comment), 0);
  EXPECT_EQ(diagram.DeleteFreeComment(comment), 1);
  // The identifier is taken from the call itself, so this compares the code and the two numbers
  // after it.
  EXPECT_EQ(host.calls.back(), (Callback{cbt_DeleteSymbol, 1, 1, host.calls.back().symbolId}));
  EXPECT_TRUE(diagram.FreeComments().empty());
}

TEST_F(DeletionTest, AShownSelectedBoxLeavesTheSelectionAndItsRectangleIsRepaintedAtTheNextRefresh) {
  host.shown = true;
  GEBox* a = PlacedBox(0, 0);
  GEBox* b = PlacedBox(0, 300);
  diagram.Refresh();
  diagram.Select(a);
  diagram.Select(b);
  // Drops the requests made while building and selecting, so what is found below comes from the
  // deletion or the refresh after it.
  host.window.requests.clear();
  EXPECT_EQ(diagram.DeleteBox(a, 0, true), 1);
  // Deleting with the diagram shown does not repaint at once. The area is kept and handed to the
  // window by the next refresh.
  EXPECT_TRUE(host.window.requests.empty());
  EXPECT_EQ(diagram.GetSelectedCount(kClassBox), 1);
  diagram.Refresh();
  ASSERT_FALSE(host.window.requests.empty());
  EXPECT_EQ(host.window.requests.front(), "rect 0,0,150,325 +5 erase");
}

TEST_F(DeletionTest, DeletingTheSelectionWalksEachList) {
  GEBox* a = PlacedBox(0, 0);
  GEBox* b = PlacedBox(0, 300);
  GEBox* c = PlacedBox(300, 300);
  GELine* line = Line(b, c);
  diagram.Select(a);
  diagram.Select(b);
  diagram.Select(line);
  // Boxes are asked about in their order, so the one refusal falls on the first box. It stays in
  // the diagram and in the selection, and the walk goes on to the others instead of stopping
  // there.
  host.Answer(cbt_DeleteSymbol, {0});  // a is kept
  diagram.DeleteSelection();
  EXPECT_TRUE(Has(a));
  EXPECT_FALSE(Has(b));
  EXPECT_FALSE(Has(line));
  EXPECT_EQ(diagram.GetSelectedCount(kClassBox), 1);
}

TEST_F(DeletionTest, UnusedFontsGoButFontsOfForksAndDiagramPinsStay) {
  GEBox* box = PlacedBox(0, 0);
  GEFork* fork = diagram.CreateForkFrom(nullptr);
  GEPin* pin = diagram.CreatePin(nullptr);
  GEFont* onBox = diagram.FindOrAddFont(-13, 0, 1, 0, u"Arial");
  GEFont* onFork = diagram.FindOrAddFont(-14, 0, 1, 0, u"Arial");
  GEFont* onPin = diagram.FindOrAddFont(-15, 0, 1, 0, u"Arial");
  diagram.FindOrAddFont(-16, 0, 1, 0, u"Arial");
  box->CreateCompartment(nullptr)->SetLoadedFont(onBox);
  fork->CreateCompartment(nullptr)->SetLoadedFont(onFork);
  pin->CreateCompartment(nullptr)->SetLoadedFont(onPin);
  diagram.PurgeUnusedFonts();
  // Four fonts were added and three are set on a compartment: one of a box, one of a fork and one
  // of a pin that belongs to the diagram. A purge that searched boxes alone would drop two fonts
  // still in use.
  EXPECT_EQ(diagram.GetFontCount(), 3);
}

TEST_F(DeletionTest, AFontDifferingOnlyInCharacterSetIsANewFont) {
  GEFont* a = diagram.FindOrAddFont(-13, 0, 1, 0, u"Arial");
  EXPECT_EQ(diagram.FindOrAddFont(-13, 0, 1, 0, u"Arial"), a);
  EXPECT_NE(diagram.FindOrAddFont(-13, 0, 186, 0, u"Arial"), a);
  // The repeated request returned the existing font, so three calls left two fonts.
  EXPECT_EQ(diagram.GetFontCount(), 2);
}

TEST_F(DeletionTest, CleaningKeepsFontsAndMakesANewLayoutDiagram) {
  PlacedBox(0, 0);
  diagram.FindOrAddFont(-13, 0, 1, 0, u"Arial");
  diagram.Refresh();
  diagram.Clean();
  EXPECT_EQ(diagram.GetBoxCount(), 0);
  EXPECT_EQ(diagram.GetFontCount(), 1);
  // The layout diagram is fetched anew here, because cleaning replaces it and a pointer taken
  // earlier would no longer hold.
  EXPECT_EQ(diagram.LayoutDiagram()->nodes->Count(), 0);
}

// Rings of lines that no reader, member or drag makes any more, made here by hand: whichever
// line is deleted, the cascade ends, each line is asked for once, and no line is left ending on
// a symbol that went.
TEST_F(DeletionTest, DeletingALineOfARingEndsAndVisitsEachLineOnce) {
  // Each case ties its ring from three placed boxes. An end can be set only to a line that exists,
  // so the ring is closed by a last SetStart or SetEnd after the lines are made.
  struct Case {
    const char* name;
    std::function<void(GEBox* a, GEBox* b, GEBox* c)> make;
  };
  const Case cases[] = {
      {"a line ending on itself",
       [&](GEBox* a, GEBox*, GEBox*) {
         GELine* line = Line(a, nullptr);
         line->SetEnd(line);
       }},
      {"two lines ending on each other",
       [&](GEBox* a, GEBox* b, GEBox*) {
         GELine* first = Line(a, b);
         first->SetEnd(Line(b, first));
       }},
      {"three lines in a ring",
       [&](GEBox* a, GEBox* b, GEBox* c) {
         GELine* first = Line(a, b);
         // The inner line starts on the first, the third starts on the inner one, and then the
         // first is made to start on the third, which closes the ring.
         GELine* third = Line(Line(first, c), a);
         first->SetStart(third);
       }},
      {"a root starting on a branch of its fork",
       [&](GEBox* a, GEBox* b, GEBox* c) {
         GEFork* fork = Tree(a, {b, c});
         fork->Root->SetStart(fork->Branches()[0]);
       }},
      {"a branch ending on its fork's root",
       [&](GEBox* a, GEBox* b, GEBox* c) {
         GEFork* fork = Tree(a, {b, c});
         fork->Branches()[1]->SetEnd(fork->Root);
       }},
      {"a line between two branches and back",
       [&](GEBox* a, GEBox* b, GEBox* c) {
         GEFork* fork = Tree(a, {b, c});
         GELine* across = Line(fork->Branches()[0], c);
         fork->Root->SetStart(across);
       }},
  };
  // Deleting destroys the ring, so it is built afresh for each line tried. The calls are cleared
  // last, which leaves just those of the deletion to be counted.
  auto make = [&](const Case& test) {
    diagram.Clean();
    test.make(PlacedBox(0, 0), PlacedBox(0, 300), PlacedBox(300, 300));
    diagram.Refresh();
    host.calls.clear();
  };
  for (const Case& test : cases) {
    // This first build serves to count the lines; the loop then builds the same ring again for
    // each index.
    make(test);
    const int32_t lines = diagram.GetLineCount();
    for (int32_t index = 0; index < lines; ++index) {
      SCOPED_TRACE(testing::Message() << test.name << ", line " << index);
      make(test);
      GELine* line = diagram.GetLine(index);
      // Worked out before the deletion, since the line may be freed by it. A line ending on a fork
      // with more than one branch is its root, which is refused and stays, so both the result and
      // the line's presence depend on this.
      const bool rootOfTwoBranches = line->EndBox && line->EndBox->IsFork() &&
                                     static_cast<GEFork*>(line->EndBox)->Branches().size() > 1;
      EXPECT_EQ(diagram.DeleteSymbol(line), rootOfTwoBranches ? 0 : 1);
      EXPECT_EQ(Has(line), rootOfTwoBranches);
      // Counts the questions for each symbol. A second question about the same one would mean that
      // the cascade came round the ring to it again.
      std::map<int32_t, int> asked;
      for (const Callback& call : host.CallsOf(cbt_DeleteSymbol)) ++asked[call.symbolId];
      for (const auto& [id, times] : asked) EXPECT_EQ(times, 1) << "symbol " << id;
      for (const auto& kept : diagram.Lines()) {
        for (GEGraphicalSymbol* end : {kept->StartBox, kept->EndBox}) EXPECT_TRUE(!end || Has(end));
      }
      for (const auto& fork : diagram.Forks()) {
        EXPECT_TRUE(!fork->Root || Has(fork->Root));
        for (GELine* branch : fork->Branches()) EXPECT_TRUE(Has(branch));
      }
      diagram.Refresh();
    }
  }
}

// Boxes nested one in another, far deeper than a call for each could go, with the host keeping
// none of them when the outermost goes: each goes before the box around it.
TEST_F(DeletionTest, BoxesNestedDeepGoInnermostFirst) {
  // The small stack turns any recursion over the nesting into a crash: 100000 levels leave no room
  // for a call frame each. The deletion therefore has to keep its own list of what is still to be
  // done.
  runOnSmallStack([&] {
    constexpr int32_t kDepth = 100000;
    GEBox* outer = diagram.CreateBoxFrom(nullptr);
    GEBox* father = outer;
    for (int32_t i = 0; i < kDepth; ++i) {
      GEBox* box = diagram.CreateBoxFrom(nullptr);
      box->SetFather(father);
      father = box;
    }
    const int32_t innermost = father->GetId(), outermost = outer->GetId();
    // One refusal for each contained box, so none moves out to the next father and all are
    // deleted. The outermost has no father and needs no answer.
    host.Answer(cbt_ChangeParent, std::vector<int32_t>(kDepth, 0));
    EXPECT_EQ(diagram.DeleteBox(outer, 0, false), 1);
    EXPECT_EQ(diagram.GetBoxCount(), 0);
    const std::vector<Callback> gone = host.CallsOf(cbt_DeleteSymbolJust);
    // All the contained boxes and the outermost one. It has to stop on a mismatch, as the first
    // and last entries are read next.
    ASSERT_EQ(gone.size(), size_t(kDepth) + 1);
    EXPECT_EQ(gone.front().symbolId, innermost);
    EXPECT_EQ(gone.back().symbolId, outermost);
  });
}

// A branch whose own lines take its fork along only leaves the fork, which goes first: the fork's
// support must not take the branch's path with it. The host keeping the branch then keeps it
// with a free end of its own where the fork stood.
TEST_F(DeletionTest, ABranchLeavingItsGoingForkKeepsItsPath) {
  GEFork* fork = Tree(PlacedBox(0, 0), {PlacedBox(0, 300), PlacedBox(300, 300)});
  GELine* root = fork->Root;
  GELine* kept = fork->Branches()[0];
  GELine* other = fork->Branches()[1];
  // The root now lies on one of its own fork's branches. Deleting that branch takes the root
  // along, the root takes the fork, and the fork would take the branch the deletion started from.
  root->SetStart(kept);
  const int32_t otherId = other->GetId(), rootId = root->GetId();
  diagram.Refresh();
  host.calls.clear();
  // The questions come in the order other, root, kept, so the third answer refuses the branch that
  // was asked for, at a time when its fork has already gone.
  host.Answer(cbt_DeleteSymbol, {1, 1, 0});
  EXPECT_EQ(diagram.DeleteSymbol(kept), 0);
  EXPECT_EQ(host.CallsOf(cbt_DeleteSymbol), (std::vector<Callback>{{cbt_DeleteSymbol, 1, 1, otherId},
                                                                   {cbt_DeleteSymbol, 1, 1, rootId},
                                                                   {cbt_DeleteSymbol, 0, 1, kept->GetId()}}));
  EXPECT_EQ(diagram.GetForkCount(), 0);
  ASSERT_TRUE(Has(kept));
  EXPECT_EQ(kept->StartBox, nullptr);
  GDiagram& layout = *diagram.LayoutDiagram();
  EXPECT_GE(layout.pathList->IndexOf(kept->GetPath()), 0);
  // With the fork gone the branch starts on nothing, so it needs a support of its own for its path
  // to begin at. Without one the path would still refer to the fork's freed support.
  ASSERT_NE(kept->StartSupport, nullptr);
  EXPECT_EQ(kept->GetPath()->getBeginNode(), kept->StartSupport);
  diagram.Refresh();
  // The scripted answers are used up, so this attempt is accepted and must clear the path and the
  // last support from the layout.
  EXPECT_EQ(diagram.DeleteSymbol(kept), 1);
  EXPECT_EQ(layout.pathList->Count(), 0);
  EXPECT_EQ(layout.supports->Count(), 0);
}

// The layout library hangs the support of a free line end, and of an end on another line, on
// the node under it. When that box goes, or the box around it, the line keeps its path and its
// support, which hangs on the father of the box that went; the next refresh and the line's own
// deletion find both.
TEST_F(DeletionTest, ALineKeepsItsPathWhenTheBoxUnderItsEndSupportGoes) {
  struct Case {
    const char* name;
    bool onLine;         // the end lies on another line, else it is free
    bool inContainer;    // the end lies over the container itself, else over a box
    bool boxInContainer;  // that box lies in the container, which is deleted instead
  };
  const Case cases[] = {
      {"a free end over another box", false, false, false},
      {"an end on a line over another box", true, false, false},
      {"a free end over the container of its start box", false, true, false},
      {"a free end over a box deleted with its container", false, false, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    diagram.Clean();
    diagram.LayoutType = 1;
    // Set again in each case, because cleaning makes a new layout diagram and the style given to
    // the earlier one is lost with it.
    diagram.LayoutDiagram()->SetLayoutStyle(layoutMode::manual);
    const bool contained = test.inContainer || test.boxInContainer;
    // A case that does not use the container has it far to the right, at 2000, where it cannot lie
    // under the line's end.
    GEBox* container = PlacedBox(contained ? 0 : 2000, 0, 600, 400);
    GEBox* start = PlacedBox(20, 20, 100, 30, test.inContainer ? container : nullptr);
    GEBox* under = PlacedBox(300, 200, 150, 100, test.boxInContainer ? container : nullptr);
    GEBox* far = PlacedBox(800, 0);
    diagram.Refresh();
    GELine* line = Line(start, test.onLine ? Line(start, far) : nullptr);
    // Pairs of x and y. The box under covers x 300 to 450 and y 200 to 300, so an end at 350,250
    // lies over it, while 200,250 misses it and lies over the container alone.
    const int32_t xy[] = {70, 50, test.inContainer ? 200 : 350, 250};
    line->SetPoints(2, xy);
    diagram.Refresh();
    GDiagram& layout = *diagram.LayoutDiagram();
    GSupport* support = line->EndSupport;
    ASSERT_NE(support, nullptr);
    GEBox* deleted = contained ? container : under;
    // The box the support hangs on is not always the one deleted. In the last case it hangs on the
    // inner box, which goes because its container goes.
    GEBox* hanger = test.inContainer ? container : under;
    ASSERT_EQ(support->father, hanger->LayoutObject);
    // Refuses to move the inner box out, so it is deleted with the container. If it were accepted,
    // the support's node would survive and the case would test nothing.
    if (test.boxInContainer) host.Answer(cbt_ChangeParent, {0});
    EXPECT_EQ(diagram.DeleteBox(deleted, 0, false), 1);
    EXPECT_FALSE(Has(under) && test.boxInContainer);
    ASSERT_TRUE(Has(line));
    EXPECT_GE(layout.pathList->IndexOf(line->GetPath()), 0);
    EXPECT_GE(layout.supports->IndexOf(support), 0);
    EXPECT_EQ(line->EndSupport, support);
    // No box is left around the deleted one, so the support hangs on nothing. In the last case the
    // inner box's father goes as well.
    EXPECT_EQ(support->father, nullptr);
    // Makes the refresh work on the kept path and support again, which would fail on a stale
    // father.
    line->MoveBy(0, 10);
    diagram.Refresh();
    EXPECT_EQ(line->Flags, 0);
    EXPECT_EQ(diagram.DeleteSymbol(line), 1);
    // In the case with two lines the other one is still there, but it runs between two boxes and
    // needs no support.
    EXPECT_EQ(layout.supports->Count(), 0) << "no support outlives its line";
  }
}

// A line from one fork to another is a branch of the first and the root of the second, or a
// branch of the second ending on the first. However it goes, no fork keeps naming it, and the
// steps that read a fork's root and branches find only lines the diagram holds.
TEST_F(DeletionTest, ADeletedLineLeavesEveryForkThatNamesIt) {
  struct Case {
    const char* name;
    std::function<GEGraphicalSymbol*(GEBox* a, GEBox* b, GEBox* c)> make;  // answers what to delete
  };
  const Case cases[] = {
      {"the root of a fork whose only branch is the next fork's root",
       [&](GEBox* a, GEBox* b, GEBox*) {
         GEFork* first = diagram.CreateForkFrom(nullptr);
         GEFork* second = diagram.CreateForkFrom(nullptr);
         GELine* root = diagram.CreateRoot(nullptr, a, first, 0);
         diagram.CreateBranch(nullptr, first, second, 0);
         // The line between the forks was made as a branch of the first; naming it as the second's
         // root is done by hand. Its deletion must now clear it from both forks.
         second->Root = first->Branches().front();
         diagram.CreateBranch(nullptr, second, b, 0);
         return root;
       }},
      {"the only branch of a fork whose root is a branch of another fork",
       [&](GEBox* a, GEBox* b, GEBox* c) {
         GEFork* first = Tree(a, {b});
         GEFork* second = Tree(c, {b});
         // Replaces the root that Tree made. The old root line stays in the diagram and still ends
         // on the fork, though the fork no longer names it.
         first->Root = diagram.CreateBranch(nullptr, second, first, 0);
         return first->Branches().front();
       }},
      {"a root refused turning round into a line from its fork, and its start made free",
       [&](GEBox* a, GEBox* b, GEBox*) {
         GEFork* fork = Tree(a, {b});
         GELine* root = fork->Root;
         // The arguments are the line, the new start and the new end, with 0 for a free end. A
         // root has to keep ending on its fork: turning it round or ending it on a box is refused,
         // and just the third call, which frees the start, is accepted.
         EXPECT_EQ(session.ChangeLineEnds(root->GetId(), fork->GetId(), a->GetId()), 0);
         EXPECT_EQ(session.ChangeLineEnds(root->GetId(), 0, a->GetId()), 0);
         EXPECT_EQ(session.ChangeLineEnds(root->GetId(), 0, fork->GetId()), 1);
         EXPECT_EQ(root->StartBox, nullptr);
         EXPECT_EQ(root->EndBox, fork);
         EXPECT_EQ(fork->Root, root);
         return root;
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    diagram.Clean();
    GEBox* a = PlacedBox(0, 0);
    GEBox* b = PlacedBox(0, 300);
    GEBox* c = PlacedBox(300, 300);
    GEGraphicalSymbol* symbol = test.make(a, b, c);
    diagram.Refresh();
    EXPECT_EQ(diagram.DeleteSymbol(symbol), 1);
    EXPECT_FALSE(Has(symbol));
    EXPECT_TRUE(ForksNameHeldLines());
    diagram.Refresh();
    for (GEBox* box : {a, b, c}) {
      // The results do not matter here. These steps follow the forks' roots and branches, so a
      // freed line still named by a fork would be read by them.
      diagram.ForkOfRoot(box);
      diagram.BranchForBox(box, nullptr);
      diagram.MoveBoxWithSubtree(box, 10, 0);
    }
    while (diagram.GetLineCount() > 0) {
      GELine* line = diagram.GetLine(0);
      auto* fork = line->EndBox && line->EndBox->IsFork() ? static_cast<GEFork*>(line->EndBox) : nullptr;
      // The root of a fork with several branches would be refused, so a branch is taken first when
      // there is one. The assertion also ends the loop: a refused deletion would leave the line
      // count as it is.
      ASSERT_EQ(diagram.DeleteSymbol(fork && !fork->Branches().empty() ? fork->Branches().front() : line), 1);
      EXPECT_TRUE(ForksNameHeldLines());
      diagram.Refresh();
    }
  }
}

// Boxes, a fork and lines on lines, deleted with a box: the host is asked for each line after
// the lines on it, the last of them first, and the fork goes with the root the box starts. A
// refusal stops the deletion where it is; a second attempt finds no symbol still marked as on
// its way and takes the rest.
TEST_F(DeletionTest, TheHostIsAskedInTheOrderOfTheNestedWalk) {
  struct Case {
    const char* name;
    int refused;  // the cbt_DeleteSymbol refused, 0 none
    std::vector<std::string> asked;
  };
  // Of the lines on a box or line, the last made goes first. On a these are l5, l1 and the root.
  // Before l1 goes l6, then l3 and l2, since l3 lies on l2. Before the root go the fork's
  // branches, last to first, with l4 ahead of the branch it starts on. The closing entry has
  // another code: it is the final question about the box itself.
  const Case cases[] = {
      {"all accepted", 0, {"4 a", "4 l5", "4 l6", "4 l3", "4 l2", "4 l1", "4 to c", "4 l4", "4 to b", "4 root", "23 a"}},
      {"the third refused", 3, {"4 a", "4 l5", "4 l6"}},
      {"the sixth refused", 6, {"4 a", "4 l5", "4 l6", "4 l3", "4 l2", "4 l1"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    diagram.Clean();
    GEBox* a = PlacedBox(0, 0);
    GEBox* b = PlacedBox(0, 300);
    GEBox* c = PlacedBox(300, 300);
    GEFork* fork = Tree(a, {b, c});
    GELine* l1 = Line(a, b);
    GELine* l2 = Line(l1, c);
    GELine* l3 = Line(l2, b);
    GELine* l4 = Line(fork->Branches()[0], c);
    GELine* l5 = Line(l4, a);
    GELine* l6 = Line(c, l1);
    const std::map<int32_t, std::string> names = {
        {a->GetId(), "a"},   {fork->Root->GetId(), "root"}, {fork->Branches()[0]->GetId(), "to b"},
        {fork->Branches()[1]->GetId(), "to c"}, {l1->GetId(), "l1"}, {l2->GetId(), "l2"}, {l3->GetId(), "l3"},
        {l4->GetId(), "l4"}, {l5->GetId(), "l5"}, {l6->GetId(), "l6"}};
    diagram.Refresh();
    host.calls.clear();
    if (test.refused > 0) {
      // All answers before the refused one accept. For 3 the list is 1, 1, 0: the box and l5 are
      // accepted and l6 is refused, so l5 is gone while l6 and the rest stay.
      std::vector<int32_t> answers(size_t(test.refused - 1), 1);
      answers.push_back(0);
      host.Answer(cbt_DeleteSymbol, answers);
    }
    EXPECT_EQ(diagram.DeleteBox(a, 0, false), test.refused > 0 ? 0 : 1);
    EXPECT_EQ(Asked(names), test.asked);
    // A refusal may leave the fork half taken apart or untouched; either way it may name only
    // lines that are still held.
    EXPECT_TRUE(ForksNameHeldLines());
    diagram.Refresh();
    // With nothing refused the box has been freed, so it must not be passed to a second deletion.
    if (test.refused == 0) continue;
    // The script has run out, so everything is accepted. A symbol still marked from the stopped
    // attempt would be skipped and show up in the counts below, as all nine lines hang on the box
    // directly or through another line.
    EXPECT_EQ(diagram.DeleteBox(a, 0, false), 1);
    EXPECT_EQ(diagram.GetLineCount(), 0);
    EXPECT_EQ(diagram.GetForkCount(), 0);
  }
}

}  // namespace
