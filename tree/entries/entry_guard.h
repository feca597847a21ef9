#pragma once
// No exception may leave an entry of the tree: it is reported and the entry goes on with its
// normal result.
#include "platform/entry_guard.h"

namespace vltree {

template <typename Body>
void guardedEntry(const char* entry, Body body) noexcept {
  try {
    body();
  } catch (...) {
    platform::reportCurrentException(u"Error", entry);
  }
}

}  // namespace vltree
