// The statements that test, create and delete through variables, with their messages.
#include <memory>

#include "repository/oxu_rep.h"
#include "runtime_fixture.h"
#include "t7/var.h"

using t7::T7_Var_2;
using t7::T7_Var_2_Exception;

namespace {

// Gives the tests one C object and one A object, with a variable on each. All three variables are
// declared as "C"; a may still hold an A object because A lies below C.
class Statements : public RuntimeFixture {
 protected:
  void SetUp() override {
    newObject(classC);
    newObject(classA);
    // The two variables must end on different objects: the identity test expects them to be
    // unequal and the link tests join one to the other. A failed assertion here keeps the test
    // body from running.
    ASSERT_TRUE(c.setFirstToRoot("C"));
    ASSERT_TRUE(c.next());
    ASSERT_TRUE(a.setFirstToRoot("A"));
  }
  T7_Var_2 c{"C"};
  T7_Var_2 a{"C"};
  // Never set to an object, so it stands for the null variable throughout.
  T7_Var_2 none{"C"};
};

TEST_F(Statements, IdentityTest) {
  T7_Var_2 alsoNone("C");
  T7_Var_2 sameAsC(c);
  struct Case {
    const T7_Var_2* left;
    const T7_Var_2* right;
    bool equal;
  };
  // Two null variables count as equal, and a null one differs from one with an object. A copy is
  // equal to its source because both refer to the same object.
  const Case cases[] = {
      {&none, &alsoNone, true}, {&none, &c, false}, {&c, &none, false}, {&c, &sameAsC, true}, {&c, &a, false},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(test.left->isEqual(*test.right), test.equal);
    EXPECT_EQ(test.left->notEqual(*test.right), !test.equal);
  }
}

TEST_F(Statements, ClassTestIsExactAndUnknownClassesAreFalse) {
  EXPECT_TRUE(a.isTypeOf("A"));
  EXPECT_FALSE(a.isTypeOf("B")) << "a subclass does not count";
  EXPECT_FALSE(a.isTypeOf("Nowhere"));
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(Statements, ClassTestOfANullVariableEndsTheCall) {
  // The length of the trace before the call; traceSince(mark) then gives only what was added after
  // it.
  const size_t mark = traceText().size();
  ui().answerMessage(platform::ButtonOk);
  EXPECT_THROW(none.isTypeOf("C"), T7_Var_2_Exception);
  EXPECT_EQ(boxTexts(), (std::vector<std::u16string>{u"Null in isTypeOf.\nProgramm will now exit !"}));
  EXPECT_EQ(traceSince(mark), "") << "not traced";
}

TEST_F(Statements, LinkTestFollowsTheRepository) {
  EXPECT_FALSE(c.isLinked(a, "partner"));
  c.addLink(a, "partner");
  EXPECT_TRUE(c.isLinked(a, "partner"));
  // One addLink is visible from both ends, here through the inverse role. Asking about a null
  // variable just gives false, whereas adding or deleting with one shows a box.
  EXPECT_TRUE(a.isLinked(c, "partnerOf"));
  EXPECT_FALSE(c.isLinked(none, "partner"));
  c.deleteLink(a, "partner");
  EXPECT_FALSE(c.isLinked(a, "partner"));
  EXPECT_TRUE(c.notLinked(a, "partner"));
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(Statements, UnknownRoleIsReportedByEveryLinkStatement) {
  // One answer is queued for each of the three statements below, and it has to be there before the
  // statement shows its box.
  for (int statement = 0; statement < 3; ++statement) {
    ui().answerMessage(platform::ButtonOk, u"Association \"nope\" starting from class \"C\" does not exist.");
  }
  EXPECT_TRUE(c.notLinked(a, "nope"));
  c.addLink(a, "nope");
  c.deleteLink(a, "nope");
  EXPECT_EQ(boxTexts().size(), 3u);
}

TEST_F(Statements, LinkStatementsWithANullVariableShowTheirBoxOnly) {
  const size_t mark = traceText().size();
  ui().answerMessage(platform::ButtonOk);
  ui().answerMessage(platform::ButtonOk);
  c.addLink(none, "partner");
  none.deleteLink(c, "partner");
  EXPECT_EQ(boxTexts(), (std::vector<std::u16string>{u"Null in AddLink.", u"Null in Delete Link. No deletion occured."}));
  EXPECT_EQ(traceSince(mark), "");
  EXPECT_EQ(GetLinkedObjectNum(c.getCurrentObjID(), partner), 0);
}

TEST_F(Statements, AddObjOfAnUnknownClassLeavesTheVariableNullAndAWriteEndsTheCall) {
  T7_Var_2 item("C");
  // The variable gets an object first, so that being null afterwards proves addObj dropped it when
  // the class was not found.
  ASSERT_TRUE(item.setFirstToRoot("C"));
  const size_t mark = traceText().size();
  ui().answerMessage(platform::ButtonOk);
  item.addObj("X");
  EXPECT_TRUE(item.isNull());
  EXPECT_EQ(item.getVarKind(), T7_Var_2::UnInitializedKind);
  ui().answerMessage(platform::ButtonOk);
  EXPECT_THROW(item.setAttrString("name", "value"), T7_Var_2_Exception);
  EXPECT_EQ(boxTexts(), (std::vector<std::u16string>{u"Class \"X\" does not exist.",
                                                     u"Attempt to use unexisting object\nProgramm will now exit !"}));
  // A message is traced after an empty line and "!!! ", and the "\n" inside the box text becomes
  // "\r\n" in the trace.
  EXPECT_EQ(traceSince(mark),
            "\r\n!!! Class \"X\" does not exist.\r\n\r\n!!! Attempt to use unexisting object\r\nProgramm will now exit !\r\n");
}

TEST_F(Statements, AddObjOutsideTheDeclaredSubtreeThrowsItsTextAndCreatesNothing) {
  T7_Var_2 item("B");
  const int32_t before = GetObjectNum(classC);
  // This refusal is thrown as a pointer, unlike the use of a null variable, which throws the
  // exception object itself. The catcher owns it, and the unique_ptr deletes it.
  std::unique_ptr<T7_Var_2_Exception> thrown;
  try {
    item.addObj("D");
  } catch (T7_Var_2_Exception* exception) {
    thrown.reset(exception);
  }
  ASSERT_NE(thrown, nullptr);
  EXPECT_EQ(thrown->message(),
            "Incompatible types in addObj(requested class is not subclass of declared class)\n"
            "declared class name : \"B\"\n requested class name : \"D\".");
  EXPECT_EQ(GetObjectNum(classC), before);
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(Statements, UntypedVariableCreatesAnyClass) {
  // Without a declared class there is no subtree to check against, so D is accepted here although
  // a variable declared as "B" refuses it.
  T7_Var_2 item;
  item.addObj("D");
  EXPECT_EQ(GetObjectTypeId(item.getCurrentObjID()), classD);
  EXPECT_EQ(item.getVarKind(), T7_Var_2::DirectReferenceToRootKind);
}

TEST_F(Statements, DeleteObjOfANullVariableDeletesNothing) {
  const int32_t before = GetObjectNum(classC);
  // Deleting through a null variable returns false and does not throw, unlike isTypeOf or
  // setAttrString on one.
  EXPECT_FALSE(none.deleteObj());
  EXPECT_EQ(GetObjectNum(classC), before);
}

}  // namespace
