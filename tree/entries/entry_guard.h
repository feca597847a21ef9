#pragma once
// No exception may leave an entry of the tree: it is reported and the entry goes on with its
// normal result.
namespace vltree {

void reportCurrentException(const char* entry) noexcept;

template <typename Body>
void guardedEntry(const char* entry, Body body) noexcept {
  try {
    body();
  } catch (...) {
    reportCurrentException(entry);
  }
}

}  // namespace vltree
