/*
 * Turns a caught failure into one of two outward forms: a warning in the log, or error information
 * with DISP_E_EXCEPTION for the caller.
 */
#include "control/entries/member_barrier.h"

#include <string>

#include "plano/control_ids.h"
#include "plano/warnings.h"
#include "platform/com/error_info.h"

namespace plano::control {

void LogMemberFailure(const char* member, const char* reason) {
  plano::LogWarning(std::string(member) + " failed: " + reason);
}

HRESULT ReportMemberFailure(const char* reason) {
  platform::com::setErrorInfo({kGEWindowProgId, platform::fromUtf8(reason)});
  return DISP_E_EXCEPTION;
}

}  // namespace plano::control
