// Walking the partners of an object along a role.
#include <vector>

#include "repository/oxu_rep.h"
#include "runtime_fixture.h"
#include "t7/var.h"

using t7::T7_Var_2;

namespace {

// Each test starts with from on the single D object and cursor on partners[0], the first of three
// linked C objects. from is declared for C but placed by a walk over D, which is why error texts
// about its roles name class D.
class RelationWalk : public RuntimeFixture {
 protected:
  void SetUp() override {
    source = newObject(classD);
    for (int32_t& partnerID : partners) {
      partnerID = newObject(classC);
      link(partner, source, partnerID);
    }
    // A fatal failure here keeps gtest from running the test body, so the tests may rely on both
    // variables being placed.
    ASSERT_TRUE(from.setFirstToRoot("D"));
    ASSERT_TRUE(cursor.setFirstByRelation(from, "partner"));
  }

  int32_t source = 0;
  int32_t partners[3] = {};
  T7_Var_2 from{"C"};
  // On the first partner of source.
  T7_Var_2 cursor{"C"};
};

TEST_F(RelationWalk, VisitsThePartnersInLinkOrder) {
  EXPECT_EQ(cursor.getVarKind(), T7_Var_2::ReferenceByRelationKind);
  // rest() calls next() until it answers false, and that last call leaves the cursor null.
  EXPECT_EQ(rest(cursor, true), (std::vector<int32_t>{partners[0], partners[1], partners[2]}));
  EXPECT_TRUE(cursor.isNull()) << "at end";
}

TEST_F(RelationWalk, FromANullVariableAnswersFalseWithoutMessage) {
  T7_Var_2 nothing("C");
  // The cursor stood on partners[0] before this call. A null starting variable drops that position
  // but still leaves the cursor a relation walk.
  EXPECT_FALSE(cursor.setFirstByRelation(nothing, "partner"));
  EXPECT_TRUE(cursor.isNull());
  EXPECT_EQ(cursor.getVarKind(), T7_Var_2::ReferenceByRelationKind);
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(RelationWalk, UnknownRoleIsReportedAndResetsTheWalk) {
  // The mark is taken before the failing call, so the later comparison covers just what that call
  // wrote to the trace.
  const size_t mark = traceText().size();
  ui().answerMessage(platform::ButtonOk);
  EXPECT_FALSE(cursor.setFirstByRelation(from, "nope"));
  EXPECT_EQ(boxTexts(), (std::vector<std::u16string>{u"Association \"nope\" starting from class \"D\" does not exist."}));
  EXPECT_EQ(traceSince(mark), "\r\n!!! Association \"nope\" starting from class \"D\" does not exist.\r\n");
  EXPECT_TRUE(cursor.isNull());
  EXPECT_FALSE(cursor.next());
}

// A cursor keeps the role it follows; roles asked by turns or changed still follow their own
// links.
TEST_F(RelationWalk, RolesAskedByTurnsFollowTheirOwnLinks) {
  // The piece is a C like the partners, so the class of the objects cannot tell the two roles
  // apart. A walk using the wrong role shows up as the wrong list.
  const int32_t piece = newObject(classC);
  link(part, source, piece);
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(cursor.setFirstByRelation(from, "part"));
    EXPECT_EQ(rest(cursor, true), (std::vector<int32_t>{piece}));
    ASSERT_TRUE(cursor.setFirstByRelation(from, "partner"));
    EXPECT_EQ(rest(cursor, true), (std::vector<int32_t>{partners[0], partners[1], partners[2]}));
  }
  ASSERT_TRUE(cursor.setFirstByRelation(from, "part"));
  // Asking for the same role twice restarts the walk instead of advancing it, so the piece is
  // still there to be visited.
  ASSERT_TRUE(cursor.setFirstByRelation(from, "part"));
  EXPECT_EQ(rest(cursor, true), (std::vector<int32_t>{piece}));
}

TEST_F(RelationWalk, DeletedLinksAndPartnersArePassedOver) {
  // The cursor already stands on partners[0], so both removals happen ahead of it. partners[1]
  // still exists and loses just its link, while partners[2] is itself deleted.
  ASSERT_EQ(DeleteLink(partner, source, partners[1]), 1);
  ASSERT_EQ(DeleteObjectHard(partners[2]), 1);
  EXPECT_EQ(rest(cursor, true), (std::vector<int32_t>{partners[0]}));
}

TEST_F(RelationWalk, CurrentPartnerWhoseLinkIsDeletedReadsNull) {
  from.deleteLink(cursor, "partner");
  EXPECT_TRUE(cursor.isNull());
  // The place in the walk outlives the deleted link: next() goes on to partners[1], neither
  // restarting nor ending.
  ASSERT_TRUE(cursor.next());
  EXPECT_EQ(cursor.getCurrentObjID(), partners[1]);
}

TEST_F(RelationWalk, LinkAddedDuringTheWalkIsReachedAtTheEnd) {
  T7_Var_2 added("C");
  added.addObj("C");
  from.addLink(added, "partner");
  EXPECT_EQ(rest(cursor, true),
            (std::vector<int32_t>{partners[0], partners[1], partners[2], added.getCurrentObjID()}));
}

TEST_F(RelationWalk, AssigningAPartnerMovesAlongTheRelation) {
  // The class walk finds partners[1] independently of the relation. The ASSERT inside the loop
  // ends the test if the walk runs out, where a plain loop would go on forever.
  T7_Var_2 classWalk("C");
  ASSERT_TRUE(classWalk.setFirstToRoot("C"));
  while (classWalk.getCurrentObjID() != partners[1]) ASSERT_TRUE(classWalk.next());
  cursor.assign(classWalk);
  EXPECT_EQ(cursor.getCurrentObjID(), partners[1]);
  EXPECT_EQ(cursor.getVarKind(), T7_Var_2::ReferenceByRelationKind);
  ASSERT_TRUE(cursor.next());
  EXPECT_EQ(cursor.getCurrentObjID(), partners[2]);
}

TEST_F(RelationWalk, AssigningANonPartnerFailsAndLeavesTheCursorNull) {
  // The stranger has the right class but no link from source, so the missing link alone makes the
  // assignment fail.
  T7_Var_2 stranger("C");
  stranger.addObj("C");
  const size_t mark = traceText().size();
  ui().answerMessage(platform::ButtonOk, u"Assignment Failed.");
  cursor.assign(stranger);
  EXPECT_TRUE(cursor.isNull());
  EXPECT_EQ(traceSince(mark), "\r\n!!! Assignment Failed.\r\n");
}

TEST_F(RelationWalk, AssigningNullOrUninitialisedResetsWithoutMessage) {
  T7_Var_2 nothing("C");
  cursor.assign(nothing);
  EXPECT_TRUE(cursor.isNull());
  EXPECT_FALSE(cursor.next());
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(RelationWalk, RelationWalkAssignedToAClassWalkAfterSetNull) {
  // Moves the cursor to partners[1], so the target must receive the current object and not the
  // first of the walk.
  ASSERT_TRUE(cursor.next());
  T7_Var_2 target("C");
  ASSERT_TRUE(target.setFirstToRoot("C"));
  target.setNull();
  target.assign(cursor);
  EXPECT_EQ(target.getCurrentObjID(), partners[1]);
  // Assignment carries over the object but not the kind of walk: target keeps the class walk it
  // was set up with, even after setNull.
  EXPECT_EQ(target.getVarKind(), T7_Var_2::DirectReferenceToRootKind);
}

}  // namespace
