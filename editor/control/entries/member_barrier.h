#pragma once
// The catch barrier every IGEWindow member keeps: no exception leaves the control. Most members
// log it and answer their failure value with S_OK; the property accessors and two members turn
// it into DISP_E_EXCEPTION with error information for the caller.
#include <exception>

#include "platform/bstr.h"
#include "platform/com/unknown.h"

namespace plano::control {

void LogMemberFailure(const char* member, const char* reason);
// Leaves the error information (source "plano.GEWindow") and answers DISP_E_EXCEPTION.
HRESULT ReportMemberFailure(const char* reason);

// Runs the body; an exception is logged and the member answers S_OK.
template <typename Body>
HRESULT Guarded(const char* member, Body&& body) noexcept {
  try {
    body();
  } catch (const std::exception& error) {
    LogMemberFailure(member, error.what());
  } catch (...) {
    LogMemberFailure(member, "unknown exception");
  }
  return S_OK;
}

// A member with a result: it holds `failure` unless the body answers.
template <typename T, typename Body>
HRESULT Answer(const char* member, T* result, Body&& body, T failure = T{}) noexcept {
  if (!result) return E_POINTER;
  *result = failure;
  return Guarded(member, [&] { *result = body(); });
}

// Runs a body that answers its own HRESULT; an exception becomes DISP_E_EXCEPTION.
template <typename Body>
HRESULT Reported(Body&& body) noexcept {
  try {
    return body();
  } catch (const std::exception& error) {
    return ReportMemberFailure(error.what());
  } catch (...) {
    return ReportMemberFailure("unknown exception");
  }
}

}  // namespace plano::control
