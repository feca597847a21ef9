/*
 * Tests the members for selection and the active symbol, for creating symbols at the place the
 * user pointed to, and for undo. They share the fixture's session: a test puts the hit symbol,
 * mouse point or line ends into it, calls a member, then checks the objects and the texts in
 * host.calls, which record the reports to the host. A diagram identifier of 0 stands for the
 * active diagram.
 */
#include <climits>

#include "tests/members_fixture.h"

using namespace plano_test;

namespace {

using SelectionMembersTest = MembersFixture;
using UserNewMembersTest = MembersFixture;
using UndoMembersTest = MembersFixture;

TEST_F(SelectionMembersTest, SelectingEveryBoxOfADiagramWithOneBoxActivatesIt) {
  // Identifier 0 asks for every symbol of the class. As the second diagram has one box, that box
  // becomes the active symbol and the count of selected symbols stays 0.
  members.DiagramSetSelected(second->GetId(), kClassBox, 0);
  EXPECT_EQ(second->GetActiveSymbol(), foreign);
  EXPECT_EQ(members.DiagramGetSelectedCount(second->GetId(), 0), 0);
}

TEST_F(SelectionMembersTest, CountsByClassAndAltogether) {
  for (GEGraphicalSymbol* symbol : std::initializer_list<GEGraphicalSymbol*>{box, line, fork, comment}) {
    // With class code 0 the identifier alone decides, so symbols of four classes can be added to
    // one selection.
    members.DiagramSetSelected(0, 0, symbol->GetId());
  }
  EXPECT_EQ(members.DiagramGetSelectedCount(0, 0), 4);
  EXPECT_EQ(members.DiagramGetSelectedCount(0, 5), 4) << "any other code counts all four";
  EXPECT_EQ(members.DiagramGetSelectedCount(diagram->GetId(), kClassFork), 1);
  EXPECT_EQ(members.DiagramGetSelected(0, kClassLine, 0), line->GetId());
  EXPECT_EQ(members.DiagramGetSelected(0, kClassFreeComment, 0), comment->GetId());
  // The single line has index 0, so 1 is already past the end. An index outside the list answers 0
  // and does not fail.
  EXPECT_EQ(members.DiagramGetSelected(0, kClassLine, 1), 0);
  EXPECT_EQ(members.DiagramGetSelected(0, kClassLine, -1), 0);
  EXPECT_EQ(members.DiagramGetSelected(0, 0, 0), 0) << "no list of code 0";
  EXPECT_EQ(members.DiagramGetSelectedCount(4242, 0), 0);
  EXPECT_EQ(members.DiagramGetSelectedCount(box->GetId(), 0), 0) << "a box is no diagram";
  EXPECT_EQ(members.DiagramGetSelected(box->GetId(), kClassBox, 0), 0);
}

TEST_F(SelectionMembersTest, SelectingReportsOnceAndOnlySymbolsOfTheDiagram) {
  members.DiagramSetSelected(0, kClassBox, box->GetId());
  members.DiagramSetSelected(0, kClassBox, box->GetId());
  // The second call finds the box selected already and must not report again.
  EXPECT_EQ(host.calls, std::vector<std::string>{"36 0 0 " + std::to_string(box->GetId())});
  for (int32_t id : {foreign->GetId(), compartment->GetId(), diagram->GetId(), 4242, INT_MIN}) {
    members.DiagramSetSelected(0, kClassBox, id);
    // Tries the same identifiers on the second diagram. There foreign would be a proper symbol, so
    // box takes its place as the one from elsewhere.
    members.DiagramSetSelected(second->GetId(), kClassBox, id == foreign->GetId() ? box->GetId() : id);
  }
  EXPECT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(members.DiagramGetSelectedCount(0, 0), 1);
  EXPECT_EQ(members.DiagramGetSelectedCount(second->GetId(), 0), 0);
  // An unknown diagram and then a class code of -1: neither may touch the selection of one box.
  members.DiagramSetSelected(4242, kClassBox, 0);
  members.DiagramSetSelected(0, -1, 0);
  EXPECT_EQ(members.DiagramGetSelectedCount(0, 0), 1);
}

TEST_F(SelectionMembersTest, ActiveSymbol) {
  members.DiagramSetSelected(0, kClassBox, box->GetId());
  members.DiagramSetActiveSymbol(line->GetId());
  EXPECT_EQ(members.DiagramGetActiveSymbol(), line->GetId());
  EXPECT_EQ(members.DiagramGetSelectedCount(0, 0), 0) << "an active symbol clears the selection";
  host.calls.clear();
  members.DiagramSetActiveSymbol(line->GetId());
  EXPECT_TRUE(host.calls.empty()) << "the same symbol again";
  for (int32_t id : {foreign->GetId(), compartment->GetId(), 4242}) {
    // The line is made active again in each round, so that there is an active symbol for the
    // refused identifier to clear.
    members.DiagramSetActiveSymbol(line->GetId());
    members.DiagramSetActiveSymbol(id);
    EXPECT_EQ(members.DiagramGetActiveSymbol(), 0) << id;
  }
  // Clearing is reported as well, with 0 as the symbol.
  EXPECT_EQ(host.calls.back(), "35 0 0 0");
  session.SetActiveDiagram(nullptr);
  members.DiagramSetActiveSymbol(box->GetId());
  EXPECT_EQ(members.DiagramGetActiveSymbol(), 0);
  EXPECT_EQ(diagram->GetActiveSymbol(), nullptr);
}

TEST_F(UserNewMembersTest, NothingWithoutAnActiveDiagram) {
  session.SetActiveDiagram(nullptr);
  // A symbol counts as hit, so the zeros below can come only from the lack of an active diagram.
  session.HitSymbol = box->GetId();
  EXPECT_FALSE(members.UserNewBox());
  EXPECT_FALSE(members.UserNewLine(1));
  EXPECT_EQ(window->State(), ws_Idle);
  EXPECT_EQ(members.UserBoxCreate(0), 0);
  EXPECT_EQ(members.UserLineCreate(0), 0);
  EXPECT_EQ(members.CompartmentHitted(), 0);
}

TEST_F(UserNewMembersTest, ABoxAtTheReportedPoint) {
  session.Record().MouseX = 40;
  session.Record().MouseY = 50;
  auto* made = dynamic_cast<GEBox*>(session.FindObject(members.UserBoxCreate(other->GetId())));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->X, 40);
  EXPECT_EQ(made->Y, 50);
  EXPECT_EQ(made->Width, 80) << "the template's size";
  // Both bits have to be set, hence the comparison with the whole mask and not a plain test for
  // non-zero.
  EXPECT_EQ(made->Flags & (kChangedPosition | kChangedCentrePosition), kChangedPosition | kChangedCentrePosition);
  EXPECT_EQ(made->GetOwner(), diagram) << "the host sets the father";
  // A template of the wrong class is ignored rather than refused: a box is still made, with its
  // own size instead of the 80 of other.
  auto* plain = dynamic_cast<GEBox*>(session.FindObject(members.UserBoxCreate(line->GetId())));
  ASSERT_NE(plain, nullptr) << "a line is no box template";
  EXPECT_NE(plain->Width, 80);
}

