// A transformation call after a repository undo: each call is a new runtime session, so what
// an earlier call cached about the undone step is not used, and the restored objects are seen.
#include <vector>

#include "lib_main_harness.h"
#include "repository/oxu_rep.h"
#include "runtime_fixture.h"
#include "t7/var.h"

using t7::T7_Var_2;

namespace {

TEST_F(RuntimeFixture, ACallAfterAnUndoSeesTheRestoredObjects) {
  const int32_t kept = newObject(classC);
  CreateCheckPoint();
  int32_t added = 0;
  ASSERT_TRUE(t7_testing::runLikeLibMain([&] {
    T7_Var_2 it("C");
    ASSERT_EQ(rest(it, it.setFirstToRoot("C")), std::vector<int32_t>{kept});
    ASSERT_TRUE(it.setFirstToRoot("C"));
    EXPECT_TRUE(it.deleteObj());
    it.addObj("C");
    added = it.getCurrentObjID();
  }));
  ASSERT_NE(added, 0);
  Undo(0)->Destroy();
  std::vector<int32_t> seen;
  ASSERT_TRUE(t7_testing::runLikeLibMain([&] {
    T7_Var_2 it("C");
    seen = rest(it, it.setFirstToRoot("C"));
  }));
  EXPECT_EQ(seen, std::vector<int32_t>{kept});
  EXPECT_EQ(ObjectExists(added), 0);
}

}  // namespace
