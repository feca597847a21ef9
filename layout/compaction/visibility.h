#pragma once
// The visibility sweep of compaction and overlap removal: which objects see each other along
// the pass axis.
#include <cstdint>

// The kinds of object the cross cover tells apart where ends only touch.
constexpr int32_t kVisibilityObject = 0;
constexpr int32_t kVisibilityLabel = 3;

// n objects by position and cross interval [low, high]; a and b need room for 3n entries.
// Returns the number of pairs (a[k] before b[k]): each object paired with the objects it sees
// directly before it, objects hidden behind a nearer one not at all, nor a stretch whose cut end
// lies inside the new object (it is tied to it through the cutter). Equal positions keep the
// input order. Intervals that only touch at their own ends do not see each other; how a point
// meets a point or an end left by a cut depends on the kinds (null: every object of kind 0).
int32_t VisibilityPairs(int32_t n, const int32_t* position, const int32_t* low, const int32_t* high, int32_t* a,
                        int32_t* b, const int32_t* kinds = nullptr);