TEST_F(UserNewMembersTest, APinOnTheHitSymbol) {
  EXPECT_EQ(members.UserPinCreate(0), 0) << "nothing was hit";
  // A line can be hit but cannot carry a pin, so nothing is created until the hit symbol is the
  // box.
  session.HitSymbol = line->GetId();
  EXPECT_EQ(members.UserPinCreate(0), 0);
  session.HitSymbol = box->GetId();
  session.Record().MouseX = 111;
  const int32_t made = members.UserPinCreate(0);
  ASSERT_NE(made, 0);
  EXPECT_EQ(session.FindObject(made)->GetOwner(), box);
  EXPECT_EQ(members.SymbolGetPositionX(made), 111);
}

TEST_F(UserNewMembersTest, ALineBetweenTheRememberedEnds) {
  session.HitSymbol = box->GetId();
  session.NewLineEnd = other->GetId();
  // Used when no template is given; further down, the template's rectilinear type replaces it.
  session.NewLineType = kLinePolyline;
  // The points gathered in the window become the points of the new line.
  window->Points().AddPoint(150, 125);
  window->Points().AddPoint(340, 120);
  EXPECT_EQ(members.SymbolHitted(), box->GetId());
  EXPECT_EQ(members.NewLineStartBox(), box->GetId());
  EXPECT_EQ(members.NewLineEndBox(), other->GetId());

  auto* made = dynamic_cast<GELine*>(session.FindObject(members.UserLineCreate(0)));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetStart(), box);
  EXPECT_EQ(made->GetEnd(), other);
  EXPECT_EQ(made->GetLineType(), kLinePolyline);
  EXPECT_EQ(made->Points().Count(), 2);

  auto* styled = dynamic_cast<GELine*>(session.FindObject(members.UserLineCreate(line->GetId())));
  ASSERT_NE(styled, nullptr);
  EXPECT_EQ(styled->GetLineType(), kLineRectilinear) << "the template's type wins";

  // The fork is remembered as the end, yet the new line starts at it. The hit box belongs to the
  // second diagram and is left out, so the branch has no end.
  session.HitSymbol = foreign->GetId();
  session.NewLineEnd = fork->GetId();
  auto* branch = dynamic_cast<GELine*>(session.FindObject(members.UserLineCreate(0)));
  ASSERT_NE(branch, nullptr);
  EXPECT_EQ(branch->GetStart(), fork) << "a branch from the fork";
  EXPECT_EQ(branch->GetEnd(), nullptr) << "a symbol of another diagram is no end";
  EXPECT_EQ(fork->Branches().size(), 1u);
}

