#include "lib_main_harness.h"

#include <exception>
#include <string>

#include "repository/oxu_rep.h"
#include "t7/plain_message.h"
#include "t7/runtime_errors.h"
#include "t7/var.h"

namespace t7_testing {
namespace {

// A null use was shown by the runtime where it arose (its exception carries no text); every
// other exception is shown here and written to the trace as a "!!!" line.
void reportEscaped(std::exception_ptr escaped) {
  try {
    std::rethrow_exception(escaped);
  } catch (const t7::T7_Var_2_Exception& thrown) {
    if (!thrown.message().empty()) t7::T7_reportError(thrown.message());
  } catch (const t7::T7_Var_2_Exception* thrown) {
    const std::string text = thrown->message();
    delete thrown;
    t7::T7_reportError(text);
  } catch (const std::exception& thrown) {
    t7::T7_reportError(std::string(thrown.what()));
  } catch (...) {
    t7::T7_reportError(std::string("Unknown exception in the transformation."));
  }
}

void runReportingEscapes(const std::function<void()>& procedure) {
  try {
    procedure();
  } catch (...) {
    reportEscaped(std::current_exception());
  }
}

}  // namespace

bool runLikeLibMain(const std::function<void()>& procedure) {
  t7::T7_Var_2::beginSession();
  if (StartSaveTransaction1(0, 0, u"") == 0) {
    t7::showPlainMessage(std::string("transaction was NOT started \n"));
    return false;
  }
  runReportingEscapes(procedure);
  t7::T7_Var_2::endSession();
  CommitSaveTransaction();
  return true;
}

}  // namespace t7_testing
