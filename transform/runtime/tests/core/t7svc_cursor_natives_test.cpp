// The natives that ask about the object of a cursor variable.
#include "runtime_fixture.h"
#include "t7/cursor_natives.h"
#include "t7/var.h"

using t7::T7_Var_2;

namespace {

using CursorNatives = RuntimeFixture;

// The object's class and the classes above it count: A extends B, which lies below C, so all three
// names match. D is outside that line and X does not exist.
TEST_F(CursorNatives, InstanceOfTheClassOrADescendant) {
  T7_Var_2 cursor("C");
  cursor.addObj("A");
  EXPECT_TRUE(T7_Func_is_instance_of_descendant(cursor, "A"));
  EXPECT_TRUE(T7_Func_is_instance_of_descendant(cursor, "B"));
  EXPECT_TRUE(T7_Func_is_instance_of_descendant(cursor, "C"));
  EXPECT_FALSE(T7_Func_is_instance_of_descendant(cursor, "D"));
  EXPECT_FALSE(T7_Func_is_instance_of_descendant(cursor, "X"));
}

// For a null cursor the answers turn around: an unknown class gives true and a known one false. A
// true result therefore does not prove that there is an object.
TEST_F(CursorNatives, NullCursorIsAnInstanceOfAnUnknownClassOnly) {
  const T7_Var_2 cursor("C");
  EXPECT_TRUE(T7_Func_is_instance_of_descendant(cursor, "X"));
  EXPECT_FALSE(T7_Func_is_instance_of_descendant(cursor, "C"));
}

TEST_F(CursorNatives, ClassNameAndIdentifierOfTheCurrentObject) {
  T7_Var_2 cursor("C");
  cursor.addObj("B");
  EXPECT_EQ(T7_Func_getCurrObjClassName(cursor), "B");
  EXPECT_EQ(T7_Func_getObjectID(cursor), std::to_string(cursor.getCurrentObjID()));

  // The variable itself is not touched; starting a session is enough to make it null. Both natives
  // then answer without a box or an exception.
  T7_Var_2::beginSession();
  EXPECT_EQ(T7_Func_getCurrObjClassName(cursor), "") << "null in a later session";
  EXPECT_EQ(T7_Func_getObjectID(cursor), "0");
  EXPECT_TRUE(boxTexts().empty());
}

}  // namespace
