#include "lib_main_harness.h"

#include <stdexcept>

#include "platform/vcl.h"
#include "repository/oxu_rep.h"
#include "t7/plain_message.h"
#include "t7/var.h"

namespace t7_testing {
namespace {

void runCatchingEverything(const std::function<void()>& procedure) {
  try {
    procedure();
  } catch (const t7::T7_Var_2_Exception&) {
  } catch (const t7::T7_Var_2_Exception* thrown) {
    delete thrown;
  } catch (const platform::EConvertError&) {
  } catch (const std::out_of_range&) {
  } catch (...) {
  }
}

}  // namespace

bool runLikeLibMain(const std::function<void()>& procedure) {
  t7::T7_Var_2::beginSession();
  if (StartSaveTransaction1(0, 0, u"") == 0) {
    t7::showPlainMessage(std::string("transaction was NOT started \n"));
    return false;
  }
  runCatchingEverything(procedure);
  t7::T7_Var_2::endSession();
  CommitSaveTransaction();
  return true;
}

}  // namespace t7_testing
