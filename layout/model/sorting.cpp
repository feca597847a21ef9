/*
 * Sorts parallel arrays or an index array in place through one quicksort that knows only
 * positions, not values. Each public function supplies a comparison of two positions and an
 * exchange that moves everything belonging together. The descending sorts first fill the index
 * with 0 to n - 1 and then permute keys and index alike; the two sorts that read keys through the
 * index leave the keys where they are. None of them is stable, so elements that compare equal may
 * change order.
 */
#include "model/sorting.h"

#include <utility>

namespace {

// Hoare partitioning around the middle element; before(i, j) compares positions, swap(i, j)
// exchanges them in every array that is sorted together.
template <typename Before, typename Swap>
void quicksort(int32_t low, int32_t high, Before before, Swap swap) {
  while (low < high) {
    const int32_t pivot = low + (high - low) / 2;
    int32_t i = low;
    int32_t j = high;
    // The pivot is known by position, so when a swap moves it pivotAt must follow, or the scans
    // would compare with another element.
    int32_t pivotAt = pivot;
    while (i <= j) {
      while (before(i, pivotAt)) ++i;
      while (before(pivotAt, j)) --j;
      if (i <= j) {
        if (i != j) {
          swap(i, j);
          if (pivotAt == i) {
            pivotAt = j;
          } else if (pivotAt == j) {
            pivotAt = i;
          }
        }
        ++i;
        --j;
      }
    }
    quicksort(low, j, before, swap);
    low = i;
  }
}

void fillIdentity(int32_t* index, int32_t n) {
  for (int32_t i = 0; i < n; ++i) index[i] = i;
}

template <typename Key>
void sortKeysDescending(Key* keys, int32_t* index, int32_t n) {
  // Filled before the size check, so a single element still gets index 0. Keys {3, 9, 5} end as
  // {9, 5, 3} with index {1, 2, 0}.
  fillIdentity(index, n);
  if (n < 2) return;
  quicksort(0, n - 1, [keys](int32_t a, int32_t b) { return keys[a] > keys[b]; },
            [keys, index](int32_t a, int32_t b) {
              std::swap(keys[a], keys[b]);
              std::swap(index[a], index[b]);
            });
}

}  // namespace

void SortIndexByIntDesc(int32_t* keys, int32_t* index, int32_t n) {
  sortKeysDescending(keys, index, n);
}

void SortIndexByDoubleDesc(double* keys, int32_t* index, int32_t n) {
  sortKeysDescending(keys, index, n);
}

void SortIndexByIntCompare(int32_t* keys, const std::function<int(int32_t, int32_t)>& compare,
                           int32_t* index, int32_t n) {
  if (n < 2) return;
  quicksort(0, n - 1,
            [&](int32_t a, int32_t b) {
              if (keys[a] != keys[b]) return keys[a] < keys[b];
              // A result of 1 means that b's index ranks above a's, so a goes first.
              return compare(index[b], index[a]) == 1;
            },
            [&](int32_t a, int32_t b) {
              std::swap(keys[a], keys[b]);
              std::swap(index[a], index[b]);
            });
}

void SortIndexByKey(int32_t n, int32_t* index, const int32_t* keys) {
  if (n < 2) return;
  quicksort(0, n - 1, [&](int32_t a, int32_t b) { return keys[index[a]] < keys[index[b]]; },
            [&](int32_t a, int32_t b) { std::swap(index[a], index[b]); });
}

void SortIndexByTwoKeys(int32_t n, int32_t* index, const int32_t* firstKeys, const int32_t* secondKeys) {
  if (n < 2) return;
  quicksort(0, n - 1,
            [&](int32_t a, int32_t b) {
              const int32_t ia = index[a];
              const int32_t ib = index[b];
              if (firstKeys[ia] != firstKeys[ib]) return firstKeys[ia] < firstKeys[ib];
              return secondKeys[ia] < secondKeys[ib];
            },
            [&](int32_t a, int32_t b) { std::swap(index[a], index[b]); });
}
