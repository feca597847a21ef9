// A transformation call shaped like the library entry: what a procedure changed stays in the
// repository when an exception ends it.
#include "lib_main_harness.h"
#include "platform/vcl.h"
#include "repository/oxu_rep.h"
#include "runtime_fixture.h"
#include "t7/var.h"

using t7::T7_Var_2;

namespace {

using LibMainHarness = RuntimeFixture;

TEST_F(LibMainHarness, ExceptionsEndTheCallQuietlyAndKeepTheChanges) {
  const struct {
    const char* what;
    std::function<void()> raise;
  } endings[] = {
      {"by value", [] { throw t7::T7_Var_2_Exception(); }},
      {"by pointer", [] { T7_Var_2("C").addObj("D"), T7_Var_2("B").addObj("D"); }},
      {"conversion", [] { platform::StrToInt(u"x"); }},
      {"internal", [] { T7_Var_2("C").setCurrentState(7); }},
  };
  for (const auto& ending : endings) {
    int32_t created = 0;
    bool after = false;
    EXPECT_TRUE(t7_testing::runLikeLibMain([&] {
      T7_Var_2 item("C");
      item.addObj("C");
      created = item.getCurrentObjID();
      ending.raise();
      after = true;
    })) << ending.what;
    EXPECT_FALSE(after) << ending.what;
    EXPECT_EQ(ObjectExists(created), 1) << ending.what;
  }
  EXPECT_TRUE(ui().messages().empty());
}

TEST_F(LibMainHarness, VariablesOfAnEarlierCallReadNull) {
  newObject(classC);
  T7_Var_2 kept("C");
  ASSERT_TRUE(t7_testing::runLikeLibMain([&] { ASSERT_TRUE(kept.setFirstToRoot("C")); }));
  ASSERT_FALSE(kept.isNull());
  ASSERT_TRUE(t7_testing::runLikeLibMain([&] { EXPECT_TRUE(kept.isNull()); }));
}

}  // namespace
