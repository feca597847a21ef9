/*
 * Brackets a procedure with a runtime session and a save transaction and reports what it throws.
 */
#include "lib_main_harness.h"

#include <exception>
#include <string>

#include "repository/oxu_rep.h"
#include "t7/plain_message.h"
#include "t7/runtime_errors.h"
#include "t7/var.h"

namespace t7_testing {
namespace {

void runReportingEscapes(const std::function<void()>& procedure) {
  try {
    procedure();
  } catch (...) {
    t7::T7_reportEscaped(std::current_exception());
  }
}

}  // namespace

bool runLikeLibMain(const std::function<void()>& procedure) {
  t7::T7_Var_2::beginSession();
  if (StartSaveTransaction1(0, 0, u"") == 0) {
    t7::showPlainMessage(std::string("transaction was NOT started \n"));
    return false;
  }
  // No exception gets past this call, so the session is closed and the transaction committed even
  // after a failure, and the result is still true.
  runReportingEscapes(procedure);
  t7::T7_Var_2::endSession();
  CommitSaveTransaction();
  return true;
}

}  // namespace t7_testing
