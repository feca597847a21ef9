// The states of a variable: null, staleness across sessions, setNull, assignment into a class
// walk and the programming errors the dispatch guards against.
#include "runtime_fixture.h"
#include "t7/var.h"

using t7::T7_Var_2;

namespace {

// Two objects of C exist before each test. The tests count on the walk of C delivering them in the
// order of creation, first and then second.
class VarStates : public RuntimeFixture {
 protected:
  void SetUp() override {
    first = newObject(classC);
    second = newObject(classC);
  }
  int32_t first = 0;
  int32_t second = 0;
};

// The declared class makes no difference until the variable is positioned. Calling next does not
// start a walk either: it answers false and the kind stays uninitialised.
TEST_F(VarStates, NewVariableIsUninitialisedAndNull) {
  T7_Var_2 typed("C");
  T7_Var_2 untyped;
  for (const T7_Var_2* cursor : {&typed, &untyped}) {
    EXPECT_EQ(cursor->getVarKind(), T7_Var_2::UnInitializedKind);
    EXPECT_TRUE(cursor->isNull());
    EXPECT_EQ(cursor->getCurrentObjID(), 0);
    EXPECT_EQ(cursor->objIDString(), " null ");
  }
  EXPECT_FALSE(typed.next());
  EXPECT_EQ(typed.getVarKind(), T7_Var_2::UnInitializedKind);
}

// The report comes from the constructor, so the answer to its message box must be queued before
// the variable is made. Later calls stay silent, which the unchanged count of one box confirms.
TEST_F(VarStates, VariableOfAnUnknownClassIsReportedOnceAndStaysUsable) {
  const size_t mark = traceText().size();
  ui().answerMessage(platform::ButtonOk);
  T7_Var_2 cursor("X");
  EXPECT_EQ(boxTexts(), (std::vector<std::u16string>{u"Class \"X\" does not exist."}));
  EXPECT_EQ(traceSince(mark), "\r\n!!! Class \"X\" does not exist.\r\n");
  EXPECT_TRUE(cursor.isNull());
  EXPECT_FALSE(cursor.next());
  EXPECT_EQ(boxTexts().size(), 1u);
}

TEST_F(VarStates, PositionedVariableShowsItsObject) {
  T7_Var_2 cursor("C");
  ASSERT_TRUE(cursor.setFirstToRoot("C"));
  EXPECT_FALSE(cursor.isNull());
  EXPECT_TRUE(cursor.isPositionValid());
  EXPECT_EQ(cursor.getCurrObjInd(), 0);
  EXPECT_EQ(cursor.objIDString(), std::to_string(first));
}

// One variable walks a class and the other a relation, so that both kinds are seen to go stale.
// Calling next on a stale variable answers false and resets its kind to uninitialised, but does
// not make it current.
TEST_F(VarStates, NewSessionMakesEveryVariableStale) {
  T7_Var_2 classWalk("C");
  ASSERT_TRUE(classWalk.setFirstToRoot("C"));
  link(partner, first, second);
  T7_Var_2 relationWalk("C");
  ASSERT_TRUE(relationWalk.setFirstByRelation(classWalk, "partner"));

  T7_Var_2::endSession();
  T7_Var_2::beginSession();
  for (T7_Var_2* cursor : {&classWalk, &relationWalk}) {
    EXPECT_TRUE(cursor->isNull());
    EXPECT_EQ(cursor->getCurrentObjID(), 0);
    EXPECT_FALSE(cursor->next());
    EXPECT_EQ(cursor->getVarKind(), T7_Var_2::UnInitializedKind);
    EXPECT_TRUE(cursor->isNull()) << "still stale";
  }
  // Starting from a stale variable finds nothing, yet the target still takes the relation kind. A
  // failed positioning therefore does not mean that the kind is unchanged.
  EXPECT_FALSE(relationWalk.setFirstByRelation(classWalk, "partner")) << "from a stale variable";
  EXPECT_EQ(relationWalk.getVarKind(), T7_Var_2::ReferenceByRelationKind);
  EXPECT_TRUE(ui().messages().empty());
  EXPECT_TRUE(classWalk.setFirstToRoot("C")) << "positioning stamps it again";
  EXPECT_EQ(classWalk.getCurrentObjID(), first);
}

// Beginning a session is enough to make the variable stale, without ending the earlier one. On a
// stale variable setNull also drops the kind, while on a current one it clears the position only,
// as the next test shows.
TEST_F(VarStates, SetNullOnAStaleVariableUninitialisesAndStamps) {
  T7_Var_2 cursor("C");
  ASSERT_TRUE(cursor.setFirstToRoot("C"));
  T7_Var_2::beginSession();
  cursor.setNull();
  EXPECT_EQ(cursor.getVarKind(), T7_Var_2::UnInitializedKind);
  EXPECT_TRUE(cursor.isNull());
  cursor.assign(cursor);  // current again: assignment walks the declared class
  EXPECT_EQ(cursor.getVarKind(), T7_Var_2::DirectReferenceToRootKind);
}

TEST_F(VarStates, SetNullOnACurrentVariableKeepsItsKind) {
  T7_Var_2 cursor("C");
  ASSERT_TRUE(cursor.setFirstToRoot("C"));
  cursor.setNull();
  EXPECT_EQ(cursor.getVarKind(), T7_Var_2::DirectReferenceToRootKind);
  EXPECT_TRUE(cursor.isNull());
  EXPECT_FALSE(cursor.next()) << "a reset walk does not move";
}

// The target gets the source's object and also a walk of its own: it moves on to the second object
// while the source stays at the first.
TEST_F(VarStates, AssignmentIntoAnUninitialisedVariableWalksItsDeclaredClass) {
  T7_Var_2 source("C");
  ASSERT_TRUE(source.setFirstToRoot("C"));
  T7_Var_2 target("C");
  target.assign(source);
  EXPECT_EQ(target.getVarKind(), T7_Var_2::DirectReferenceToRootKind);
  EXPECT_EQ(target.getCurrentObjID(), first);
  ASSERT_TRUE(target.next());
  EXPECT_EQ(target.getCurrentObjID(), second);
  EXPECT_EQ(source.getCurrentObjID(), first);
}

// An object of C does not belong to the subtree of D, so the target ends up null and the failure
// is both shown in a box and written to the trace.
TEST_F(VarStates, AssigningAnObjectOutsideTheDeclaredSubtreeFails) {
  T7_Var_2 source("C");
  ASSERT_TRUE(source.setFirstToRoot("C"));
  T7_Var_2 target("D");
  const size_t mark = traceText().size();
  ui().answerMessage(platform::ButtonOk, u"Assignment Failed.");
  target.assign(source);
  EXPECT_TRUE(target.isNull());
  EXPECT_EQ(traceSince(mark), "\r\n!!! Assignment Failed.\r\n");
}

// Two sources without an object are tried: one never positioned and one walked past its last
// object. Both make the target null without any message, unlike an object of the wrong class.
TEST_F(VarStates, AssigningNullOrUninitialisedIntoAClassWalk) {
  T7_Var_2 target("C");
  ASSERT_TRUE(target.setFirstToRoot("C"));
  T7_Var_2 uninitialised("C");
  target.assign(uninitialised);
  EXPECT_TRUE(target.isNull());

  ASSERT_TRUE(target.setFirstToRoot("C"));
  T7_Var_2 atEnd("C");
  ASSERT_TRUE(atEnd.setFirstToRoot("C"));
  // The empty body is intended: the loop only drives the variable past its last object.
  while (atEnd.next()) {
  }
  target.assign(atEnd);
  EXPECT_TRUE(target.isNull()) << "the position at end is copied";
  EXPECT_TRUE(ui().messages().empty());
}

// The target is positioned after the new session began, so it is current and only the source is
// stale. The result depends on the source's session, not on whether its object still exists.
TEST_F(VarStates, AssigningAStaleVariableLeavesTheTargetNull) {
  T7_Var_2 stale("C");
  ASSERT_TRUE(stale.setFirstToRoot("C"));
  T7_Var_2::beginSession();
  T7_Var_2 target("C");
  ASSERT_TRUE(target.setFirstToRoot("C"));
  target.assign(stale);
  EXPECT_TRUE(target.isNull()) << "its position still names an existing object";
}

// The unknown class is reported twice, once by the constructor and once by the assignment, so each
// box needs its own queued answer.
TEST_F(VarStates, AssignmentIntoAClassWalkOfAnUnknownClassIsReported) {
  ui().answerMessage(platform::ButtonOk, u"Class \"X\" does not exist.");
  T7_Var_2 target("X");
  T7_Var_2 source("C");
  ASSERT_TRUE(source.setFirstToRoot("C"));
  ui().answerMessage(platform::ButtonOk, u"Class \"X\" does not exist.");
  target.assign(source);
  EXPECT_TRUE(target.isNull());
  EXPECT_EQ(boxTexts().size(), 2u);
}

// An uninitialised state refuses positioning and asking for an object id by throwing, but answers
// next and isNull normally, since those are legal on a variable that was never positioned.
TEST_F(VarStates, IllegalKindAndUnsupportedOperationsAreInternalErrors) {
  T7_Var_2 cursor("C");
  EXPECT_THROW(cursor.setCurrentState(3), t7::T7_InternalError);
  T7_Var_2::UnInitialized state;
  EXPECT_THROW(state.setFirstToRoot("C"), t7::T7_InternalError);
  EXPECT_THROW(state.getCurrObjID(), t7::T7_InternalError);
  EXPECT_FALSE(state.next());
  EXPECT_TRUE(state.isNull());
}

}  // namespace
