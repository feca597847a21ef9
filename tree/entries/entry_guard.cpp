/*
 * Turns the exception being handled into a line on the error stream and then a message box, whose
 * own failure is swallowed.
 */
#include "entries/entry_guard.h"

#include <cstdio>
#include <exception>

#include "platform/format.h"
#include "platform/ui_services.h"

namespace vltree {
namespace {

void reportFailure(const char* entry, const char* reason) noexcept {
  std::fprintf(stderr, "%s: %s\n", entry, reason);
  try {
    platform::showMessage(u"Error", platform::Format(u"%s: %s", {entry, reason}), platform::MessageIcon::Error);
  } catch (...) {
    // The error stream already has it.
  }
}

}  // namespace

void reportCurrentException(const char* entry) noexcept {
  try {
    // Rethrown only to sort it by type, so a handler must be active here: a bare throw without one
    // terminates the program.
    throw;
  } catch (const std::exception& error) {
    reportFailure(entry, error.what());
  } catch (...) {
    reportFailure(entry, "unknown exception");
  }
}

}  // namespace vltree
