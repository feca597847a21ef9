#pragma once
// The barrier of every exported entry: no exception leaves the library. A caught exception is
// written to the message log and shown, and the entry answers its failure value.
#include <exception>

namespace repif {

void ReportEntryFailure(const char* entry, const char* reason) noexcept;

template <typename Result, typename Body>
Result Guarded(const char* entry, Result failure, Body body) noexcept {
  try {
    return body();
  } catch (const std::exception& error) {
    ReportEntryFailure(entry, error.what());
  } catch (...) {
    ReportEntryFailure(entry, "unknown exception");
  }
  return failure;
}

template <typename Body>
void GuardedVoid(const char* entry, Body body) noexcept {
  Guarded(entry, 0, [&] {
    body();
    return 0;
  });
}

}  // namespace repif
