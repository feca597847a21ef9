#pragma once
// Work that must be undone when a step ends, also when it throws: a flag lowered, a table
// emptied, a pointer into the step's own data forgotten.
#include <utility>

template <typename Undo>
class ScopeExit {
 public:
  explicit ScopeExit(Undo undo) : undo_(std::move(undo)) {}
  ~ScopeExit() { undo_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Undo undo_;
};
