// A transformation call shaped like the library entry: what a procedure changed stays in the
// repository when an exception ends it.
#include "lib_main_harness.h"
#include "platform/codepage.h"
#include "platform/vcl.h"
#include "repository/oxu_rep.h"
#include "runtime_fixture.h"
#include "t7/logger.h"
#include "t7/var.h"

using t7::T7_Var_2;

namespace {

// A procedure as the compiler writes it:
//   procedure markAll
//     first it:C else done
//   loop:
//     setAttr it.flag=true
//     next it else done
//     goto loop
//   done:
//   end
void markAll() {
  t7::Logger& log = t7::Logger::instance();
  log.increaseDepth();
  log.setLine(0);
  log.trace("procedure markAll");
  log.endValues();
  T7_Var_2 it("C");
  log.setLine(1);
  log.trace("first it:C else done");
  if (!it.setFirstToRoot("C")) goto done;
loop:
  log.setLine(2);
  log.trace("setAttr it.flag=true");
  it.setAttrBool("flag", true);
  log.beginValues();
  log.traceText("    it.flag   =  ");
  log.traceQuoted(it.getAttrByObjType("flag"));
  log.endValues();
  log.setLine(3);
  log.trace("next it else done");
  if (!it.next()) goto done;
  goto loop;
done:
  log.setLine(5);
  log.trace("end");
  log.traceReturn("Return from  markAll ");
  log.decreaseDepth();
}

TEST_F(RuntimeFixture, GeneratedStyleProcedureWalksWritesAndTraces) {
  const int32_t first = newObject(classD);
  const int32_t second = newObject(classC);
  const size_t mark = traceText().size();
  ASSERT_TRUE(t7_testing::runLikeLibMain(markAll));
  t7::Logger::instance().endValues();  // the caller's next line would complete the return note
  for (int32_t id : {first, second}) {
    platform::BstrHolder value;
    GetPropertyValue(value.out(), id, attrFlag);
    EXPECT_EQ(value.text(), u"true") << id;
  }
  const std::string step = "      3 : setAttr it.flag=true\r\n       it.flag   =  \"true\"\r\n      4 : next it else done\r\n";
  EXPECT_EQ(traceSince(mark), "      1 : procedure markAll\r\n\r\n      2 : first it:C else done\r\n" + step + step +
                                  "      6 : end\r\n   Return from  markAll \r\n");
}

using LibMainHarness = RuntimeFixture;

// The call ends at the exception and keeps what was done; what the runtime did not show
// already is shown in a box and written to the trace as a "!!!" line.
TEST_F(LibMainHarness, ExceptionsEndTheCallAreReportedAndKeepTheChanges) {
  const struct {
    const char* what;
    std::function<void()> raise;
    const char* shown;  // none for the null use, which the runtime shows where it arises
  } endings[] = {
      {"by value", [] { throw t7::T7_Var_2_Exception(); }, nullptr},
      {"by pointer", [] { T7_Var_2("C").addObj("D"), T7_Var_2("B").addObj("D"); }, "Incompatible types in addObj"},
      {"conversion", [] { platform::StrToInt(u"x"); }, "'x' is not a valid integer value"},
      {"internal", [] { T7_Var_2("C").setCurrentState(7); }, "Illegal newKind value"},
      {"anything else", [] { throw 7; }, "Unknown exception in the transformation."},
  };
  for (const auto& ending : endings) {
    int32_t created = 0;
    bool after = false;
    const size_t boxes = ui().messages().size();
    const size_t mark = traceText().size();
    if (ending.shown != nullptr) ui().answerMessage(platform::ButtonOk, platform::ansiToWide(ending.shown));
    EXPECT_TRUE(t7_testing::runLikeLibMain([&] {
      T7_Var_2 item("C");
      item.addObj("C");
      created = item.getCurrentObjID();
      ending.raise();
      after = true;
    })) << ending.what;
    EXPECT_FALSE(after) << ending.what;
    EXPECT_EQ(ObjectExists(created), 1) << ending.what;
    if (ending.shown == nullptr) {
      EXPECT_EQ(ui().messages().size(), boxes) << ending.what;
      EXPECT_EQ(traceSince(mark).find("!!!"), std::string::npos) << ending.what;
    } else {
      EXPECT_NE(traceSince(mark).find(std::string("!!! ") + ending.shown), std::string::npos) << ending.what;
    }
  }
}

TEST_F(LibMainHarness, VariablesOfAnEarlierCallReadNull) {
  newObject(classC);
  T7_Var_2 kept("C");
  ASSERT_TRUE(t7_testing::runLikeLibMain([&] { ASSERT_TRUE(kept.setFirstToRoot("C")); }));
  ASSERT_FALSE(kept.isNull());
  ASSERT_TRUE(t7_testing::runLikeLibMain([&] { EXPECT_TRUE(kept.isNull()); }));
}

}  // namespace
