// The runtime's error report: the box first, then its own "!!! " line in the statement trace.
#include "runtime_fixture.h"
#include "t7/logger.h"
#include "t7/runtime_errors.h"

namespace {

using RuntimeErrors = RuntimeFixture;

TEST_F(RuntimeErrors, ErrorLineEndsTheOpenStatementLineAndIsIndented) {
  t7::Logger& logger = t7::Logger::instance();
  const size_t mark = traceText().size();
  logger.increaseDepth();
  logger.setLine(6);
  ui().answerMessage(platform::ButtonOk, u"Something failed.");
  t7::T7_reportError(u"Something failed.");
  logger.decreaseDepth();
  EXPECT_EQ(traceSince(mark), "      7 : \r\n   !!! Something failed.\r\n");
  ASSERT_EQ(ui().messages().size(), 1u);
  EXPECT_EQ(ui().messages()[0].caption, u"");
  EXPECT_EQ(ui().messages()[0].buttons, platform::ButtonOk);
}

TEST_F(RuntimeErrors, UnknownClassAndAssociationTexts) {
  // Two reports follow, so two answers are prepared, one for each box.
  ui().answerMessage(platform::ButtonOk);
  ui().answerMessage(platform::ButtonOk);
  t7::T7_reportNoClass("Pkg::Item");
  t7::T7_reportNoAssoc("Pkg::Item", "owner");
  EXPECT_EQ(boxTexts(), (std::vector<std::u16string>{u"Class \"Pkg::Item\" does not exist.",
                                                     u"Association \"owner\" starting from class \"Pkg::Item\" does not exist."}));
}

TEST_F(RuntimeErrors, VarExceptionIsThrownByValueWithoutText) {
  try {
    t7::T7_raiseVarException();
    // Reached only when nothing is thrown. An exception of another type passes the handler and
    // fails the test in gtest.
    FAIL() << "nothing thrown";
  } catch (const t7::T7_Var_2_Exception& exception) {
    EXPECT_EQ(exception.message(), "");
  }
}

}  // namespace
