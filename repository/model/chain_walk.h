#pragma once
// Walks up a chain of owners (enclosing packages, super types). Files and editing may leave a
// loop in such a chain; the walk then stops once it has taken as many steps as there are
// entities of that kind, so that no name or test runs forever.
#include <cstddef>

namespace model_detail {

// Calls visit(link) for each link above `start` until it answers true; answers whether it did.
template <typename T, typename Next, typename Visit>
bool WalkUp(const T* start, Next next, size_t limit, Visit visit) {
  const T* current = start;
  for (size_t steps = 0; steps < limit; ++steps) {
    current = next(current);
    if (current == nullptr) return false;
    if (visit(current)) return true;
  }
  return false;
}

}  // namespace model_detail
