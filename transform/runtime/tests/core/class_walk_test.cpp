// Walking the objects of a class and its subclasses.
#include <memory>
#include <vector>

#include "repository/oxu_rep.h"
#include "runtime_fixture.h"
#include "t7/var.h"

using t7::T7_Var_2;
using t7::T7_Var_2_Exception;

namespace {

class ClassWalk : public RuntimeFixture {
 protected:
  // The cursor is declared with the class it walks, so the request cannot fall outside the
  // declared subtree and throw.
  static std::vector<int32_t> walk(const std::string& className) {
    T7_Var_2 cursor(className);
    return rest(cursor, cursor.setFirstToRoot(className));
  }
};

// The objects are created in the order c, d, a, b but visited as a, b, d, c: the class tree sets
// the order, with A below B, and B and D below C. Creation order counts only within one class.
TEST_F(ClassWalk, VisitsEachSubclassListBeforeTheClassItself) {
  const int32_t c = newObject(classC);
  const int32_t d = newObject(classD);
  const int32_t a = newObject(classA);
  const int32_t b = newObject(classB);
  EXPECT_EQ(walk("C"), (std::vector<int32_t>{a, b, d, c}));
  EXPECT_EQ(walk("B"), (std::vector<int32_t>{a, b}));
}

TEST_F(ClassWalk, ClassWithoutObjectsLeavesTheCursorAtEnd) {
  newObject(classC);
  T7_Var_2 cursor("C");
  EXPECT_FALSE(cursor.setFirstToRoot("D"));
  EXPECT_TRUE(cursor.isNull());
  // The walk counts as started even though it found nothing, so the kind is set while the position
  // is not valid.
  EXPECT_EQ(cursor.getVarKind(), T7_Var_2::DirectReferenceToRootKind);
  EXPECT_FALSE(cursor.isPositionValid());
  EXPECT_FALSE(cursor.next());
  EXPECT_TRUE(cursor.isNull());
}

TEST_F(ClassWalk, UnknownClassResetsTheWalkWithoutMessage) {
  newObject(classC);
  T7_Var_2 cursor("C");
  ASSERT_TRUE(cursor.setFirstToRoot("C"));
  // The cursor stood on an object before this call. An unknown name drops that position, so the
  // old walk cannot be continued by mistake.
  EXPECT_FALSE(cursor.setFirstToRoot("Nowhere"));
  EXPECT_TRUE(cursor.isNull());
  EXPECT_FALSE(cursor.next()) << "a reset walk does not move";
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(ClassWalk, ClassOutsideTheDeclaredSubtreeThrowsItsTextByPointer) {
  newObject(classC);
  T7_Var_2 cursor("B");
  std::unique_ptr<T7_Var_2_Exception> thrown;
  try {
    cursor.setFirstToRoot("C");
  } catch (T7_Var_2_Exception* exception) {
    thrown.reset(exception);
  }
  ASSERT_NE(thrown, nullptr);
  EXPECT_EQ(thrown->message(),
            "Incompatible types in setFirstToRoot\ndeclared type : \"B\"\nclass requested in setFirstToRoot : \"C\".");
  EXPECT_TRUE(cursor.isNull());
  EXPECT_EQ(cursor.getVarKind(), T7_Var_2::DirectReferenceToRootKind);
  EXPECT_TRUE(ui().messages().empty()) << "neither shown nor traced";
}

TEST_F(ClassWalk, DeletedCurrentObjectReadsNullAndNextGoesOn) {
  const int32_t first = newObject(classC);
  const int32_t second = newObject(classC);
  T7_Var_2 cursor("C");
  ASSERT_TRUE(cursor.setFirstToRoot("C"));
  ASSERT_EQ(cursor.getCurrentObjID(), first);
  // Only the object goes, not the cursor's place in the list: it reads null with id 0, and next
  // moves on from the same place to second.
  EXPECT_TRUE(cursor.deleteObj());
  EXPECT_TRUE(cursor.isNull());
  EXPECT_EQ(cursor.getCurrentObjID(), 0);
  ASSERT_TRUE(cursor.next());
  EXPECT_EQ(cursor.getCurrentObjID(), second);
}

TEST_F(ClassWalk, DeletedObjectsAheadArePassedOver) {
  const int32_t first = newObject(classC);
  const int32_t deleted = newObject(classC);
  const int32_t last = newObject(classC);
  T7_Var_2 cursor("C");
  ASSERT_TRUE(cursor.setFirstToRoot("C"));
  // Deleted directly in the repository after the list was loaded, so the id is still in the list
  // and the walk itself has to pass over it.
  ASSERT_EQ(DeleteObjectHard(deleted), 1);
  EXPECT_EQ(rest(cursor, true), (std::vector<int32_t>{first, last}));
}

TEST_F(ClassWalk, ObjectCreatedThroughTheRuntimeDuringTheWalkIsReached) {
  const int32_t first = newObject(classC);
  T7_Var_2 cursor("C");
  T7_Var_2 creator("C");
  ASSERT_TRUE(cursor.setFirstToRoot("C"));
  // The runtime appends the new object to the cached list under the running walk; a cursor with a
  // private copy of the list would miss it.
  creator.addObj("C");
  const int32_t created = creator.getCurrentObjID();
  EXPECT_EQ(rest(cursor, true), (std::vector<int32_t>{first, created}));
}

TEST_F(ClassWalk, WalkAtEndKeepsItsPositionAndReachesObjectsCreatedLater) {
  newObject(classC);
  T7_Var_2 cursor("C");
  ASSERT_TRUE(cursor.setFirstToRoot("C"));
  // Running off the end makes the cursor null but does not reset it, so a later next finds the
  // object appended after its last position.
  ASSERT_FALSE(cursor.next());
  EXPECT_TRUE(cursor.isNull());
  T7_Var_2 creator("C");
  creator.addObj("C");
  ASSERT_TRUE(cursor.next());
  EXPECT_EQ(cursor.getCurrentObjID(), creator.getCurrentObjID());
}

TEST_F(ClassWalk, NewObjectOfASubclassContinuesTheDeclaredClassWalk) {
  const int32_t d = newObject(classD);
  const int32_t c = newObject(classC);
  const int32_t a = newObject(classA);
  T7_Var_2 cursor("C");
  // Puts the cursor on the new object as if a walk of C had arrived there. The list of A comes
  // before that of B, so a counts as passed and the rest is b, d, c.
  cursor.addObj("B");
  const int32_t b = cursor.getCurrentObjID();
  EXPECT_EQ(GetObjectTypeId(b), classB);
  EXPECT_EQ(rest(cursor, true), (std::vector<int32_t>{b, d, c}));
  EXPECT_NE(a, b);
}

TEST_F(ClassWalk, UntypedCursorWalksTheRequestedClass) {
  const int32_t d = newObject(classD);
  newObject(classC);
  // Without a declared class there is no subtree to check, so any known class can be requested;
  // the walk still leaves out the object of C.
  T7_Var_2 cursor;
  ASSERT_TRUE(cursor.setFirstToRoot("D"));
  EXPECT_EQ(rest(cursor, true), (std::vector<int32_t>{d}));
}

TEST_F(ClassWalk, CopyMovesIndependently) {
  const int32_t first = newObject(classC);
  const int32_t second = newObject(classC);
  T7_Var_2 source("C");
  ASSERT_TRUE(source.setFirstToRoot("C"));
  // The copy takes over the kind and the position, but advancing it must leave the source where it
  // was.
  T7_Var_2 copy(source);
  EXPECT_EQ(copy.getVarKind(), T7_Var_2::DirectReferenceToRootKind);
  ASSERT_TRUE(copy.next());
  EXPECT_EQ(copy.getCurrentObjID(), second);
  EXPECT_EQ(source.getCurrentObjID(), first);
}

}  // namespace
