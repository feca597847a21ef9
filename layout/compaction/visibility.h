#pragma once
// The visibility sweep of compaction and overlap removal: which objects see each other along
// the pass axis.
#include <cstdint>

// n objects by position and cross interval [low, high]; a and b need room for 3n entries.
// Returns the number of pairs (a[k] before b[k]): each object paired with the objects it sees
// directly before it, objects hidden behind a nearer one not at all. Equal positions keep the
// input order. Intervals that only touch at an end do not see each other.
int32_t VisibilityPairs(int32_t n, const int32_t* position, const int32_t* low, const int32_t* high, int32_t* a,
                        int32_t* b);
