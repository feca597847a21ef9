// The barrier around a procedure called by name: whatever the procedure throws stops there, is
// reported in a box and the trace, and gives the failure value.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/testing/recording_ui.h"
#include "platform/vcl.h"
#include "procedures/procedure_lookup.h"
#include "t7/runtime_errors.h"

namespace {

platform::testing::RecordingUi& ui() { return platform::testing::testUi(); }

// The first line of each report. It stands alone when the exception carries no text; otherwise a
// line break and that text follow.
const std::u16string kStopped = u"Procedure \"T7_Func_p\" was stopped by an error.";

// The exception is kept as a function that throws it, so that values of unrelated types, a pointer
// and a plain int among them, fit in one table and are thrown with their own type.
struct Thrown {
  const char* what;
  std::function<void()> raise;
  std::u16string report;
};

// The test framework finds this overload by the argument's type and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const Thrown& thrown, std::ostream* out) { *out << thrown.what; }

class CallBarrier : public ::testing::TestWithParam<Thrown> {};

// The answer to the box is set before the call because the box opens inside it. If nothing were
// thrown, the lambda would answer "done" and the first comparison would fail.
TEST_P(CallBarrier, ReportsTheExceptionAndAnswersTheFailureValue) {
  ui().answerMessage(platform::ButtonOk, GetParam().report);
  const std::string answer = t7::callBehindBarrier("T7_Func_p", std::string("failed"), [] {
    GetParam().raise();
    return std::string("done");
  });
  EXPECT_EQ(answer, "failed");
  ASSERT_EQ(ui().messages().size(), 1u);
  EXPECT_EQ(ui().messages()[0].text, GetParam().report);
}

// One case for each kind of throw. The incompatible-types exception is thrown as a pointer, which
// a handler taking a reference to the class would not catch, and 42 has no text to report.
INSTANTIATE_TEST_SUITE_P(
    Exceptions, CallBarrier,
    ::testing::Values(
        Thrown{"NullVariable", [] { t7::T7_raiseVarException(); }, kStopped},
        Thrown{"IncompatibleTypesByPointer",
               [] { throw new t7::T7_Var_2_Exception("Incompatible types"); },
               kStopped + u"\nIncompatible types"},
        Thrown{"ConversionError", [] { throw platform::EConvertError("'x' is not a valid integer value"); },
               kStopped + u"\n'x' is not a valid integer value"},
        Thrown{"OutOfRange", [] { throw std::out_of_range("substring"); }, kStopped + u"\nsubstring"},
        Thrown{"AnythingElse", [] { throw 42; }, kStopped}),
    [](const ::testing::TestParamInfo<Thrown>& info) { return std::string(info.param.what); });

// The failure value is false and the call answers true, so a mix-up of the two would show. The
// second form is for calls without a result and takes no failure value.
TEST(CallBarrierPassing, AnswersWhatTheCallAnswers) {
  EXPECT_TRUE(t7::callBehindBarrier("T7_Func_p", false, [] { return true; }));
  bool called = false;
  t7::callBehindBarrier("T7_Func_p", [&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_TRUE(ui().messages().empty());
}

// There is no failure value to look at here, so the box is the sign that the error was stopped and
// reported.
TEST(CallBarrierPassing, ProcedureWithoutResultIsStoppedToo) {
  ui().answerMessage(platform::ButtonOk, kStopped);
  t7::callBehindBarrier("T7_Func_p", [] { t7::T7_raiseVarException(); });
  EXPECT_EQ(ui().messages().size(), 1u);
}

}  // namespace
