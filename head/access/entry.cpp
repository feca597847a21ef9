#include "access/entry.h"

#include <cstdio>

#include "platform/format.h"
#include "platform/ui_services.h"

namespace head::detail {

void reportEntryFailure(const char* entry, const char* reason) noexcept {
  std::fprintf(stderr, "%s: %s\n", entry, reason);
  try {
    platform::showMessage(u"Tolvo", platform::Format(u"%s: %s", {entry, reason}), platform::MessageIcon::Error);
  } catch (...) {
    // The error stream already has it.
  }
}

}  // namespace head::detail