TEST_F(UndoMembersTest, SaveUndoRedoAndCancel) {
  const int32_t id = box->GetId();
  members.SaveForUndo(-1);
  EXPECT_TRUE(host.calls.empty()) << "replacing the first state reports nothing";
  members.SymbolSetExtInfo(id, u"a");
  // Saves the text "a" as state 2 with type 3; the next save makes state 3 with "b" and type 5.
  // The report carries the state and its type.
  members.SaveForUndo(3);
  members.SymbolSetExtInfo(id, u"b");
  members.SaveForUndo(5);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"41 2 3 0", "41 3 5 0"}));
  // The undo type is that of the state an undo leads back to, not of the current one: at state 3
  // it is 3. The redo type is 0 as nothing follows.
  EXPECT_EQ(members.GetUndoType(), 3);
  EXPECT_EQ(members.GetRedoType(), 0);

  members.MakeUndo();
  EXPECT_EQ(members.SymbolGetExtInfo(id), u"a");
  EXPECT_EQ(members.GetRedoType(), 5);
  members.MakeRedo();
  EXPECT_EQ(members.SymbolGetExtInfo(id), u"b");

  // A non-zero answer to this callback makes the host keep the states, so the first CancelUndo()
  // reports but drops nothing.
  host.answers[cbt_UndoStateDrop] = 1;
  members.CancelUndo();
  EXPECT_EQ(host.calls.back(), "42 3 0 0");
  EXPECT_EQ(members.GetUndoType(), 3) << "the host kept the states";
  host.answers.erase(cbt_UndoStateDrop);
  members.CancelUndo();
  EXPECT_EQ(members.GetUndoType(), 0);
  members.MakeUndo();
  EXPECT_EQ(members.SymbolGetExtInfo(id), u"b") << "no step is left before the current state";
}

TEST_F(UndoMembersTest, OptionFortyTwoDropsOlderStates) {
  const int32_t id = box->GetId();
  members.SaveForUndo(-1);
  members.SymbolSetExtInfo(id, u"a");
  members.SaveForUndo(3);
  members.SymbolSetExtInfo(id, u"b");
  members.SaveForUndo(5);
  session.SetOption(42, 2);
  // State 2 becomes the root and state 1 is gone. One undo from state 3 still works, as it leads
  // to the new root.
  EXPECT_EQ(diagram->UndoTree().GetRoot(), 2);
  members.MakeUndo();
  EXPECT_EQ(members.SymbolGetExtInfo(id), u"a");
  EXPECT_EQ(members.GetUndoType(), 0) << "the first state has no parent";
  // Option 41 goes straight to the state with the given number, here forward to state 3.
  session.SetOption(41, 3);
  EXPECT_EQ(members.SymbolGetExtInfo(id), u"b");
}

TEST_F(UndoMembersTest, NothingWithoutAnActiveDiagram) {
  members.SaveForUndo(-1);
  members.SaveForUndo(3);
  session.SetActiveDiagram(nullptr);
  host.calls.clear();
  members.SaveForUndo(4);
  members.MakeUndo();
  members.MakeRedo();
  members.CancelUndo();
  session.SetOption(42, 2);
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(members.GetUndoType(), 0);
  EXPECT_EQ(members.GetRedoType(), 0);
  // The two saves before made state 2 current. Neither the save, undo, redo and cancel nor the
  // option may move it while no diagram is active.
  EXPECT_EQ(diagram->UndoTree().GetCurrent(), 2);
}

}  // namespace
