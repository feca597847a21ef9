/*
 * Reports the exception being handled to stderr and in an error box, and lets nothing escape.
 */
#include "platform/entry_guard.h"

#include <cstdio>
#include <exception>

#include "platform/format.h"
#include "platform/ui_services.h"

namespace platform {
namespace {

void reportFailure(const char16_t* caption, const char* entry, const char* reason) noexcept {
  std::fprintf(stderr, "%s: %s\n", entry, reason);
  try {
    showMessage(caption, Format(u"%s: %s", {entry, reason}), MessageIcon::Error);
  } catch (...) {
    // The error stream already has it.
  }
}

}  // namespace

void reportCurrentException(const char16_t* caption, const char* entry) noexcept {
  try {
    // Rethrows the current exception to learn its type, so the call must come from within a catch
    // block; without one, throw terminates the program.
    throw;
  } catch (const std::exception& error) {
    reportFailure(caption, entry, error.what());
  } catch (...) {
    reportFailure(caption, entry, "unknown exception");
  }
}

}  // namespace platform
