/*
 * Trims the equal lines from both ends of two texts and describes the rest as in-place edits
 * followed by one added or lost block.
 */
#include "line_diff.h"

#include <algorithm>

namespace formara {

LineDiff diffLines(const QStringList& previous, const QStringList& current) {
  LineDiff diff;
  const int p = static_cast<int>(previous.size());
  const int n = static_cast<int>(current.size());
  // The tail gets only what the head left: a, a against a gives head 1, tail 0, removed 1.
  const int shorter = std::min(p, n);
  while (diff.head < shorter && previous[diff.head] == current[diff.head]) ++diff.head;
  while (diff.tail < shorter - diff.head && previous[p - 1 - diff.tail] == current[n - 1 - diff.tail]) ++diff.tail;
  if (n < p) {
    diff.editEnd = n - diff.tail;
    diff.removed = p - n;
  } else {
    diff.editEnd = p - diff.tail;
    diff.inserted = n - p;
  }
  diff.blockStart = diff.editEnd;
  return diff;
}

}  // namespace formara
