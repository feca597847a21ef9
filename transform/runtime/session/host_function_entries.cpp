/*
 * Forwards host functions to the head library, looking up each export by name on every call. Three
 * entries go through callOutsideSession, so their caller carries on in a new session.
 */
#include <cstdint>
#include <string>

#include "session/head_entries.h"
#include "t7/host_functions.h"
#include "t7/var.h"

namespace {

using t7::headEntry;
using t7::T7_Var_2;

// The head library's entry called between the end of this session and the start of the next.
template <typename Result>
Result callOutsideSession(const char* entryName, Result missing) {
  // Looked up before the session ends; when the export is missing, the session is still restarted
  // and the caller gets the given fallback.
  const auto entry = headEntry<Result (*)() noexcept>(entryName);
  T7_Var_2::endSession();
  const Result result = entry ? entry() : missing;
  T7_Var_2::beginSession();
  return result;
}

}  // namespace

extern "C" {

bool T7_Func_VL_Mavo_ShowMessage() { return callOutsideSession("VL_Mavo_ShowMessage", false); }

int32_t T7_Func_VL_Mavo_ShowPropertyDialog() { return callOutsideSession<int32_t>("VL_Mavo_ShowPropertyDialog", 0); }

// Leaves the current session running, and does nothing when the export is missing.
void T7_Func_VL_Mavo_EnqueueCmd() {
  if (const auto enqueue = headEntry<void (*)() noexcept>("VL_Mavo_EnqueueCmd")) enqueue();
}

std::string T7_Func_VL_Mavo_GetProjectNameC() {
  const char* name = callOutsideSession<const char*>("VL_Mavo_GetProjectNameC", nullptr);
  // A null name, whether from the export or as the fallback, becomes the empty text, since
  // std::string must not be built from null.
  return name ? std::string(name) : std::string();
}

}  // extern "C"
