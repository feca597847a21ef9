/*
 * Puts the exception being handled on the error stream and then in a message box, so the reason is
 * already written if the box itself throws.
 */
#include "access/entry.h"

#include <cstdio>
#include <exception>

#include "platform/format.h"
#include "platform/ui_services.h"

namespace head::detail {
namespace {

void reportFailure(const char* entry, const char* reason) noexcept {
  std::fprintf(stderr, "%s: %s\n", entry, reason);
  try {
    platform::showMessage(u"Tolvo", platform::Format(u"%s: %s", {entry, reason}), platform::MessageIcon::Error);
  } catch (...) {
    // The error stream already has it.
  }
}

}  // namespace

void reportCurrentException(const char* entry) noexcept {
  try {
    // Rethrows to recover the type; outside a handler this would end the process.
    throw;
  } catch (const std::exception& error) {
    reportFailure(entry, error.what());
  } catch (...) {
    reportFailure(entry, "unknown exception");
  }
}

}  // namespace head::detail
